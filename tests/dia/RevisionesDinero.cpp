// Las revisiones del dinero: cada lugar que muestra lo vendido, lo pagado y lo que queda por
// pagar, con su propia definición, contra las cuentas del libro; el remate liquidado; el
// archivo del día y sus totales.

#include "dia/Revisiones.h"

#include "admin/resumen/ConsultasResumen.h"
#include "auction/printouts/DatosResumenDiario.h"
#include "auction/settlement/Liquidacion.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "core/db/Conexion.h"
#include "dayops/TablasDia.h"
#include "reports/datos/BalanceCentros.h"
#include "reports/datos/BalanceTaquillas.h"
#include "sale/payment/TotalesTaquilla.h"

#include <algorithm>
#include <optional>

namespace dia {
namespace {

// Adds up the per-table accounts of one id with Suma. An id with no entry gives a default
// CuentaDinero instead of an error, so callers can ask for a seller or centre that moved nothing
// and then decide whether to compare it or leave it out.
CuentaDinero cuentaDe(const std::map<qint64, CuentaPorTabla>& cuentas, qint64 id)
{
    const auto c = cuentas.find(id);
    return c == cuentas.end() ? CuentaDinero{} : Suma(c->second);
}

// Vendido, pagado y por pagar de un lugar contra el libro.
void comparar(Revision& r, const QString& clase, const QString& quien, double venta, double pagado, double porPagar,
              const CuentaDinero& libro)
{
    // One figure out of tolerance is enough to record the difference, and the text carries the
    // three pairs so the one that moved can be read against the other two.
    if (!AlCentavo(venta, libro.venta) || !AlCentavo(pagado, libro.pagado) || !AlCentavo(porPagar, libro.porPagar))
        r.diferencia(clase, QStringLiteral("%1: vendido %2, pagado %3, por pagar %4; el libro %5, %6, %7")
                                .arg(quien, TextoMonto(venta), TextoMonto(pagado), TextoMonto(porPagar),
                                     TextoMonto(libro.venta), TextoMonto(libro.pagado), TextoMonto(libro.porPagar)));
}

// La línea de quien en la lista de un lugar; sin ella, la diferencia queda anotada.
template <class Lineas, class Es>
const typename Lineas::value_type* lineaDe(const Lineas& lineas, Es es, Revision& r, const QString& clase,
                                           const QString& quien)
{
    // Takes the first match. A repeated line is not noticed here; the callers catch it afterwards
    // by comparing the number of lines with the number they expected.
    const auto l = std::find_if(lineas.begin(), lineas.end(), es);
    // The pointer aims into the caller's container, so that container must outlive it and stay
    // unmodified while it is used. The callers keep the list in a named local for this reason.
    if (l != lineas.end())
        return &*l;
    // The missing line is recorded here, so a caller that receives nullptr just moves on to the
    // next one without reporting it again.
    r.diferencia(clase, quien + QStringLiteral(" no está"));
    return nullptr;
}

// A session built in memory with fixed values, with no login involved. CentrosVisibles receives
// it, and the centres it returns feed both balance reports.
Sesion sesionAdministrador()
{
    Sesion s;
    s.IdUsuario = 900;
    s.NivelActual = QStringLiteral("Administrador");
    s.IdCentro = 1;
    return s;
}

// El cuadre de cada taquilla, del día o de los históricos.
void revisarCuadres(Conexion& con, const Escenario& e, const Cuentas& cuentas, bool historico, Revision& r)
{
    // Sellers without sales are checked too: their ledger account is the default one, so a cuadre
    // that shows money for them is a difference. The reports below treat them differently and
    // expect no line.
    for (const TaquillaDia& t : e.taquillas) {
        FiltroCuadre f;
        f.fecha = e.fecha;
        f.idUsuario = t.idUsuario;
        // The same ledger account is the reference for both values of this flag:
        // RevisarDineroDelDia passes false and RevisarDineroArchivado passes true, so the cuadre
        // must give equal figures before and after archiving.
        f.historico = historico;
        const CuadreTaquilla q = CalcularCuadre(con, f);
        const CuentaDinero l = cuentaDe(cuentas.porUsuario, t.idUsuario);
        comparar(r, QStringLiteral("cuadre de la taquilla"), t.login, q.venta, q.pagado, q.porPagar, l);
        // Counts must match exactly, while saldo and caja go through AlCentavo like the other
        // amounts. The amounts sold, paid and pending were already compared above, so this text
        // gives the counts.
        if (q.cantVenta != l.boletos || q.cantPagado != l.pagados || q.cantPorPagar != l.cantPorPagar ||
            q.anulados != l.anulados || !AlCentavo(q.saldo(), l.saldo()) || !AlCentavo(q.caja(), l.caja()))
            r.diferencia(
                QStringLiteral("cuadre de la taquilla"),
                QStringLiteral("%1: %2 vendidos, %3 pagados, %4 por pagar, %5 anulados; el libro %6, %7, %8, %9")
                    .arg(t.login)
                    .arg(q.cantVenta)
                    .arg(q.cantPagado)
                    .arg(q.cantPorPagar)
                    .arg(q.anulados)
                    .arg(l.boletos)
                    .arg(l.pagados)
                    .arg(l.cantPorPagar)
                    .arg(l.anulados));
    }
}

// Los reportes de balance por centro y por taquilla de la fecha del día.
void revisarReportes(Conexion& con, const Escenario& e, const Cuentas& cuentas, Revision& r)
{
    // This list serves twice: it is the input of the balance by centre and it drives the loop over
    // the balance by seller.
    const std::vector<CentroReporte> centros = CentrosVisibles(con, sesionAdministrador());
    // The same date at both ends makes the range a single day, the one the ledger covers.
    const BalanceCentros balance = CalcularBalanceCentros(con, centros, e.fecha, e.fecha);
    qint64 conVenta = 0;
    for (const CentroDia& c : e.centros) {
        const CuentaDinero l = cuentaDe(cuentas.porCentro, c.id);
        // A centre that sold nothing must have no line. Skipping it leaves it out of conVenta, so
        // a line printed for it shows up as a surplus in the count after the loop.
        if (!(l.venta > 0))
            continue;
        // Counted before the search, so the expected number does not depend on whether the report
        // has the line.
        ++conVenta;
        const LineaBalanceCentro* linea = lineaDe(
            balance.lineas, [&](const LineaBalanceCentro& x) { return x.idCentro == c.id; }, r,
            QStringLiteral("balance por centro"), c.ch);
        if (!linea)
            continue;
        comparar(r, QStringLiteral("balance por centro"), c.ch, linea->cifras.venta, linea->cifras.cobrado,
                 linea->cifras.porPagar, l);
        // The split is computed from the ledger's saldo and the scenario's percentages, not from
        // the report's own saldo. With a saldo of 200.00, porCh 30 and porCasa 70, the report must
        // give 60.00 to the centre and 140.00 to the house.
        if (!AlCentavo(linea->saldo, l.saldo()) || !AlCentavo(linea->parteCentro, l.saldo() * c.porCh / 100) ||
            !AlCentavo(linea->parteCasa, l.saldo() * c.porCasa / 100))
            r.diferencia(QStringLiteral("balance por centro"),
                         QStringLiteral("%1: saldo %2, del centro %3, de la casa %4; el libro %5 por %6 %% y %7 %%")
                             .arg(c.ch, TextoMonto(linea->saldo), TextoMonto(linea->parteCentro),
                                  TextoMonto(linea->parteCasa), TextoMonto(l.saldo()))
                             .arg(c.porCh)
                             .arg(c.porCasa));
    }
    // The search above finds missing lines; this finds the opposite, lines that are repeated or
    // belong to a centre without sales. Three lines for two centres with sales is a difference
    // even if both centres were found and matched.
    if (static_cast<qint64>(balance.lineas.size()) != conVenta)
        r.diferencia(QStringLiteral("balance por centro"),
                     QStringLiteral("%1 líneas para %2 centros con venta").arg(balance.lineas.size()).arg(conVenta));

    for (const CentroReporte& centro : centros) {
        const BalanceTaquillas b = CalcularBalanceTaquillas(con, centro, e.fecha);
        qint64 taquillas = 0;
        for (const TaquillaDia& t : e.taquillas) {
            const CuentaDinero l = cuentaDe(cuentas.porUsuario, t.idUsuario);
            // The report covers one centre at a time, so sellers of other centres are left out
            // along with those without sales, and neither group counts towards the expected lines.
            if (t.idCentro != centro.id || !(l.venta > 0))
                continue;
            ++taquillas;
            const LineaTaquilla* linea = lineaDe(
                b.lineas, [&](const LineaTaquilla& x) { return x.idUsuario == t.idUsuario; }, r,
                QStringLiteral("balance por taquilla"), t.login);
            if (!linea)
                continue;
            comparar(r, QStringLiteral("balance por taquilla"), t.login, linea->cifras.venta, linea->cifras.cobrado,
                     linea->cifras.porPagar, l);
            // En la moneda de la taquilla, como lo imprime el reporte.
            const FilaReporteTaquilla fila = EnMonedaDeTaquilla(*linea, centro.valorDolar);
            // Ledger amounts are in dollars, so a dollar seller keeps them as they are and the
            // others multiply by the centre's rate. With a rate of 40, a sale of 10.00 must be
            // printed as 400.00 with the text "En Bs".
            const double factor = t.moneda == ModoMoneda::Dolar ? 1.0 : e.centro(t.idCentro).valorDolar;
            const QString moneda =
                t.moneda == ModoMoneda::Dolar ? QStringLiteral("En Dolares") : QStringLiteral("En Bs");
            // Saldo and caja are checked twice, before conversion on linea and after it on fila,
            // so an error in the calculation can be told apart from one in the currency change.
            if (!AlCentavo(linea->saldo, l.saldo()) || !AlCentavo(linea->caja, l.caja()) || fila.tipoMoneda != moneda ||
                !AlCentavo(fila.venta, l.venta * factor) || !AlCentavo(fila.saldo, l.saldo() * factor) ||
                !AlCentavo(fila.caja, l.caja() * factor))
                r.diferencia(QStringLiteral("balance por taquilla"),
                             QStringLiteral("%1: saldo %2, caja %3, %4 vendido %5; el libro %6, %7, %8 %9")
                                 .arg(t.login, TextoMonto(linea->saldo), TextoMonto(linea->caja), fila.tipoMoneda,
                                      TextoMonto(fila.venta), TextoMonto(l.saldo()), TextoMonto(l.caja()), moneda,
                                      TextoMonto(l.venta * factor)));
        }
        // As with the centres, the count exposes repeated lines and sellers who should not be
        // listed.
        if (static_cast<qint64>(b.lineas.size()) != taquillas)
            r.diferencia(
                QStringLiteral("balance por taquilla"),
                QStringLiteral("%1: %2 taquillas, el libro %3").arg(centro.ch).arg(b.lineas.size()).arg(taquillas));
    }
}

// La liquidación que el remate del centro debe tener, con la regla compartida.
std::optional<Liquidacion> liquidacionEsperada(const Escenario& e, const Libro& libro, qint64 centro)
{
    // There is no settlement to expect without a result for the auctioned race or without a pot
    // for this centre. Both cases return nullopt, and each caller decides what that means: a
    // difference in RevisarRemate, a remate of zero in RevisarDineroArchivado.
    const ResultadoCarrera* resultado = libro.resultado(e.remate);
    if (!resultado || !libro.potes.contains(centro))
        return std::nullopt;
    QList<FilaRemate> filas;
    // Builds one row per bid of the centre, in ledger order. The pot, the percentage, the winner
    // and the second place belong to the race and are repeated on each row.
    for (const PujaRemate& p : libro.pujas) {
        if (p.idCentro != centro)
            continue;
        FilaRemate f;
        f.nuCaballo = p.caballo;
        f.tabla1 = p.tabla1;
        f.mesa1 = p.mesa1;
        f.tabla2 = p.tabla2;
        f.mesa2 = p.mesa2;
        // The at call cannot throw here, because a centre without a pot already returned above.
        f.pote = libro.potes.at(centro);
        f.porcentaje = e.centro(centro).porRemate;
        f.win = resultado->wps.ganadorRemate;
        f.segundolugar = resultado->wps.segundo;
        filas.append(f);
    }
    const ResultadoLiquidacion l = LiquidarCarreraRemate(filas);
    // A rejection by the shared rule ends up as the same nullopt as missing data; its reason is
    // not passed on.
    if (l.rechazada())
        return std::nullopt;
    return l.liquidacion;
}

}  // namespace

// Puts the views of the open day against one set of ledger accounts: the seller cuadre, the
// administration summary, the cash cuadre and the balance reports. Differences accumulate in r and
// none of them stops the run, so one pass shows which views disagree. It reads through con and
// writes nothing itself.
void RevisarDineroDelDia(Conexion& con, const Escenario& e, const Libro&, const Cuentas& cuentas, Revision& r)
{
    revisarCuadres(con, e, cuentas, false, r);

    // El resumen del día de la administración: ganador/place/show, PREVIA con lo pagado, REAL
    // con todos los premios.
    const admin::ResumenDia leido = admin::LeerResumenDia(con, e.fecha);
    // The summary is compared with the first table of the totals alone, not with the sum that
    // cuentaDe would give.
    const CuentaDinero& wps = cuentas.total[0];
    // Rebuilds from the ledger the summary that should have been read. A field is filled when some
    // ticket stands behind it and otherwise keeps its default. With 0 paid and 3 pending, pagado
    // stays untouched but premios is set, since pending prizes count in it.
    admin::ResumenDia delLibro;
    if (wps.boletos > 0)
        delLibro.unidades = wps.venta;
    if (wps.pagados > 0)
        delLibro.pagado = wps.pagado;
    if (wps.pagados + wps.cantPorPagar > 0)
        delLibro.premios = wps.premios;
    const double valor = admin::ValorGanador(con);
    // An exact comparison, with no centavo tolerance: this is a stored value being read back, not
    // a sum.
    if (valor != e.valorGanador)
        r.diferencia(QStringLiteral("resumen del día"), QStringLiteral("valor del ganador %1").arg(valor));
    // Compares the finished text lines, so wording, rounding and the number of lines must match as
    // well as the amounts. The read side uses the value from the database and the ledger side the
    // scenario's, so a wrong winner value can also surface here.
    for (const bool real : {false, true}) {
        const QStringList a = admin::LineasResumen(leido, valor, real);
        const QStringList b = admin::LineasResumen(delLibro, e.valorGanador, real);
        if (a != b)
            r.diferencia(
                QStringLiteral("resumen del día"),
                QStringLiteral("%1: %2; el libro %3")
                    .arg(real ? QStringLiteral("REAL") : QStringLiteral("PREVIA"), a.join(u'|'), b.join(u'|')));
    }
    // What is required is the same verdict on both sides, not a favourable one: if the ledger's
    // summary does not balance, the one read must not balance either.
    if (admin::ResumenCuadra(leido, valor) != admin::ResumenCuadra(delLibro, e.valorGanador))
        r.diferencia(QStringLiteral("resumen del día"), QStringLiteral("el color de REAL no es el del libro"));

    // El cuadre de caja por taquilla de cada centro.
    for (const CentroDia& c : e.centros) {
        // This query identifies the centre by its ch, while the ledger accounts are looked up by
        // its id.
        const admin::CuadreCaja caja = admin::LeerCuadreCaja(con, c.ch, e.fecha);
        qint64 conVenta = 0;
        for (const TaquillaDia& t : e.taquillas) {
            const CuentaDinero l = cuentaDe(cuentas.porUsuario, t.idUsuario);
            if (t.idCentro != c.id || !(l.venta > 0))
                continue;
            ++conVenta;
            const admin::CuadreTaquillero* x = lineaDe(
                caja.taquilleros, [&](const admin::CuadreTaquillero& q) { return q.idUsuario == t.idUsuario; }, r,
                QStringLiteral("cuadre de caja"), t.login);
            if (!x)
                continue;
            comparar(r, QStringLiteral("cuadre de caja"), t.login, x->venta, x->pagado, x->porPagar, l);
        }
        // Compared for centres without sales too, where conVenta stays at zero and the list must
        // be empty.
        if (caja.taquilleros.size() != conVenta)
            r.diferencia(
                QStringLiteral("cuadre de caja"),
                QStringLiteral("%1: %2 taquillas, el libro %3").arg(c.ch).arg(caja.taquilleros.size()).arg(conVenta));
        // The centre's total is checked against its own ledger account, not against the lines
        // above, so a total that was added up wrongly is found even when each seller matches.
        const CuentaDinero l = cuentaDe(cuentas.porCentro, c.id);
        comparar(r, QStringLiteral("cuadre de caja"), c.ch, caja.total.venta, caja.total.pagado, caja.total.porPagar,
                 l);
    }
    revisarReportes(con, e, cuentas, r);
}

// Checks the settled auction in two places, the stored rows and the daily summary, against a
// settlement recalculated from the ledger's bids. It must run once the settlement has been
// written, because the stored rows are expected to carry the pot, the winner and the house amount.
// Centres without a pot in the ledger are not visited.
void RevisarRemate(Conexion& con, const Escenario& e, const Libro& libro, Revision& r)
{
    for (const auto& [centro, pote] : libro.potes) {
        const std::optional<Liquidacion> l = liquidacionEsperada(e, libro, centro);
        // A pot in the ledger means there was an auction to settle, so having no settlement is a
        // difference here, and there is nothing left to compare for this centre.
        if (!l) {
            r.diferencia(QStringLiteral("remate"),
                         QStringLiteral("el remate del centro %1 no se puede liquidar").arg(centro));
            continue;
        }
        // The order by horse matters: rows are later paired with bids by position, so the ledger
        // must hold each centre's bids in ascending horse order too. The values are read by column
        // index, so changing this list shifts the indexes used below.
        const Resultado filas = con.consultar(
            QStringLiteral("SELECT nu_caballo, tabla1, mesa1, tabla2, mesa2, pote, win, segundolugar, monto_casa "
                           "FROM carreras_remate WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? AND id_ch = ? "
                           "ORDER BY nu_caballo"),
            {e.fecha, e.remate.hipodromo, e.remate.carrera, centro});
        QList<PujaRemate> pujas;
        for (const PujaRemate& p : libro.pujas)
            if (p.idCentro == centro)
                pujas.append(p);
        // Must come before the pairing. With equal sizes, index i is valid in both lists; with
        // different sizes, one missing row would also shift the ones after it and fill the report
        // with false differences.
        if (filas.filas() != pujas.size()) {
            r.diferencia(
                QStringLiteral("remate"),
                QStringLiteral("centro %1: %2 filas, %3 pujas").arg(centro).arg(filas.filas()).arg(pujas.size()));
            continue;
        }
        for (qsizetype i = 0; i < filas.filas(); ++i) {
            // The horse, tables and mesas are compared with the bid of the same position. The pot,
            // winner and house amount are compared with the settlement, and must be repeated
            // equally on each row of the race.
            const PujaRemate& p = pujas[i];
            if (filas.valor(i, 0).toInt() != p.caballo || !AlCentavo(filas.valor(i, 1).toDouble(), p.tabla1) ||
                filas.valor(i, 2).toString() != p.mesa1 || !AlCentavo(filas.valor(i, 3).toDouble(), p.tabla2) ||
                filas.valor(i, 4).toString() != p.mesa2 || !AlCentavo(filas.valor(i, 5).toDouble(), l->pote) ||
                filas.valor(i, 6).toInt() != l->win || !AlCentavo(filas.valor(i, 8).toDouble(), l->montoCasa))
                r.diferencia(QStringLiteral("remate"),
                             QStringLiteral("centro %1, caballo %2: pote %3, ganador %4, monto de la casa %5; la "
                                            "liquidación %6, %7, %8")
                                 .arg(centro)
                                 .arg(filas.valor(i, 0).toInt())
                                 .arg(TextoMonto(filas.valor(i, 5).toDouble()))
                                 .arg(filas.valor(i, 6).toInt())
                                 .arg(TextoMonto(filas.valor(i, 8).toDouble()), TextoMonto(l->pote))
                                 .arg(l->win)
                                 .arg(TextoMonto(l->montoCasa)));
        }
        // El resumen diario del centro: una carrera, con las cifras de la liquidación.
        const LecturaResumenDiario resumen = LeerResumenDiario(con, e.fecha, centro);
        // The scenario auctions a single race, so exactly one hipódromo with one race is expected.
        // This also protects the front() calls below, which are undefined on an empty list.
        if (!resumen.problema.isEmpty() || resumen.hipodromos.size() != 1 ||
            resumen.hipodromos.front().carreras.size() != 1) {
            r.diferencia(QStringLiteral("resumen diario del remate"),
                         QStringLiteral("centro %1: %2").arg(centro).arg(resumen.problema));
            continue;
        }
        const VentaCarreraRemate& c = resumen.hipodromos.front().carreras.front();
        // With a single race, the hipódromo's total is that race's figure, which is why its
        // ganancia can be compared directly with the settlement's.
        const TotalesHipodromo t = TotalizarHipodromo(resumen.hipodromos.front());
        // The summary gives one figure per race where the settlement keeps two, one per table, so
        // they are added first: a bruto of 120.00 in T1 and 80.00 in T2 must read as a venta of
        // 200.00.
        if (c.carrera != e.remate.carrera || !AlCentavo(c.venta, l->brutoT1 + l->brutoT2) ||
            !AlCentavo(c.comision, l->comisionT1 + l->comisionT2) ||
            !AlCentavo(c.casaJugado, l->casaJugadoT1 + l->casaJugadoT2) || !AlCentavo(c.pote, l->pote) ||
            c.win != l->win || !AlCentavo(c.montoCasa, l->montoCasa) || !AlCentavo(t.ganancia, l->ganancia) ||
            !AlCentavo(PremiosCarrera(c), l->premio))
            r.diferencia(QStringLiteral("resumen diario del remate"),
                         QStringLiteral("centro %1: venta %2, comisión %3, casa %4, ganancia %5, premios %6; la "
                                        "liquidación %7, %8, %9, %10, %11")
                             .arg(centro)
                             .arg(TextoMonto(c.venta), TextoMonto(c.comision), TextoMonto(c.casaJugado),
                                  TextoMonto(t.ganancia), TextoMonto(PremiosCarrera(c)),
                                  TextoMonto(l->brutoT1 + l->brutoT2), TextoMonto(l->comisionT1 + l->comisionT2),
                                  TextoMonto(l->casaJugadoT1 + l->casaJugadoT2), TextoMonto(l->ganancia))
                             .arg(TextoMonto(l->premio)));
    }
}

// Compares each working table with its history table for the date. It belongs between the copy and
// the emptying: before the copy the history lacks the rows, and after the emptying the working
// count no longer equals it. Rows are matched by key; their other columns are not compared.
void RevisarArchivo(Conexion& con, const Escenario& e, Revision& r)
{
    for (const ParDia& par : ParesDia()) {
        // The third count is of working rows whose key is not in the history exactly once, whether
        // absent or repeated. With keys 1, 2, 3 in the working table and 1, 2, 2 in the history,
        // both totals are 3, yet this gives 2: key 2 is there twice and key 3 is missing. Table
        // and column names are inserted as text because SQL parameters can only carry values.
        const Resultado x = con.consultar(
            QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM %1 WHERE fecha = ?), (SELECT COUNT(*) FROM %2 WHERE fecha = ?), "
                "(SELECT COUNT(*) FROM %1 w WHERE w.fecha = ? AND (SELECT COUNT(*) FROM %2 h WHERE "
                "h.fecha = w.fecha AND h.%3 = w.%3) <> 1)")
                .arg(par.trabajo, par.historia, par.clave),
            {e.fecha, e.fecha, e.fecha});
        const qint64 trabajo = x.valor(0, 0).toLongLong();
        const qint64 historia = x.valor(0, 1).toLongLong();
        const qint64 sinUnaVez = x.valor(0, 2).toLongLong();
        if (trabajo != historia || sinUnaVez != 0)
            r.diferencia(QStringLiteral("archivo"),
                         QStringLiteral("%1: %2 filas del día, %3 en %4, %5 no están una vez")
                             .arg(par.trabajo)
                             .arg(trabajo)
                             .arg(historia)
                             .arg(par.historia)
                             .arg(sinUnaVez));
    }
}

// Returns the archived totals of a date by centre, or an empty map if the date has no rows. If a
// centre had two rows, the last one read would remain.
std::map<qint64, TotalesArchivados> LeerTotalesArchivados(Conexion& con, QDate fecha)
{
    const Resultado r = con.consultar(
        QStringLiteral("SELECT id_ch, venta, cobrado, saldo, monto_porpagar FROM ventas_general WHERE fecha = ?"),
        {fecha});
    std::map<qint64, TotalesArchivados> t;
    // The braces fill TotalesArchivados by position, so the order of the SELECT must follow the
    // order of its fields.
    for (qsizetype i = 0; i < r.filas(); ++i)
        t[r.valor(i, 0).toLongLong()] = {r.valor(i, 1).toDouble(), r.valor(i, 2).toDouble(), r.valor(i, 3).toDouble(),
                                         r.valor(i, 4).toDouble()};
    return t;
}

// Once the day is archived, checks the stored totals per centre and then repeats the cuadres and
// reports used for the open day against the same accounts, so archiving must not change any figure
// they show.
void RevisarDineroArchivado(Conexion& con, const Escenario& e, const Libro& libro, const Cuentas& cuentas, Revision& r)
{
    const Resultado filas = con.consultar(
        QStringLiteral("SELECT id_ch, venta, cobrado, saldo, monto_porpagar, monto_remate, comision_casa, comision_ch "
                       "FROM ventas_general WHERE fecha = ?"),
        {e.fecha});
    qint64 conVenta = 0;
    for (const CentroDia& c : e.centros) {
        const CuentaDinero l = cuentaDe(cuentas.porCentro, c.id);
        if (!(l.venta > 0))
            continue;
        ++conVenta;
        qsizetype i = 0;
        // Stops at the first row of the centre, or at the end if there is none. A second row for
        // the same centre is not compared, but it raises the row count checked after the loop.
        while (i < filas.filas() && filas.valor(i, 0).toLongLong() != c.id)
            ++i;
        if (i == filas.filas()) {
            r.diferencia(QStringLiteral("totales del día"), c.ch + QStringLiteral(" sin fila"));
            continue;
        }
        // A centre without a settlement must have zero in monto_remate. Otherwise the column must
        // hold the settlement's ganancia.
        const std::optional<Liquidacion> liq = liquidacionEsperada(e, libro, c.id);
        const double remate = liq ? liq->ganancia : 0;
        const double saldo = l.saldo();
        // The auction stays out of the saldo and of both commissions. With a saldo of 500.00,
        // porCasa 60, porCh 40 and a remate of 50.00, the row must hold 300.00 for the house and
        // 200.00 for the centre, with the 50.00 in its own column.
        if (!AlCentavo(filas.valor(i, 1).toDouble(), l.venta) || !AlCentavo(filas.valor(i, 2).toDouble(), l.pagado) ||
            !AlCentavo(filas.valor(i, 3).toDouble(), saldo) || !AlCentavo(filas.valor(i, 4).toDouble(), l.porPagar) ||
            !AlCentavo(filas.valor(i, 5).toDouble(), remate) ||
            !AlCentavo(filas.valor(i, 6).toDouble(), saldo * c.porCasa / 100) ||
            !AlCentavo(filas.valor(i, 7).toDouble(), saldo * c.porCh / 100))
            r.diferencia(
                QStringLiteral("totales del día"),
                QStringLiteral("%1: venta %2, cobrado %3, saldo %4, por pagar %5, remate %6, casa %7, centro %8; "
                               "el libro %9, %10, %11, %12, %13, %14, %15")
                    .arg(c.ch, TextoMonto(filas.valor(i, 1).toDouble()), TextoMonto(filas.valor(i, 2).toDouble()),
                         TextoMonto(filas.valor(i, 3).toDouble()), TextoMonto(filas.valor(i, 4).toDouble()),
                         TextoMonto(filas.valor(i, 5).toDouble()), TextoMonto(filas.valor(i, 6).toDouble()),
                         TextoMonto(filas.valor(i, 7).toDouble()))
                    .arg(TextoMonto(l.venta), TextoMonto(l.pagado), TextoMonto(saldo), TextoMonto(l.porPagar),
                         TextoMonto(remate), TextoMonto(saldo * c.porCasa / 100), TextoMonto(saldo * c.porCh / 100)));
    }
    if (filas.filas() != conVenta)
        r.diferencia(QStringLiteral("totales del día"),
                     QStringLiteral("%1 filas para %2 centros con venta").arg(filas.filas()).arg(conVenta));
    revisarCuadres(con, e, cuentas, true, r);
    // The reports take no historical flag, unlike the cuadres: the same calls, given just the
    // date, must reach the ledger's figures.
    revisarReportes(con, e, cuentas, r);
}

void RevisarDiaNuevo(Conexion& con, Revision& r)
{
    for (const ParDia& par : ParesDia()) {
        // There is no date filter, unlike in RevisarArchivo: a row of any date left in a working
        // table is a difference. COUNT without grouping returns one row even for an empty table,
        // so reading position 0, 0 always has a value.
        const qint64 n =
            con.consultar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(par.trabajo)).valor(0, 0).toLongLong();
        if (n != 0)
            r.diferencia(QStringLiteral("día nuevo"), QStringLiteral("%1 conserva %2 filas").arg(par.trabajo).arg(n));
    }
}

}  // namespace dia
