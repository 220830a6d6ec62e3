#pragma once

#include "auction/board/NavegacionTablero.h"
#include "core/NumerosTecleados.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Reglas del tablero de remate que no tocan ventanas ni base: montos de las celdas, la
// mitad que la tanda 1 propone a la tanda 2, los totales netos, el comprador de la casa
// y el pote que deja un monto final.

// Monto de una celda: "," y "." valen como punto decimal, con un "-" inicial opcional; vacío
// vale 0; nullopt si el texto no es un monto (dos comas, letras, más de dos decimales) o si
// su forma mostrada no lo guarda (20 cifras): así ningún total lo suma ni lo muestra
// con exponente.
std::optional<double> MontoCelda(QStringView texto);
// Igual, con lo que no es un monto contado como 0 (para los totales).
double MontoCeldaOCero(QStringView texto);

// Lectura de una casilla de monto tecleada, con el mensaje que la nombra si no es un monto
// que se pueda guardar tal cual. El tablero: pujas de a lo sumo dos decimales y el pote,
// también con signo. La hoja del administrador: pujas y pote enteros, como su filtro de
// cifras ("15.5" se rechaza, nunca es 155). El vacío vale 0.
NumeroTecleado LeerCasillaTablero(ColumnaTablero columna, QStringView texto);
NumeroTecleado LeerCasillaHoja(ColumnaTablero columna, QStringView texto);

// Caracteres que admite la casilla de un comprador: el ancho de mesa1 y mesa2.
int LargoComprador();

// El nombre con que los mensajes nombran la casilla: "Tanda 1", "Mesa de la Tanda 1",
// "Tanda 2", "Mesa de la Tanda 2" o "Pote".
QString NombreCasilla(ColumnaTablero columna);

// El mensaje si el valor de la casilla no se guarda tal cual (un comprador fuera del juego
// de caracteres de la base o más largo que su columna, un monto que no se mostraría como
// es); vacío si se guarda. `texto` es el comprador tal como se guardaría; `monto`, el
// monto ya leído de la casilla.
QString RechazoComprador(ColumnaTablero columna, QStringView texto);
QString RechazoMonto(ColumnaTablero columna, double monto);

// La mitad que se propone a la tanda 2: a / 2, más 0,5 cuando a redondeado a entero (la
// mitad al par) es impar. 15 -> 8, 14 -> 7, 13.4 -> 7.2, 2.5 -> 1.25.
double MitadTanda2(double monto);

// Texto con que el tablero escribe un monto en sus celdas y sus totales: "." decimal, sin
// miles, nunca con exponente.
QString TextoMontoTablero(double monto);

// Total neto de una tanda al teclear: suma − participación de la casa (Σ monto × % / 100 de
// los montos > 0), la participación redondeada a entero cuando `redondearCasa`; "0" si el
// neto sale negativo.
QString TotalNetoTanda(const QList<double>& montos, double porcentaje, bool redondearCasa);

// Total neto recalculado tras un cambio de porcentaje: Σ (monto − monto × % / 100),
// redondeado a entero (la mitad hacia fuera del cero); un negativo se deja tal cual.
QString TotalNetoRecalculado(const QList<double>& montos, double porcentaje);

// Comprador de la tanda 1 al pulsar Enter: en minúsculas, y "c" pasa a "casa".
QString CompradorTanda1(const QString& texto);
// Comprador de la tanda 2 (y de la hoja del administrador): "c" o "C" pasa a "casa"; lo
// demás queda como se tecleó.
QString CompradorTanda2(const QString& texto);
// Lo que el tablero guarda como comprador de la casa.
QString CompradorCasaGuardado();

// Monto final tecleado para el pote: como toda caja de montos (cifras y un punto decimal, "."
// o ",", a lo sumo dos decimales, un número que se muestra como es), llevado a entero con la
// mitad al par. Lo demás, y el vacío, se rechaza nombrando "Monto final".
NumeroTecleado LeerMontoFinal(QStringView respuesta);
// El pote que deja el monto final: monto final − (neto tanda 1 + neto tanda 2).
double PoteDeMontoFinal(qint64 montoFinal, double netoTanda1, double netoTanda2);

// Porcentaje tecleado en el cambio de porcentaje: como toda caja de montos; lo demás, y el
// vacío, se rechaza nombrando "Porcentaje del remate".
NumeroTecleado LeerPorcentaje(QStringView respuesta);
