/*
 * Settles the win, place and show bets of one race and stores the official result.
 * ProcesarGanadorPlaceShow seals once, then in one retried transaction locks the race, checks the
 * horses, resets earlier prizes, writes the result and marks the tickets of each finishing group.
 * Tickets that no group marks go to the loser refunds before the commit. GuardarGanadorRemate is a
 * separate, smaller path that changes only the auction winner. Race results are stored for the
 * whole race, while tickets and auction rows follow the chosen centre when there is one.
 */
#include "results/ResultadosGanadorPlaceShow.h"

#include "core/Cifrado.h"
#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"
#include "results/DevolucionesPerdedores.h"
#include "results/ExpresionesPremio.h"
#include "sale/payment/SellosCobro.h"

namespace {

// Returns either no text and no value, or one placeholder with its value, so the two always match.
// It must be called when the list already holds every value that precedes the centre in the SQL.
QString filtroCentro(const EstadoCarrera& estado, const QString& alias, QVariantList& parametros)
{
    if (!estado.centro)
        return QString();
    parametros.append(*estado.centro);
    return QStringLiteral(" AND %1.id_ch = ?").arg(alias);
}

// Columna del incentivo del centro para la clase del hipódromo (IncentivoDeClase): nombres fijos.
QString columnaIncentivo(int clase)
{
    // The name goes into the SQL as text because a column cannot be a bound value. For other
    // classes the literal 0 cancels the incentive term.
    switch (clase) {
    case 1:
        return QStringLiteral("c.incentivo_ca");
    case 2:
        return QStringLiteral("c.incentivo_cb");
    case 3:
        return QStringLiteral("c.incentivo_cc");
    default:
        return QStringLiteral("0");
    }
}

qint64 contarPagados(Conexion& conexion, const EstadoCarrera& estado)
{
    QVariantList p = ParametrosCarrera(estado.carrera);
    const QString centro = filtroCentro(estado, QStringLiteral("m"), p);
    return conexion
        .consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal m WHERE %1 AND m.estatus IN (2, 3)%2")
                       .arg(CondicionCarrera(QStringLiteral("m")), centro),
                   p)
        .valor(0, 0)
        .toLongLong();
}

// Returns unpaid prizes to 0 so that a corrected result does not leave old winners marked. It must
// run before marcarGrupo, whose tickets would otherwise be reset.
void reiniciar(Conexion& conexion, const EstadoCarrera& estado)
{
    QVariantList p = ParametrosCarrera(estado.carrera);
    const QString centro = filtroCentro(estado, QStringLiteral("m"), p);
    conexion.ejecutar(QStringLiteral("UPDATE ma_principal m SET m.estatus = 0, m.cobrado = 0, m.llave3 = '0', "
                                     "m.llave4 = '0' WHERE %1 AND m.estatus IN (0, 1)%2")
                          .arg(CondicionCarrera(QStringLiteral("m")), centro),
                      p);
}

void escribirResultado(Conexion& conexion, const CarreraProceso& carrera, const LlegadaGanadorPlaceShow& x)
{
    // The 19 values follow the SET list one by one: twelve dividends, six finishing horses and the
    // auction winner. Those types are close enough that a swapped pair would be stored without an
    // error.
    QVariantList p = {x.winGanador,  x.placeGanador,      x.showGanador,       x.winEmpate,
                      x.placeEmpate, x.showEmpate,        x.placeSegundo,      x.showSegundo,
                      x.placeEmpateSegundo, x.showEmpateSegundo, x.showTercero, x.showEmpateTercero,
                      x.ganador,     x.empateGanador,     x.segundo,           x.empateSegundo,
                      x.tercero,     x.empateTercero,     x.ganadorRemate};
    p.append(ParametrosCarrera(carrera));
    conexion.ejecutar(
        QStringLiteral("UPDATE carreras SET div_win1a = ?, div_place1a = ?, div_show1a = ?, div_win1b = ?, "
                       "div_place1b = ?, div_show1b = ?, div_place2a = ?, div_show2a = ?, div_place2b = ?, "
                       "div_show2b = ?, div_show3a = ?, div_show3b = ?, llegada1a = ?, llegada1b = ?, "
                       "llegada2a = ?, llegada2b = ?, llegada3a = ?, llegada3b = ?, win = ? WHERE %1")
            .arg(CondicionCarrera(QString())),
        p);
}

void escribirRemate(Conexion& conexion, const EstadoCarrera& estado, const LlegadaGanadorPlaceShow& x)
{
    // The auction pays on its own winner, which can differ from the race winner, so win takes
    // ganadorRemate while the second place comes from the finish.
    QVariantList p = {x.ganadorRemate, x.segundo};
    p.append(ParametrosCarrera(estado.carrera));
    QString centro;
    if (estado.centro) {
        centro = QStringLiteral(" AND r.id_ch = ?");
        p.append(*estado.centro);
    }
    conexion.ejecutar(QStringLiteral("UPDATE carreras_remate r SET r.win = ?, r.segundolugar = ? WHERE %1%2")
                          .arg(CondicionCarrera(QStringLiteral("r")), centro),
                      p);
}

// El premio de PremioGanadorPlaceShow para todos los boletos de un grupo de llegada.
qint64 marcarGrupo(Conexion& conexion, const EstadoCarrera& estado, const GrupoLlegada& g, const SellosCarrera& s)
{
    const LimitesClase& l = estado.reglas.limites;
    // The first seven values feed the derived table p (dividends, incentive fraction, limits) and
    // the next two the llave3 and llave6 seals. Race, horse and optional centre follow, as in the
    // WHERE. ShowQuePaga is applied here, so the SQL already receives 1 for a show dividend of 0.
    QVariantList p = {g.dividendos.win, g.dividendos.place, ShowQuePaga(g.dividendos.show),
                      g.dividendos.fraccionIncentivo, l.win, l.place, l.showj, s.dividendo, s.carrera};
    p.append(ParametrosCarrera(estado.carrera));
    p.append(g.caballo);
    const QString centro = filtroCentro(estado, QStringLiteral("m"), p);
    // For second and third place a ticket on the right horse must also hold a bet the group pays;
    // otherwise a win-only ticket would be marked as a prize of 0 and miss the loser refunds.
    QString toma;
    if (g.toma == GrupoLlegada::Toma::PlaceOShow)
        toma = QStringLiteral(" AND (m.place > 0 OR m.showj > 0)");
    else if (g.toma == GrupoLlegada::Toma::Show)
        toma = QStringLiteral(" AND m.showj > 0");

    // The incentive comes from each ticket's own centre. With a bet of 2, incentive 1, fi 0.5 and
    // dw 3, the win part is 2 × 3.5 = 7 before its limit.
    const QString win = ExpresionConTope(
        QStringLiteral("m.win * (%1 * p.fi + p.dw)").arg(columnaIncentivo(estado.reglas.clase)), QStringLiteral("p.lw"));
    const QString place = ExpresionConTope(QStringLiteral("m.place * p.dp"), QStringLiteral("p.lp"));
    const QString show = ExpresionConTope(QStringLiteral("m.showj * p.ds"), QStringLiteral("p.ls"));
    // The join to centroshipicos supplies the incentive column. Tickets already at 1 are accepted,
    // so if two groups held the same horse the later one would overwrite the amount; paid tickets
    // stay out.
    return conexion
        .ejecutar(QStringLiteral("UPDATE ma_principal m STRAIGHT_JOIN centroshipicos c ON c.id_ch = m.id_ch "
                                 "STRAIGHT_JOIN (SELECT ? AS dw, ? AS dp, ? AS ds, ? AS fi, ? AS lw, ? AS lp, ? AS ls) p "
                                 "SET m.cobrado = GREATEST(0, (%1) + (%2) + (%3)), m.estatus = 1, m.llave3 = ?, "
                                 "m.llave6 = ? WHERE %4 AND m.caballo = ? AND m.estatus IN (0, 1)%5%6")
                      .arg(win, place, show, CondicionCarrera(QStringLiteral("m")), centro, toma),
                  p)
        .filas;
}

}  // namespace

SellosCarrera SellosGanadorPlaceShow(const CarreraProceso& carrera, double winGanador, const QString& claveCifrado)
{
    // One pair of seals serves every marked ticket of the race. The dividend seal uses the
    // winner's win dividend, even on tickets paid for place or show, and the plain texts are
    // returned next to the encrypted ones.
    SellosCarrera s;
    s.textoDividendo = TextoSelloDividendo(winGanador);
    s.dividendo = Encriptar(s.textoDividendo, claveCifrado);
    DatosSello boleto;
    boleto.carrera = carrera.carrera;
    boleto.fecha = carrera.fecha;
    s.textoCarrera = TextoSelloPremio(boleto, 0);
    s.carrera = Encriptar(s.textoCarrera, claveCifrado);
    return s;
}

ResultadoProcesoWps ProcesarGanadorPlaceShow(Conexion& conexion, const EstadoCarrera& estado,
                                             const LlegadaGanadorPlaceShow& llegada, const QString& claveCifrado)
{
    // Computed outside the retried block, so all attempts and all groups write the same seals.
    const SellosCarrera sellos = SellosGanadorPlaceShow(estado.carrera, llegada.winGanador, claveCifrado);
    return ReintentarTransaccion([&] {
        Transaccion t(conexion);
        // The lock comes first so that the state of the race is settled before any check or write;
        // an open race is rejected with nothing changed.
        if (BloquearCarrera(conexion, estado.carrera))
            throw RechazoProceso(kMensajeCarreraAbierta);
        ExigirCorredores(conexion, estado.carrera, CaballosDeLlegada(llegada));
        ResultadoProcesoWps r;
        // Counting, resetting and writing the result come before the groups: the reset would erase
        // their marks if it ran later.
        r.pagadosIntactos = contarPagados(conexion, estado);
        reiniciar(conexion, estado);
        escribirResultado(conexion, estado.carrera, llegada);
        escribirRemate(conexion, estado, llegada);
        for (const GrupoLlegada& g : GruposDeLlegada(llegada))
            r.marcados += marcarGrupo(conexion, estado, g, sellos);
        // Los que quedaron en 0 son los perdedores: sus devoluciones van en la misma
        // transacción, para que nunca queden premios sin sus devoluciones.
        r.devueltos = DevolverPerdedores(conexion, estado, sellos);
        t.confirmar();
        return r;
    });
}

// Changes the winner in the auction rows of the race for all centres, leaving carreras and the
// tickets as they are. A later ProcesarGanadorPlaceShow writes win again in the rows of its scope.
void GuardarGanadorRemate(Conexion& conexion, const CarreraProceso& carrera, int ganadorRemate)
{
    ReintentarTransaccion([&] {
        Transaccion t(conexion);
        if (BloquearCarrera(conexion, carrera))
            throw RechazoProceso(kMensajeCarreraAbierta);
        // The single horse goes through the same runner check as a full finish, so a number that
        // is not accepted there stops the change before the UPDATE.
        ExigirCorredores(conexion, carrera, {{kDelGanadorRemate, carrera.carrera, ganadorRemate}});
        QVariantList p = {ganadorRemate};
        p.append(ParametrosCarrera(carrera));
        conexion.ejecutar(
            QStringLiteral("UPDATE carreras_remate SET win = ? WHERE %1").arg(CondicionCarrera(QString())), p);
        t.confirmar();
    });
}
