#include "dia_datos.h"
#include "support/DialogosGuion.h"

#include "core/Sesion.h"
#include "dayops/ArchivoDia.h"
#include "dayops/Form_ConfiguracionGeneral.h"
#include "dayops/TablasDia.h"
#include "dayops/TotalesCentros.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace {

const QString kGuardadas = QStringLiteral("Las ventas han sido guardadas con exito");

Resultado totales(qint64 centro, QDate fecha = dia::kHoy)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM ventas_general WHERE id_ch = ? AND fecha = ?"),
                                   {centro, fecha});
}

// Auction rows of one race: each horse's two round prices and buyers; the pot and the
// house amount held alike on every row of the race.
void remate(qint64 centro, qint64 carrera, double pote, double montoCasa,
            std::initializer_list<std::tuple<double, const char*, double, const char*>> caballos)
{
    int n = 0;
    for (const auto& [t1, m1, t2, m2] : caballos)
        kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, tabla1, mesa1, "
                                              "tabla2, mesa2, pote, monto_casa, id_ch, id_hipodromo) VALUES (?, ?, ?, ?, "
                                              "?, ?, ?, ?, ?, ?, 1)"),
                               {dia::kHoy, carrera, ++n, t1, QString::fromUtf8(m1), t2, QString::fromUtf8(m2), pote,
                                montoCasa, centro});
}

class ArchivoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dia::prepararDia();
        SesionActual().NivelActual = QStringLiteral("Administrador");
        dia::crearCarrera(1, 1, QTime(12, 0));
        dia::cerrarTodo();
    }
    static ResultadoPar par(const ResultadoArchivo& r, int fila) { return r.pares.at(fila); }
};

TEST(TotalesCentro, CuentasDelDia)
{
    // 1000 sold, 1200 in prizes of which 200 still to pay.
    SumasCentro s;
    s.ventaWps = 600;
    s.premiosWps = 700;
    s.porPagarWps = 200;
    s.ventaExoticas = 400;
    s.premiosExoticas = 500;
    const TotalesCentro t = CalcularTotalesCentro(s, {5, 3, 10});
    EXPECT_DOUBLE_EQ(t.venta, 1000);
    EXPECT_DOUBLE_EQ(t.cobrado, 1000);
    EXPECT_DOUBLE_EQ(t.saldo, -200);
    EXPECT_DOUBLE_EQ(t.montoPorPagar, 200);
    EXPECT_DOUBLE_EQ(t.comisionCh, -10);
    EXPECT_DOUBLE_EQ(t.comisionCasa, -6);

    // Auction: 10 % of 1000, less 200 the house bought, plus 150 house amount, less 300 pot.
    SumasCentro r;
    r.remate = 1000;
    r.casaTanda1 = 120;
    r.casaTanda2 = 80;
    r.montosCasa = 150;
    r.potes = 300;
    EXPECT_DOUBLE_EQ(CalcularTotalesCentro(r, {5, 3, 10}).montoRemate, -250);
    r.remate = 0;  // no auction sales: no auction result
    EXPECT_DOUBLE_EQ(CalcularTotalesCentro(r, {5, 3, 10}).montoRemate, 0);
}

TEST_F(ArchivoTest, GuardaLosDiezParesConSellosYTotales)
{
    const qint64 wps = dia::venderWps(1, 10, 1, 25);
    dia::venderWps(1, 5);
    dia::venderWps(2, 8, 2, 16);
    dia::venderWps(1, 99, 0, 0, dia::kAyer);  // another date: not archived
    const qint64 ext = dia::venderExotica(1, 20, 4, 20);
    dia::combinaciones(2);

    const ResultadoArchivo r = ArchivarDia(kt::central(), dia::kHoy);
    ASSERT_TRUE(r.completo()) << r.fallo.toStdString() << r.rechazo.toStdString();
    EXPECT_EQ(par(r, 0).copiadas, 3);
    EXPECT_EQ(par(r, 1).copiadas, 1);
    for (int fila = 2; fila < kParesDia; ++fila)
        EXPECT_EQ(par(r, fila).copiadas, 2) << fila;
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 0);
    EXPECT_EQ(r.totales, 2);

    // Every value comes across byte for byte, the seals of both kinds included.
    const Resultado h = kt::central().consultar(
        QStringLiteral("SELECT * FROM map_ventaspasadas WHERE numero = ? AND fecha = ?"), {wps, dia::kHoy});
    ASSERT_EQ(h.filas(), 1);
    EXPECT_EQ(h.valor(0, u"llave").toString(), QStringLiteral("S\x01\x02llo'\\"));
    EXPECT_EQ(h.valor(0, u"estatus").toInt(), 1);
    EXPECT_DOUBLE_EQ(h.valor(0, u"cobrado").toDouble(), 25);
    const Resultado e = kt::central().consultar(
        QStringLiteral("SELECT llave1, llave6, jugada FROM maex_ventaspasadas WHERE id_exotica = ?"), {ext});
    EXPECT_EQ(e.valor(0, 0).toString(), QStringLiteral("L1"));
    EXPECT_EQ(e.valor(0, 1).toString(), QStringLiteral("L6"));
    EXPECT_EQ(e.valor(0, 2).toString(), QStringLiteral("1-2"));

    // Centre 1: sold 10 + 5 + 20; prizes 25 + 20, all still to pay.
    const Resultado t1 = totales(1);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"venta").toDouble(), 35);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"cobrado").toDouble(), 0);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"saldo").toDouble(), -10);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"monto_porpagar").toDouble(), 45);
    // Centre 2: sold 8, paid 16.
    const Resultado t2 = totales(2);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"cobrado").toDouble(), 16);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"saldo").toDouble(), -8);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"comision_ch").toDouble(), -8 * 4.0 / 100);
}

TEST_F(ArchivoTest, TotalesDelRemateConLaPruebaDeLaCasa)
{
    dia::venderWps(1, 100);
    // Race 1: pot 300 and house amount 150 on each of three rows, counted once.
    remate(1, 1, 300, 150, {{400, "casa", 100, "Pedro"}, {300, "Casa", 80, "CASA"}, {200, "999", 0, ""}});
    // Race 2: the same pot again (another race: counted again); buyers that only look
    // like the house.
    remate(1, 2, 300, 0, {{50, "casa ", 20, "CASA1"}, {30, "cAsA", 0, ""}});
    // Centre 2 has auction rows but no ticket sales: no row.
    remate(2, 1, 10, 0, {{100, "casa", 0, ""}});

    EXPECT_EQ(GuardarTotalesCentros(kt::central(), dia::kHoy), 1);
    const double r = 400 + 100 + 300 + 80 + 200 + 50 + 20 + 30;
    const double casa = 400 + 300 + 200 + 80;
    EXPECT_DOUBLE_EQ(totales(1).valor(0, u"monto_remate").toDouble(), r * 10 / 100 - casa + 150 - 600);
    EXPECT_EQ(totales(2).filas(), 0);
}

TEST_F(ArchivoTest, RepetirPoneAlDiaLoPagadoYNoDuplica)
{
    const qint64 n = dia::venderWps(1, 10, 1, 40);
    dia::venderWps(1, 10);
    ArchivarDia(kt::central(), dia::kHoy);
    // Paid at the booth after the archive, and a ticket sold late.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 2, fecha_cobro = '2026-12-21' WHERE numero = ?"),
                           {n});
    dia::venderWps(1, 7);

    const ResultadoArchivo r = ArchivarDia(kt::central(), dia::kHoy);
    ASSERT_TRUE(r.completo());
    EXPECT_EQ(par(r, 0).copiadas, 1);
    EXPECT_EQ(par(r, 0).omitidas, 2);
    EXPECT_EQ(par(r, 0).alDia, 1);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 3);
    EXPECT_EQ(dia::contar(QStringLiteral("SELECT estatus FROM map_ventaspasadas WHERE numero = ?"), {n}), 2);
    // The totals are recomputed: the prize moved from to-pay to paid, the late sale counts.
    EXPECT_EQ(dia::contar(QStringLiteral("SELECT COUNT(*) FROM ventas_general")), 1);
    EXPECT_DOUBLE_EQ(totales(1).valor(0, u"venta").toDouble(), 27);
    EXPECT_DOUBLE_EQ(totales(1).valor(0, u"cobrado").toDouble(), 40);
    EXPECT_DOUBLE_EQ(totales(1).valor(0, u"monto_porpagar").toDouble(), 0);
    EXPECT_TRUE(InformeArchivo(r).contains(QStringLiteral("WPS: 1 copiadas, 2 ya guardadas, 1 puestas al día")));
}

TEST_F(ArchivoTest, UnaHistoriaYaPagadaNoVuelveAtras)
{
    const qint64 n = dia::venderWps(1, 10, 1, 40);
    ArchivarDia(kt::central(), dia::kHoy);
    kt::central().ejecutar(QStringLiteral("UPDATE map_ventaspasadas SET estatus = 2 WHERE numero = ?"), {n});
    ArchivarDia(kt::central(), dia::kHoy);
    EXPECT_EQ(dia::contar(QStringLiteral("SELECT estatus FROM map_ventaspasadas WHERE numero = ?"), {n}), 2);
}

TEST_F(ArchivoTest, RechazaConCarrerasAbiertas)
{
    dia::venderWps(1, 10);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap4 = 1"));
    const ResultadoArchivo r = ArchivarDia(kt::central(), dia::kHoy);
    EXPECT_FALSE(r.rechazo.isEmpty());
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 0);
    EXPECT_EQ(dia::filasDe("ventas_general"), 0);
}

TEST_F(ArchivoTest, UnaFallaDejaElDiaSinGuardarNada)
{
    // Guardar el día es una operación: una falla en cualquier tabla, o en los totales, deja
    // la historia y los totales como estaban.
    const struct {
        const char* caso;
        const char* disparador;
    } casos[] = {
        {"la tercera fila del Pick 2",
         "CREATE TRIGGER falla_dia BEFORE INSERT ON ma_pks2_old FOR EACH ROW BEGIN IF (SELECT COUNT(*) FROM "
         "ma_pks2_old) >= 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disco lleno'; END IF; END"},
        {"los totales del centro",
         "CREATE TRIGGER falla_dia BEFORE INSERT ON ventas_general FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disco lleno'"},
    };
    for (const auto& c : casos) {
        SetUp();
        dia::venderWps(1, 10);
        dia::combinaciones(3);
        kt::central().ejecutar(QString::fromUtf8(c.disparador));
        const ResultadoArchivo r = ArchivarDia(kt::central(), dia::kHoy);
        kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_dia"));
        EXPECT_TRUE(r.fallo.contains(QStringLiteral("disco lleno"))) << c.caso << ": " << r.fallo.toStdString();
        EXPECT_TRUE(r.pares.isEmpty()) << c.caso;
        EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 0) << c.caso;
        EXPECT_EQ(dia::filasDe("ma_pks2_old"), 0) << c.caso;
        EXPECT_EQ(dia::filasDe("ventas_general"), 0) << c.caso;
        // Sin la falla, el mismo botón lo guarda todo.
        EXPECT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo()) << c.caso;
        EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 1) << c.caso;
        EXPECT_EQ(dia::filasDe("ma_pks2_old"), 3) << c.caso;
        EXPECT_EQ(dia::filasDe("ventas_general"), 1) << c.caso;
    }
}

TEST_F(ArchivoTest, DosEstacionesArchivanALaVezSinDuplicar)
{
    for (int i = 0; i < 50; ++i)
        dia::venderWps(1 + i % 2, 10);
    dia::venderExotica(1, 20);
    dia::combinaciones(5);
    constexpr int kEstaciones = 4;
    std::latch salida(kEstaciones);
    std::vector<std::thread> estaciones;
    std::vector<int> completos(kEstaciones, 0);
    for (int e = 0; e < kEstaciones; ++e)
        estaciones.emplace_back([&, e] {
            Conexion c = kt::nuevaConexion();
            salida.arrive_and_wait();
            completos[static_cast<std::size_t>(e)] = ArchivarDia(c, dia::kHoy).completo() ? 1 : 0;
        });
    for (std::thread& t : estaciones)
        t.join();
    for (int e = 0; e < kEstaciones; ++e)
        EXPECT_EQ(completos[static_cast<std::size_t>(e)], 1) << e;
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 50);
    EXPECT_EQ(dia::filasDe("maex_ventaspasadas"), 1);
    EXPECT_EQ(dia::filasDe("ma_pks6_old"), 5);
    EXPECT_EQ(dia::filasDe("ventas_general"), 2);
}

TEST_F(ArchivoTest, VentanaConfirmaConLaFechaYLaClave)
{
    dia::venderWps(1, 10);
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    // The date is re-read when the button is pressed, not taken from the window's opening.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?"), {dia::kAyer});
    dia::venderWps(1, 3, 0, 0, dia::kAyer);

    guion->responder(false);
    v.Command2_Click();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 0);
    ASSERT_FALSE(guion->mostrados.isEmpty());
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral(" ¿Esta usted seguro de querer guardar las ventas del dia?")));
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("20/12/2026")));

    guion->limpiar();
    guion->responder(true);
    guion->escribir(QStringLiteral("gu4rd4"));  // letter case counts
    v.Command2_Click();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 0);
    EXPECT_EQ(guion->mostrados.size(), 2);  // the question and the key, no message

    guion->responder(true);
    guion->escribir(dia::kClaveGuardar);
    v.Command2_Click();
    EXPECT_TRUE(guion->ultimo().startsWith(kGuardadas)) << guion->ultimo().toStdString();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 1);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 0);

    // With a race of that date open, it refuses before asking.
    guion->limpiar();
    dia::crearCarrera(1, 1, QTime(12, 0), dia::kAyer);
    v.Command2_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("NO SE PUEDEN GUARDAR LAS VENTAS DEL 2026-12-20")));
}

TEST_F(ArchivoTest, VentanaSinNadaQueGuardar)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    guion->responder(true);
    guion->escribir(dia::kClaveGuardar);
    v.Command2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No hay ningun registro que guardar "));
}

}  // namespace
