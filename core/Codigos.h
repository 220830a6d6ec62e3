#pragma once

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <type_traits>

// Códigos compartidos de la base central y de la ventana de venta, y las reglas de
// texto de números que comparten ventas, premios, pagos y reportes.

template <typename Enumeracion>
    requires std::is_enum_v<Enumeracion>
constexpr int aEntero(Enumeracion valor)
{
    return static_cast<int>(valor);
}

// El valor de la enumeración cuyo número es `valor`, si está entre el primero y el último
// (los números de la enumeración son seguidos).
template <typename Enumeracion>
    requires std::is_enum_v<Enumeracion>
constexpr std::optional<Enumeracion> enumeracionDesdeEntero(int valor, Enumeracion primero, Enumeracion ultimo)
{
    if (valor < aEntero(primero) || valor > aEntero(ultimo))
        return std::nullopt;
    return static_cast<Enumeracion>(valor);
}

// ---------------------------------------------------------------------------------------
// Estatus de un boleto: columna `estatus` de ma_principal, ma_exoticas y sus históricos.

enum class EstatusBoleto {
    SinPremio = 0,         // vendido, sin premio
    PremioPorPagar = 1,    // ganador, premio por pagar (también devoluciones que da el resultado)
    PremioPagado = 2,      // ganador, pagado
    DevolucionPagada = 3,  // devolución de un caballo retirado, pagada
    DevolucionPorPagar = 4,
    Anulado = 5,           // sólo en bitacora y bitacora_exoticas
};

std::optional<EstatusBoleto> estatusBoletoDesdeEntero(int valor);

// Pagado es 2 o 3; por pagar es 1 o 4, en todo total, lista y filtro.
constexpr bool esPagado(EstatusBoleto estatus)
{
    return estatus == EstatusBoleto::PremioPagado || estatus == EstatusBoleto::DevolucionPagada;
}

constexpr bool esPorPagar(EstatusBoleto estatus)
{
    return estatus == EstatusBoleto::PremioPorPagar ||
           estatus == EstatusBoleto::DevolucionPorPagar;
}

// El número de caballo más alto que muestran las rejillas de la venta (casillas de los
// exóticos y de los picks, números de la ventana): un corredor inscrito con un número mayor
// no se podría vender.
inline constexpr int kNumeroCaballoMaximo = 22;

// ---------------------------------------------------------------------------------------
// Juego de un boleto exótico o pick: columna `id_juego`. Los boletos de
// ganador/place/show no llevan código de juego.

enum class CodigoJuego {
    Exacta = 2,
    Trifecta = 3,
    Superfecta = 4,
    Pick2 = 5,
    Pick3 = 6,
    Pick4 = 7,
    Pick5 = 8,
    Pick6 = 9,
};

std::optional<CodigoJuego> codigoJuegoDesdeEntero(int valor);

// Tabla de detalle (una fila por combinación) del juego: ma_exactas_det, ..., ma_pks6.
// Es el único origen de esos nombres cuando una sentencia elige la tabla en ejecución.
QLatin1StringView tablaDetalleJuego(CodigoJuego juego);

constexpr bool esPick(CodigoJuego juego)
{
    return aEntero(juego) >= aEntero(CodigoJuego::Pick2);
}

// Carreras que abarca un pick (2 a 6); 0 para Exacta, Trifecta y Superfecta.
constexpr int carrerasDelPick(CodigoJuego juego)
{
    return esPick(juego) ? aEntero(juego) - 3 : 0;
}

// El código guardado de cada juego es su modo de apuesta + 1; ganador/place/show no tiene
// código.
inline constexpr int kCodigoMenosModo = 1;

// Modo de apuesta de la ventana de venta (no se guarda): ganador/place/show y los juegos con
// código, numerados desde el de éstos.
enum class ModoApuesta {
    GanadorPlaceShow = 0,
    Exacta = aEntero(CodigoJuego::Exacta) - kCodigoMenosModo,
    Trifecta = aEntero(CodigoJuego::Trifecta) - kCodigoMenosModo,
    Superfecta = aEntero(CodigoJuego::Superfecta) - kCodigoMenosModo,
    Pick2 = aEntero(CodigoJuego::Pick2) - kCodigoMenosModo,
    Pick3 = aEntero(CodigoJuego::Pick3) - kCodigoMenosModo,
    Pick4 = aEntero(CodigoJuego::Pick4) - kCodigoMenosModo,
    Pick5 = aEntero(CodigoJuego::Pick5) - kCodigoMenosModo,
    Pick6 = aEntero(CodigoJuego::Pick6) - kCodigoMenosModo,
};

std::optional<ModoApuesta> modoApuestaDesdeEntero(int valor);

std::optional<CodigoJuego> codigoJuegoDeModo(ModoApuesta modo);
ModoApuesta modoDeCodigoJuego(CodigoJuego juego);

// ---------------------------------------------------------------------------------------
// Número de boleto `nu_boleto`: tipo, mes y día de la fecha de negocio con dos cifras, y el
// número de fila sin ceros a la izquierda.

enum class TipoBoleto {
    GanadorPlaceShow = 1,  // fila de ma_principal, número `numero`
    Exotico = 2,           // exótico o pick, fila de ma_exoticas, número `id_exotica`
};

// Lanza std::invalid_argument si la fecha no es válida o el número es negativo.
QString NumeroBoleto(TipoBoleto tipo, QDate fechaNegocio, qint64 numero);

// Tipo por el primer carácter del número; nullopt si no es "1" ni "2".
std::optional<TipoBoleto> tipoDeNumeroBoleto(QStringView numeroBoleto);

// ---------------------------------------------------------------------------------------
// Niveles de usuario: columna `nivel` de usuarios. Se comparan como textos exactos.

namespace NivelUsuario {
inline constexpr QLatin1StringView AdministradorOculto("Administrador Oculto");
inline constexpr QLatin1StringView Administrador("Administrador");
inline constexpr QLatin1StringView Gerente("Gerente");
inline constexpr QLatin1StringView Supervisor("Supervisor");
inline constexpr QLatin1StringView Taquilla("Taquilla");
inline constexpr QLatin1StringView Subasta("Subasta");
inline constexpr QLatin1StringView Socio("Socio");
}  // namespace NivelUsuario

// Niveles que ofrece la lista de la ventana de usuarios, en su orden.
QStringList nivelesOfrecidosUsuario();

// Niveles de gerencia, los que abren la conexión local de reportes.
bool esNivelGerencia(QStringView nivel);

// Niveles de administrador: "Administrador Oculto" y "Administrador", exactos.
bool esNivelAdministrador(QStringView nivel);

// ---------------------------------------------------------------------------------------

// Columna `mascara` de usuarios.
enum class ModoMoneda {
    MonedaNacional = 0,  // convierte al valor_dolar del centro
    Dolar = 1,
};

// Columna `estado` de carreras.
enum class EstadoCaballo {
    Normal = 0,
    Bloqueado = 1,
    CupoLleno = 2,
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
