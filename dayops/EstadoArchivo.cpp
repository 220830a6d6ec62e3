/*
 * Counts the rows of one date in the work and history tables and in ventas_general, and turns
 * those counts into indicator colours. Counting needs the database, while the colour functions
 * depend on nothing but their arguments.
 */
#include "dayops/EstadoArchivo.h"

#include "core/db/Conexion.h"

namespace {

// A table name cannot be a bound parameter, so it goes into the text; the date is bound.
qint64 contar(Conexion& c, QLatin1StringView tabla, QDate fecha)
{
    return c.consultar(QStringLiteral("SELECT COUNT(*) AS cantidad FROM %1 WHERE fecha = ?").arg(tabla), {fecha})
        .valor(0, 0)
        .toLongLong();
}

}  // namespace

EstadoArchivo ContarEstadoArchivo(Conexion& conexion, QDate fecha)
{
    EstadoArchivo e;
    for (const ParDia& par : ParesDia()) {
        const auto i = static_cast<std::size_t>(par.fila);
        e.trabajo[i] = contar(conexion, par.trabajo, fecha);
        e.historia[i] = contar(conexion, par.historia, fecha);
    }
    e.totales = contar(conexion, QLatin1StringView("ventas_general"), fecha);
    return e;
}

ColorIndicador ColorTrabajo(qint64 trabajo) { return trabajo > 0 ? ColorIndicador::Verde : ColorIndicador::Rojo; }

// With 12 work rows, 12 archived give green and 10 give orange; 5 archived with no work rows also
// give orange.
ColorIndicador ColorHistoria(qint64 historia, qint64 trabajo)
{
    if (historia <= 0)
        return ColorIndicador::Rojo;
    return historia == trabajo ? ColorIndicador::Verde : ColorIndicador::Naranja;
}

ColorIndicador ColorTotales(qint64 totales) { return totales > 0 ? ColorIndicador::Verde : ColorIndicador::Rojo; }
