// Exacta, Trifecta y Superfecta contra la base: dividendo por su factor, premios con empates
// y topes, devoluciones completas y parciales de combinaciones con retirados, el reproceso
// y el proceso de un centro con boletos ya pagados. El cobro de la taquilla verifica los sellos.

#include "core/Cifrado.h"
#include "results/ResultadosExoticos.h"
#include "results/resultados_datos.h"

#include <gtest/gtest.h>

using namespace res;

namespace {

// Holds the result as typed text, so a test changes only the fields it cares about. The defaults
// give the order 5-2-3-1 without ties and a dividend of 13 over factor 1, so a stake of 2 on the
// exacta 5-2 wins 26.
struct Resultado_ {
    std::array<const char*, 4> lugares{"5", "2", "3", "1"};
    std::array<const char*, 4> empates{"", "", "", ""};
    const char* dividendo = "13";
    const char* factor = "1";
};

// Builds the arrival through LeerLlegadaExotica instead of filling the structure by hand, so the
// typed places, ties, dividend and factor go through the real reader. EXPECT_TRUE does not abort:
// if the reader reports an error, the text is printed and the test goes on with whatever arrival
// came back.
LlegadaExotica llegada(JuegoResultado juego, const Resultado_& r = {})
{
    std::array<QString, 22> c = campos({{0, "3"}});
    for (int i = 0; i < 4; ++i) {
        c[static_cast<std::size_t>(CampoDelLugar(i))] = QString::fromLatin1(r.lugares[static_cast<std::size_t>(i)]);
        c[static_cast<std::size_t>(CampoDelEmpate(i))] = QString::fromLatin1(r.empates[static_cast<std::size_t>(i)]);
    }
    const LecturaExotica l = LeerLlegadaExotica(juego, c, QString::fromLatin1(r.dividendo),
                                                QString::fromLatin1(r.factor), kHipodromo);
    EXPECT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    return l.llegada;
}

ResultadoProcesoExotico procesar(JuegoResultado juego, const Resultado_& r = {},
                                 const QString& centro = QStringLiteral("TODOS"))
{
    return ProcesarExotica(kt::central(), estadoCarrera(kHipodromo, centro, juego), llegada(juego, r),
                           kt::claveCifrado());
}

// The expected llave6 is the text "3" followed directly by the centre number, then encrypted;
// centre 7 would give "37". Comparing it for equality relies on Encriptar returning the same text
// for the same input and key.
QString selloCentro(qint64 centro)
{
    return Encriptar(QStringLiteral("3") + QString::number(centro), kt::claveCifrado());
}

class ExoticasTest : public ::testing::Test {
protected:
    // Runs before each test. The tests depend on it because several of them count winning marks or
    // dividends over a whole table, where rows from an earlier test would change the totals.
    void SetUp() override { prepararBase(); }
};

TEST_F(ExoticasTest, ElDividendoSeGuardaEntreSuFactor)
{
    struct Caso {
        const char* factor;
        double guardado;
    };
    // Each pass processes the same race again with 13 over another factor: 13/2 = 6.5, 13/0.5 =
    // 26, 13/0.1 = 130. The decimal is written once with a comma and once with a point, and both
    // must be read.
    for (const Caso& c : {Caso{"2", 6.5}, Caso{"1", 13}, Caso{"0,5", 26}, Caso{"0,2", 65}, Caso{"0.1", 130}}) {
        Resultado_ r;
        r.factor = c.factor;
        procesar(JuegoResultado::Exacta, r);
        const Resultado d = kt::central().consultar(
            QStringLiteral("SELECT MIN(div_exacta), MAX(div_exacta) FROM carreras WHERE id_hipodromo = 1 AND carrera = 3"));
        // The race has a row per horse, so equal MIN and MAX show that the rows agree on the
        // dividend and that none kept the value of the previous pass.
        EXPECT_DOUBLE_EQ(d.valor(0, 0).toDouble(), c.guardado) << c.factor;
        EXPECT_DOUBLE_EQ(d.valor(0, 1).toDouble(), c.guardado) << c.factor;
    }
}

TEST_F(ExoticasTest, ExactaPagaCadaCombinacionGanadoraConEmpateTopeYRetirados)
{
    // Stakes are per combination, 2 when none is given. A box of three in pairs makes 6
    // combinations, costing 12; with one horse withdrawn, 4 of them carry it and 4 × 2 = 8 comes
    // back.
    const Vendido directa = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    const Vendido caja = venderExotica(JuegoResultado::Exacta, box({5, 2, 3}, 2));
    const Vendido ambas = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}, {6, 2, 0, 0}, {1, 2, 0, 0}});
    const Vendido conRetirado = venderExotica(JuegoResultado::Exacta, box({5, 2, 4}, 2), 2, kPrincipal, {4});
    const Vendido perdedor = venderExotica(JuegoResultado::Exacta, {{2, 5, 0, 0}, {3, 5, 0, 0}});
    const Vendido parcial = venderExotica(JuegoResultado::Exacta, box({1, 3, 4}, 2), 2, kPrincipal, {4});
    const Vendido completa = venderExotica(JuegoResultado::Exacta, box({1, 4}, 2), 2, kPrincipal, {4});
    const Vendido otroCentro = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}}, 3, kBolivares);
    Resultado_ r;
    // Horse 6 ties with 5 for first, so both 5-2 and 6-2 win. That makes two hits for ambas, 2 ×
    // 13 × 2 = 52, while its 1-2 loses.
    r.empates[0] = "6";
    procesar(JuegoResultado::Exacta, r);

    struct Esperado {
        const char* nombre;
        Vendido boleto;
        int estatus;
        double cobrado;
        // True when llave3 must be the encrypted dividend. In this game only prizes carry it;
        // refunds with status 4 must hold something else.
        bool llave3;
    };
    const std::vector<Esperado> casos = {
        {"una combinación ganadora", directa, 1, 26, true},
        {"box de tres con una ganadora", caja, 1, 26, true},
        {"empate en el primero: dos ganadoras", ambas, 1, 52, true},
        {"ganador con combinaciones de retirado: premio más su devolución", conRetirado, 1, 26 + 4 * 2, true},
        {"perdedor", perdedor, 0, 0, false},
        {"box de tres con un retirado: cuatro combinaciones lo llevan", parcial, 4, 4 * 2, false},
        {"box de dos con un retirado: todo el monto", completa, 4, 4, false},
        {"otro centro, su sello", otroCentro, 1, 39, true},
    };
    const QString selloDividendo = Encriptar(QStringLiteral("13"), kt::claveCifrado());
    for (const Esperado& c : casos) {
        const Estado e = estadoExotica(c.boleto);
        EXPECT_EQ(e.estatus, c.estatus) << c.nombre;
        EXPECT_DOUBLE_EQ(e.cobrado, c.cobrado) << c.nombre;
        // Seals are compared only on tickets with a prize or a refund; for a loser just the status
        // and the amount matter.
        if (c.estatus != 0) {
            EXPECT_EQ(e.llave6, selloCentro(c.boleto.numero == otroCentro.numero ? kBolivares : kPrincipal)) << c.nombre;
            EXPECT_EQ(e.llave3 == selloDividendo, c.llave3) << c.nombre;
        }
    }
    // The figures are total stake, combinations, winners and combinations with a withdrawn horse.
    // For conRetirado that is 12 / 6 = 2 per combination, then 1 × 2 × 13 + 4 × 2 = 34, with 0
    // meaning no cap.
    EXPECT_EQ(estadoExotica(conRetirado).cobrado, PremioExotico({12, 6, 1, 4}, 13, 0));
    EXPECT_EQ(estadoExotica(parcial).cobrado, DevolucionExotica({12, 6, 0, 4}));
    EXPECT_EQ(buscar(directa).respuesta, RespuestaCobro::Ganador);
    EXPECT_EQ(buscar(otroCentro, kBolivares).respuesta, RespuestaCobro::Ganador);
    EXPECT_EQ(buscar(completa).respuesta, RespuestaCobro::Retirado);
    // Paid here on purpose, before the second processing, so that the end of the test can check
    // that its status 2 survives.
    EXPECT_TRUE(cobrar(kt::central(), conRetirado).pagado);
    // One mark per winning combination, not per ticket: directa, caja, conRetirado and otroCentro
    // give one each and ambas gives two.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE ver = 1")), 6);

    // Con tope 20 de la clase el premio baja al tope antes de sumar la devolución.
    fijarReglas(1, 0, 0, 0, 20);
    procesar(JuegoResultado::Exacta, r);
    EXPECT_DOUBLE_EQ(estadoExotica(ambas).cobrado, 20);
    EXPECT_DOUBLE_EQ(estadoExotica(directa).cobrado, 20);
    EXPECT_EQ(estadoExotica(conRetirado).estatus, 2);
}

TEST_F(ExoticasTest, TrifectaConTopeYDevolucionParcialQueSeCobraComoPremio)
{
    fijarReglas(1, 0, 0, 0, 0, 250);
    const Vendido caja = venderExotica(JuegoResultado::Trifecta, box({5, 2, 3}, 3));
    const Vendido cajaChica = venderExotica(JuegoResultado::Trifecta, box({5, 2, 3}, 3), 1);
    // A box of four in threes has 24 combinations; 6 leave out horse 6, so 18 carry it and 18
    // comes back at a stake of 1.
    const Vendido parcial = venderExotica(JuegoResultado::Trifecta, box({1, 4, 6, 7}, 3), 1, kPrincipal, {6});
    const Vendido completa = venderExotica(JuegoResultado::Trifecta, box({1, 4, 6}, 3), 1, kPrincipal, {6});
    const Vendido unica = venderExotica(JuegoResultado::Trifecta, {{1, 4, 6, 0}}, 1, kPrincipal, {6});
    Resultado_ r;
    r.dividendo = "150.5";
    procesar(JuegoResultado::Trifecta, r);

    // 2 × 150.5 = 301 is cut to the cap of 250, while the same box at a stake of 1 stays below it
    // and keeps 150.5.
    EXPECT_DOUBLE_EQ(estadoExotica(caja).cobrado, 250);
    EXPECT_DOUBLE_EQ(estadoExotica(cajaChica).cobrado, 150.5);
    const Estado p = estadoExotica(parcial);
    // Unlike the Exacta, which leaves a partial refund in status 4, here it takes status 1 and the
    // dividend seal, so the till answers Ganador and pays the 18 as a prize.
    EXPECT_EQ(p.estatus, 1);
    EXPECT_DOUBLE_EQ(p.cobrado, 18);
    EXPECT_EQ(p.llave3, Encriptar(QStringLiteral("150.5"), kt::claveCifrado()));
    EXPECT_EQ(p.llave6, selloCentro(kPrincipal));
    EXPECT_EQ(buscar(parcial).respuesta, RespuestaCobro::Ganador);
    EXPECT_DOUBLE_EQ(cobrar(kt::central(), parcial).monto, 18);
    // When all 6 combinations carry the withdrawn horse the ticket gets status 4, its full stake
    // and a plain "0" in llave3.
    const Estado c = estadoExotica(completa);
    EXPECT_EQ(c.estatus, 4);
    EXPECT_DOUBLE_EQ(c.cobrado, 6);
    EXPECT_EQ(c.llave3, QStringLiteral("0"));
    EXPECT_EQ(estadoExotica(unica).estatus, 0);
}

TEST_F(ExoticasTest, SuperfectaGuardaElCuartoLugarYPagaConEmpateEnElCuarto)
{
    const Vendido a = venderExotica(JuegoResultado::Superfecta, {{5, 2, 3, 1}});
    const Vendido b = venderExotica(JuegoResultado::Superfecta, {{5, 2, 3, 8}, {5, 2, 3, 7}});
    const Vendido perdedor = venderExotica(JuegoResultado::Superfecta, {{5, 2, 1, 3}});
    // Un box de cinco (120 combinaciones) con un retirado: 96 lo llevan.
    const Vendido parcial = venderExotica(JuegoResultado::Superfecta, box({4, 6, 7, 9, 10}, 4), 1, kPrincipal, {10});
    Resultado_ r;
    r.empates[3] = "8";
    r.dividendo = "1000";
    r.factor = "2";
    procesar(JuegoResultado::Superfecta, r);
    const Resultado c = kt::central().consultar(QStringLiteral(
        "SELECT llegada4a, llegada4b, div_superfecta, div_exacta FROM carreras WHERE id_hipodromo = 1 AND nu_caballo = 1"));
    EXPECT_EQ(c.valor(0, 0).toInt(), 1);
    EXPECT_EQ(c.valor(0, 1).toInt(), 8);
    // 1000 over factor 2 is stored as 500, so a stake of 2 wins 1000. Ticket b wins the same
    // through the tie of 8 in fourth, as its 5-2-3-7 does not match. The exacta dividend must stay
    // at 0.
    EXPECT_DOUBLE_EQ(c.valor(0, 2).toDouble(), 500);
    EXPECT_DOUBLE_EQ(c.valor(0, 3).toDouble(), 0);
    EXPECT_DOUBLE_EQ(estadoExotica(a).cobrado, 1000);
    EXPECT_DOUBLE_EQ(estadoExotica(b).cobrado, 1000);
    EXPECT_EQ(estadoExotica(perdedor).estatus, 0);
    EXPECT_EQ(estadoExotica(parcial).estatus, 1);
    EXPECT_DOUBLE_EQ(estadoExotica(parcial).cobrado, 96);
}

TEST_F(ExoticasTest, ReprocesarLimpiaSuAlcanceYDejaLosPagados)
{
    const Vendido pagado = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    const Vendido viejo = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    const Vendido nuevo = venderExotica(JuegoResultado::Exacta, {{2, 5, 0, 0}});
    const Vendido viejoOtroCentro = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}}, 2, kBolivares);
    const Vendido nuevoOtroCentro = venderExotica(JuegoResultado::Exacta, {{2, 5, 0, 0}}, 2, kBolivares);
    const Vendido parcialOtroCentro = venderExotica(JuegoResultado::Exacta, box({1, 3, 4}, 2), 2, kBolivares, {4});
    const Vendido trifecta = venderExotica(JuegoResultado::Trifecta, {{5, 2, 3, 0}});
    procesar(JuegoResultado::Trifecta);
    procesar(JuegoResultado::Exacta, {}, QStringLiteral("LAS MERCEDES"));
    // Procesando un centro, los boletos del otro no se tocan: ni premios ni devoluciones.
    EXPECT_EQ(estadoExotica(viejoOtroCentro).estatus, 0);
    EXPECT_EQ(estadoExotica(parcialOtroCentro).estatus, 0);
    procesar(JuegoResultado::Exacta);
    ASSERT_TRUE(cobrar(kt::central(), pagado).pagado);
    EXPECT_EQ(estadoExotica(parcialOtroCentro).estatus, 4);

    // El resultado se corrige, primero en un centro y luego en todos.
    Resultado_ corregido;
    corregido.lugares = {"2", "5", "3", "1"};
    const ResultadoProcesoExotico uno = procesar(JuegoResultado::Exacta, corregido, QStringLiteral("LAS MERCEDES"));
    EXPECT_EQ(uno.pagadosIntactos, 1);
    EXPECT_EQ(estadoExotica(viejo).estatus, 0);
    EXPECT_EQ(estadoExotica(nuevo).estatus, 1);
    EXPECT_EQ(estadoExotica(viejoOtroCentro).estatus, 1);
    EXPECT_EQ(estadoExotica(nuevoOtroCentro).estatus, 0);
    procesar(JuegoResultado::Exacta, corregido);
    EXPECT_EQ(estadoExotica(pagado).estatus, 2);
    EXPECT_DOUBLE_EQ(estadoExotica(pagado).cobrado, 26);
    EXPECT_FALSE(cobrar(kt::central(), viejoOtroCentro, kBolivares).pagado);
    EXPECT_EQ(estadoExotica(viejoOtroCentro).estatus, 0);
    EXPECT_EQ(estadoExotica(nuevoOtroCentro).estatus, 1);
    EXPECT_EQ(estadoExotica(parcialOtroCentro).estatus, 4);
    // Reprocessing the Exacta must not clear the prizes of another game in the same race.
    EXPECT_EQ(estadoExotica(trifecta).estatus, 1);
    // Two marks fit the two 2-5 tickets, so the paid 5-2 ticket no longer counts here even though
    // it keeps status 2 and its 26.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE ver = 1")), 2);
}

TEST_F(ExoticasTest, UnaCarreraAbiertaNoSeProcesaYUnaFallaNoDejaNada)
{
    const Vendido v = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    // The state is taken before sales are reopened, so the rejection can only come from
    // ProcesarExotica looking at the database again and not trusting the state it receives.
    const EstadoCarrera listo = estadoCarrera(kHipodromo, QStringLiteral("TODOS"), JuegoResultado::Exacta);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 1 WHERE id_hipodromo = 1"));
    EXPECT_THROW(ProcesarExotica(kt::central(), listo, llegada(JuegoResultado::Exacta), kt::claveCifrado()),
                 RechazoProceso);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0"));

    // Makes the database fail at the moment a ticket would become a winner, in the middle of the
    // process.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_premio BEFORE UPDATE ON ma_exoticas FOR EACH ROW "
        "BEGIN IF NEW.estatus = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END"));
    EXPECT_THROW(procesar(JuegoResultado::Exacta), ErrorBD);
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_premio"));
    // The ticket, the combination marks and the race dividend must all be as before, which
    // requires the process to undo everything it wrote, not just the statement that failed.
    EXPECT_EQ(estadoExotica(v).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE ver = 1")), 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_exacta > 0")), 0);
}

}  // namespace
