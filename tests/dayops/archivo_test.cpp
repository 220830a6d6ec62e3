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

// Filas de remate de una carrera: los dos precios por tanda de cada caballo y sus
// compradores; el pote y el monto de la casa, iguales en cada fila de la carrera.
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
    // 1000 vendidos, 1200 en premios de los cuales 200 siguen por pagar.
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

    // Remate: 10 % de 1000, menos 200 que compró la casa, más 150 de monto de la casa, menos
    // 300 de pote.
    SumasCentro r;
    r.remate = 1000;
    r.casaTanda1 = 120;
    r.casaTanda2 = 80;
    r.montosCasa = 150;
    r.potes = 300;
    EXPECT_DOUBLE_EQ(CalcularTotalesCentro(r, {5, 3, 10}).montoRemate, -250);
    r.remate = 0;  // sin ventas de remate: sin resultado de remate
    EXPECT_DOUBLE_EQ(CalcularTotalesCentro(r, {5, 3, 10}).montoRemate, 0);
}

TEST_F(ArchivoTest, GuardaLosDiezParesConSellosYTotales)
{
    const qint64 wps = dia::venderWps(1, 10, 1, 25);
    dia::venderWps(1, 5);
    dia::venderWps(2, 8, 2, 16);
    dia::venderWps(1, 99, 0, 0, dia::kAyer);  // otra fecha: no se archiva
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

    // Cada valor pasa byte por byte, incluidos los sellos de ambos tipos.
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

    // Centro 1: vendido 10 + 5 + 20; premios 25 + 20, todos por pagar.
    const Resultado t1 = totales(1);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"venta").toDouble(), 35);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"cobrado").toDouble(), 0);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"saldo").toDouble(), -10);
    EXPECT_DOUBLE_EQ(t1.valor(0, u"monto_porpagar").toDouble(), 45);
    // Centro 2: vendido 8, pagado 16.
    const Resultado t2 = totales(2);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"cobrado").toDouble(), 16);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"saldo").toDouble(), -8);
    EXPECT_DOUBLE_EQ(t2.valor(0, u"comision_ch").toDouble(), -8 * 4.0 / 100);
}

TEST_F(ArchivoTest, TotalesDelRemateConLaPruebaDeLaCasa)
{
    dia::venderWps(1, 100);
    // Carrera 1: pote 300 y monto de la casa 150 en cada una de tres filas, contados una vez.
    remate(1, 1, 300, 150, {{400, "casa", 100, "Pedro"}, {300, "Casa", 80, "CASA"}, {200, "999", 0, ""}});
    // Carrera 2: el mismo pote otra vez (otra carrera: se cuenta otra vez); compradores que
    // sólo parecen la casa.
    remate(1, 2, 300, 0, {{50, "casa ", 20, "CASA1"}, {30, "cAsA", 0, ""}});
    // El centro 2 tiene filas de remate pero ninguna venta de boletos: ninguna fila.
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
    // Pagado en la taquilla después del archivo, y un boleto vendido tarde.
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
    // Los totales se vuelven a calcular: el premio pasó de por pagar a pagado, la venta tardía
    // cuenta.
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
    // La fecha se vuelve a leer al pulsar el botón, no se toma de cuando se abrió la ventana.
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
    guion->escribir(QStringLiteral("gu4rd4"));  // las mayúsculas cuentan
    v.Command2_Click();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 0);
    EXPECT_EQ(guion->mostrados.size(), 2);  // la pregunta y la clave, ningún mensaje

    guion->responder(true);
    guion->escribir(dia::kClaveGuardar);
    v.Command2_Click();
    EXPECT_TRUE(guion->ultimo().startsWith(kGuardadas)) << guion->ultimo().toStdString();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas", dia::kAyer), 1);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 0);

    // Con una carrera de esa fecha abierta, se niega antes de preguntar.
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
