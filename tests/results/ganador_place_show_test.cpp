// Procesamiento de ganador/place/show contra la base: los seis grupos de llegada con
// empates, incentivo y límites de clase, el reproceso y el proceso de un centro con boletos
// ya pagados, las devoluciones de perdedores, la limpieza, los rechazos, una falla a mitad de
// camino y un cobro al mismo tiempo que el reproceso. Los sellos los verifica el cobro de la
// taquilla.

#include "core/Cifrado.h"
#include "results/DevolucionesPerdedores.h"
#include "results/LimpiezaCarrera.h"
#include "results/ResultadosGanadorPlaceShow.h"
#include "results/resultados_datos.h"

#include <gtest/gtest.h>

#include <thread>

using namespace res;

namespace {

// Ganador 5 (5,60 / 3,20 / 2,40) empatado con 6 (6 / 4 / 3); segundo 2 (4 / 3) empatado con
// 7 (place 0, show 2,20); tercero 3 sin dividendo de show, empatado con 8 (1,80).
const std::array<QString, 22> kLlegada =
    campos({{0, "3"}, {1, "5"}, {2, "5.60"}, {3, "3,20"}, {4, "2.40"}, {5, "2"}, {6, "4"}, {7, "3"}, {8, "3"},
            {11, "6"}, {12, "6"}, {13, "4"}, {14, "3"}, {15, "7"}, {16, "0"}, {17, "2.20"}, {18, "8"}, {19, "1.80"}});

// ASSERT_ macros need a function that returns void, so a read error is checked with EXPECT_TRUE:
// it marks the test as failed, and the arrival is still returned to the caller.
LlegadaGanadorPlaceShow llegada(const std::array<QString, 22>& c = kLlegada)
{
    const LecturaGanadorPlaceShow l = LeerLlegadaGanadorPlaceShow(c);
    EXPECT_TRUE(l.error.isEmpty());
    return l.llegada;
}

// Runs on the shared central connection, so the tests with threads call ProcesarGanadorPlaceShow
// directly with a connection of their own. The key is the same one the tests pass to
// SellosGanadorPlaceShow, which makes the recomputed seals comparable with the stored ones.
ResultadoProcesoWps procesar(const EstadoCarrera& e, const LlegadaGanadorPlaceShow& x = llegada())
{
    return ProcesarGanadorPlaceShow(kt::central(), e, x, kt::claveCifrado());
}

class GanadorPlaceShowTest : public ::testing::Test {
protected:
    // GoogleTest calls this once per TEST_F, so the tests that need a fresh base for each case or
    // round call prepararBase() again inside their loops.
    void SetUp() override { prepararBase(); }
};

// The expected prize is written as the sum of its parts, stake by dividend, so a wrong part can be
// traced. Estatus 1 means there is something to collect and 0 means the ticket stays without a
// prize.
struct Caso {
    const char* nombre;
    Directa boleto;
    int estatus;
    double premio;
};

// Dividends are stored as half of what was typed: 5.60 becomes 2.80 and 3,20 becomes 1.60, with
// comma or point. The incentive is added to the win dividend alone, half of it for the winner and
// all of it for the horse tied with it. Ten to win and five to show on horse 5 give 10 * (0.20 +
// 2.80) + 5 * 1.20 = 36.
TEST_F(GanadorPlaceShowTest, CadaGrupoDeLlegadaPagaSusPartesConIncentivoYEmpates)
{
    // Gives the second center an incentive different from the 0.40 of the main one, so that using
    // the wrong center's value changes the prize: 10 * (0.30 + 2.80) = 31 here against 30 there.
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET incentivo_ca = 0.60 WHERE id_ch = 2"));
    // Estatus and amount are separate answers. Horse 7 with a place dividend of 0 is taken as a
    // winner of 0, horse 3 without a show dividend gets its show stake of 4 back, and a ticket
    // without stake in a part its group pays stays at 0.
    const std::vector<Caso> casos = {
        {"ganador, win y show con medio incentivo", {5, 10, 0, 5}, 1, 10 * (0.20 + 2.80) + 5 * 1.20},
        {"ganador, place", {5, 0, 4, 0}, 1, 4 * 1.60},
        {"ganador en otro centro, su incentivo", {5, 10, 0, 0, kBolivares}, 1, 10 * (0.30 + 2.80)},
        {"empate del ganador, incentivo entero", {6, 2, 1, 1}, 1, 2 * (0.40 + 3.00) + 1 * 2.00 + 1 * 1.50},
        {"segundo con sólo win: no lo toma", {2, 10, 0, 0}, 0, 0},
        {"segundo, place y show", {2, 5, 3, 2}, 1, 3 * 2.00 + 2 * 1.50},
        {"empate del segundo con place en 0: ganador de 0", {7, 0, 3, 0}, 1, 0},
        {"empate del segundo, show", {7, 0, 0, 2}, 1, 2 * 1.10},
        {"tercero sin dividendo de show: devuelve el show", {3, 0, 0, 4}, 1, 4},
        {"tercero con sólo place: no lo toma", {3, 0, 4, 0}, 0, 0},
        {"empate del tercero", {8, 0, 0, 10}, 1, 10 * 0.90},
        {"fuera de la llegada", {4, 10, 10, 10}, 0, 0},
    };
    // Filled in the order of casos, since the checks below pair vendidos[i] with casos[i]. The
    // tickets are all sold before the single processing run, so the groups are marked side by side
    // in one race.
    std::vector<Vendido> vendidos;
    for (const Caso& c : casos)
        vendidos.push_back(vender(c.boleto));

    const ResultadoProcesoWps r = procesar(estadoCarrera());
    // Nothing has been collected yet, so no ticket may be counted as already paid.
    EXPECT_EQ(r.pagadosIntactos, 0);

    // Recomputes the seals from the race and the win dividend of the winner, independently of what
    // the processing stored. The texts that go into them are fixed by format: 2.80 loses its last
    // zero, and race number 3 is joined to the date 2026-12-21 without a separator.
    const SellosCarrera sellos = SellosGanadorPlaceShow({kHoy, kHipodromo, 3}, 2.80, kt::claveCifrado());
    EXPECT_EQ(sellos.textoDividendo, QStringLiteral("2.8"));
    EXPECT_EQ(sellos.textoCarrera, QStringLiteral("32026-12-21"));
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Estado e = estadoDirecta(vendidos[i]);
        EXPECT_EQ(e.estatus, casos[i].estatus) << casos[i].nombre;
        EXPECT_NEAR(e.cobrado, casos[i].premio, 1e-9) << casos[i].nombre;
        if (casos[i].estatus == 1) {
            // Each prize of the race carries the seal of the winner's win dividend, 2.8, even when
            // the ticket was paid through the second or third group with another dividend.
            EXPECT_EQ(e.llave3, sellos.dividendo) << casos[i].nombre;
            // El cobro de la taquilla verifica el sello del premio y ofrece el monto.
            const ResultadoBusqueda b = buscar(vendidos[i], casos[i].boleto.centro);
            EXPECT_EQ(b.respuesta, RespuestaCobro::Ganador) << casos[i].nombre;
        } else {
            // A loser must also be found by the search and answered as not winning, which is a
            // different result from an unknown ticket.
            EXPECT_EQ(buscar(vendidos[i], casos[i].boleto.centro).respuesta, RespuestaCobro::NoGanador)
                << casos[i].nombre;
        }
    }

    const Resultado c = kt::central().consultar(
        QStringLiteral("SELECT div_win1a, div_place1a, div_show1a, div_win1b, div_place2b, div_show2b, div_show3a, "
                       "div_show3b, llegada1a, llegada1b, llegada2a, llegada2b, llegada3a, llegada3b, win "
                       "FROM carreras WHERE id_hipodromo = 1 AND carrera = 3 AND nu_caballo = 4"));
    // The values follow the column order of the SELECT: halved dividends, then the six arrival
    // places, then win. Field 21 was left unset in kLlegada, and win takes the first winner, horse
    // 5. Horse 4 did not place, yet its row holds the whole result.
    const QList<double> esperado = {2.8, 1.6, 1.2, 3.0, 0, 1.1, 0, 0.9, 5, 6, 2, 7, 3, 8, 5};
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_NEAR(c.valor(0, i).toDouble(), esperado[i], 1e-12) << c.nombresColumnas()[i].toStdString();
    // The result is repeated on the horse rows of the race, so eight rows must carry the dividend
    // and not just the one read above.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE id_hipodromo = 1 AND div_win1a = 2.8")),
              8);
}

// Each part is cut to its own limit before adding, and the sum has no limit of its own. With win
// limited to 25, the parts 30, 3.2 and 6 become 25 + 3.2 + 6 = 34.2; with place 1 and show 5 they
// give 30 + 1 + 5 = 36.
TEST_F(GanadorPlaceShowTest, LosLimitesDeClaseBajanCadaParteYUnLimiteDeCeroNoLimita)
{
    // A limit of 0 means that the part is not limited. In the last case the win part equals its
    // limit of 30 and passes whole, while the total of 39.2 is above each single limit.
    struct Limites {
        const char* nombre;
        double win, place, showj, premio;
    };
    // Boleto en el ganador: win 10, place 2, show 5 -> partes 30, 3,2 y 6.
    const std::vector<Limites> casos = {
        {"sin límites", 0, 0, 0, 39.2},
        {"win 25", 25, 0, 0, 34.2},
        {"place 1 y show 5", 0, 1, 5, 36},
        {"cada parte bajo su límite: la suma pasa a cada uno", 30, 4, 6, 39.2},
    };
    for (const Limites& c : casos) {
        // The previous case left a ticket and its limits behind, so the base is rebuilt before the
        // new limits are set for class 1.
        prepararBase();
        fijarReglas(1, c.win, c.place, c.showj);
        const Vendido v = vender({5, 10, 2, 5});
        procesar(estadoCarrera());
        EXPECT_NEAR(estadoDirecta(v).cobrado, c.premio, 1e-9) << c.nombre;
        // La sentencia hace la misma cuenta que la regla, bit a bit.
        EXPECT_EQ(estadoDirecta(v).cobrado,
                  PremioGanadorPlaceShow({10, 2, 5}, {2.8, 1.6, 1.2, 0.5}, 0.40, {c.win, c.place, c.showj}))
            << c.nombre;
    }
}

// A second processing recalculates the tickets that are still open to change, and leaves alone
// those in estatus 2 (collected) and 4 (refunded).
TEST_F(GanadorPlaceShowTest, ReprocesarDejaLosPagadosYLasDevolucionesYCambiaLosDemas)
{
    const Vendido pagado = vender({5, 10});
    const Vendido sinCobrar = vender({5, 4});
    const Vendido nuevo = vender({4, 2});
    const Vendido retirado = vender({1, 6});
    // Sets the refund by hand. The 'r' in llave6 is a marker that no seal calculation would leave
    // there, so any rewrite of the row by either processing run would show up at the end.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 4, cobrado = 6, llave6 = 'r' WHERE numero = ?"),
                           {retirado.clave});
    procesar(estadoCarrera());
    // Has to happen between the two runs: the ticket must be collected while horse 5 is still the
    // winner. ASSERT stops the test here because the later checks on this ticket would mean
    // nothing without the payment.
    ASSERT_TRUE(cobrar(kt::central(), pagado).pagado);

    // El resultado se corrige: ganó el 4.
    auto corregida = kLlegada;
    // Field 1 is the winner's number. The dividends stay the same, so horse 4 inherits 2.80 with
    // half the incentive, and horse 5 drops out of the arrival altogether.
    corregida[1] = QStringLiteral("4");
    const ResultadoProcesoWps r = procesar(estadoCarrera(), llegada(corregida));
    // The count reports tickets already collected that the new result could not change; the
    // refunded one is not part of it.
    EXPECT_EQ(r.pagadosIntactos, 1);
    EXPECT_EQ(estadoDirecta(pagado).estatus, 2);
    EXPECT_NEAR(estadoDirecta(pagado).cobrado, 30, 1e-9);
    EXPECT_EQ(estadoDirecta(sinCobrar).estatus, 0);
    EXPECT_EQ(estadoDirecta(sinCobrar).cobrado, 0);
    // The earlier prize must be gone for the cashier too, and not just in the row: both the
    // payment and the search have to refuse this ticket.
    EXPECT_FALSE(cobrar(kt::central(), sinCobrar).pagado);
    EXPECT_EQ(buscar(sinCobrar).respuesta, RespuestaCobro::NoGanador);
    EXPECT_EQ(estadoDirecta(nuevo).estatus, 1);
    EXPECT_NEAR(estadoDirecta(nuevo).cobrado, 2 * (0.2 + 2.8), 1e-9);
    const Estado ret = estadoDirecta(retirado);
    EXPECT_EQ(ret.estatus, 4);
    EXPECT_EQ(ret.cobrado, 6);
    EXPECT_EQ(ret.llave6, QStringLiteral("r"));
}

// Tickets and auction rows are kept per center, but the arrival in carreras is shared. Processing
// one center therefore changes the arrival for the race while the other center's prizes stay as
// they were.
TEST_F(GanadorPlaceShowTest, UnCentroSoloReiniciaYMarcaEseCentroYSusFilasDeSubasta)
{
    // One auction row for each center, equal in all but id_ch, so that the win value shows which
    // center was written.
    for (qint64 centro : {kPrincipal, kBolivares})
        kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, id_ch, id_hipodromo) "
                                              "VALUES (?, 3, 5, ?, 1)"),
                               {kHoy, centro});
    const Vendido principal5 = vender({5, 10});
    const Vendido bolivares5 = vender({5, 10, 0, 0, kBolivares});
    const Vendido bolivares4 = vender({4, 10, 0, 0, kBolivares});
    procesar(estadoCarrera());

    auto corregida = kLlegada;
    corregida[1] = QStringLiteral("4");
    // Field 21 sets win explicitly. Using 8 instead of the winner 4 proves that the rows of
    // BOLIVAR take this field and not the arrival.
    corregida[21] = QStringLiteral("8");
    const EstadoCarrera soloBolivares = estadoCarrera(kHipodromo, QStringLiteral("BOLIVAR"));
    // Without a center the next call would process them all and the test would check something
    // else, so it stops here.
    ASSERT_TRUE(soloBolivares.centro.has_value());
    procesar(soloBolivares, llegada(corregida));

    EXPECT_EQ(estadoDirecta(principal5).estatus, 1);
    // Horse 5 no longer wins under the corrected arrival, but this ticket belongs to the center
    // that was not processed and keeps its 10 * (0.20 + 2.80) = 30.
    EXPECT_NEAR(estadoDirecta(principal5).cobrado, 30, 1e-9);
    // Ya no gana: BOLIVAR le devuelve el 10 % de su apuesta en el mismo proceso.
    EXPECT_EQ(estadoDirecta(bolivares5).estatus, 1);
    EXPECT_NEAR(estadoDirecta(bolivares5).cobrado, 1, 1e-9);
    EXPECT_EQ(estadoDirecta(bolivares4).estatus, 1);
    // El incentivo del centro cuenta también cuando se procesa un solo centro.
    EXPECT_NEAR(estadoDirecta(bolivares4).cobrado, 30, 1e-9);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT win FROM carreras_remate WHERE id_ch = 2")), 8);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT win FROM carreras_remate WHERE id_ch = 1")), 5);
    // The minimum is enough to show that the earlier winner 5 was replaced by 4 even though a
    // single center was processed.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT MIN(llegada1a) FROM carreras WHERE id_hipodromo = 1")), 4);
}

// A refund is a percentage of the whole stake of a losing ticket, given by its center. The ticket
// on horse 4 staked 2 + 0 + 1 = 3, and 12.5 % of that is 0.375.
TEST_F(GanadorPlaceShowTest, LasDevolucionesAlcanzanSoloLosPerdedoresDeLosCentrosLiquidados)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET por_dev = 12.5 WHERE id_ch = 2"));
    const Vendido perdedor = vender({4, 2, 0, 1, kBolivares});
    const Vendido ganador = vender({5, 10, 0, 0, kBolivares});
    const Vendido sinDevolucion = vender({4, 10});
    const Vendido retirado = vender({1, 6, 0, 0, kBolivares});
    // This ticket would otherwise qualify: it is in the refunding center and its horse did not
    // place. Estatus 4 is what keeps it out.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 4, cobrado = 6 WHERE numero = ?"),
                           {retirado.clave});

    // Procesar sólo el centro principal no devuelve nada a BOLIVAR, cuyos boletos siguen sin liquidar.
    const EstadoCarrera principal = estadoCarrera(kHipodromo, QStringLiteral("LAS MERCEDES"));
    EXPECT_EQ(procesar(principal).devueltos, 0);
    // Both runs are for the same race and dividend, so the seals computed here also serve for the
    // second run below.
    const SellosCarrera sellos = SellosGanadorPlaceShow(principal.carrera, 2.8, kt::claveCifrado());
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 0);

    const EstadoCarrera todos = estadoCarrera();
    EXPECT_EQ(procesar(todos).devueltos, 1);
    const Estado e = estadoDirecta(perdedor);
    EXPECT_EQ(e.estatus, 1);
    EXPECT_DOUBLE_EQ(e.cobrado, 0.375);
    // The refund carries the same two seals as a prize. That is what lets the cashier collect it
    // through the normal path at the end of this test.
    EXPECT_EQ(e.llave3, sellos.dividendo);
    EXPECT_EQ(e.llave6, sellos.carrera);
    EXPECT_EQ(estadoDirecta(ganador).estatus, 1);
    EXPECT_NEAR(estadoDirecta(ganador).cobrado, 10 * (0.2 + 2.8), 1e-9);
    EXPECT_EQ(estadoDirecta(sinDevolucion).estatus, 0);
    EXPECT_EQ(estadoDirecta(retirado).estatus, 4);

    const Resultado log = kt::central().consultar(QStringLiteral(
        "SELECT nu_boleto, fecha, id_ch, id_hipodromo, carrera, monto, monto_devuelto, por_dev, indicador FROM boletosdevueltos"));
    // The later checks read row 0, so the test stops if the log does not have exactly one row. The
    // one row also shows that the winner, the withdrawn ticket and the main center's loser were
    // not logged.
    ASSERT_EQ(log.filas(), 1);
    EXPECT_EQ(log.valor(0, 0).toString(), perdedor.numero);
    EXPECT_EQ(log.valor(0, 1).toDate(), kHoy);
    EXPECT_EQ(log.valor(0, 2).toInt(), 2);
    EXPECT_EQ(log.valor(0, 3).toInt(), 1);
    EXPECT_EQ(log.valor(0, 4).toInt(), 3);
    // The logged amount is the total stake, 3, and not the win stake of 2.
    EXPECT_DOUBLE_EQ(log.valor(0, 5).toDouble(), 3);
    EXPECT_DOUBLE_EQ(log.valor(0, 6).toDouble(), 0.375);
    EXPECT_DOUBLE_EQ(log.valor(0, 7).toDouble(), 12.5);
    EXPECT_EQ(log.valor(0, 8).toInt(), 1);

    // La taquilla cobra la devolución como un premio de la carrera.
    const ResultadoPago pago = cobrar(kt::central(), perdedor, kBolivares);
    EXPECT_TRUE(pago.pagado);
    EXPECT_DOUBLE_EQ(pago.monto, 0.375);
}

// There are two barriers: estadoCarrera reports a rejection before anything starts, and the
// processing checks the open race again inside its transaction.
TEST_F(GanadorPlaceShowTest, SeRechazaAntesDeEscribirUnaClaseSinReglasUnCentroInexistenteYUnaCarreraAbierta)
{
    EXPECT_TRUE(estadoCarrera(kSinReglas).rechazada());
    EXPECT_TRUE(estadoCarrera(99).rechazada());
    EXPECT_TRUE(estadoCarrera(kHipodromo, QStringLiteral("NO EXISTE")).rechazada());
    // The word for all centers is accepted in lower case, and an empty text also means no
    // particular center.
    EXPECT_FALSE(estadoCarrera(kHipodromo, QStringLiteral("todos")).rechazada());
    EXPECT_FALSE(estadoCarrera(kHipodromo, QString()).centro.has_value());

    const Vendido v = vender({5, 10});
    // Taken while the race is closed and kept on purpose. It is the outdated state that the
    // processing must not rely on.
    const EstadoCarrera listo = estadoCarrera();
    // Opens the sale on the row of one horse; a single open row is enough to reject the race.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 1 WHERE id_hipodromo = 1 AND nu_caballo = 2"));
    EXPECT_EQ(estadoCarrera().rechazo, kMensajeCarreraAbierta);
    // Abierta entre la lectura y el proceso: la transacción lo ve y no escribe nada.
    EXPECT_THROW(procesar(listo), RechazoProceso);
    EXPECT_EQ(estadoDirecta(v).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0")), 0);
}

// The first run commits a valid result and the second one fails halfway. Afterwards the first
// result must be there whole, including the prizes that the second run had already reset.
TEST_F(GanadorPlaceShowTest, UnaFallaAMitadDelProcesoNoDejaNadaEscrito)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, id_ch, id_hipodromo) "
                                          "VALUES (?, 3, 5, 1, 1)"),
                           {kHoy});
    const Vendido ganador = vender({5, 10});
    const Vendido tercero = vender({3, 0, 0, 2});
    procesar(estadoCarrera());
    // La falla llega al marcar el tercer grupo, con la carrera ya reiniciada y el ganador marcado.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_tercero BEFORE UPDATE ON ma_principal FOR EACH ROW "
        "BEGIN IF NEW.caballo = 3 AND NEW.estatus = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END"));
    auto corregida = kLlegada;
    // With 9 the win dividend would be 4.50 and the winner's prize 10 * (0.20 + 4.50) = 47, so any
    // trace of the second run is told apart from the 30 of the first.
    corregida[2] = QStringLiteral("9");
    corregida[21] = QStringLiteral("7");
    EXPECT_THROW(procesar(estadoCarrera(), llegada(corregida)), ErrorBD);
    // In MySQL, DROP TRIGGER commits implicitly. If the failed run had left its transaction open
    // on this connection, its writes would become permanent here and the checks below would see
    // them.
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_tercero"));

    EXPECT_NEAR(estadoDirecta(ganador).cobrado, 30, 1e-9);
    EXPECT_EQ(estadoDirecta(tercero).estatus, 1);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a = 2.8")), 8);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT win FROM carreras_remate")), 5);
}

// Prizes and refunds share one transaction, so a failure in the last step, the refund log, also
// takes back the prizes.
TEST_F(GanadorPlaceShowTest, PremiosYDevolucionesSeConfirmanJuntos)
{
    const Vendido ganador = vender({5, 10});
    // BOLIVAR refunds part of a losing stake, so this ticket is what makes the processing insert
    // into boletosdevueltos and fire the trigger.
    const Vendido perdedor = vender({4, 10, 0, 0, kBolivares});
    kt::central().ejecutar(QStringLiteral("CREATE TRIGGER falla_devolucion BEFORE INSERT ON boletosdevueltos "
                                          "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'"));
    EXPECT_THROW(procesar(estadoCarrera()), ErrorBD);
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_devolucion"));
    EXPECT_EQ(estadoDirecta(ganador).estatus, 0);
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0")), 0);

    // Fuera de la transacción del procesamiento las devoluciones no se hacen solas.
    const EstadoCarrera e = estadoCarrera();
    EXPECT_THROW(DevolverPerdedores(kt::central(), e, SellosGanadorPlaceShow(e.carrera, 2.8, kt::claveCifrado())),
                 std::logic_error);
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 0);
}

// Two orders are valid: collected first, the ticket stays at 2 with its 30; reprocessed first, it
// goes to 0 and the payment is refused. A paid ticket with estatus 0, or an unpaid one with a
// prize, would be a race between them.
TEST_F(GanadorPlaceShowTest, UnCobroAlMismoTiempoQueElReprocesoNuncaPagaUnPerdedor)
{
    auto corregida = kLlegada;
    corregida[1] = QStringLiteral("4");
    // Which thread gets in first is not controlled, so the race is repeated from a fresh base to
    // give both orders a chance.
    for (int ronda = 0; ronda < 6; ++ronda) {
        prepararBase();
        const Vendido v = vender({5, 10});
        procesar(estadoCarrera());
        const EstadoCarrera estado = estadoCarrera();
        ResultadoPago pago;
        // Each thread opens its own connection, because the contest has to take place between two
        // database sessions. The thread writes pago by reference, and it is read after join().
        std::thread taquilla([&] {
            Conexion c = kt::nuevaConexion();
            pago = cobrar(c, v);
        });
        std::thread administrador([&] {
            Conexion c = kt::nuevaConexion();
            ProcesarGanadorPlaceShow(c, estado, llegada(corregida), kt::claveCifrado());
        });
        taquilla.join();
        administrador.join();
        const Estado e = estadoDirecta(v);
        if (pago.pagado) {
            EXPECT_EQ(e.estatus, 2) << ronda;
            EXPECT_NEAR(e.cobrado, 30, 1e-9) << ronda;
        } else {
            EXPECT_EQ(e.estatus, 0) << ronda;
            EXPECT_EQ(e.cobrado, 0) << ronda;
        }
    }
}

// Whichever run ends last must replace the other completely. If horse 5 is the stored winner, en5
// is at 1 and en4 at 0, and the other way round; a mix of both runs is a failure.
TEST_F(GanadorPlaceShowTest, DosAdministradoresSobreLaMismaCarreraVanUnoTrasOtro)
{
    auto otra = kLlegada;
    otra[1] = QStringLiteral("4");
    for (int ronda = 0; ronda < 4; ++ronda) {
        prepararBase();
        const Vendido en5 = vender({5, 10});
        const Vendido en4 = vender({4, 10});
        const EstadoCarrera estado = estadoCarrera();
        const auto administrador = [&](const std::array<QString, 22>& c) {
            // The arrival is copied into the thread, while estado is taken by reference and must
            // live until both joins below. Both administrators start from that same reading of the
            // race.
            return std::thread([&estado, c] {
                Conexion conexion = kt::nuevaConexion();
                ProcesarGanadorPlaceShow(conexion, estado, LeerLlegadaGanadorPlaceShow(c).llegada, kt::claveCifrado());
            });
        };
        std::thread a = administrador(kLlegada);
        std::thread b = administrador(otra);
        a.join();
        b.join();
        // El último en entrar decide todo: la llegada guardada y un solo ganador.
        const qint64 ganador =
            cobro::contar(QStringLiteral("SELECT MIN(llegada1a) FROM carreras WHERE id_hipodromo = 1 AND carrera = 3"));
        // Equal minimum and maximum mean that the race rows all hold the same winner, so neither
        // run wrote just some of them.
        EXPECT_EQ(cobro::contar(QStringLiteral("SELECT MAX(llegada1a) FROM carreras WHERE id_hipodromo = 1 AND carrera = 3")),
                  ganador);
        EXPECT_EQ(estadoDirecta(en5).estatus, ganador == 5 ? 1 : 0) << ronda;
        EXPECT_EQ(estadoDirecta(en4).estatus, ganador == 4 ? 1 : 0) << ronda;
    }
}

// Cleaning acts on the tickets and not on the result: prizes and refunds not yet collected go back
// to 0, while the dividends in carreras and the refund log remain.
TEST_F(GanadorPlaceShowTest, LimpiarDejaLaCarreraSinPremiosSalvoPagadosYDevoluciones)
{
    const Vendido ganador = vender({5, 10});
    const Vendido pagado = vender({5, 2});
    const Vendido devuelto = vender({4, 10, 0, 0, kBolivares});
    const Vendido retirado = vender({1, 6});
    const Vendido otraCarrera = vender({5, 10, 0, 0, kPrincipal, kHipodromoB});
    const Vendido exotica = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    cobro::premiarExotica(exotica, 26);
    const EstadoCarrera e = estadoCarrera();
    EXPECT_EQ(procesar(e).devueltos, 1);
    // Gives the ticket at the other racetrack a prize too; without it, its estatus could not show
    // that the cleaning left it alone.
    procesar(estadoCarrera(kHipodromoB));
    ASSERT_TRUE(cobrar(kt::central(), pagado).pagado);
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 4, cobrado = 6 WHERE numero = ?"),
                           {retirado.clave});

    const ResultadoLimpieza r = LimpiarCarrera(kt::central(), kHipodromo, kCarrera);
    // The two are the winner and the refunded loser. A refund made by the processing is in estatus
    // 1 like a prize, so it is cleared, unlike the ticket in estatus 4.
    EXPECT_EQ(r.limpiados, 2);
    EXPECT_EQ(r.pagadosIntactos, 1);
    for (const Vendido& v : {ganador, devuelto}) {
        const Estado x = estadoDirecta(v);
        EXPECT_EQ(x.estatus, 0);
        EXPECT_EQ(x.cobrado, 0);
        EXPECT_EQ(x.llave3, QStringLiteral("0"));
        EXPECT_EQ(x.llave6, QStringLiteral("0"));
    }
    EXPECT_EQ(estadoDirecta(pagado).estatus, 2);
    EXPECT_EQ(estadoDirecta(retirado).estatus, 4);
    EXPECT_EQ(estadoDirecta(otraCarrera).estatus, 1);
    EXPECT_EQ(estadoExotica(exotica).estatus, 1);
    // The log row outlives the refund it describes: the ticket is back at 0 but its entry is still
    // there.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM boletosdevueltos")), 1);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE id_hipodromo = 1 AND div_win1a = 2.8")), 8);

    // Sin hipódromo o con la carrera 0 no hay nada que limpiar.
    EXPECT_EQ(LimpiarCarrera(kt::central(), 0, kCarrera).limpiados, 0);
}

}  // namespace
