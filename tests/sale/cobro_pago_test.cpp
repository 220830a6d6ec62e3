// El pago de un boleto: las filas que cambia (el boleto y, en un día pasado, los totales de
// su centro y fecha), el monto que se toma de la fila, el boleto que cambió de estado entre
// la búsqueda y el pago, dos taquillas que pagan el mismo boleto a la vez, y el pago que
// pierde la conexión en su escritura o en su COMMIT.

#include "core/NumerosBoleto.h"
#include "support/cobro_datos.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/VentaEnDuda.h"
#include "sale/payment/PagoBoleto.h"
#include "support/CortesConexion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using namespace cobro;

namespace {

// The till that searches in these tests: the fixture's user and centre. Totals are kept per
// centre, so the rows expected to move are those of kCentro.
const ContextoTaquilla kTaquilla{kUsuario, kCentro, QStringLiteral("KestoLane1")};

// For tickets that must be payable at this point. If the search fails, the expectation records it
// and an empty ticket is returned, so the test goes on to its own checks. Tests that expect
// another answer call BuscarBoletoCobro directly.
BoletoCobro buscar(Conexion& conexion, const QString& numero)
{
    const ResultadoBusqueda r = BuscarBoletoCobro(conexion, numero, kTaquilla);
    EXPECT_TRUE(r.pagable()) << u8(numero);
    return r.boleto.value_or(BoletoCobro{});
}

// The figures are given by position: sold, paid, balance, pending. The balance already leaves out
// what is pending, as in {500, 100, 150, 250}: 500 - 100 - 250 = 150.
struct Totales {
    double venta, cobrado, saldo, porPagar;
};

// Returns the key of the inserted row. The tests keep it to reread that exact row, even when
// several share a date or a centre.
qint64 crearTotales(qint64 centro, QDate fecha, Totales t)
{
    return kt::central()
        .ejecutar(QStringLiteral("INSERT INTO ventas_general (id_ch, fecha, venta, cobrado, saldo, monto_porpagar) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {centro, fecha, t.venta, t.cobrado, t.saldo, t.porPagar})
        .nuevaClave;
}

Totales leerTotales(qint64 id)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT venta, cobrado, saldo, monto_porpagar FROM ventas_general WHERE id = ?"), {id});
    return {r.valor(0, u"venta").toDouble(), r.valor(0, u"cobrado").toDouble(), r.valor(0, u"saldo").toDouble(),
            r.valor(0, u"monto_porpagar").toDouble()};
}

// Compares the four figures one by one, not the struct, so a failure names both the case and the
// figure that moved.
void esperarTotales(qint64 id, Totales esperado, const char* caso)
{
    const Totales t = leerTotales(id);
    EXPECT_DOUBLE_EQ(t.venta, esperado.venta) << caso;
    EXPECT_DOUBLE_EQ(t.cobrado, esperado.cobrado) << caso;
    EXPECT_DOUBLE_EQ(t.saldo, esperado.saldo) << caso;
    EXPECT_DOUBLE_EQ(t.porPagar, esperado.porPagar) << caso;
}

struct Estado {
    int estatus;
    QString fechaCobro;
    double cobrado;
};

// Table and key names cannot be bound as parameters, so they are put into the text; the value does
// go as a parameter. The names come from the tests themselves or from DatosTabla.
Estado estadoDe(const QString& tabla, const QString& clave, qint64 valor)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT estatus, fecha_cobro, cobrado FROM %1 WHERE %2 = ?").arg(tabla, clave), {valor});
    return {r.valor(0, u"estatus").toInt(), r.valor(0, u"fecha_cobro").toString(), r.valor(0, u"cobrado").toDouble()};
}

// Every test starts from a new database. Those that go through several cases call prepararBase()
// again in each round, so that one case's rows do not reach the next.
class PagoBoletoTest : public ::testing::Test {
protected:
    void SetUp() override { prepararBase(); }
};

TEST_F(PagoBoletoTest, UnGanadorDelDiaPasaAPagadoSinTocarLosTotales)
{
    // Today's totals exist and must not change: a payment made on the ticket's own day leaves them
    // as they are.
    const qint64 totales = crearTotales(kCentro, kHoy, {100, 0, 100, 0});
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 1234.5);
    // A second winner on the same day, to prove that the payment changes one row and not every
    // pending one.
    const Vendido otro = venderDirecta({});
    premiarDirecta(otro, 8);

    const ResultadoPago pago = PagarBoleto(kt::central(), buscar(kt::central(), v.numero), kUsuario);
    EXPECT_TRUE(pago.pagado);
    EXPECT_EQ(pago.estatusNuevo, 2);
    EXPECT_DOUBLE_EQ(pago.monto, 1234.5);
    EXPECT_EQ(pago.fechaCobro, kHoy);
    const Estado e = estadoDe(QStringLiteral("ma_principal"), QStringLiteral("numero"), v.clave);
    EXPECT_EQ(e.estatus, 2);
    EXPECT_EQ(u8(e.fechaCobro), "2026-12-21");
    EXPECT_DOUBLE_EQ(e.cobrado, 1234.5);
    EXPECT_EQ(estadoDe(QStringLiteral("ma_principal"), QStringLiteral("numero"), otro.clave).estatus, 1);
    esperarTotales(totales, {100, 0, 100, 0}, "día");
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), v.numero, kTaquilla).respuesta, RespuestaCobro::YaPagado);
}

// A refund starts at status 4 and ends at 3, while a prize goes from 1 to 2. The amount is the
// ticket's own stake, 6, copied into cobrado.
TEST_F(PagoBoletoTest, UnaDevolucionDelDiaPasaATres)
{
    const Vendido v = venderExotica({});
    kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 4, cobrado = monto WHERE id_exotica = ?"),
                           {v.clave});
    const ResultadoPago pago = PagarBoleto(kt::central(), buscar(kt::central(), v.numero), kUsuario);
    EXPECT_TRUE(pago.pagado);
    EXPECT_EQ(pago.estatusNuevo, 3);
    EXPECT_DOUBLE_EQ(pago.monto, 6);
    EXPECT_EQ(estadoDe(QStringLiteral("ma_exoticas"), QStringLiteral("id_exotica"), v.clave).estatus, 3);
}

TEST_F(PagoBoletoTest, UnBoletoDeUnDiaPasadoMueveSuPremioEnLosTotalesDeSuCentroYFecha)
{
    const QDate ayer = kHoy.addDays(-1);
    // Three rows with equal figures that differ just in centre or date. If the payment's filter
    // dropped either one, the corresponding row would move too.
    const qint64 suyo = crearTotales(kCentro, ayer, {500, 100, 150, 250});
    const qint64 otroCentro = crearTotales(kOtroCentro, ayer, {500, 100, 150, 250});
    const qint64 otroDia = crearTotales(kCentro, kHoy.addDays(-2), {500, 100, 150, 250});

    const struct {
        const char* caso;
        bool exotico;
        int estatus;
        double premio;
        int estatusPagado;
    } casos[] = {
        {"premio de ganador/place/show", false, 1, 1234.5, 2},
        {"devolución de un exótico", true, 4, 6, 3},
    };
    // Both cases pay into the same totals row, so the expected figures accumulate. After 1234.5
    // paid is 1334.5 and pending is 250 - 1234.5 = -984.5; after the refund of 6 they are 1340.5
    // and -990.5. The pending figure is allowed below zero.
    double movido = 0;
    for (const auto& c : casos) {
        QString numero;
        qint64 clave = 0;
        if (c.exotico) {
            Exotica x;
            x.fecha = ayer;
            numero = NumeroBoleto(TipoBoleto::Exotico, ayer, 77);
            clave = archivarExotica(numero, x, c.estatus, c.premio);
        } else {
            Directa d;
            d.fecha = ayer;
            numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, ayer, 12);
            clave = archivarDirecta(numero, d, c.estatus, c.premio);
        }
        const ResultadoPago pago = PagarBoleto(kt::central(), buscar(kt::central(), numero), kUsuario);
        EXPECT_TRUE(pago.pagado) << c.caso;
        EXPECT_EQ(pago.estatusNuevo, c.estatusPagado) << c.caso;
        // A past day's tickets are in other tables than today's, and their row is identified by
        // id_archivo.
        const Estado e = estadoDe(c.exotico ? QStringLiteral("maex_ventaspasadas") : QStringLiteral("map_ventaspasadas"),
                                  QStringLiteral("id_archivo"), clave);
        EXPECT_EQ(e.estatus, c.estatusPagado) << c.caso;
        EXPECT_EQ(u8(e.fechaCobro), "2026-12-21") << c.caso;
        movido += c.premio;
        // El saldo ya descontaba el premio por pagar: sólo pasa de por pagar a cobrado.
        esperarTotales(suyo, {500, 100 + movido, 150, 250 - movido}, c.caso);
    }
    esperarTotales(otroCentro, {500, 100, 150, 250}, "otro centro");
    esperarTotales(otroDia, {500, 100, 150, 250}, "otro día");
}

TEST_F(PagoBoletoTest, DeUnNumeroRepetidoSePagaSoloLaFilaEncontrada)
{
    // Los dos están en plazo y por pagar: se paga el del año más reciente, por su clave.
    prepararBase(kHoy, 400);
    const QString numero = QStringLiteral("1122015");
    Directa viejo;
    // 366 days before the business day, and with the same number as the ticket of 2026-12-20: the
    // number alone does not tell one year from the other.
    viejo.fecha = QDate(2025, 12, 20);
    Directa nuevo;
    nuevo.fecha = QDate(2026, 12, 20);
    // Different prizes, 99 and 55, so that the amount paid already says which of the two rows was
    // taken.
    const qint64 claveVieja = archivarDirecta(numero, viejo, 1, 99);
    const qint64 claveNueva = archivarDirecta(numero, nuevo, 1, 55);
    const qint64 totalesViejos = crearTotales(kCentro, viejo.fecha, {0, 0, 0, 99});
    const qint64 totalesNuevos = crearTotales(kCentro, nuevo.fecha, {0, 0, 0, 55});

    const ResultadoPago pago = PagarBoleto(kt::central(), buscar(kt::central(), numero), kUsuario);
    EXPECT_TRUE(pago.pagado);
    EXPECT_DOUBLE_EQ(pago.monto, 55);
    EXPECT_EQ(estadoDe(QStringLiteral("map_ventaspasadas"), QStringLiteral("id_archivo"), claveNueva).estatus, 2);
    EXPECT_EQ(estadoDe(QStringLiteral("map_ventaspasadas"), QStringLiteral("id_archivo"), claveVieja).estatus, 1);
    // The totals follow the date of the row that was paid: 55 moves in 2026 and the 99 of 2025
    // stay pending.
    esperarTotales(totalesNuevos, {0, 55, 0, 0}, "año del boleto");
    esperarTotales(totalesViejos, {0, 0, 0, 99}, "año anterior");
}

TEST_F(PagoBoletoTest, SinFilaDeTotalesElBoletoSePagaIgual)
{
    Directa d;
    d.fecha = kHoy.addDays(-1);
    const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, d.fecha, 3);
    archivarDirecta(numero, d, 1, 20);
    // With no totals row for that centre and date, the payment is still valid, and no row is
    // created to hold the figures.
    const ResultadoPago pago = PagarBoleto(kt::central(), buscar(kt::central(), numero), kUsuario);
    EXPECT_TRUE(pago.pagado);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ventas_general")), 0);
}

TEST_F(PagoBoletoTest, UnBoletoQueCambioDespuesDeBuscarloNoSePagaYSeDiceSuEstado)
{
    const struct {
        const char* caso;
        // Each change takes the ticket number as its one parameter. The expiry case does not need
        // it and compares it with an empty string, so that all of them can be run the same way.
        const char* cambio;
        RespuestaCobro estado;
        const char* mensaje;
    } casos[] = {
        {"pagado por otro", "UPDATE map_ventaspasadas SET estatus = 2 WHERE nu_boleto = ?", RespuestaCobro::YaPagado,
         "EL BOLETO NO SE PAGO: BOLETO YA PAGADO"},
        {"resultado rehecho", "UPDATE map_ventaspasadas SET estatus = 0, cobrado = 0 WHERE nu_boleto = ?",
         RespuestaCobro::NoGanador, "EL BOLETO NO SE PAGO: BOLETO NO GANADOR"},
        {"archivo borrado", "DELETE FROM map_ventaspasadas WHERE nu_boleto = ?", RespuestaCobro::NoEncontrado,
         "EL BOLETO NO SE PAGO: VERIFIQUE EL NUMERO DEL BOLETO"},
        {"caducó", "UPDATE configuracion SET fecha = '2027-01-30' WHERE ? <> ''", RespuestaCobro::Caducado,
         "EL BOLETO NO SE PAGO: BOLETO CADUCADO"},
    };
    for (const auto& c : casos) {
        // Needed in every round: one case deletes the ticket and another moves the business date,
        // and either would spoil the next.
        prepararBase();
        Directa d;
        d.fecha = kHoy.addDays(-1);
        const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, d.fecha, 3);
        archivarDirecta(numero, d, 1, 20);
        const qint64 totales = crearTotales(kCentro, d.fecha, {50, 0, 30, 20});
        // Searched while it is still payable. The change comes afterwards, so what is tested is
        // the check the payment makes for itself.
        const BoletoCobro boleto = buscar(kt::central(), numero);
        kt::central().ejecutar(QString::fromUtf8(c.cambio), {numero});

        const ResultadoPago pago = PagarBoleto(kt::central(), boleto, kUsuario);
        EXPECT_FALSE(pago.pagado) << c.caso;
        EXPECT_EQ(pago.estado, c.estado) << c.caso;
        EXPECT_EQ(u8(MensajeBoletoNoPagado(pago)), c.mensaje) << c.caso;
        // A refused payment must leave no trace: neither the totals nor the collection date may
        // have moved.
        esperarTotales(totales, {50, 0, 30, 20}, c.caso);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM map_ventaspasadas WHERE fecha_cobro <> ''")), 0) << c.caso;
    }
}

TEST_F(PagoBoletoTest, UnBoletoDelDiaNoPagaOtraFilaConSuClaveDeAyer)
{
    // Al crear el día ma_principal vuelve a numerar desde 1: una búsqueda de ayer no paga el
    // boleto que hoy tiene esa misma clave.
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 30);
    // The search result keeps its key and gets another ticket number, which reproduces yesterday's
    // search applied to today's row. The key matches and the number does not, so the payment must
    // refuse.
    BoletoCobro deAyer = buscar(kt::central(), v.numero);
    deAyer.nuBoleto = QStringLiteral("1122099");
    const ResultadoPago pago = PagarBoleto(kt::central(), deAyer, kUsuario);
    EXPECT_FALSE(pago.pagado);
    EXPECT_EQ(estadoDe(QStringLiteral("ma_principal"), QStringLiteral("numero"), v.clave).estatus, 1);
}

TEST_F(PagoBoletoTest, DosTaquillasPaganElMismoBoletoALaVez)
{
    const QDate ayer = kHoy.addDays(-1);
    // The order in which the two threads reach the row varies from run to run; several rounds give
    // different orders a chance to appear.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        prepararBase();
        Directa d;
        d.fecha = ayer;
        const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, ayer, 5);
        archivarDirecta(numero, d, 1, 40);
        const qint64 totales = crearTotales(kCentro, ayer, {200, 0, 160, 40});

        // Neither till starts to pay until both have found the ticket payable. Without this wait
        // one could finish before the other searched, and there would be no contest.
        std::latch salida(2);
        std::atomic<int> pagados{0};
        std::atomic<int> yaPagados{0};
        std::atomic<int> errores{0};
        std::vector<std::thread> taquillas;
        for (int t = 0; t < 2; ++t) {
            taquillas.emplace_back([&] {
                try {
                    // Each thread opens its own connection, as two real tills would; sharing one
                    // would put both payments in the same session.
                    Conexion conexion = kt::nuevaConexion();
                    const ResultadoBusqueda r = BuscarBoletoCobro(conexion, numero, kTaquilla);
                    if (!r.boleto) {
                        ++errores;
                        // Takes this thread off the count before leaving; otherwise the other till
                        // would stay waiting at the latch forever.
                        salida.count_down();
                        return;
                    }
                    salida.arrive_and_wait();
                    const ResultadoPago pago = PagarBoleto(conexion, *r.boleto, kUsuario);
                    // One must pay and the other must hear that it is already paid. Any other
                    // answer counts as an error, including a database exception such as a
                    // deadlock.
                    if (pago.pagado)
                        ++pagados;
                    else if (pago.estado == RespuestaCobro::YaPagado)
                        ++yaPagados;
                    else
                        ++errores;
                } catch (const ErrorBD&) {
                    ++errores;
                }
            });
        }
        // The threads use this round's local variables by reference, so both have to finish before
        // the counters are read and the round ends.
        for (std::thread& t : taquillas)
            t.join();
        EXPECT_EQ(pagados.load(), 1) << "vuelta " << vuelta;
        EXPECT_EQ(yaPagados.load(), 1) << "vuelta " << vuelta;
        EXPECT_EQ(errores.load(), 0) << "vuelta " << vuelta;
        // The 40 moves from pending to paid once. Paid twice, it would give 80 and -40.
        esperarTotales(totales, {200, 40, 160, 0}, "pagado una vez");
    }
}

// El pago que pierde la conexión en su escritura o en su COMMIT (antes de que la sentencia
// salga o después de que el servidor la aplicó) reabre, termina la sesión perdida, lee el
// boleto y responde por lo guardado: pagado por este pago, pagado (con su monto, para el
// recibo); sin pagar, la pérdida. El pago siguiente nunca paga dos veces.
TEST_F(PagoBoletoTest, UnPagoQuePierdeLaConexionRespondePorLoGuardado)
{
    // The three kinds differ in what a payment writes: today's ticket touches its own row, the
    // refund ends in another status, and yesterday's also moves the totals within the same
    // transaction.
    enum class Boleto { DelDia, DevolucionExotica, DeAyer };
    const struct {
        const char* caso;
        Boleto boleto;
        // The cut acts on the statement that matches this text. TrasAplicar on an UPDATE still
        // ends unpaid, because without COMMIT the server undoes it; on the COMMIT itself it ends
        // paid.
        const char* sentencia;
        PasoSentencia paso;
        bool pagado;
    } casos[] = {
        {"del día, cambio que no salió", Boleto::DelDia, "UPDATE ma_principal", PasoSentencia::AntesDeEnviar, false},
        {"del día, cambio aplicado sin COMMIT", Boleto::DelDia, "UPDATE ma_principal", PasoSentencia::TrasAplicar, false},
        {"del día, COMMIT que no salió", Boleto::DelDia, "COMMIT", PasoSentencia::AntesDeEnviar, false},
        {"del día, COMMIT aplicado", Boleto::DelDia, "COMMIT", PasoSentencia::TrasAplicar, true},
        {"devolución exótica, COMMIT aplicado", Boleto::DevolucionExotica, "COMMIT", PasoSentencia::TrasAplicar, true},
        {"de ayer, totales aplicados sin COMMIT", Boleto::DeAyer, "UPDATE ventas_general", PasoSentencia::TrasAplicar,
         false},
        {"de ayer, COMMIT que no salió", Boleto::DeAyer, "COMMIT", PasoSentencia::AntesDeEnviar, false},
        {"de ayer, COMMIT aplicado", Boleto::DeAyer, "COMMIT", PasoSentencia::TrasAplicar, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prepararBase();
        const QDate ayer = kHoy.addDays(-1);
        QString numero;
        qint64 totales = 0;
        // Statuses for a prize; the exotic refund replaces them with 4 and 3.
        int estatusPorPagar = 1;
        int estatusPagado = 2;
        switch (c.boleto) {
        case Boleto::DelDia: {
            const Vendido v = venderDirecta({});
            premiarDirecta(v, 75);
            numero = v.numero;
            break;
        }
        case Boleto::DevolucionExotica: {
            const Vendido v = venderExotica({});
            kt::central().ejecutar(
                QStringLiteral("UPDATE ma_exoticas SET estatus = 4, cobrado = monto WHERE id_exotica = ?"), {v.clave});
            numero = v.numero;
            estatusPorPagar = 4;
            estatusPagado = 3;
            break;
        }
        case Boleto::DeAyer: {
            Directa d;
            d.fecha = ayer;
            numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, ayer, 5);
            archivarDirecta(numero, d, 1, 40);
            totales = crearTotales(kCentro, ayer, {200, 0, 160, 40});
            break;
        }
        }
        // The till has its own connection, and the cut is set on that one. The checks go through
        // kt::central(), which stays whole and sees what was really committed.
        Conexion taquilla = kt::nuevaConexion();
        const BoletoCobro boleto = buscar(taquilla, numero);
        // The table and key are taken from the ticket found, so the same check serves today's,
        // exotic and past tickets.
        const QString tabla = DatosTabla(boleto.tabla).tabla;
        const QString clave = DatosTabla(boleto.tabla).clave;
        const qint64 fila = boleto.clave;
        taquilla.ponerPuntoDeFalla(CortarUnaVez(QString::fromLatin1(c.sentencia), c.paso));
        try {
            const ResultadoPago pago = PagarBoleto(taquilla, boleto, kUsuario);
            // Getting here without an exception means that the payment claims to be done, which is
            // right just in the cases whose COMMIT was applied.
            EXPECT_TRUE(c.pagado) << "dice pagado sin haberlo pagado";
            EXPECT_TRUE(pago.pagado);
            EXPECT_EQ(pago.estatusNuevo, estatusPagado);
            EXPECT_DOUBLE_EQ(pago.monto, boleto.cobrado);
            EXPECT_EQ(pago.fechaCobro, kHoy);
            // Marks that the answer came from rereading the stored ticket after the loss, and not
            // from the normal end of the payment.
            EXPECT_TRUE(pago.segunLoGuardado);
        } catch (const BoletoEnDuda& e) {
            // In these cases the connection can be reopened and the ticket read, so ending in
            // doubt is a failure even though the connection was lost.
            ADD_FAILURE() << "quedó en duda el boleto " << u8(e.nuBoleto());
        } catch (const ErrorBD& e) {
            EXPECT_FALSE(c.pagado) << "dice que no se pagó con el boleto pagado";
            EXPECT_TRUE(e.conexionPerdida()) << u8(e.mensaje());
        }
        // Removed before the second payment below, which must run without cuts.
        taquilla.ponerPuntoDeFalla({});
        const Estado guardado = estadoDe(tabla, clave, fila);
        EXPECT_EQ(guardado.estatus, c.pagado ? estatusPagado : estatusPorPagar);
        if (c.boleto == Boleto::DeAyer)
            esperarTotales(totales, c.pagado ? Totales{200, 40, 160, 0} : Totales{200, 0, 160, 40}, c.caso);

        // En la conexión nueva: lo que quedó sin pagar se paga; lo pagado no se paga otra vez.
        const ResultadoPago otraVez = PagarBoleto(taquilla, boleto, kUsuario);
        // Uses the ticket from the first search, without searching again. What was left unpaid is
        // paid now, and what was paid is refused, so in the end every ticket has been paid once.
        EXPECT_EQ(otraVez.pagado, !c.pagado);
        // This second payment has lost nothing, so its answer must not be marked as recovered from
        // what was stored.
        EXPECT_FALSE(otraVez.segunLoGuardado);
        EXPECT_EQ(estadoDe(tabla, clave, fila).estatus, estatusPagado);
        // In both paths the totals end with the 40 moved a single time, whether the first attempt
        // or the second did it.
        if (c.boleto == Boleto::DeAyer)
            esperarTotales(totales, {200, 40, 160, 0}, c.caso);
    }
}

// Si tampoco se puede averiguar (la conexión se corta en cada lectura del boleto, o el servidor
// no vuelve en la espera), el pago no dice ni pagado ni sin pagar: dice el número del boleto en
// duda, y el mensaje manda a buscarlo.
TEST_F(PagoBoletoTest, SinPoderSaberloElPagoQuedaEnDuda)
{
    // From the applied COMMIT onwards it cuts every statement, whatever its text, so no later
    // attempt to reach the server succeeds.
    const auto servidorCaido = [] {
        const PuntoDeFalla commit = CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar);
        // The flag is shared through a pointer because the function object is copied when it is
        // stored and handed over; a flag held by value would be separate in each copy. It also
        // lets a lambda that is not mutable change it.
        auto caido = std::make_shared<bool>(false);
        return PuntoDeFalla([=](const QString& sql, PasoSentencia paso) {
            *caido = *caido || commit(sql, paso);
            return *caido;
        });
    };
    const struct {
        const char* caso;
        PuntoDeFalla corte;
    } casos[] = {
        {"cada lectura del boleto cortada",
         CortarSinDejarAveriguar(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar,
                                 QStringLiteral("SELECT estatus, fecha_cobro"))},
        {"el servidor no vuelve", servidorCaido()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prepararBase();
        const Vendido v = venderDirecta({});
        premiarDirecta(v, 75);
        Conexion taquilla = kt::nuevaConexion();
        const BoletoCobro boleto = buscar(taquilla, v.numero);
        taquilla.ponerPuntoDeFalla(c.corte);
        try {
            PagarBoleto(taquilla, boleto, kUsuario);
            // A normal return would claim a payment that the till had no way of confirming.
            ADD_FAILURE() << "el pago dijo pagado";
        } catch (const BoletoEnDuda& e) {
            EXPECT_TRUE(e.conexionPerdida());
            EXPECT_EQ(e.nuBoleto(), v.numero);
            EXPECT_EQ(MensajePagoEnDuda(e.nuBoleto()),
                      QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto "
                                     "%1 quedó pagado: búsquelo en COBRAR cuando vuelva la conexión; si dice BOLETO "
                                     "YA PAGADO, el pago se hizo y su recibo no se imprimió.")
                          .arg(v.numero));
        }
        taquilla.ponerPuntoDeFalla({});
        // The server did apply the COMMIT, so the ticket is paid. Had the till said "not paid", it
        // would have been wrong, which is why doubt has an answer of its own.
        EXPECT_EQ(estadoDe(QStringLiteral("ma_principal"), QStringLiteral("numero"), v.clave).estatus, 2);
    }
}

}  // namespace
