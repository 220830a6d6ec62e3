#pragma once

#include "core/FechaNegocio.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

class Conexion;

// Piezas que comparten las sentencias de los reportes.

// Un valor tal como lo muestran las listas de reportes: los números en su forma simple ("."
// decimal, sin agrupar, sin ceros finales), las fechas como AAAA-MM-DD, los textos tal como son.
QString TextoCelda(const QVariant& valor);

// Las dos formas en que las ventanas guardan fechas como texto en las tablas de reporte: el
// rango del balance por centro ("DD-MM-YYYY") y la fecha del cuadre por taquilla
// ("YYYY-MM-DD").
inline constexpr const char* kFechaRangoGuardada = "dd-MM-yyyy";
inline constexpr const char* kFechaTextoGuardada = "yyyy-MM-dd";

// La fecha que guarda un valor de una tabla de reporte: una columna de fecha, o un texto en
// una de las dos formas de arriba; nullopt para cualquier otro valor, también la fecha cero.
std::optional<QDate> FechaGuardada(const QVariant& valor);

// Una fecha como la imprimen los reportes: "dd/MM/yyyy".
QString TextoFechaReporte(QDate fecha);


// Caracteres del nombre de un centro en las tablas de reporte que lo guardan (rpt_diario y
// rpt_resultadostaqs); la columna del propio centro admite más.
inline constexpr int kAnchoCentroReporte = 45;
// Lanza ErrorBD, con el mensaje que nombra el centro y el límite, si su nombre no cabe en
// las tablas de reporte: el reporte entonces no escribe nada.
void ExigirCentroEnReporte(const QString& ch);

// "?, ?, ?" para n valores, y los valores mismos, para una lista IN de claves.
QString Marcadores(std::size_t n);
QVariantList Claves(const std::vector<qint64>& claves);

// Las sumas de una tabla de boletos por una columna de agrupación, tal como las usan los
// balances: vendido, pagado (estatus 2, 3) y por pagar (estatus 1, 4). La columna de venta
// cambia según la tabla.
QString SumasBalance(const char* columnaVenta);

// Una tabla de boletos y la expresión de la venta de un boleto en ella.
struct TablaBoletos {
    const char* tabla;
    const char* venta;
};
// Los boletos del día y sus gemelos de historia: primero ganador/place/show, luego exóticos y
// picks.
inline constexpr TablaBoletos kBoletosDelDia[] = {{"ma_principal", "win + place + showj"}, {"ma_exoticas", "monto"}};
inline constexpr TablaBoletos kBoletosHistoricos[] = {{"map_ventaspasadas", "win + place + showj"},
                                                     {"maex_ventaspasadas", "monto"}};
