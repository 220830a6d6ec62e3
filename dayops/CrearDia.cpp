/*
 * Empties the working tables to start a new day, after proving that what they hold is already in
 * history. CrearDia locks the configuration row, takes the business date from it, and runs
 * comprobar, whose empty text means go ahead. The deletes reuse the condition from archivada that
 * the check used, and ticket numbering restarts only after the commit.
 */
#include "dayops/CrearDia.h"

#include "sale/NumeracionBoletos.h"

#include "core/db/Conexion.h"
#include "dayops/CandadoDia.h"
#include "dayops/TablasDia.h"
#include "core/ReintentarTransaccion.h"

#include <QDate>
#include <QStringList>

namespace {

// Una fila de trabajo w está archivada cuando su historia tiene una fila de la misma fecha y
// clave (para los boletos, también con el mismo estatus y premio).
QString archivada(const ParDia& par)
{
    QString igual = QStringLiteral("h.fecha = w.fecha AND h.%1 = w.%1").arg(par.clave);
    // A ticket archived with estatus 1 that later moved to 2 no longer matches, so it blocks the
    // new day until it is archived again.
    if (par.boleto)
        igual += QStringLiteral(" AND h.estatus = w.estatus AND h.cobrado = w.cobrado");
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 h WHERE %2)").arg(par.historia, igual);
}

qint64 sinArchivar(Conexion& c, const ParDia& par)
{
    const Resultado r =
        c.consultar(QStringLiteral("SELECT COUNT(*) FROM %1 w WHERE NOT %2").arg(par.trabajo, archivada(par)));
    return r.valor(0, 0).toLongLong();
}

// Las fechas que todavía tienen filas de trabajo.
QString fechasConFilas()
{
    QStringList partes;
    for (const ParDia& par : ParesDia())
        partes.append(QStringLiteral("SELECT DISTINCT fecha FROM %1").arg(par.trabajo));
    // UNION drops repeated dates, and the text goes straight inside an IN (...).
    return partes.join(u" UNION ");
}

QString comprobar(Conexion& c, QDate fechaNegocio)
{
    for (const ParDia& par : ParesDia()) {
        // Counts rows of every date, not just the business one, because the delete in CrearDia
        // isn't limited by date either.
        const qint64 n = sinArchivar(c, par);
        if (n > 0)
            return QStringLiteral("NO SE PUEDE CREAR EL DIA: %1 filas de %2 (%3) no están guardadas en el histórico "
                                  "o cambiaron después de guardarlas. Guarde las ventas del día primero.")
                .arg(n)
                .arg(par.trabajo, par.titulo);
    }
    // Win, place, show and exotic amounts are added per date and centre: 20 + 10 + 0 and an exotic
    // of 5 make 35, which needs a row in ventas_general. A sum of 0 needs none. Only the earliest
    // date lacking one is reported.
    const Resultado sinTotales = c.consultar(QStringLiteral(
        "SELECT g.fecha FROM (SELECT fecha, id_ch, SUM(m) AS venta FROM ("
        "SELECT fecha, id_ch, win + place + showj AS m FROM ma_principal "
        "UNION ALL SELECT fecha, id_ch, monto FROM ma_exoticas) u GROUP BY fecha, id_ch HAVING venta > 0) g "
        "WHERE NOT EXISTS (SELECT 1 FROM ventas_general v WHERE v.fecha = g.fecha AND v.id_ch = g.id_ch) "
        "ORDER BY g.fecha LIMIT 1"));
    if (!sinTotales.vacio())
        return QStringLiteral("NO SE PUEDE CREAR EL DIA: faltan los totales por centro hípico del %1. "
                              "Guarde las ventas del día primero.")
            .arg(sinTotales.valor(0, 0).toDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Looks only at dates that still have working rows, so an open race on another date doesn't
    // block.
    const Resultado abiertas = c.consultar(
        QStringLiteral("SELECT fecha, carrera FROM carreras WHERE fecha IN (%1) AND (venta = 1 OR venta_rm = 1 "
                       "OR ventap2 = 1 OR ventap3 = 1 OR ventap4 = 1 OR ventap5 = 1 OR ventap6 = 1) "
                       "ORDER BY fecha, carrera LIMIT 1")
            .arg(fechasConFilas()));
    if (!abiertas.vacio())
        return QStringLiteral("NO SE PUEDE CREAR EL DIA: la carrera %1 del %2 sigue abierta. Cierre las carreras "
                              "primero.")
            .arg(abiertas.valor(0, 1).toLongLong())
            .arg(abiertas.valor(0, 0).toDate().toString(QStringLiteral("yyyy-MM-dd")));
    const Resultado repetidos =
        c.consultar(QStringLiteral("SELECT 1 FROM map_ventaspasadas WHERE fecha = ? LIMIT 1"), {fechaNegocio});
    if (!repetidos.vacio())
        return QStringLiteral("NO SE PUEDE CREAR EL DIA: las ventas del %1 ya están guardadas y los números de "
                              "boleto se repetirían. Cambie primero la Fecha de la Jugada.")
            .arg(fechaNegocio.toString(QStringLiteral("yyyy-MM-dd")));
    return {};
}

}  // namespace

ResultadoCrearDia CrearDia(Conexion& conexion)
{
    ResultadoCrearDia r = ReintentarTransaccion([&] {
        ResultadoCrearDia intento;
        Transaccion t(conexion);
        const QDate fecha = BloquearConfiguracion(conexion);
        intento.motivo = comprobar(conexion, fecha);
        if (!intento.motivo.isEmpty())
            return intento;
        // Sólo se van las filas archivadas: un boleto que otra taquilla vendió hace un momento se
        // queda.
        for (const ParDia& par : ParesDia())
            conexion.ejecutar(QStringLiteral("DELETE w FROM %1 w WHERE %2").arg(par.trabajo, archivada(par)));
        // HipodromosDelDia lists only tracks with estatus 1, so this brings back any that had been
        // switched off.
        conexion.ejecutar(QStringLiteral("UPDATE hipodromos SET estatus = 1"));
        t.confirmar();
        intento.creado = true;
        return intento;
    });
    // Runs outside the retried block, so repeated attempts don't restart the numbering, and a
    // refusal leaves it untouched.
    if (r.creado)
        ReiniciarNumeracionPrincipal(conexion);
    return r;
}
