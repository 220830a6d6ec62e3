/*
 * Settles one exotic game of a race, for all centres or a chosen one, with set-based SQL
 * statements inside one retried transaction. ProcesarExotica locks and validates the race, then
 * drives a Proceso object that holds the connection, the scope, the detail table and the scratch
 * conditions shared by the statements. The old result is cleared before the dividend is stored and
 * the combinations are marked. Prizes come next, and refunds go last because they take only
 * tickets still at 0. Each helper adds its bound values to a list in the order its placeholders
 * appear in the SQL.
 */
#include "results/ResultadosExoticos.h"

#include "core/Cifrado.h"
#include "core/Codigos.h"
#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"
#include "results/ExpresionesPremio.h"
#include "sale/payment/SellosCobro.h"

#include <QStringList>

namespace {

// Win/place/show has no exotic code of its own and falls through to the Exacta one, as it does in
// columnaDividendo, so callers must pass a real exotic game.
CodigoJuego codigoDe(JuegoResultado juego)
{
    switch (juego) {
    case JuegoResultado::Trifecta:
        return CodigoJuego::Trifecta;
    case JuegoResultado::Superfecta:
        return CodigoJuego::Superfecta;
    case JuegoResultado::Exacta:
    case JuegoResultado::GanadorPlaceShow:
        break;
    }
    return CodigoJuego::Exacta;
}

QString columnaDividendo(JuegoResultado juego)
{
    switch (juego) {
    case JuegoResultado::Trifecta:
        return QStringLiteral("div_trifecta");
    case JuegoResultado::Superfecta:
        return QStringLiteral("div_superfecta");
    case JuegoResultado::Exacta:
    case JuegoResultado::GanadorPlaceShow:
        break;
    }
    return QStringLiteral("div_exacta");
}

// Lo que comparten las sentencias de un proceso: la tabla de detalle, el alcance y las
// condiciones sobre las banderas de retirado.
class Proceso {
public:
    // Builds both scratch conditions once, with one flag per place. For two places they are "(ret1
    // = 1 OR ret2 = 1)" and "(ret1 = 0 AND ret2 = 0)"; the parentheses let them be combined with
    // other conditions.
    Proceso(Conexion& conexion, const EstadoCarrera& estado, const LlegadaExotica& llegada)
        : conexion_(conexion), estado_(estado), llegada_(llegada), juego_(aEntero(codigoDe(llegada.juego))),
          detalle_(tablaDetalleJuego(codigoDe(llegada.juego)))
    {
        QStringList algun, ninguno;
        for (int i = 1; i <= LugaresDelJuego(llegada.juego); ++i) {
            algun << QStringLiteral("ret%1 = 1").arg(i);
            ninguno << QStringLiteral("ret%1 = 0").arg(i);
        }
        conRetirado_ = QLatin1Char('(') + algun.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        sinRetirado_ = QLatin1Char('(') + ninguno.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }

    // Condición del alcance sobre una tabla (la carrera y, si lo hay, el centro).
    QString alcance(const QString& alias, QVariantList& p) const
    {
        // Text and values grow together: race first, then the optional centre. A caller must call
        // this at the point where the text will sit among the statement's placeholders.
        p.append(ParametrosCarrera(estado_.carrera));
        QString sql = CondicionCarrera(alias);
        if (estado_.centro) {
            sql += QStringLiteral(" AND %1.id_ch = ?").arg(alias);
            p.append(*estado_.centro);
        }
        return sql;
    }

    // Boletos del juego en el alcance.
    QString boletos(QVariantList& p) const
    {
        QString sql = alcance(QStringLiteral("e"), p) + QStringLiteral(" AND e.id_juego = ?");
        p.append(juego_);
        return sql;
    }

    // Tickets at 2 or 3 are left alone by the ticket updates below, so this count tells the user
    // how many kept an earlier settlement.
    qint64 contarPagados()
    {
        QVariantList p;
        const QString donde = boletos(p);
        return conexion_
            .consultar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas e WHERE %1 AND e.estatus IN (2, 3)").arg(donde), p)
            .valor(0, 0)
            .toLongLong();
    }

    // Has to run before marcar, which only ever sets ver to 1: without this reset, combinations
    // from a previous result would still count as winners. The ver marks are cleared for the whole
    // scope, even on tickets whose status keeps them out of the first UPDATE.
    void limpiar()
    {
        QVariantList p;
        const QString donde = boletos(p);
        conexion_.ejecutar(QStringLiteral("UPDATE ma_exoticas e SET e.estatus = 0, e.cobrado = 0, e.llave3 = '0', "
                                          "e.llave4 = '0' WHERE %1 AND e.estatus IN (0, 1)")
                               .arg(donde),
                           p);
        QVariantList pd;
        const QString dondeDetalle = alcance(QStringLiteral("d"), pd);
        conexion_.ejecutar(QStringLiteral("UPDATE %1 d SET d.ver = 0 WHERE %2").arg(detalle_, dondeDetalle), pd);
    }

    void guardarDividendo()
    {
        // The values follow the SET columns, and the race values come after them. The centre is
        // not applied here: the row in carreras belongs to the race, so processing a single centre
        // still changes the dividend stored for the race.
        QVariantList p = {llegada_.dividendo};
        QString columnas = columnaDividendo(llegada_.juego) + QStringLiteral(" = ?");
        // The fourth place is index 3 of the finish arrays, and only this game writes it.
        if (llegada_.juego == JuegoResultado::Superfecta) {
            columnas += QStringLiteral(", llegada4a = ?, llegada4b = ?");
            p << llegada_.lugares[3] << llegada_.empates[3];
        }
        p.append(ParametrosCarrera(estado_.carrera));
        conexion_.ejecutar(
            QStringLiteral("UPDATE carreras SET %1 WHERE %2").arg(columnas, CondicionCarrera(QString())), p);
    }

    void marcar()
    {
        // A combination wins when the horse in each position is the one that finished there or the
        // one tied with it. With places 5 and 3 and a tie of 7 for second, the conditions are c1
        // IN (5, -1) and c2 IN (3, 7), so 5-3 and 5-7 are both marked.
        QVariantList p;
        QString donde = alcance(QStringLiteral("d"), p);
        for (int i = 0; i < LugaresDelJuego(llegada_.juego); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Un empate en 0 no coincide con ningún caballo.
            donde += QStringLiteral(" AND d.c%1 IN (?, ?)").arg(i + 1);
            p << llegada_.lugares[k] << (llegada_.empates[k] > 0 ? llegada_.empates[k] : -1);
        }
        conexion_.ejecutar(QStringLiteral("UPDATE %1 d SET d.ver = 1 WHERE %2").arg(detalle_, donde), p);
    }

    // Sello llave6 de cada centro con boletos del juego en el alcance, como tabla derivada.
    QString sellosPorCentro(const QString& clave, QVariantList& p)
    {
        // The lookup has its own list, because p must receive only the centre and seal pairs of
        // the derived table being returned.
        QVariantList pc;
        const QString donde = boletos(pc);
        const Resultado centros =
            conexion_.consultar(QStringLiteral("SELECT DISTINCT e.id_ch FROM ma_exoticas e WHERE %1").arg(donde), pc);
        QStringList filas;
        // The seal depends on the centre, so it is encrypted here once per centre and joined by
        // id_ch later, rather than computed ticket by ticket.
        for (qsizetype i = 0; i < centros.filas(); ++i) {
            const qint64 centro = centros.valor(i, 0).toLongLong();
            DatosSello boleto;
            boleto.exotico = true;
            boleto.carrera = estado_.carrera.carrera;
            // Only the first SELECT names the columns, since a UNION takes its column names from
            // its first part.
            filas << (filas.isEmpty() ? QStringLiteral("SELECT ? AS id_ch, ? AS sello") : QStringLiteral("SELECT ?, ?"));
            p << centro << Encriptar(TextoSelloPremio(boleto, centro), clave);
        }
        // With no centres the text is empty, which would not be a valid derived table;
        // ProcesarExotica skips both statements that use it.
        return filas.join(QStringLiteral(" UNION ALL "));
    }

    // La cuenta de PremioExotico, para todos los boletos ganadores del alcance.
    void premiar(const QString& sellos, const QVariantList& pSellos, const QString& selloDividendo, double tope)
    {
        // The order of values follows the SQL: detail scope, seals, dividend and cap, the llave3
        // seal of the SET, and last the ticket scope. Moving a piece of the statement means moving
        // its values as well.
        QVariantList p;
        const QString dondeDetalle = alcance(QStringLiteral("d"), p);
        p.append(pSellos);
        p << llegada_.dividendo << tope << selloDividendo;
        const QString dondeBoletos = boletos(p);
        const QString cobrado = ExpresionPremioExotico({QStringLiteral("a.monto"), QStringLiteral("a.aptas"),
                                                        QStringLiteral("a.ganadoras"), QStringLiteral("a.retiradas"),
                                                        QStringLiteral("p.dividendo"), QStringLiteral("p.tope")});
        // The subquery reduces the detail rows to one row per ticket: the SUMs count rows that
        // meet a condition, and MAX picks one value of monto and aptas. A marked combination with
        // a scratched horse counts as retiradas, not as ganadoras. Requiring aptas above 0 keeps
        // the division per combination valid, and the status filter leaves paid tickets untouched.
        conexion_.ejecutar(
            QStringLiteral("UPDATE ma_exoticas e "
                           "STRAIGHT_JOIN (SELECT d.nu_boleto, MAX(d.monto) AS monto, MAX(d.aptas) AS aptas, "
                           "SUM(d.ver = 1 AND %1) AS ganadoras, SUM(%2) AS retiradas FROM %3 d WHERE %4 "
                           "GROUP BY d.nu_boleto) a ON a.nu_boleto = e.nu_boleto "
                           "STRAIGHT_JOIN (%5) s ON s.id_ch = e.id_ch "
                           "STRAIGHT_JOIN (SELECT ? AS dividendo, ? AS tope) p "
                           "SET e.cobrado = %6, e.estatus = 1, e.llave3 = ?, e.llave6 = s.sello "
                           "WHERE a.ganadoras > 0 AND a.aptas > 0 AND %7 AND e.estatus IN (0, 1)")
                .arg(conRetirado(QStringLiteral("d"), false), conRetirado(QStringLiteral("d"), true), detalle_,
                     dondeDetalle, sellos, cobrado, dondeBoletos),
            p);
    }

    // La de DevolucionExotica y DevolucionCompleta, para los boletos sin premio del alcance.
    void devolverRetirados(const QString& sellos, const QVariantList& pSellos, const QString& selloDividendo)
    {
        // La Exacta deja su devolución parcial como devolución por pagar con sólo llave6; la
        // Trifecta y la Superfecta, como premio por pagar con los dos sellos.
        const bool exacta = llegada_.juego == JuegoResultado::Exacta;
        // Same ordering rule as in premiar; here the three values of p are the status of a partial
        // refund, whether it carries the dividend seal, and that seal.
        QVariantList p;
        const QString dondeDetalle = alcance(QStringLiteral("d"), p);
        p.append(pSellos);
        p << (exacta ? aEntero(EstatusBoleto::DevolucionPorPagar) : aEntero(EstatusBoleto::PremioPorPagar))
          << (exacta ? 0 : 1) << selloDividendo;
        const QString dondeBoletos = boletos(p);
        // Needs premiar to have run first: winners are at 1 by now, so estatus = 0 leaves only
        // tickets without a prize. Tickets with a single combination are excluded by HAVING. With
        // monto 12 and aptas 6, two scratched combinations refund 12 / 6 × 2 = 4, while six refund
        // the full 12 with status 4 and leave llave3 as it was.
        conexion_.ejecutar(
            QStringLiteral("UPDATE ma_exoticas e "
                           "STRAIGHT_JOIN (SELECT d.nu_boleto, MAX(d.aptas) AS aptas, SUM(%1) AS retiradas FROM %2 d "
                           "WHERE %3 GROUP BY d.nu_boleto HAVING MAX(d.aptas) > 1 AND SUM(%1) > 0) a "
                           "ON a.nu_boleto = e.nu_boleto "
                           "STRAIGHT_JOIN (%4) s ON s.id_ch = e.id_ch "
                           "STRAIGHT_JOIN (SELECT ? AS parcial, ? AS conDividendo, ? AS sello3) p "
                           "SET e.cobrado = GREATEST(0, CASE WHEN a.retiradas >= a.aptas THEN e.monto "
                           "ELSE e.monto / a.aptas * a.retiradas END), "
                           "e.estatus = CASE WHEN a.retiradas >= a.aptas THEN 4 ELSE p.parcial END, "
                           "e.llave3 = CASE WHEN a.retiradas < a.aptas AND p.conDividendo = 1 THEN CONVERT(p.sello3 USING latin1) "
                           "ELSE e.llave3 END, e.llave6 = s.sello "
                           "WHERE %5 AND e.estatus = 0")
                .arg(conRetirado(QStringLiteral("d"), true), detalle_, dondeDetalle, sellos, dondeBoletos),
            p);
    }

private:
    // Alguna bandera de retirado en 1 (con) o todas en 0 (sin), sobre el alias dado.
    QString conRetirado(const QString& alias, bool con) const
    {
        // Works on a copy and prefixes every "ret", so "ret1 = 1" becomes "d.ret1 = 1". The stored
        // conditions must not contain that text anywhere else.
        QString c = con ? conRetirado_ : sinRetirado_;
        return c.replace(QStringLiteral("ret"), alias + QStringLiteral(".ret"));
    }

    // These three are references, so the object must not outlive the arguments of ProcesarExotica;
    // it is created and dropped within one attempt.
    Conexion& conexion_;
    const EstadoCarrera& estado_;
    const LlegadaExotica& llegada_;
    int juego_;
    QString detalle_;
    QString conRetirado_;
    QString sinRetirado_;
};

}  // namespace

ResultadoProcesoExotico ProcesarExotica(Conexion& conexion, const EstadoCarrera& estado, const LlegadaExotica& llegada,
                                        const QString& claveCifrado)
{
    // The seal and the cap depend only on the arguments, so they are computed once, outside the
    // block that may be repeated.
    const QString selloDividendo = Encriptar(TextoSelloDividendo(llegada.dividendo), claveCifrado);
    const double tope = estado.reglas.topeDe(llegada.juego);
    return ReintentarTransaccion([&] {
        Transaccion t(conexion);
        // A true result from the lock means the race is still open for sale; the exception leaves
        // before anything is written.
        if (BloquearCarrera(conexion, estado.carrera))
            throw RechazoProceso(kMensajeCarreraAbierta);
        ExigirCorredores(conexion, estado.carrera, CaballosDeLlegadaExotica(llegada));
        Proceso proceso(conexion, estado, llegada);
        ResultadoProcesoExotico r;
        // The result, the Proceso and the seal list are created inside the block, so a repeated
        // attempt starts without leftovers from the failed one.
        r.pagadosIntactos = proceso.contarPagados();
        proceso.limpiar();
        proceso.guardarDividendo();
        proceso.marcar();
        QVariantList pSellos;
        const QString sellos = proceso.sellosPorCentro(claveCifrado, pSellos);
        if (!sellos.isEmpty()) {
            proceso.premiar(sellos, pSellos, selloDividendo, tope);
            proceso.devolverRetirados(sellos, pSellos, selloDividendo);
        }
        t.confirmar();
        return r;
    });
}
