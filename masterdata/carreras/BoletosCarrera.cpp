/*
 * Counts the bets that depend on a race, or on one runner in it. Straight bets come from
 * ma_principal; exotics and picks come from ma_exoticas when the whole race is asked for, and from
 * the detail table of each game when a runner is. The runner count builds its conditions in loops,
 * adding text and bound values side by side, so the two must stay in step.
 */
#include "masterdata/carreras/BoletosCarrera.h"

#include "core/Codigos.h"
#include "core/db/Conexion.h"

#include <QStringList>

namespace carreras {
namespace {

constexpr CodigoJuego kExoticos[] = {CodigoJuego::Exacta, CodigoJuego::Trifecta, CodigoJuego::Superfecta};
constexpr CodigoJuego kPicks[] = {CodigoJuego::Pick2, CodigoJuego::Pick3, CodigoJuego::Pick4, CodigoJuego::Pick5,
                                  CodigoJuego::Pick6};

// Puestos que lleva cada combinación de Exacta (2), Trifecta (3) y Superfecta (4).
int puestosExotico(CodigoJuego juego) { return aEntero(juego) - aEntero(CodigoJuego::Exacta) + 2; }

// Meant for SELECT COUNT(*) without GROUP BY, which returns one row even when nothing matches;
// that is why the first cell is read without a check.
qint64 contar(Conexion& conexion, const QString& sql, const QVariantList& parametros)
{
    return conexion.consultar(sql, parametros).valor(0, 0).toLongLong();
}

// Sólo las combinaciones de boletos que siguen en ma_exoticas: las de un boleto anulado
// quedan en la tabla de detalle.
QString vigente(const QString& alias)
{
    // Starts with AND, so it can only be appended to a WHERE that already has a condition. The
    // alias must be the one the outer query gives its detail table.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM ma_exoticas e WHERE e.nu_boleto = %1.nu_boleto"
                          " AND e.fecha = %1.fecha)")
        .arg(alias);
}

}  // namespace

// The last bound value turns a pick's code into its length minus one: a Pick3 starting in race 4
// covers races 4 to 6, so it counts for race 6 but not for race 7. The code range test keeps other
// games from stretching past their own race. A ticket matching both branches is still one row and
// counts once.
qint64 BoletosDeCarrera(Conexion& conexion, const IdCarrera& c)
{
    const qint64 wps = contar(conexion,
                              QStringLiteral("SELECT COUNT(*) FROM ma_principal"
                                             " WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"),
                              {c.fecha, c.idHipodromo, c.carrera});
    // Un pick de N carreras empieza en `carrera` y juega hasta carrera + N - 1.
    const qint64 exoticas = contar(
        conexion,
        QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE fecha = ? AND id_hipodromo = ?"
                       " AND (carrera = ? OR (id_juego BETWEEN ? AND ?"
                       " AND ? BETWEEN carrera AND carrera + id_juego - ?))"),
        {c.fecha, c.idHipodromo, c.carrera, aEntero(CodigoJuego::Pick2), aEntero(CodigoJuego::Pick6), c.carrera,
         aEntero(CodigoJuego::Pick2) - 1});
    return wps + exoticas;
}

// The result mixes units: rows of ma_principal plus rows of the detail tables, so a ticket with
// several combinations on the runner adds one for each.
qint64 BoletosDeCorredor(Conexion& conexion, const IdCarrera& c, qint64 numero)
{
    qint64 total = contar(conexion,
                          QStringLiteral("SELECT COUNT(*) FROM ma_principal"
                                         " WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? AND caballo = ?"),
                          {c.fecha, c.idHipodromo, c.carrera, numero});

    for (const CodigoJuego juego : kExoticos) {
        QStringList puestos;
        QVariantList parametros{c.fecha, c.idHipodromo, c.carrera};
        // For an Exacta this yields "d.c1 = ? OR d.c2 = ?" and binds the number twice, after the
        // three fixed values. The parentheses around the joined text below keep the OR from
        // escaping the date, track and race filters.
        for (int k = 1; k <= puestosExotico(juego); ++k) {
            puestos << QStringLiteral("d.c%1 = ?").arg(k);
            parametros << numero;
        }
        total += contar(conexion,
                        QStringLiteral("SELECT COUNT(*) FROM %1 d WHERE d.fecha = ? AND d.id_hipodromo = ?"
                                       " AND d.carrera = ? AND (%2)")
                                .arg(tablaDetalleJuego(juego), puestos.join(QStringLiteral(" OR ")))
                            + vigente(QStringLiteral("d")),
                        parametros);
    }

    for (const CodigoJuego juego : kPicks) {
        QStringList tramos;
        QVariantList parametros{c.fecha, c.idHipodromo, c.carrera};
        // Leg k runs in race carrera_inicio + k - 1, so the number is compared only with the
        // column of the leg run in this race. For a Pick3 starting in race 4, race 6 matches leg 3
        // and therefore c3; the same number in c1 belongs to race 4 and does not count. The third
        // fixed value feeds the BETWEEN, and each leg then adds race and number in that order.
        for (int k = 1; k <= carrerasDelPick(juego); ++k) {
            tramos << QStringLiteral("(d.carrera_inicio + %1 = ? AND d.c%2 = ?)").arg(k - 1).arg(k);
            parametros << c.carrera << numero;
        }
        total += contar(conexion,
                        QStringLiteral("SELECT COUNT(*) FROM %1 d WHERE d.fecha = ? AND d.id_hipodromo = ?"
                                       " AND ? BETWEEN d.carrera_inicio AND d.carrera_final AND (%2)")
                                .arg(tablaDetalleJuego(juego), tramos.join(QStringLiteral(" OR ")))
                            + vigente(QStringLiteral("d")),
                        parametros);
    }
    return total;
}

}  // namespace carreras
