#pragma once

#include "core/FechaNegocio.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

class Conexion;

// Pieces the report statements share.

// A value as the report lists show it: numbers in their plain form ("." decimal, no
// grouping, no trailing zeros), dates as YYYY-MM-DD, texts as they are.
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

// "?, ?, ?" for n values, and the values themselves, for an IN list of keys.
QString Marcadores(std::size_t n);
QVariantList Claves(const std::vector<qint64>& claves);

// The sums of a ticket table by one grouping column, as the balances use them: sold,
// paid (status 2, 3) and to pay (status 1, 4). The sale column differs per table.
QString SumasBalance(const char* columnaVenta);

// A ticket table and the expression of a ticket's sale in it.
struct TablaBoletos {
    const char* tabla;
    const char* venta;
};
// The day's tickets and their history twins: win/place/show first, then exotic and pick.
inline constexpr TablaBoletos kBoletosDelDia[] = {{"ma_principal", "win + place + showj"}, {"ma_exoticas", "monto"}};
inline constexpr TablaBoletos kBoletosHistoricos[] = {{"map_ventaspasadas", "win + place + showj"},
                                                     {"maex_ventaspasadas", "monto"}};
