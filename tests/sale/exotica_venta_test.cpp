// La venta de Exacta, Trifecta y Superfecta contra la base: la fila del boleto, su número
// y sus sellos, las filas de combinación en su orden, las revisiones con sus mensajes (sin
// dejar nada escrito), las revisiones dentro de la transacción frente a un cierre o un retiro
// de otra taquilla, y una falla a mitad de las filas que no deja nada.

#include "sale/exotic/VentaExotica.h"

#include "core/Cifrado.h"
#include "core/Montos.h"
#include "core/NumerosBoleto.h"
#include "core/db/ErrorBD.h"
#include "sale/exotica_datos.h"
#include "sale/payment/SellosCobro.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

// Una clave de la secuencia de ma_exoticas, como la toma la venta en su lectura.
qint64 claveNueva(Conexion& con)
{
    // Each call advances the sequence, and a rollback does not give the value back. Call it once
    // per ticket and keep the result.
    return con.consultar(QStringLiteral("SELECT NEXT VALUE FOR seq_ma_exoticas")).valor(0, 0).toLongLong();
}


using namespace exotica_datos;

constexpr CodigoJuego EX = CodigoJuego::Exacta;
constexpr CodigoJuego TF = CodigoJuego::Trifecta;
constexpr CodigoJuego SF = CodigoJuego::Superfecta;

// preparar() runs before each test, also in the fixtures derived from this one. The tests rely on
// it for a fresh start: the first ticket sold must get key 1, and the counts of saved tickets are
// compared with 0.
class VentaExotica : public ::testing::Test {
protected:
    void SetUp() override { preparar(); }
};

// La clave de cada tabla de detalle.
QString claveDetalle(CodigoJuego juego)
{
    // The default branch answers for Superfecta, but it would also take any other game, so call
    // this only with the three games of these tests.
    switch (juego) {
    case CodigoJuego::Exacta:
        return QStringLiteral("id_exactad");
    case CodigoJuego::Trifecta:
        return QStringLiteral("id_trifecta");
    default:
        return QStringLiteral("id_sf");
    }
}

// Las filas de detalle del boleto, en el orden de sus claves: "c1-c2-...".
std::string filasDetalle(CodigoJuego juego, const QString& nuBoleto)
{
    // The game decides how many horse columns are read, c1 to cn. Table and column names cannot be
    // bound as parameters, so they go in through arg(), while the ticket number is bound.
    const int n = LlegadasDelJuego(juego);
    QStringList columnas;
    for (int i = 1; i <= n; ++i)
        columnas << QStringLiteral("c%1").arg(i);
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT %1 FROM %2 WHERE nu_boleto = ? ORDER BY %3")
                                                    .arg(columnas.join(u','), tablaDetalleJuego(juego),
                                                         claveDetalle(juego)),
                                                {nuBoleto});
    // Builds the same text the cases use: horses joined by a dash and rows by a comma, for example
    // "1-3, 2-3". A wrong order shows up as a plain text difference.
    std::string t;
    for (qsizetype f = 0; f < r.filas(); ++f) {
        if (!t.empty())
            t += ", ";
        for (int i = 0; i < n; ++i)
            t += (i > 0 ? "-" : "") + std::to_string(r.valor(f, i).toLongLong());
    }
    return t;
}

// Runs the sale and returns its rejection, so that a test can look at both message and title. If
// nothing is thrown it marks the test as failed and returns an empty rejection; any other
// exception passes through to the test.
RechazoExotico rechazoDe(const std::function<void()>& venta)
{
    try {
        venta();
    } catch (const VentaExoticaRechazada& r) {
        return r.rechazo();
    }
    ADD_FAILURE() << "la venta no se rechazó";
    return {};
}

TEST_F(VentaExotica, GuardaLaFilaDeVeintidosColumnasConSuNumeroYSusSellos)
{
    // Horses 2 and 6 in both positions give two rows, 2-6 and 6-2, so the amount is 2 × 3 × 0.5 =
    // 3. The seal keys join a value, the centre and the ticket number: the amount key is "3" + "1"
    // + "212211" = "31212211".
    const VentaExoticaHecha v = VenderExotica(kt::central(), solicitud(EX, {{2, 6}, {2, 6}}, "3", 0.5, 2));

    EXPECT_EQ(v.boleto.idExotica, 1);
    EXPECT_EQ(v.boleto.nuBoleto, QStringLiteral("212211"));  // "2", mes 12, día 21, clave 1
    EXPECT_EQ(v.boleto.textoMonto, QStringLiteral("3"));     // 2 combinaciones × 3 × 0.5
    EXPECT_EQ(v.boleto.claves.ClaveSello1, QStringLiteral("21212211"));  // juego 2, centro 1, número
    EXPECT_EQ(v.boleto.claves.ClaveSello2, QStringLiteral("31212211"));  // monto 3
    EXPECT_EQ(v.boleto.claves.ClaveSello5, QStringLiteral("21212211"));  // carrera 2
    EXPECT_EQ(Desencriptar(v.boleto.sellos.llave1, v.boleto.claves.ClaveSello1), v.boleto.nuBoleto);
    EXPECT_EQ(v.boleto.sellos.llave2, Encriptar(QStringLiteral("212211"), QStringLiteral("31212211")));

    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM ma_exoticas"));
    ASSERT_EQ(r.filas(), 1);
    ASSERT_EQ(r.columnas(), 22);
    // Values in the column order of the table, because the query is SELECT *. Adding or moving a
    // column in ma_exoticas means changing this list and the count of 22.
    const QVariantList esperado = {1, 1, kFecha, QStringLiteral("+ 2+ 6-> Comb."), 3.0, 0, 0.0, QString(), 1, 2,
                                   v.boleto.sellos.llave1, v.boleto.sellos.llave2, QString(), QString(),
                                   v.boleto.sellos.llave5, QString(), QStringLiteral("212211"),
                                   QStringLiteral("09:00:00"), 3, 5, 0.5, 2};
    for (int i = 0; i < 22; ++i) {
        const QVariant& e = esperado[i];
        // The type of the expected value picks the comparison. Integers and decimals are converted
        // first, so the exact numeric type the driver returns does not matter; dates and texts are
        // compared as they come.
        if (e.typeId() == QMetaType::Int)
            EXPECT_EQ(r.valor(0, i).toLongLong(), e.toLongLong()) << r.nombresColumnas()[i].toStdString();
        else if (e.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(r.valor(0, i).toDouble(), e.toDouble()) << r.nombresColumnas()[i].toStdString();
        else
            EXPECT_EQ(r.valor(0, i), e) << r.nombresColumnas()[i].toStdString();
    }

    const Resultado d = kt::central().consultar(QStringLiteral("SELECT * FROM ma_exactas_det ORDER BY id_exactad"));
    ASSERT_EQ(d.filas(), 2);
    ASSERT_EQ(d.columnas(), 13);
    const int caballos[2][2] = {{2, 6}, {6, 2}};
    for (int f = 0; f < 2; ++f) {
        // Holds the 12 columns after the key, which is why the loop reads column i + 1. Both rows
        // carry the whole ticket amount, 3, and not a share of it.
        const QVariantList fila = {1, 2, 3.0, caballos[f][0], caballos[f][1], kFecha, QStringLiteral("212211"), 0,
                                   1, 0, 0, 2};
        for (int i = 0; i < 12; ++i) {
            if (fila[i].typeId() == QMetaType::Int)
                EXPECT_EQ(d.valor(f, i + 1).toLongLong(), fila[i].toLongLong()) << "fila " << f << " col " << i + 2;
            else if (fila[i].typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(d.valor(f, i + 1).toDouble(), fila[i].toDouble());
            else
                EXPECT_EQ(d.valor(f, i + 1), fila[i]) << "fila " << f << " col " << i + 2;
        }
    }

    // El cobro vuelve a armar los sellos con la fila guardada y los acepta.
    DatosSello s;
    // The seal data is filled from the row read back and not from the sale result, so the check
    // also covers what the columns did to the values, such as an amount stored as a number.
    s.exotico = true;
    s.nuBoleto = r.valor(0, u"nu_boleto").toString();
    s.idJuego = r.valor(0, u"id_juego").toLongLong();
    s.apuesta = r.valor(0, u"monto").toDouble();
    s.carrera = r.valor(0, u"carrera").toLongLong();
    s.selloJuego = r.valor(0, u"llave1").toString();
    s.selloMonto = r.valor(0, u"llave2").toString();
    s.selloCarrera = r.valor(0, u"llave5").toString();
    EXPECT_EQ(VerificarSellos(s, 1, kt::claveCifrado(), true), FallaSello::Ninguna);
}

// aptas serves twice: it is the expected number of detail rows and the value each of those rows
// must carry. monto is text, so amounts are compared after formatting and 9.1 does not depend on
// binary rounding. The struct of the same name in the ordering test does not clash, since both
// live in unnamed namespaces.
struct CasoFilas {
    CodigoJuego juego;
    SeleccionExotica seleccion;
    const char* cantidad;
    double factor;
    const char* jugada;
    qint64 aptas;
    const char* monto;
    const char* filas;
};

// Takes the parameter from WithParamInterface because VentaExotica already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class FilasDeCombinacion : public VentaExotica, public ::testing::WithParamInterface<CasoFilas> {};

TEST_P(FilasDeCombinacion, UnaPorCombinacionEnSuOrdenConElMontoYLasAptasDelBoleto)
{
    const CasoFilas& c = GetParam();
    const VentaExoticaHecha v =
        VenderExotica(kt::central(), solicitud(c.juego, c.seleccion, c.cantidad, c.factor));
    EXPECT_EQ(v.jugada.jugada, QString::fromLatin1(c.jugada));
    EXPECT_EQ(filasDetalle(c.juego, v.boleto.nuBoleto), std::string(c.filas));

    const Resultado boleto =
        kt::central().consultar(QStringLiteral("SELECT jugada, monto, cantidad, factor, id_juego FROM ma_exoticas"));
    EXPECT_EQ(boleto.valor(0, u"jugada").toString(), QString::fromLatin1(c.jugada));
    EXPECT_EQ(TextoNumeroSello(boleto.valor(0, u"monto").toDouble()), QString::fromLatin1(c.monto));
    EXPECT_EQ(boleto.valor(0, u"id_juego").toLongLong(), aEntero(c.juego));

    // One query covers all the rows: when MIN and MAX both equal the expected value, every
    // non-null value in between does too. COUNT(DISTINCT nu_boleto) = 1 shows that they belong to
    // a single ticket.
    const Resultado d = kt::central().consultar(
        QStringLiteral("SELECT COUNT(*) AS filas, MIN(aptas) AS amin, MAX(aptas) AS amax, MIN(monto) AS mmin, "
                       "MAX(monto) AS mmax, MAX(ver) AS ver, MAX(id_ch) AS ch, MIN(carrera) AS carrera, "
                       "MIN(fecha) AS fecha, COUNT(DISTINCT nu_boleto) AS numeros FROM %1")
            .arg(tablaDetalleJuego(c.juego)));
    EXPECT_EQ(d.valor(0, u"filas").toLongLong(), c.aptas);
    EXPECT_EQ(d.valor(0, u"amin").toLongLong(), c.aptas);
    EXPECT_EQ(d.valor(0, u"amax").toLongLong(), c.aptas);
    EXPECT_EQ(TextoNumeroSello(d.valor(0, u"mmin").toDouble()), QString::fromLatin1(c.monto));
    EXPECT_EQ(TextoNumeroSello(d.valor(0, u"mmax").toDouble()), QString::fromLatin1(c.monto));
    EXPECT_EQ(d.valor(0, u"ver").toLongLong(), 0);
    EXPECT_EQ(d.valor(0, u"ch").toLongLong(), 1);
    EXPECT_EQ(d.valor(0, u"carrera").toLongLong(), 1);
    EXPECT_EQ(d.valor(0, u"fecha").toDate(), kFecha);
    EXPECT_EQ(d.valor(0, u"numeros").toLongLong(), 1);
    // Adds up ret1 to retn for each row and takes the largest sum, so a new sale must leave no row
    // with a withdrawn mark, whatever the number of positions of the game.
    QStringList ret;
    for (int i = 1; i <= LlegadasDelJuego(c.juego); ++i)
        ret << QStringLiteral("ret%1").arg(i);
    EXPECT_EQ(kt::central()
                  .consultar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                 .arg(ret.join(QStringLiteral(" + ")), tablaDetalleJuego(c.juego)))
                  .valor(0, 0)
                  .toLongLong(),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Juegos, FilasDeCombinacion,
    ::testing::Values(
        CasoFilas{EX, {{3}, {5}}, "1", 1, "3 / 5 ", 1, "1", "3-5"},
        CasoFilas{EX, {{1, 2, 3}, {1, 2, 3}}, "1", 1, "+ 1+ 2+ 3-> Comb.", 6, "6", "1-2, 1-3, 2-1, 2-3, 3-1, 3-2"},
        CasoFilas{EX, {{1, 2}, {3, 4, 5}}, "2", 0.5, "+ 1+ 2 / + 3+ 4+ 5 ", 6, "6", "1-3, 2-3, 1-4, 2-4, 1-5, 2-5"},
        CasoFilas{TF, {{2, 5, 9}, {2, 5, 9}, {2, 5, 9}}, "1", 1, "+ 2+ 5+ 9-> Comb.", 6, "6",
                  "2-5-9, 2-9-5, 5-2-9, 5-9-2, 9-2-5, 9-5-2"},
        CasoFilas{TF, {{4}, {7}, {1}}, "2", 0.5, "4 / 7 / 1", 1, "1", "4-7-1"},
        CasoFilas{TF, {{1, 3}, {5}, {2, 8}}, "1", 1, "+ 1+ 3 / + 5 / + 2+ 8", 4, "4", "1-5-2, 1-5-8, 3-5-2, 3-5-8"},
        CasoFilas{SF, {{2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}}, "1", 1, "+ 2+ 4+ 6+ 8-> Comb.", 24, "24",
                  "2-4-6-8, 2-4-8-6, 2-6-4-8, 2-6-8-4, 2-8-4-6, 2-8-6-4, 4-2-6-8, 4-2-8-6, 4-6-2-8, 4-6-8-2, "
                  "4-8-2-6, 4-8-6-2, 6-2-4-8, 6-2-8-4, 6-4-2-8, 6-4-8-2, 6-8-2-4, 6-8-4-2, 8-2-4-6, 8-2-6-4, "
                  "8-4-2-6, 8-4-6-2, 8-6-2-4, 8-6-4-2"},
        CasoFilas{SF, {{3}, {5}, {1}, {7}}, "2", 0.5, "3 / 5 / 1 / 7", 1, "1", "3-5-1-7"},
        CasoFilas{SF, {{1, 2}, {3, 4, 5}, {6}, {7, 8}}, "1", 1, "+ 1+ 2 / + 3+ 4+ 5 / + 6 / + 7+ 8", 12, "12",
                  "1-3-6-7, 2-3-6-7, 1-3-6-8, 2-3-6-8, 1-4-6-7, 2-4-6-7, 1-4-6-8, 2-4-6-8, 1-5-6-7, 2-5-6-7, "
                  "1-5-6-8, 2-5-6-8"},
        // 7 combinaciones × 13 × 0.1: el número de filas sale de las cuentas.
        CasoFilas{SF, {{1, 2, 3, 4, 5, 6, 7}, {8}, {9}, {10}}, "13", 0.1, "+ 1+ 2+ 3+ 4+ 5+ 6+ 7 / + 8 / + 9 / + 10",
                  7, "9.1", "1-8-9-10, 2-8-9-10, 3-8-9-10, 4-8-9-10, 5-8-9-10, 6-8-9-10, 7-8-9-10"}));

TEST_F(VentaExotica, DosBoletosSeguidosTienenClavesCrecientesYCadaUnoSusSellos)
{
    // The two games share one sequence, so the Trifecta that follows the Exacta gets key 2 and
    // number 212212.
    const VentaExoticaHecha a = VenderExotica(kt::central(), solicitud(EX, {{3}, {5}}));
    const VentaExoticaHecha b = VenderExotica(kt::central(), solicitud(TF, {{4}, {7}, {1}}, "4"));
    EXPECT_EQ(a.boleto.nuBoleto, QStringLiteral("212211"));
    EXPECT_EQ(b.boleto.nuBoleto, QStringLiteral("212212"));
    const Resultado r =
        kt::central().consultar(QStringLiteral("SELECT nu_boleto, llave1, llave2, llave5 FROM ma_exoticas ORDER BY 1"));
    ASSERT_EQ(r.filas(), 2);
    EXPECT_EQ(r.valor(0, u"llave1").toString(), a.boleto.sellos.llave1);
    EXPECT_EQ(r.valor(1, u"llave1").toString(), b.boleto.sellos.llave1);
    // The second amount is 4 in centre 1, so its key is "4" + "1" + "212212". A seal made with the
    // number or amount of the first ticket would not match.
    EXPECT_EQ(r.valor(1, u"llave2").toString(), Encriptar(QStringLiteral("212212"), QStringLiteral("41212212")));
    EXPECT_EQ(filasDetalle(EX, a.boleto.nuBoleto), "3-5");
    EXPECT_EQ(filasDetalle(TF, b.boleto.nuBoleto), "4-7-1");
}

TEST(NumeroBoleto, MesYDiaConDosCifrasYLaClaveSinCeros)
{
    // The number joins "2", two digits of month, two of day and the key: December 31 with key 1
    // gives "2" + "12" + "31" + "1". The parts have no separators, so the two-digit padding is
    // what keeps January 9 as "0109".
    EXPECT_EQ(NumeroBoletoExotico(QDate(2026, 12, 31), 1), QStringLiteral("212311"));
    EXPECT_EQ(NumeroBoletoExotico(QDate(2027, 1, 9), 40), QStringLiteral("2010940"));
    EXPECT_EQ(NumeroBoletoExotico(QDate(2027, 3, 5), 123), QStringLiteral("20305123"));
    // 4294967296 is 2^32, so a key cut to 32 bits anywhere on the way would fail here.
    EXPECT_EQ(NumeroBoletoExotico(QDate(2027, 3, 5), 4294967296), QStringLiteral("203054294967296"));
    EXPECT_EQ(TextoMontoExotico(3 * 0.5), QStringLiteral("1.5"));
    // In binary, 0.1 * 3 comes out slightly above 0.3. The text must still be "0.3", because the
    // amount text becomes part of a seal key.
    EXPECT_EQ(TextoMontoExotico(0.1 * 3), QStringLiteral("0.3"));
    // The arguments are race 4 and then centre 12, while in the key the centre follows the leading
    // value: "6" + "12" + "21221", "2.5" + "12" + "21221" and "4" + "12" + "21221".
    EXPECT_EQ(ClavesSelloBoletoExotico(CodigoJuego::Pick3, QStringLiteral("2.5"), 4, 12, QStringLiteral("21221")),
              (ClavesSelloExotico{QStringLiteral("61221221"), QStringLiteral("2.51221221"),
                                  QStringLiteral("41221221")}));
}

TEST_F(VentaExotica, LaTaquillaEnMonedaNacionalGuardaDolares)
{
    SolicitudExotica s = solicitud(EX, {{3}, {5}}, "2");
    s.idUsuario = 6;
    s.idCentro = 2;
    s.moneda = ModoMoneda::MonedaNacional;
    // The exchange rate must not reach the stored amount: it stays 2, not 2 × 45.5 = 91. The seal
    // key "22" followed by the number is amount 2 and centre 2, so it is built from the dollar
    // amount too.
    s.valorDolar = 45.5;
    const VentaExoticaHecha v = VenderExotica(kt::central(), s);
    EXPECT_EQ(v.boleto.claves.ClaveSello2, QStringLiteral("22") + v.boleto.nuBoleto);
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT monto, id_ch, id_usuario FROM ma_exoticas"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 2.0);
    EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), 2);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), 6);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT id_ch FROM ma_exactas_det")).valor(0, 0).toLongLong(), 2);
}

// --- revisiones ------------------------------------------------------------------------------

struct CasoRechazo {
    // Also used as the suffix of the test name, so it has to be unique and contain only letters,
    // digits and underscores.
    const char* nombre;
    const char* preparar;  // SQL sobre la base antes de vender, o nullptr
    // Changes a request that would otherwise sell, an Exacta of 3 and 5, so each case differs from
    // a valid sale only in what it names.
    std::function<void(SolicitudExotica&)> cambiar;
    const char* mensaje;
    const char* titulo;
};

class Rechazos : public VentaExotica, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(Rechazos, NoDejanNadaEscrito)
{
    const CasoRechazo& c = GetParam();
    // The SQL runs after the fixture has prepared the base and before the sale, so the sale finds
    // the change already committed.
    if (c.preparar)
        kt::central().ejecutar(QString::fromLatin1(c.preparar));
    SolicitudExotica s = solicitud(EX, {{3}, {5}});
    c.cambiar(s);
    // The whole sale runs for each case, so a rejection is only reached if the earlier checks let
    // the request through. The message therefore also fixes which check answers first.
    const RechazoExotico r = rechazoDe([&] { VenderExotica(kt::central(), s); });
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(filasDeBoletos(), 0);
}

// For the cases where the change in the base is enough by itself and the request stays valid.
const auto nada = [](SolicitudExotica&) {};

// The number of runners must be greater than the configured minimum: 10 runners with a minimum of
// 10 are rejected. Race 99 stops at that same check, and only with the minimum at -1 does it reach
// the message about the missing race. For the race to be open, each of its rows needs venta = 1:
// the value 2 or a single closed row, even that of a horse not played, closes it.
INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazos,
    ::testing::Values(
        CasoRechazo{"divisa_cero", nullptr,
                    [](SolicitudExotica& s) {
                        s.moneda = ModoMoneda::MonedaNacional;
                        // A zero rate is refused although the amount is kept in dollars. The rule
                        // applies to sales in national currency, so the case has to set moneda as
                        // well.
                        s.valorDolar = 0;
                    },
                    "El valor de la divisa no puede ser cero en una taquilla en moneda nacional",
                    "Verifique e Intente Nuevamente"},
        CasoRechazo{"corren_igual_al_minimo", "UPDATE configuracion SET exacta_cantcab = 10", nada,
                    "NO SE VENDE CON 10 CABALLOS", "No es posible la Jugada"},
        CasoRechazo{"retirados_no_cuentan",
                    "UPDATE carreras SET retirado = 1 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1 "
                    "AND nu_caballo IN (6, 7, 8, 9, 10)",
                    [](SolicitudExotica& s) { s.juego = CodigoJuego::Superfecta; s.seleccion = {{1}, {2}, {3}, {4}}; },
                    "NO SE VENDE CON 5 CABALLOS", "No es posible la Jugada"},
        CasoRechazo{"carrera_que_no_esta", nullptr, [](SolicitudExotica& s) { s.carrera = 99; },
                    "NO SE VENDE CON 3 CABALLOS", "No es posible la Jugada"},
        CasoRechazo{"carrera_que_no_esta_sin_minimo", "UPDATE configuracion SET exacta_cantcab = -1",
                    [](SolicitudExotica& s) { s.carrera = 99; },
                    "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema"},
        CasoRechazo{"carrera_cerrada",
                    "UPDATE carreras SET venta = 0 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1",
                    nada, "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema"},
        CasoRechazo{"solo_uno_es_abierta",
                    "UPDATE carreras SET venta = 2 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1",
                    nada, "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema"},
        CasoRechazo{"una_fila_cerrada",
                    "UPDATE carreras SET venta = 0 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1 "
                    "AND nu_caballo = 10",
                    nada, "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema"},
        CasoRechazo{"pocos_en_la_ventana_exacta", nullptr, [](SolicitudExotica& s) { s.cantidadCaballos = 2; },
                    "NO SE PUEDE HACER LA EXACTA CON ESA CANTIDAD DE CABALLOS", "Verifique el Hipodromo"},
        CasoRechazo{"pocos_en_la_ventana_trifecta", nullptr,
                    [](SolicitudExotica& s) {
                        s.juego = CodigoJuego::Trifecta;
                        // The selection must have as many positions as the game, so a case that
                        // changes juego also replaces the two positions of the Exacta.
                        s.seleccion = {{1}, {2}, {3}};
                        // Here the minimum is raised, while the Exacta and Superfecta cases lower
                        // cantidadCaballos. Both values travel in the request and are compared
                        // apart from the runners counted in the base.
                        s.minimoCaballos = 11;
                    },
                    "NO SE PUEDE HACER LA TRIFECTAS CON ESA CANTIDAD DE CABALLOS", "Verifique el Hipodromo"},
        CasoRechazo{"pocos_en_la_ventana_superfecta", nullptr,
                    [](SolicitudExotica& s) {
                        s.juego = CodigoJuego::Superfecta;
                        s.seleccion = {{1}, {2}, {3}, {4}};
                        s.cantidadCaballos = 0;
                    },
                    "NO SE PUEDE HACER LA SUPERFECTAS CON ESA CANTIDAD DE CABALLOS", "Verifique el Hipodromo"},
        CasoRechazo{"la_jugada", nullptr,
                    [](SolicitudExotica& s) {
                        s.juego = CodigoJuego::Superfecta;
                        // With only horse 6 in the four positions, no row of four different horses
                        // can be formed.
                        s.seleccion = {{6}, {6}, {6}, {6}};
                    },
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS", "Verifique el Hipodromo"},
        CasoRechazo{"retirado_despues_de_cargar",
                    "UPDATE carreras SET retirado = 1 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1 "
                    "AND nu_caballo = 3",
                    nada, "EL CABALLO 3 ESTA RETIRADO", "Validación del Sistema"},
        CasoRechazo{"bloqueado",
                    "UPDATE carreras SET estado = 1 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 AND carrera = 1 "
                    "AND nu_caballo = 5",
                    nada, "EL CABALLO 5 ESTA BLOQUEADO", "Validación del Sistema"},
        CasoRechazo{"precio_de_una_milesima", nullptr, [](SolicitudExotica& s) { s.factor = 0.001; },
                    "EL PRECIO DE LA COMBINACION NO PUEDE TENER MAS DE DOS DECIMALES", "Verifique el Hipodromo"},
        CasoRechazo{"precio_con_tres_decimales", nullptr, [](SolicitudExotica& s) { s.factor = 0.125; },
                    "EL PRECIO DE LA COMBINACION NO PUEDE TENER MAS DE DOS DECIMALES", "Verifique el Hipodromo"},
        CasoRechazo{"no_corre", nullptr, [](SolicitudExotica& s) { s.seleccion = {{3}, {11}}; },
                    "EL CABALLO 11 NO CORRE EN ESTA CARRERA", "Validación del Sistema"},
        CasoRechazo{"mas_combinaciones_que_el_maximo", nullptr,
                    [](SolicitudExotica& s) {
                        // 3 × 2 = 6 combinations, one above the limit set on the next line.
                        s.seleccion = {{1, 2, 3}, {4, 5}};
                        s.maximoCombinaciones = 5;
                    },
                    "EL BOLETO TIENE 6 COMBINACIONES Y EL MAXIMO PERMITIDO ES 5. REDUZCA LOS CABALLOS MARCADOS",
                    "Validación del Sistema"}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

TEST_F(VentaExotica, UnRetiradoQueNoSeJuegaNoImpideLaVenta)
{
    // Horse 9 is both withdrawn and in another state, but the ticket plays 1, 2 and 3. The checks
    // by horse must look only at the marked ones, and the remaining runners are still enough for a
    // Trifecta.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1, estado = 2 WHERE fecha = ? AND "
                                          "id_hipodromo = 1 AND carrera = 1 AND nu_caballo = 9"),
                           {kFecha});
    EXPECT_NO_THROW(VenderExotica(kt::central(), solicitud(TF, {{1}, {2}, {3}})));
    EXPECT_EQ(contarFilas("ma_trifecta_det"), 1);
}

// --- dentro de la transacción --------------------------------------------------------------

// Otra taquilla (o el cerrador) cambia la carrera en una transacción aún abierta; la venta,
// desde su propia conexión, espera a que termine y ve el cambio.
RechazoExotico ventaMientrasOtraCambia(const char* cambio, const SolicitudExotica& s)
{
    // cambio must contain exactly one placeholder, which receives the date. The uncommitted UPDATE
    // keeps its rows locked, and that lock is what makes the sale wait.
    Conexion otra = kt::nuevaConexion();
    otra.iniciarTransaccion();
    otra.ejecutar(QString::fromLatin1(cambio), {kFecha});
    std::optional<RechazoExotico> rechazo;
    std::string error;
    // The sale runs in its own thread because it will block until this one commits; in the same
    // thread it would wait for itself. An exception that left the thread would end the whole
    // program, so both kinds are caught and handed over through the captured variables.
    std::thread venta([&] {
        try {
            // Opened inside the thread, so the two transactions are on different connections and
            // neither connection is used by two threads.
            Conexion propia = kt::nuevaConexion();
            VenderExotica(propia, s);
        } catch (const VentaExoticaRechazada& r) {
            rechazo = r.rechazo();
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    // Gives the sale time to pass its first reads, which still see the old race, and to stop at
    // the locked rows. Committing sooner could let it see the change from the beginning, and the
    // checks inside the transaction would not be the ones tested.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    otra.confirmar();
    // rechazo and error are written by the thread without a lock, so they may only be read after
    // join().
    venta.join();
    // A database error, such as a lock timeout, is kept apart from a rejection, so it cannot pass
    // for the expected answer.
    EXPECT_EQ(error, "");
    EXPECT_TRUE(rechazo) << "se vendió con la carrera cambiada";
    return rechazo.value_or(RechazoExotico{});
}

TEST_F(VentaExotica, UnCierreQueLlegaDuranteLaVentaNoVendeNada)
{
    // The race was open when the sale began, so a check made only before the transaction would
    // have sold the ticket.
    const RechazoExotico r = ventaMientrasOtraCambia(
        "UPDATE carreras SET venta = 0 WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1",
        solicitud(EX, {{3}, {5}}));
    EXPECT_EQ(r.mensaje, QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"));
    EXPECT_EQ(filasDeBoletos(), 0);
}

TEST_F(VentaExotica, UnRetiroQueLlegaDuranteLaVentaNoVendeNada)
{
    // Horse 7 is in the last of the four positions and in only half of the 12 rows, so the check
    // inside the transaction has to cover every marked horse and not just the first ones.
    const RechazoExotico r = ventaMientrasOtraCambia(
        "UPDATE carreras SET retirado = 1 WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 AND nu_caballo = 7",
        solicitud(SF, {{1, 2}, {3, 4, 5}, {6}, {7, 8}}));
    EXPECT_EQ(r.mensaje, QStringLiteral("EL CABALLO 7 ESTA RETIRADO"));
    EXPECT_EQ(filasDeBoletos(), 0);
}

// --- fallas a mitad de la venta --------------------------------------------------------------

class FallaEnMedio : public VentaExotica {
protected:
    // The constraint and the trigger are changes to the schema and no rollback removes them, so
    // they would break later tests. TearDown also runs after a failed assertion, and IF EXISTS is
    // needed because a test creates only one of the two.
    void TearDown() override
    {
        kt::central().ejecutar(QStringLiteral("ALTER TABLE ma_trifecta_det DROP CONSTRAINT IF EXISTS prueba_falla"));
        kt::central().ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS prueba_falla_sello"));
    }

    // Una fila de combinación que la base rechaza: 4-11-18, a mitad de las 392 de la mayor
    // múltiple de la Trifecta.
    static void rechazarUnaFila()
    {
        // The rule is set in the table itself, so the failure comes from the real INSERT in the
        // middle of the batch, with the sale code unchanged.
        kt::central().ejecutar(QStringLiteral(
            "ALTER TABLE ma_trifecta_det ADD CONSTRAINT prueba_falla CHECK (NOT (c1 = 4 AND c2 = 11 AND c3 = 18))"));
    }

    static SeleccionExotica mayorMultiple()
    {
        // 7 × 7 × 8 = 392 combinations over horses 1 to 22, none of them in two positions.
        return {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20, 21, 22}};
    }
};

TEST_F(FallaEnMedio, UnaFilaRechazadaEntreLotesNoDejaNiElBoletoNiLasFilasAnteriores)
{
    rechazarUnaFila();
    const Combinaciones filas = CombinacionesMultiples(mayorMultiple());
    ASSERT_EQ(filas.size(), 392);
    // Each of 4, 11 and 18 is the fourth horse of its position. With the position of 8 horses
    // changing slowest, the index is 3 + 3 × 7 + 3 × 49 = 171, which falls in the fourth batch of
    // 50.
    const qsizetype dondeFalla = filas.indexOf(Combinacion{4, 11, 18});
    ASSERT_GT(dondeFalla, 100);  // hay lotes enteros escritos antes de la falla

    Conexion& con = kt::central();
    // Filled by hand because this test calls the two saving functions directly, which lets it
    // choose the batch size. The amount agrees with the rows: 392 × 1 × 1.
    FilaBoletoExotico fila;
    fila.juego = TF;
    fila.idCentro = 1;
    fila.idUsuario = 5;
    fila.idHipodromo = 1;
    fila.carrera = 1;
    fila.jugada = QStringLiteral("prueba");
    fila.monto = 392;
    fila.cantidad = 1;
    fila.factor = 1;
    fila.fecha = kFecha;
    fila.hora = QTime(9, 0);
    try {
        // Declared inside the try so that it is destroyed, without confirmar(), before the catch
        // is reached. The count after the block then shows whether the ticket and the earlier
        // batches were undone.
        Transaccion t(con);
        // The ticket goes first because the detail rows take their data from what it returns,
        // including the ticket number.
        const BoletoExoticoGuardado b = GuardarBoletoExotico(con, fila, claveNueva(con));
        GuardarCombinaciones(con, DetalleDeBoleto(fila, b, 392), filas, 50);
        t.confirmar();
        // Reached only if the base accepted all the rows; without it, a constraint that was not
        // applied would go unnoticed.
        FAIL() << "la base aceptó la fila prohibida";
    } catch (const ErrorBD&) {
    }
    EXPECT_EQ(filasDeBoletos(), 0);
}

TEST_F(FallaEnMedio, LaVentaQueFallaEnLasCombinacionesNoDejaNada)
{
    // Las carreras 1 a 8 de la demostración tienen a lo sumo 10 caballos: para la mayor
    // múltiple, una carrera de 22.
    Conexion& con = kt::central();
    QList<esc::Corredor> corredores = esc::corredores(1, 22);
    for (esc::Corredor& k : corredores)
        k.nombre = QStringLiteral("VEINTE %1").arg(k.numero);
    // Created before the constraint, with 22 runners and sales open, so the sale passes its checks
    // and fails only when it writes the combinations.
    esc::crearCarrera({.fecha = kFecha, .numero = 20, .corredores = corredores, .venta = 1}, con);
    rechazarUnaFila();
    SolicitudExotica s = solicitud(TF, mayorMultiple(), "1", 1, 20);
    // The request carries its own count of horses, and it has to match the race of 22.
    s.cantidadCaballos = 22;
    // Expects ErrorBD and not a rejection, which shows that the sale got as far as writing and was
    // stopped by the base.
    EXPECT_THROW(VenderExotica(con, s), ErrorBD);
    EXPECT_EQ(filasDeBoletos(), 0);
    // Race 20 is saved outside the sale, so its rollback does not touch it, and TearDown removes
    // only the constraint and the trigger.
    con.ejecutar(QStringLiteral("DELETE FROM carreras WHERE carrera = 20"));
}

TEST_F(FallaEnMedio, UnSelloQueNoSePuedeEscribirNoDejaElBoleto)
{
    // The trigger raises an error when a ticket is inserted with its first seal, so the sale fails
    // on the ticket row itself and not on the combinations as in the tests above.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER prueba_falla_sello BEFORE INSERT ON ma_exoticas FOR EACH ROW "
        "BEGIN IF NEW.llave1 <> '' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sello rechazado'; END IF; END"));
    EXPECT_THROW(VenderExotica(kt::central(), solicitud(SF, {{2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}})),
                 ErrorBD);
    EXPECT_EQ(filasDeBoletos(), 0);
}

// Las filas de un pick: carrera_inicio, carrera_final = inicio + tramos - 1, un caballo y
// un ret por tramo.
TEST_F(VentaExotica, LasFilasDeUnPickLlevanSusDosCarreras)
{
    Conexion& con = kt::central();
    FilaBoletoExotico fila;
    fila.juego = CodigoJuego::Pick3;
    fila.idCentro = 1;
    fila.idUsuario = 5;
    fila.idHipodromo = 1;
    fila.carrera = 4;
    fila.jugada = QStringLiteral("+ 1+ 4 / + 2 / + 3");
    // 2 combinations × 1 × 1.25 = 2.5. For a pick, carrera is the first leg: starting at 4 with
    // three legs, the last race is 4 + 3 - 1 = 6.
    fila.monto = 2.5;
    fila.cantidad = 1;
    fila.factor = 1.25;
    fila.fecha = kFecha;
    fila.hora = QTime(9, 0);
    Transaccion t(con);
    const BoletoExoticoGuardado b = GuardarBoletoExotico(con, fila, claveNueva(con));
    // The 2 given to DetalleDeBoleto is the number of combinations and ends up in the last column
    // of each row; it has to agree with the rows passed here.
    GuardarCombinaciones(con, DetalleDeBoleto(fila, b, 2), {{1, 2, 3}, {4, 2, 3}});
    t.confirmar();
    // Game 6 with centre 1 gives "61", and starting race 4 gives "41". The seals use only the
    // first of the two races.
    EXPECT_EQ(b.claves.ClaveSello1, QStringLiteral("61") + b.nuBoleto);
    EXPECT_EQ(b.claves.ClaveSello5, QStringLiteral("41") + b.nuBoleto);
    const Resultado r = con.consultar(QStringLiteral("SELECT * FROM ma_pks3 ORDER BY id_sf"));
    ASSERT_EQ(r.filas(), 2);
    ASSERT_EQ(r.columnas(), 16);
    const int caballos[2][3] = {{1, 2, 3}, {4, 2, 3}};
    for (int f = 0; f < 2; ++f) {
        // The 15 columns after the key, in table order: 4 and 6 are the two races, followed by the
        // amount and the three horses. They are compared as text, so integer and decimal types
        // need no separate branches.
        const QVariantList esperado = {1, 4, 6, 2.5, caballos[f][0], caballos[f][1], caballos[f][2], kFecha,
                                       b.nuBoleto, 0, 1, 0, 0, 0, 2};
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(r.valor(f, i + 1).toString(), esperado[i].toString()) << "fila " << f << " col " << i + 2;
    }
    // Column 1 of this query is id_juego, which must be 6 for the ticket of a Pick3.
    EXPECT_EQ(con.consultar(QStringLiteral("SELECT factor, id_juego FROM ma_exoticas")).valor(0, 1).toLongLong(), 6);
}

TEST_F(VentaExotica, FueraDeUnaTransaccionNoSeGuardaNada)
{
    FilaBoletoExotico fila;
    fila.fecha = kFecha;
    // Both saving functions require an open transaction and throw logic_error without one, since a
    // ticket saved alone could be left without its rows. Taking the key from the sequence has no
    // such requirement.
    EXPECT_THROW(GuardarBoletoExotico(kt::central(), fila, claveNueva(kt::central())), std::logic_error);
    // Even with no rows to write the call must fail, so a missing transaction is noticed whatever
    // the data.
    EXPECT_THROW(GuardarCombinaciones(kt::central(), {}, {}), std::logic_error);
    // With a transaction open, the same calls get past that first check and reach the one on the
    // rows. It is never confirmed, so nothing from this test is meant to stay.
    Transaccion t(kt::central());
    EXPECT_THROW(GuardarCombinaciones(kt::central(), {}, {{2, 0}}), std::invalid_argument);  // caballo 0
    EXPECT_THROW(GuardarCombinaciones(kt::central(), {}, {{2, 3, 4}}), std::invalid_argument);  // de más
}

}  // namespace
