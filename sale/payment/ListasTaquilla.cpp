/*
 * Reads the cashier's ticket lists and the day's withdrawn horses from the database, and finds a
 * racecourse id by name in a result already loaded. Ticket lists go back as raw results, while
 * withdrawals are grouped into one entry per race.
 */
#include "sale/payment/ListasTaquilla.h"

#include "core/db/Conexion.h"

Resultado ListaBoletosTaquilla(Conexion& conexion, QDate fecha, qint64 idUsuario, ClaseBoletos clase,
                               bool soloPagados)
{
    // The filter holds literals and no placeholders, so both queries bind the same two values,
    // user and date, with or without it.
    const QString pagados = soloPagados ? QStringLiteral(" AND estatus IN (2, 3)") : QString();
    if (clase == ClaseBoletos::Directas) {
        return conexion.consultar(QStringLiteral("SELECT carrera, caballo, win, place, showj, hora, estatus, cobrado "
                                                 "FROM ma_principal WHERE id_usuario = ? AND fecha = ?") +
                                      pagados + QStringLiteral(" ORDER BY numero DESC"),
                                  {idUsuario, fecha});
    }
    return conexion.consultar(QStringLiteral("SELECT carrera, jugada, monto, hora, estatus, cobrado "
                                             "FROM ma_exoticas WHERE id_usuario = ? AND fecha = ?") +
                                  pagados + QStringLiteral(" ORDER BY id_exotica DESC"),
                              {idUsuario, fecha});
}

QList<RetiradosCarrera> RetiradosDelDia(Conexion& conexion, QDate fecha, qint64 idHipodromo)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT carrera, nu_caballo FROM carreras "
                                                          "WHERE retirado = 1 AND id_hipodromo = ? AND fecha = ? "
                                                          "ORDER BY carrera, nu_caballo"),
                                           {idHipodromo, fecha});
    QList<RetiradosCarrera> lineas;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 carrera = r.valor(i, u"carrera").toLongLong();
        // A new entry starts when the race number changes, which works only because the query
        // orders by carrera. Rows (1,3), (1,7), (4,2) become race 1 with 3 and 7, and race 4 with
        // 2; unsorted rows would split a race.
        if (lineas.isEmpty() || lineas.back().carrera != carrera)
            lineas.append(RetiradosCarrera{carrera, {}});
        lineas.back().caballos.append(r.valor(i, u"nu_caballo").toLongLong());
    }
    return lineas;
}

qint64 IdHipodromoPorNombre(const Resultado& hipodromos, const QString& nombre)
{
    // A result that is not open counts as no match, so its rows are not touched.
    if (!hipodromos.abierto())
        return 0;
    for (qsizetype i = 0; i < hipodromos.filas(); ++i) {
        if (hipodromos.valor(i, u"hipodromo").toString() == nombre)
            return hipodromos.valor(i, u"id_hipodromo").toLongLong();
    }
    return 0;
}
