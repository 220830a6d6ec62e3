// El retiro de un caballo y su devolución: las devoluciones por caballo, por carrera y por
// juego, los sellos por centro, los boletos pagados intactos y la venta que corre a la vez.

#include "admin/retiros/RetiroCaballo.h"
#include "admin_datos.h"
#include "core/Cifrado.h"
#include "sale/wps/VentaWps.h"

#include <gtest/gtest.h>

#include <thread>

using namespace adm;

namespace {

// Runs withdrawals and their reversal against the central test database. The wrappers supply the
// connection, the race and the encryption key, so a test only names the race and the horse by
// number.
class Retiro : public ::testing::Test {
protected:
    void SetUp() override { preparar(); }

    static admin::ResultadoRetiro retirar(qint64 numeroCarrera, qint64 caballo, bool remate = true)
    {
        return admin::RetirarCaballo(kt::central(), carrera(numeroCarrera), caballo, remate, kt::claveCifrado());
    }
    static admin::ResultadoRetiro devolver(qint64 numeroCarrera, qint64 caballo)
    {
        return admin::DevolverRetiro(kt::central(), carrera(numeroCarrera), caballo);
    }
    // Rebuilds the expected seal from the race number followed directly by the centre number, so
    // race 1 and centre 12 encrypt "112". The comparison with llave6 needs the same key that
    // retirar() passes on.
    static QString sello(qint64 numeroCarrera, qint64 centro)
    {
        return Encriptar(QString::number(numeroCarrera) + QString::number(centro), kt::claveCifrado());
    }
    static QString llave6(qint64 numero)
    {
        return kt::central()
            .consultar(QStringLiteral("SELECT llave6 FROM ma_principal WHERE numero = ?"), {numero})
            .valor(0, 0)
            .toString();
    }
    // Fills the auction row with values a withdrawal must overwrite (100, 'JUAN', 80, 'PEDRO', 5
    // and invalidado 1). A row that still says 'JUAN' was therefore not touched.
    static void remate(qint64 numeroCarrera, qint64 caballo, qint64 centro)
    {
        kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, tabla1, mesa1, "
                                              "tabla2, mesa2, tablacasa, invalidado, id_ch, id_hipodromo) VALUES "
                                              "(?, ?, ?, 100, 'JUAN', 80, 'PEDRO', 5, 1, ?, ?)"),
                               {kHoy, numeroCarrera, caballo, centro, kHipodromo});
    }
};

TEST_F(Retiro, ElCaballoPasaADevolucionConElSelloDeCadaCentro)
{
    // Ten runners leave nine after the withdrawal, well above the field minimums, so each refund
    // below comes from the horse itself and not from a short field.
    corredores(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    remate(1, 4, 1);
    remate(1, 4, 12);
    remate(1, 5, 1);
    const qint64 uno = wps(1, 4, 1);
    const qint64 doce = wps(1, 4, 12);
    const qint64 otro = wps(1, 5, 1);
    // This ticket starts as status 2 with 30 in cobrado and the next as status 1; both are on the
    // withdrawn horse, so only their status can keep them out of the refund.
    const qint64 pagado = wps(1, 4, 1, 2, 10, 30);
    const qint64 porPagar = wps(1, 4, 1, 1, 10, 25);
    // The exotic tickets cover four situations: one combination with the horse, two combinations
    // with it, a trifecta sold by centre 12, and a ticket without the horse.
    exotico(1, 2, QStringLiteral("2001"), {{4, 7}});
    exotico(1, 2, QStringLiteral("2002"), {{4, 7}, {7, 4}});
    exotico(1, 3, QStringLiteral("2003"), {{1, 2, 4}}, 12);
    exotico(1, 2, QStringLiteral("2004"), {{1, 2}});

    const admin::ResultadoRetiro r = retirar(1, 4);
    ASSERT_TRUE(r.encontrado);
    EXPECT_EQ(r.corredores, 9);
    EXPECT_FALSE(r.efecto.carreraCompleta);
    EXPECT_EQ(retirado(1, 4), 1);
    // The sum runs over the whole table, so it would also catch a second runner marked by mistake.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 1);

    EXPECT_EQ(estatusWps(uno), 4);
    EXPECT_EQ(estatusWps(doce), 4);
    EXPECT_DOUBLE_EQ(kt::central().consultar(QStringLiteral("SELECT cobrado FROM ma_principal WHERE numero = ?"), {uno})
                         .valor(0, 0).toDouble(), 11.5);
    // The seal is built from each ticket's own centre, so two tickets on the same horse get
    // different ones: "11" encrypted for centre 1 and "112" for centre 12.
    EXPECT_EQ(llave6(uno), sello(1, 1));
    EXPECT_EQ(llave6(doce), sello(1, 12));
    EXPECT_EQ(estatusWps(otro), 0);
    EXPECT_EQ(estatusWps(pagado), 2) << "un boleto pagado no cambia";
    EXPECT_EQ(estatusWps(porPagar), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE cobrado = 30 AND numero = ?"), {pagado}), 1);

    EXPECT_EQ(estatusExotico(QStringLiteral("2001")), 4);
    EXPECT_EQ(estatusExotico(QStringLiteral("2002")), 0) << "varias combinaciones: sólo se marcan";
    EXPECT_EQ(estatusExotico(QStringLiteral("2003")), 4);
    EXPECT_EQ(estatusExotico(QStringLiteral("2004")), 0);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT llave6 FROM ma_exoticas WHERE nu_boleto = '2003'"))
                  .valor(0, 0).toString(), sello(1, 12));
    // Packs two sums into one number. {4,7} marks ret1 and {7,4} marks ret2, so the result is 1 *
    // 10 + 1 = 11; both marks in the same column would give 20 or 2.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(ret1) * 10 + SUM(ret2) FROM ma_exactas_det WHERE nu_boleto = '2002'")),
              11);
    // Horse 4 is third in {1,2,4}, so the mark belongs in ret3.
    EXPECT_EQ(contar(QStringLiteral("SELECT ret3 FROM ma_trifecta_det WHERE nu_boleto = '2003'")), 1);

    // The two rows expected are those of centres 1 and 12: the auction change follows the horse
    // across centres, while the row for horse 5 must keep its names.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE nu_caballo = 4 AND retirado = 1 AND "
                                    "tabla1 = 0 AND mesa1 = 'RET' AND tabla2 = 0 AND mesa2 = 'RET' AND tablacasa = 0 "
                                    "AND invalidado = 0")),
              2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE nu_caballo = 5 AND mesa1 = 'JUAN'")), 1);

    // Quitar el retiro: sus devoluciones vuelven a venta, el remate sólo recupera el retiro.
    const admin::ResultadoRetiro d = devolver(1, 4);
    ASSERT_TRUE(d.encontrado);
    EXPECT_EQ(retirado(1, 4), 0);
    EXPECT_EQ(estatusWps(uno), 0);
    EXPECT_EQ(llave6(uno), QStringLiteral("0"));
    EXPECT_EQ(estatusWps(pagado), 2);
    EXPECT_EQ(estatusWps(porPagar), 1);
    EXPECT_EQ(estatusExotico(QStringLiteral("2001")), 0);
    EXPECT_EQ(estatusExotico(QStringLiteral("2003")), 0);
    // There is no filter by ticket, so this also proves that the marks on 2002 are cleared,
    // although its status never changed.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(ret1 + ret2) FROM ma_exactas_det")), 0);
    // The reversal is one-sided for auctions: retirado goes back to 0, but the desks still read
    // 'RET', so the earlier names and amounts aren't recovered.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE nu_caballo = 4 AND retirado = 0 "
                                    "AND mesa1 = 'RET'")),
              2);
}

// Sin "Retirar Para Remate" el caballo igual queda retirado; sólo el remate no cambia.
TEST_F(Retiro, SinRematePeroRetiradoEnLaCarrera)
{
    corredores(1, {1, 2, 3, 4, 5, 6});
    remate(1, 2, 1);
    const qint64 boleto = wps(1, 2);
    ASSERT_TRUE(retirar(1, 2, false).encontrado);
    EXPECT_EQ(retirado(1, 2), 1);
    EXPECT_EQ(estatusWps(boleto), 4);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE retirado = 0 AND mesa1 = 'JUAN'")), 1);
}

// El caballo es su número en la carrera, no su posición en la lista.
TEST_F(Retiro, ElCaballoEsSuNumeroYUnoQueNoCorreNoCambiaNada)
{
    // Numbers start at 5, so horse 7 sits third in the list. The ticket on number 3 would be
    // refunded if position were used by mistake. Five runners remain, so no whole-race refund
    // hides the difference.
    corredores(1, {5, 6, 7, 8, 9, 10});
    const qint64 siete = wps(1, 7);
    const qint64 tres = wps(1, 3);
    ASSERT_TRUE(retirar(1, 7).encontrado);
    EXPECT_EQ(estatusWps(siete), 4);
    EXPECT_EQ(estatusWps(tres), 0);

    // Number 3 has a ticket but isn't a runner. The call reports encontrado as false and must
    // leave that ticket and the withdrawal marks as they were.
    const admin::ResultadoRetiro nada = retirar(1, 3);
    EXPECT_FALSE(nada.encontrado);
    EXPECT_EQ(estatusWps(tres), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 1);
    EXPECT_FALSE(devolver(1, 3).encontrado);
    EXPECT_FALSE(retirar(2, 7).encontrado) << "otra carrera";
}

// Una carrera sin boletos: sólo cambia el caballo.
TEST_F(Retiro, CarreraSinBoletos)
{
    corredores(1, {1, 2, 3, 4});
    const admin::ResultadoRetiro r = retirar(1, 2);
    ASSERT_TRUE(r.encontrado);
    // Three of four runners remain, below the five needed, so the race counts as fully refunded
    // even though there is no ticket to refund.
    EXPECT_TRUE(r.efecto.carreraCompleta);
    EXPECT_EQ(r.boletosDevueltos + r.exoticosDevueltos, 0);
    EXPECT_EQ(retirado(1, 2), 1);
    ASSERT_TRUE(devolver(1, 2).encontrado);
    EXPECT_EQ(retirado(1, 2), 0);
}

// El campo que baja de 5 devuelve la carrera entera, y del mínimo de un juego el juego entero.
TEST_F(Retiro, CampoPorDebajoDelMinimoDevuelveCarreraYJuegos)
{
    // Each game falls at its own field size. With 4 left the race and the superfecta are refunded,
    // with 3 the trifecta joins them, and with 2 the exacta does too; with 5 left nothing falls.
    const struct {
        const char* caso;
        std::initializer_list<qint64> caballos;
        std::initializer_list<qint64> retirar;
        bool carrera;
        int exacta, trifecta, superfecta;  // estatus de un boleto de varias combinaciones de cada juego
    } casos[] = {
        {"quedan 5", {1, 2, 3, 4, 5, 6}, {6}, false, 0, 0, 0},
        {"quedan 4", {1, 2, 3, 4, 5, 6}, {6, 5}, true, 0, 0, 4},
        {"quedan 3", {1, 2, 3, 4, 5, 6}, {6, 5, 4}, true, 0, 4, 4},
        {"quedan 2", {1, 2, 3, 4}, {4, 3}, true, 4, 4, 4},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // SetUp runs once per test and not once per row, so the data is prepared again here;
        // otherwise each row would start with the runners and tickets of the one before.
        preparar();
        corredores(1, caso.caballos);
        const qint64 uno = wps(1, 1, 1);
        const qint64 doce = wps(1, 2, 12);
        const qint64 pagado = wps(1, 1, 1, 3, 10, 11.5);
        // Reads the last horse of the list, so each row must withdraw at least one.
        const qint64 ultimo = *(caso.retirar.end() - 1);
        const qint64 delUltimo = wps(1, ultimo, 1);
        // Two combinations per ticket keep the horse-level refund out of the way, since such
        // tickets only get marks. A status of 4 on them can then come only from the game's
        // minimum.
        exotico(1, 2, QStringLiteral("2001"), {{1, 2}, {2, 1}});
        exotico(1, 3, QStringLiteral("2002"), {{1, 2, 3}, {2, 1, 3}});
        exotico(1, 4, QStringLiteral("2003"), {{1, 2, 3, 4}, {2, 1, 3, 4}});
        for (const qint64 c : caso.retirar)
            ASSERT_TRUE(retirar(1, c).encontrado);
        // Horses 1 and 2 aren't withdrawn in any row, so a 4 here can come only from the refund of
        // the whole race.
        EXPECT_EQ(estatusWps(uno), caso.carrera ? 4 : 0);
        EXPECT_EQ(estatusWps(doce), caso.carrera ? 4 : 0);
        if (caso.carrera) {
            EXPECT_EQ(llave6(uno), sello(1, 1));
            EXPECT_EQ(llave6(doce), sello(1, 12));
        }
        EXPECT_EQ(estatusWps(pagado), 3);
        EXPECT_EQ(estatusExotico(QStringLiteral("2001")), caso.exacta);
        EXPECT_EQ(estatusExotico(QStringLiteral("2002")), caso.trifecta);
        EXPECT_EQ(estatusExotico(QStringLiteral("2003")), caso.superfecta);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE estatus = 4 AND llave6 <> ''")), 0)
            << "las devoluciones del juego entero no llevan sello";

        // Quitar el último retiro deja la devolución entera de la carrera; el boleto del caballo
        // vuelve a venta sólo si el campo ya no está por debajo de 5.
        ASSERT_TRUE(devolver(1, ultimo).encontrado);
        // Counts the field once the last horse is back. Withdrawing two of six gives 4 + 1 = 5,
        // not below 5, so its ticket returns to sale; withdrawing three gives 3 + 1 = 4, so the
        // ticket stays refunded.
        const bool sigueCompleta = static_cast<qint64>(caso.caballos.size() - caso.retirar.size()) + 1 < 5;
        EXPECT_EQ(estatusWps(uno), caso.carrera ? 4 : 0);
        EXPECT_EQ(estatusWps(delUltimo), sigueCompleta ? 4 : 0);
    }
}

// Un boleto devuelto por dos caballos retirados sigue devuelto cuando sólo uno vuelve.
TEST_F(Retiro, QuitarUnRetiroDejaLasDevolucionesDeOtroRetirado)
{
    // Two withdrawals from eight leave six runners, so no field minimum plays a part and only the
    // horses decide.
    corredores(1, {1, 2, 3, 4, 5, 6, 7, 8});
    exotico(1, 2, QStringLiteral("2001"), {{3, 5}});
    exotico(1, 2, QStringLiteral("2002"), {{3, 6}});
    ASSERT_TRUE(retirar(1, 3).encontrado);
    ASSERT_TRUE(retirar(1, 5).encontrado);
    ASSERT_TRUE(devolver(1, 3).encontrado);
    EXPECT_EQ(estatusExotico(QStringLiteral("2001")), 4) << "el 5 sigue retirado";
    EXPECT_EQ(estatusExotico(QStringLiteral("2002")), 0);
    // Ticket 2001 is {3,5}. With 3 back and 5 still out, ret1 is 0 and ret2 is 1, giving 0 * 10 +
    // 1 = 1.
    EXPECT_EQ(contar(QStringLiteral("SELECT ret1 * 10 + ret2 FROM ma_exactas_det WHERE nu_boleto = '2001'")), 1);
}

// Una venta en curso cuando llega el retiro: o termina antes y se devuelve, o ve el retiro.
TEST_F(Retiro, UnaVentaALaVezTerminaAntesOSeRechaza)
{
    corredores(1, {1, 2, 3, 4, 5, 6});
    // The sale gets its own connection and leaves its transaction open, so the shared lock on the
    // runner and the uncommitted ticket are both in place when the withdrawal starts.
    Conexion taquilla = kt::nuevaConexion();
    taquilla.iniciarTransaccion();
    // Lo que hace la venta: lee el corredor con bloqueo compartido y escribe el boleto.
    taquilla.consultar(QStringLiteral("SELECT retirado FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = 1 "
                                      "AND nu_caballo = 2 LOCK IN SHARE MODE"),
                       {kHoy, kHipodromo});
    taquilla.ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, id_ch, fecha, id_hipodromo) "
                                     "VALUES (NEXT VALUE FOR seq_ma_principal, 1, 2, 10, 1, ?, ?)"),
                      {kHoy, kHipodromo});
    admin::ResultadoRetiro r;
    // The local name admin doesn't hide the namespace used inside the lambda, because a lookup
    // before "::" skips variables. The thread opens its own connection, since the sale's
    // transaction is still open on the other one.
    std::thread admin([&] {
        Conexion propia = kt::nuevaConexion();
        r = admin::RetirarCaballo(propia, carrera(1), 2, true, kt::claveCifrado());
    });
    // Gives the withdrawal time to reach the locked row before the sale commits. If it starts
    // later it finds the ticket already committed, so the expected status is 4 either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    taquilla.confirmar();
    // r is written by the thread, so it may be read only after this join.
    admin.join();
    ASSERT_TRUE(r.encontrado);
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE caballo = 2")), 4);

    // Después del retiro la venta real lo rechaza y no escribe nada.
    SolicitudWps s;
    s.idUsuario = 5;
    s.idCentro = 1;
    s.idHipodromo = kHipodromo;
    s.carrera = 1;
    s.caballo = 2;
    s.win = 10;
    s.place = 0;
    s.show = 0;
    try {
        VenderWps(taquilla, s);
        // Reached only if the sale returns normally; without it a sale that went through would
        // pass this block unnoticed.
        ADD_FAILURE() << "vendió un caballo retirado";
    } catch (const VentaRechazada& e) {
        EXPECT_TRUE(e.corredor() && e.corredor()->retirado == 1) << e.what();
    }
    // The one ticket left is the one inserted by hand above, so the refused sale wrote no row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 1);
}

TEST(ReglasRetiro, LaConfirmacionDiceLoQueSeDevuelveEntero)
{
    const admin::MinimosExoticos m{3, 4, 5};
    // The third argument is the number of runners left. Five isn't below any minimum in m, so the
    // message speaks only of the horse's own tickets.
    const QString cinco = admin::TextoConfirmarRetiro(4, 2, 5, m);
    EXPECT_EQ(u8(cinco), "¿RETIRAR EL CABALLO Nº 4 DE LA CARRERA 2?\r\rSUS BOLETOS PASAN A DEVOLUCIÓN.");
    const QString cuatro = admin::TextoConfirmarRetiro(4, 2, 4, m);
    EXPECT_TRUE(cuatro.contains(QStringLiteral("LA CARRERA QUEDA CON 4 CABALLOS")));
    EXPECT_TRUE(cuatro.contains(QStringLiteral("TODOS LOS BOLETOS DE GANADOR, PLACE Y SHOW")));
    EXPECT_TRUE(cuatro.contains(QStringLiteral("SUPERFECTA (MÍNIMO 5 CABALLOS)")));
    // With 4 runners left the superfecta minimum of 5 isn't met, but the trifecta minimum of 4
    // still is, so the trifecta must not be announced.
    EXPECT_FALSE(cuatro.contains(QStringLiteral("TRIFECTA")));
    EXPECT_EQ(u8(admin::TextoSelloDevolucion(5, 12)), "512");
}

}  // namespace
