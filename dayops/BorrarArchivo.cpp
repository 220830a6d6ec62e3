/*
 * Deletes one date's archived rows, but only while the day tables could still rebuild them. Both
 * public functions pass their table numbers to borrar, which locks the configuration row, lets
 * borrarUna check and delete each table in turn, and confirms once at the end. Database errors are
 * not caught here and reach the caller.
 */
#include "dayops/BorrarArchivo.h"

#include "core/db/Conexion.h"
#include "dayops/CandadoDia.h"
#include "dayops/TablasDia.h"
#include "core/ReintentarTransaccion.h"

#include <initializer_list>

namespace {

qint64 contar(Conexion& c, QLatin1StringView tabla, QDate fecha)
{
    return c.consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fecha = ?").arg(tabla), {fecha})
        .valor(0, 0)
        .toLongLong();
}

QString textoFecha(QDate fecha) { return fecha.toString(QStringLiteral("yyyy-MM-dd")); }

// Revisa y borra las filas de la fecha de una tabla dentro de la transacción de quien llama;
// el motivo cuando se rechaza.
QString borrarUna(Conexion& c, int fila, QDate fecha, qint64& filas)
{
    if (fila == kFilaTotales) {
        // The totals are computed from these two ticket tables, so a single remaining row in
        // either one is enough to allow the delete.
        if (contar(c, QLatin1StringView("ma_principal"), fecha) + contar(c, QLatin1StringView("ma_exoticas"), fecha) ==
            0)
            return QStringLiteral("NO SE PUEDEN BORRAR LOS TOTALES DEL %1: los boletos de ese día ya no están en "
                                  "las tablas del día y no se podrían calcular de nuevo.")
                .arg(textoFecha(fecha));
        filas += c.ejecutar(QStringLiteral("DELETE FROM ventas_general WHERE fecha = ?"), {fecha}).filas;
        return {};
    }
    const ParDia& par = ParDeFila(fila);
    const qint64 trabajo = contar(c, par.trabajo, fecha);
    const qint64 historia = contar(c, par.historia, fecha);
    // History 120 against 118 working rows is refused; 120 against 120 goes on. With no history
    // rows the DELETE simply removes 0 and the result still counts as done.
    if (trabajo < historia)
        return QStringLiteral("NO SE PUEDE BORRAR %1 DEL %2: el histórico tiene %3 filas de ese día y las tablas del "
                              "día sólo %4; lo borrado no se podría guardar de nuevo.")
            .arg(par.titulo, textoFecha(fecha))
            .arg(historia)
            .arg(trabajo);
    filas += c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE fecha = ?").arg(par.historia), {fecha}).filas;
    return {};
}

ResultadoBorrado borrar(Conexion& conexion, std::initializer_list<int> filas, QDate fecha)
{
    return ReintentarTransaccion([&] {
        ResultadoBorrado r;
        Transaccion t(conexion);
        BloquearConfiguracion(conexion);
        for (int fila : filas) {
            r.motivo = borrarUna(conexion, fila, fecha, r.filas);
            if (!r.motivo.isEmpty()) {
                // Leaving without confirmar also drops the deletes of earlier tables in the list,
                // so the count goes back to 0 to match.
                r.filas = 0;
                return r;
            }
        }
        t.confirmar();
        r.borrado = true;
        return r;
    });
}

}  // namespace

ResultadoBorrado BorrarArchivo(Conexion& conexion, int fila, QDate fecha) { return borrar(conexion, {fila}, fecha); }

ResultadoBorrado BorrarVentasGuardadas(Conexion& conexion, QDate fecha) { return borrar(conexion, {1, 0}, fecha); }
