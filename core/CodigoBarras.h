#pragma once

#include <QString>

class QPainter;

// Códigos de barras de los boletos. Cada codificador devuelve la cadena de anchos del
// símbolo: una cifra por elemento, de izquierda a derecha, alternando barra y espacio y
// empezando por barra; la cifra es el ancho del elemento en módulos.

// Code 128, sólo el juego B (caracteres 32 a 126; los demás se omiten y no cuentan
// posición), con su carácter de control módulo 103. Sin límite de largo.
QString Codigo128(const QString& texto);

// Code 39 sin carácter de control. El texto pasa a mayúsculas; se omiten los caracteres
// fuera de 0-9, A-Z, "-", ".", espacio, "$", "/", "+", "%" ("*" es el inicio y la
// parada, no un dato).
QString Codigo39(const QString& texto);

// Interleaved 2 of 5 sin cifra de control. Un texto de largo impar recibe un "0" al
// final. Lanza std::invalid_argument si hay algo que no sea cifra o más de 20 cifras.
QString Codigo2de5(const QString& texto);

// Codabar con inicio y parada "A", sin carácter de control. El texto pasa a mayúsculas;
// se omiten los caracteres fuera de 0-9, "-", "$", ":", "/", ".", "+" (A, B, C y D son
// inicio y parada, no datos).
QString CodigoCodabar(const QString& texto);

// Cadena de anchos según el tipo: "128", "39", "2/5" o "Codabar". Lanza
// std::invalid_argument para otro tipo (y los errores de Codigo2de5).
QString AnchosCodigoBarras(const QString& tipo, const QString& texto);

// Los espacios se dibujan 1.3 veces más anchos que su ancho nominal; las barras, con su
// ancho exacto.
inline constexpr double kFactorEspacioCodigoBarras = 1.3;

// Ancho total que ocupa la cadena de anchos al dibujarla con ese módulo.
double AnchoDibujado(const QString& anchos, double ancho,
                     double factorEspacio = kFactorEspacioCodigoBarras);

// Dibuja el símbolo con su esquina superior izquierda en (x, y): cada barra es un
// rectángulo negro relleno de (cifra × ancho) por alto; cada espacio avanza
// factorEspacio veces su ancho nominal. Las unidades son las de la superficie.
// Lanza std::invalid_argument como AnchosCodigoBarras.
void DibujarCodigoBarras(QPainter& superficie, const QString& tipo, const QString& texto,
                         double x, double y, double ancho, double alto,
                         double factorEspacio = kFactorEspacioCodigoBarras);
