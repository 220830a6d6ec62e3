#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <stdexcept>

// Los textos de números y de montos que comparten ventas, premios, pagos y reportes: su
// escritura, su lectura y el redondeo a entero de los montos de la subasta.

// Columna `mascara` de usuarios.
enum class ModoMoneda {
    MonedaNacional = 0,  // convierte al valor_dolar del centro
    Dolar = 1,
};

// ---------------------------------------------------------------------------------------
// Textos de números.
//
// Todos los redondeos parten del valor escrito con 15 cifras significativas, como se
// escribe un double en texto; así 2.675 (guardado como 2.67499999...) se trata como
// 2.675 y no como 2.67.

// Texto de un número para sellos y textos guardados: a lo sumo 15 cifras significativas,
// sin ceros finales, "." decimal y sin separador de miles: 2.5 -> "2.5", 10 -> "10",
// 0.1 + 0.2 -> "0.3", 1e-7 -> "0.0000001", -0 -> "0". Los valores desde 1e15 en magnitud
// o menores de 1e-15 van con exponente: "1E+15", "1.5E-16". Lanza std::invalid_argument
// para infinitos y NaN.
QString TextoNumeroSello(double valor);

// Texto con un número fijo de decimales, "." decimal y sin separador de miles, redondeado
// la mitad hacia fuera del cero: (2.675, 2) -> "2.68", (-2.5, 0) -> "-3", (-0.001, 2) ->
// "0.00". Lanza std::invalid_argument para infinitos, NaN o decimales negativos.
QString TextoDecimal(double valor, int decimales);

// Formato de montos independiente de la configuración regional: "," de miles y "."
// decimal. Patrones admitidos: "#,##0.00", "$#,##0.00", "0.00", "#,##0", y en general
// ["$"]("#,##0" | "0")["." ceros]. El signo va delante del "$": "-$1,234.50". Lanza
// std::invalid_argument para otros patrones y para infinitos o NaN.
QString FormatoMonto(double valor, const char* patron = "#,##0.00");

// "$#,##0.00": 1234.5 -> "$1,234.50".
QString FormatoDolar(double valor);

// Un monto en una moneda: "$#,##0.00" en dólares, "Bs " y "#,##0.00" en moneda nacional
// ("." decimal, "," de miles, en cualquier equipo): "Bs 1,234.50", "Bs -0.50".
QString TextoMonedaTaquilla(double monto, ModoMoneda moneda);

// El monto en centavos, redondeado como lo escriben FormatoMonto y TextoDecimal con dos
// decimales: 2.675 -> 268, -0.005 -> -1. Lanza std::invalid_argument para infinitos, NaN o
// montos cuyos centavos no caben en 64 bits.
qint64 CentavosDeMonto(double valor);

// Qué devuelve LeerMonto para un texto vacío (o sólo de blancos).
enum class MontoVacio {
    Cero,      // el vacío vale 0
    Rechazar,  // el vacío no es un monto
};

// Lectura de un monto tecleado: blancos al principio y al final, un "-" inicial opcional,
// cifras 0-9 con a lo sumo un separador decimal, "," o ".", y al menos una cifra
// ("5." y ",5" valen). Cualquier otra cosa (letras, dos separadores, separador de miles,
// "+", blancos en medio, exponentes) da nullopt, nunca un número truncado. El texto vacío
// vale 0 salvo que se pida MontoVacio::Rechazar.
std::optional<double> LeerMonto(QStringView texto, MontoVacio vacio = MontoVacio::Cero);

// Un monto de apuesta tecleado: como LeerMonto (el vacío vale 0), con a lo sumo dos cifras
// decimales: "1.005" no es un monto (se vendía como $1.00), "1.50" y "1,5" sí.
std::optional<double> LeerMontoApuesta(QStringView texto);

// Un monto ya leído con a lo sumo dos cifras decimales en la moneda en que se tecleó: su
// texto de a lo sumo 15 cifras significativas (TextoNumeroSello) no lleva más. 0.29 y 1e20
// sí; 0.001, 1.005, infinitos y NaN no. Las operaciones de venta lo exigen a lo tecleado.
bool MontoADosDecimales(double monto);

// Lectura del número inicial: salta blancos iniciales (espacio, tabulador, salto de línea)
// y lee la parte inicial más larga que forma un número con signo opcional, cifras y "."
// decimal, sin exponente: "12abc" -> 12, " 3.5x" -> 3.5, "1,5" -> 1, "abc" -> 0, "" -> 0.
// Una parte que no cabe en un double da infinito con su signo.
double LecturaNumeroInicial(QStringView texto);

// Igual, con "," también como separador decimal: "1,5" -> 1.5.
double LecturaNumeroInicialComa(QStringView texto);

// ---------------------------------------------------------------------------------------
// Redondeo a entero de los montos de la subasta y sus reportes (cuando el centro tiene
// activo el redondeo).

// El monto no es un número o su entero no cabe en 64 bits.
class ErrorMonto : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Redondea el valor del monto a entero, la mitad hacia fuera del cero: 2.49 -> "2",
// 2.5 -> "3", 2.05 -> "2", -2.5 -> "-3". El texto admite "," o "." como separador decimal
// y blancos alrededor (la lectura de LeerMonto); el vacío vale "0". Devuelve el entero
// como texto, sin blancos ni ceros a la izquierda. Lanza ErrorMonto si el texto no es un
// número o el resultado no cabe en 64 bits.
QString RedondearMonto(QStringView monto);
QString RedondearMonto(const QString& monto);
QString RedondearMonto(double monto);

// El mismo redondeo como número.
qint64 RedondearMontoEntero(double monto);
