/*
 * Reads and sets the sale mark of one pick over several races of a racetrack on a date. The column
 * name comes from juego.columnaVenta and is put into the SQL text, while the other values go as
 * parameters. Listing is a plain query; changing runs inside a transaction and reports which races
 * were written and which had no rows.
 */
#include "results/picks/VentaTramoPick.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

#include <algorithm>

QList<CarreraVentaPick> ListarVentaPick(Conexion& con, const JuegoPick& juego, QDate fecha, qint64 idHipodromo)
{
    // MIN over the comparison gives 1 only if no row of the race has another value: marks 1, 1, 0
    // give 0, so the race is listed as closed.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT carrera, MIN(%1 = 1) AS abierta FROM carreras WHERE fecha = ? AND id_hipodromo = ? "
                       "GROUP BY carrera ORDER BY carrera")
            .arg(juego.columnaVenta),
        {fecha, idHipodromo});
    QList<CarreraVentaPick> carreras;
    for (qsizetype i = 0; i < r.filas(); ++i)
        carreras.append({r.valor(i, u"carrera").toLongLong(), r.valor(i, u"abierta").toLongLong() == 1});
    return carreras;
}

CambioVentaPick CambiarVentaPick(Conexion& con, const JuegoPick& juego, QDate fecha, qint64 idHipodromo,
                                 QList<qint64> carreras, bool abrir)
{
    // Siempre en el mismo orden, para que dos administradores no se bloqueen entre sí.
    std::sort(carreras.begin(), carreras.end());
    // unique drops only neighbouring repeats, so it depends on the sort above: 5, 3, 5 becomes 3,
    // 5, 5 and then 3, 5.
    carreras.erase(std::unique(carreras.begin(), carreras.end()), carreras.end());
    return ReintentarTransaccion([&] {
        Transaccion transaccion(con);
        // Declared inside the lambda so that every attempt starts with empty lists.
        CambioVentaPick cambio;
        for (qint64 carrera : carreras) {
            const Resultado filas = con.consultar(
                QStringLiteral("SELECT id_carrera FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                               "ORDER BY id_carrera FOR UPDATE"),
                {fecha, idHipodromo, carrera});
            // A race without rows doesn't stop the others; they are still committed.
            if (filas.vacio()) {
                cambio.faltantes.append(carrera);
                continue;
            }
            con.ejecutar(QStringLiteral("UPDATE carreras SET %1 = ? WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?")
                             .arg(juego.columnaVenta),
                         {abrir ? QStringLiteral("1") : QStringLiteral("0"), fecha, idHipodromo, carrera});
            cambio.cambiadas.append(carrera);
        }
        transaccion.confirmar();
        return cambio;
    });
}
