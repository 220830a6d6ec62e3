// El cuadre de la taquilla sobre un juego fijo de boletos, con sus filtros por fecha,
// hipódromo y carrera; las listas de ventas y pagos; los retirados del día.

#include "core/NumerosBoleto.h"
#include "support/cobro_datos.h"
#include "sale/payment/ListasTaquilla.h"
#include "sale/payment/TotalesTaquilla.h"

#include <gtest/gtest.h>

using namespace cobro;

namespace {

// Loads a fixed set of tickets and checks that CalcularCuadre turns them into known totals of
// sales, payments, pending prizes and voids. cargarBoletos fills either the day's tables or the
// historical ones and adds rows that must stay out. esperar then compares a whole CuadreTaquilla
// with the expected figures. The later tests cover CombinarCuadre without a database, the order
// and contents of the ticket lists, and the scratched horses grouped by race. The expected numbers
// are sums over the table in cargarBoletos, so changing a ticket there means working them out
// again.
struct BoletoFijo {
    bool exotico;
    double apuesta;
    // 2 and 3 count as paid and 1 and 4 as still to pay; 0 adds to the sale only.
    int estatus;
    // Goes into cobrado whatever the status, so a pending ticket also carries its amount there.
    double premio;
    qint64 carrera;
    qint64 hipodromo;
};

// Los boletos del usuario en la fecha, en las tablas del día o en los históricos.
void cargarBoletos(QDate fecha, bool historico)
{
    // Stakes add up to 39 over 8 tickets. Prizes with status 2 or 3 give 12+2+9 = 23, and those
    // with status 1 or 4 give 20+3+40 = 63.
    const BoletoFijo boletos[] = {
        {false, 10, 0, 0, 3, 1}, {false, 5, 1, 20, 3, 1}, {false, 4, 2, 12, 5, 1}, {false, 3, 4, 3, 3, 2},
        {false, 2, 3, 2, 3, 1},  {true, 6, 0, 0, 3, 1},   {true, 8, 1, 40, 4, 1},  {true, 1, 2, 9, 3, 2},
    };
    int n = 0;
    for (const BoletoFijo& b : boletos) {
        // Only the historical branch uses n, to build a distinct ticket number; in the day's
        // tables the key comes back from the sale.
        ++n;
        if (b.exotico) {
            Exotica x;
            x.monto = b.apuesta;
            x.carrera = b.carrera;
            x.hipodromo = b.hipodromo;
            x.fecha = fecha;
            if (historico) {
                archivarExotica(NumeroBoleto(TipoBoleto::Exotico, fecha, n), x, b.estatus, b.premio);
            } else {
                const Vendido v = venderExotica(x);
                // The ticket is first sold as an ordinary one, then its status and prize are
                // forced by key, so no results or payment step is needed.
                kt::central().ejecutar(
                    QStringLiteral("UPDATE ma_exoticas SET estatus = ?, cobrado = ? WHERE id_exotica = ?"),
                    {b.estatus, b.premio, v.clave});
            }
        } else {
            Directa d;
            // The stake is spread over three columns, e.g. 10 becomes 5 + 2.5 + 2.5, so the sale
            // total is right only if all three are added.
            d.win = b.apuesta / 2;
            d.place = b.apuesta / 4;
            d.showj = b.apuesta / 4;
            d.carrera = b.carrera;
            d.hipodromo = b.hipodromo;
            d.fecha = fecha;
            if (historico) {
                archivarDirecta(NumeroBoleto(TipoBoleto::GanadorPlaceShow, fecha, n), d, b.estatus, b.premio);
            } else {
                const Vendido v = venderDirecta(d);
                kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = ?, cobrado = ? WHERE numero = ?"),
                                       {b.estatus, b.premio, v.clave});
            }
        }
    }
    // Otro usuario y otra fecha no cuentan nunca.
    Directa ajeno;
    ajeno.usuario = kOtroUsuario;
    ajeno.fecha = fecha;
    Exotica otroDia;
    otroDia.fecha = fecha.addDays(-5);
    if (historico) {
        // These carry a prize of 500 and a paid status, so letting either one in would shift
        // pagado visibly.
        archivarDirecta(QStringLiteral("1999"), ajeno, 1, 500);
        archivarExotica(QStringLiteral("2999"), otroDia, 2, 500);
    } else {
        venderDirecta(ajeno);
        venderExotica(otroDia);
    }
    // Anulados: tres directos y dos exóticos del usuario, y otros que no cuentan.
    for (const auto& [usuario, dia, carrera, hipodromo] :
         {std::tuple{kUsuario, fecha, 3, 1}, std::tuple{kUsuario, fecha, 3, 1}, std::tuple{kUsuario, fecha, 5, 1},
          std::tuple{kOtroUsuario, fecha, 3, 1}, std::tuple{kUsuario, fecha.addDays(-1), 3, 1}}) {
        // All rows share numero 1, so the expected voids are a count of rows, not of distinct
        // tickets. The last row is dated the day before fecha, which matters when two consecutive
        // days are loaded.
        kt::central().ejecutar(QStringLiteral("INSERT INTO bitacora (numero, id_usuario, fecha, estatus, carrera, "
                                              "id_hipodromo) VALUES (1, ?, ?, 5, ?, ?)"),
                               {usuario, dia, carrera, hipodromo});
    }
    // Both are in race 3, one at hipódromo 1 and the other at 2, so the track filter separates
    // them.
    for (int i = 0; i < 2; ++i) {
        kt::central().ejecutar(QStringLiteral("INSERT INTO bitacora_exoticas (id_exotica, id_usuario, fecha, estatus, "
                                              "carrera, id_hipodromo) VALUES (1, ?, ?, 5, 3, ?)"),
                               {kUsuario, fecha, i + 1});
    }
}

// Saldo and caja are derived here from the expected figures, so callers pass only the seven base
// values; caso names the failing case in the output.
void esperar(const CuadreTaquilla& c, double venta, qint64 cantVenta, double pagado, qint64 cantPagado,
             double porPagar, qint64 cantPorPagar, qint64 anulados, const char* caso)
{
    EXPECT_DOUBLE_EQ(c.venta, venta) << caso;
    EXPECT_EQ(c.cantVenta, cantVenta) << caso;
    EXPECT_DOUBLE_EQ(c.pagado, pagado) << caso;
    EXPECT_EQ(c.cantPagado, cantPagado) << caso;
    EXPECT_DOUBLE_EQ(c.porPagar, porPagar) << caso;
    EXPECT_EQ(c.cantPorPagar, cantPorPagar) << caso;
    EXPECT_EQ(c.anulados, anulados) << caso;
    EXPECT_DOUBLE_EQ(c.saldo(), venta - pagado - porPagar) << caso;
    EXPECT_DOUBLE_EQ(c.caja(), venta - pagado) << caso;
}

// The tests rely on prepararBase leaving no tickets behind: one of them expects all zeros without
// clearing anything itself.
class TotalesTest : public ::testing::Test {
protected:
    void SetUp() override { prepararBase(); }
};

TEST_F(TotalesTest, ElCuadreDelDiaSobreUnJuegoFijoDeBoletos)
{
    cargarBoletos(kHoy, false);
    FiltroCuadre f;
    f.fecha = kHoy;
    f.idUsuario = kUsuario;
    const CuadreTaquilla c = CalcularCuadre(kt::central(), f);
    esperar(c, 39, 8, 23, 3, 63, 3, 5, "todo el día");
    // 39 - 23 - 63 = -47: the balance may go negative, unlike the figures CombinarCuadre floors at
    // zero.
    EXPECT_DOUBLE_EQ(c.saldo(), -47);
    EXPECT_DOUBLE_EQ(c.caja(), 16);
}

TEST_F(TotalesTest, LosFiltrosDeHipodromoYCarreraYLaFechaPasada)
{
    const QDate ayer = kHoy.addDays(-1);
    cargarBoletos(ayer, true);
    cargarBoletos(kHoy, false);  // las tablas del día no cuentan para ayer
    const struct {
        const char* caso;
        // 0 means every track.
        qint64 hipodromo;
        // nullopt leaves the race unfiltered.
        std::optional<qint64> carrera;
        double venta;
        qint64 cantVenta;
        double pagado;
        qint64 cantPagado;
        double porPagar;
        qint64 cantPorPagar;
        qint64 anulados;
    } casos[] = {
        {"todo", 0, std::nullopt, 39, 8, 23, 3, 63, 3, 5 + 1},
        {"hipódromo 1", 1, std::nullopt, 35, 6, 14, 2, 60, 2, 3 + 1 + 1},
        {"hipódromo 1, carrera 3", 1, 3, 23, 4, 2, 1, 20, 1, 2 + 1 + 1},
        {"hipódromo 2, carrera 3", 2, 3, 4, 2, 9, 1, 3, 1, 1},
        {"carrera sin boletos", 1, 12, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        FiltroCuadre f;
        f.fecha = ayer;
        f.idUsuario = kUsuario;
        f.historico = true;
        f.idHipodromo = c.hipodromo;
        f.carrera = c.carrera;
        esperar(CalcularCuadre(kt::central(), f), c.venta, c.cantVenta, c.pagado, c.cantPagado, c.porPagar,
                c.cantPorPagar, c.anulados, c.caso);
    }
}

TEST_F(TotalesTest, UnaVentaDeSumaCeroCuentaSegunLaRegla)
{
    Directa d;
    d.win = 0;
    venderDirecta(d);
    venderDirecta(d);
    FiltroCuadre f;
    f.fecha = kHoy;
    f.idUsuario = kUsuario;
    EXPECT_EQ(CalcularCuadre(kt::central(), f).cantVenta, 0);
    // With the default rule two zero-stake tickets count as no sales; ConCantidad counts them by
    // number, giving 2.
    f.regla = CuentaVentaSinMonto::ConCantidad;
    EXPECT_EQ(CalcularCuadre(kt::central(), f).cantVenta, 2);
}

TEST_F(TotalesTest, SinBoletosTodoEsCero)
{
    FiltroCuadre f;
    f.fecha = kHoy;
    f.idUsuario = kUsuario;
    esperar(CalcularCuadre(kt::central(), f), 0, 0, 0, 0, 0, 0, 0, "vacío");
}

TEST(CombinarCuadreTest, CadaCifraQueNoPasaDeCeroCuentaCero)
{
    // The values run as sale, sale count, paid, paid count, pending, pending count. Each table is
    // floored before adding, so the sale is 0 + 10 = 10, not -5 + 10.
    const SumasTabla raras{-5, 3, -1, 2, 4, -2};
    const SumasTabla buenas{10, 2, 3, 1, 5, 1};
    const CuadreTaquilla sin = CombinarCuadre(raras, buenas, -1, 2, CuentaVentaSinMonto::SinCantidad);
    EXPECT_DOUBLE_EQ(sin.venta, 10);
    // The 3 tickets in raras are dropped because their sale sum is not above zero, leaving the 2
    // in buenas.
    EXPECT_EQ(sin.cantVenta, 2);
    EXPECT_DOUBLE_EQ(sin.pagado, 3);
    // The paid count has no such tie to its sum: raras has -1 paid yet its 2 tickets still count,
    // so 2 + 1 = 3.
    EXPECT_EQ(sin.cantPagado, 3);
    EXPECT_DOUBLE_EQ(sin.porPagar, 9);
    EXPECT_EQ(sin.cantPorPagar, 1);
    EXPECT_EQ(sin.anulados, 2);
    // ConCantidad keeps the count despite the negative sum: 3 + 2 = 5.
    EXPECT_EQ(CombinarCuadre(raras, buenas, 0, 0, CuentaVentaSinMonto::ConCantidad).cantVenta, 5);
}

TEST_F(TotalesTest, LasListasDeVentasYPagosSonDelUsuarioYDelDia)
{
    Directa d;
    const Vendido primero = venderDirecta(d);
    d.caballo = 7;
    const Vendido segundo = venderDirecta(d);
    d.caballo = 8;
    const Vendido devuelto = venderDirecta(d);
    Directa ajeno;
    ajeno.usuario = kOtroUsuario;
    venderDirecta(ajeno);
    Directa otroDia;
    otroDia.fecha = kHoy.addDays(-1);
    venderDirecta(otroDia);
    premiarDirecta(primero, 20, 2);
    premiarDirecta(devuelto, 10, 3);
    // Status 4 must stay out of the payments list, just as the cuadre treats it as pending, so
    // that list has 2 rows and not 3.
    premiarDirecta(segundo, 10, 4);

    const Resultado ventas = ListaBoletosTaquilla(kt::central(), kHoy, kUsuario, ClaseBoletos::Directas, false);
    EXPECT_EQ(ventas.nombresColumnas(),
              QStringList({"carrera", "caballo", "win", "place", "showj", "hora", "estatus", "cobrado"}));
    ASSERT_EQ(ventas.filas(), 3);
    EXPECT_EQ(ventas.valor(0, u"caballo").toLongLong(), 8);  // el más nuevo primero
    EXPECT_EQ(ventas.valor(2, u"caballo").toLongLong(), 5);

    const Resultado pagos = ListaBoletosTaquilla(kt::central(), kHoy, kUsuario, ClaseBoletos::Directas, true);
    ASSERT_EQ(pagos.filas(), 2);
    EXPECT_EQ(pagos.valor(0, u"estatus").toInt(), 3);
    EXPECT_EQ(pagos.valor(1, u"estatus").toInt(), 2);

    Exotica x;
    const Vendido e1 = venderExotica(x);
    x.jugada = QStringLiteral("4-5");
    venderExotica(x);
    premiarExotica(e1, 30, 2);
    const Resultado exoticas = ListaBoletosTaquilla(kt::central(), kHoy, kUsuario, ClaseBoletos::Exoticas, false);
    EXPECT_EQ(exoticas.nombresColumnas(), QStringList({"carrera", "jugada", "monto", "hora", "estatus", "cobrado"}));
    ASSERT_EQ(exoticas.filas(), 2);
    // The second exotic sold comes first, the same newest-first order as the direct tickets.
    EXPECT_EQ(u8(exoticas.valor(0, u"jugada").toString()), "4-5");
    const Resultado pagosExoticos = ListaBoletosTaquilla(kt::central(), kHoy, kUsuario, ClaseBoletos::Exoticas, true);
    ASSERT_EQ(pagosExoticos.filas(), 1);
    EXPECT_DOUBLE_EQ(pagosExoticos.valor(0, u"cobrado").toDouble(), 30);
}

TEST_F(TotalesTest, LosRetiradosDelDiaUnaLineaPorCarrera)
{
    // Race 5 needs 12 runners because horse 12 is scratched below; race 7 gets no scratches and
    // must produce no line.
    crearCarrera(kHoy, 5, 1, 12);
    crearCarrera(kHoy, 2, 1, 6);
    crearCarrera(kHoy, 7, 1, 6);
    crearCarrera(kHoy, 5, 1, 6, 2);      // otro hipódromo
    crearCarrera(kHoy.addDays(-1), 5);   // otro día
    for (const auto& [carrera, caballo, hipodromo, dia] :
         {std::tuple{5, 12, 1, kHoy}, std::tuple{5, 3, 1, kHoy}, std::tuple{5, 7, 1, kHoy}, std::tuple{2, 4, 1, kHoy},
          std::tuple{5, 1, 2, kHoy}, std::tuple{5, 2, 1, kHoy.addDays(-1)}}) {
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = ? AND nu_caballo = ? "
                                              "AND id_hipodromo = ? AND fecha = ?"),
                               {carrera, caballo, hipodromo, dia});
    }
    const QList<RetiradosCarrera> lineas = RetiradosDelDia(kt::central(), kHoy, 1);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0].carrera, 2);
    EXPECT_EQ(u8(lineas[0].textoCaballos()), "4");
    EXPECT_EQ(lineas[1].carrera, 5);
    // The horses were scratched in the order 12, 3, 7 and come back sorted as numbers; sorted as
    // text, 12 would come first.
    EXPECT_EQ(u8(lineas[1].textoCaballos()), "3,7,12");
    // Here 0 is not a wildcard as it is in FiltroCuadre: it matches no track.
    EXPECT_TRUE(RetiradosDelDia(kt::central(), kHoy, 0).isEmpty());
}

}  // namespace
