// El balance por centro y por taquillero, calculado sobre las tablas centrales y escrito en
// las tablas locales de reporte.

#include "reports/datos/BalanceCentros.h"
#include "reports/datos/BalanceTaquillas.h"
#include "reports/datos/BaseReportes.h"
#include "reports/reportes_datos.h"

#include <gtest/gtest.h>

using namespace reportes;

namespace {

// Each test starts from freshly loaded central tables and an "Administrador" session, calculates
// on kt::central() and, when it checks a saved report, writes through BaseReportes(). SetUp leaves
// the local rpt_ tables alone, so a test that counts their rows relies on the Guardar call
// replacing the old ones, or empties the table itself.
class Balances : public ::testing::Test {
protected:
    void SetUp() override
    {
        cargar();
        sesion("Administrador");
    }

    // The list depends on the session at the moment of the call. Under the level that SetUp fixes
    // it holds centres 1, 2 and 3; after another sesion() it can be shorter.
    static std::vector<CentroReporte> todos() { return CentrosVisibles(kt::central(), SesionActual()); }

    // The result points into b.lineas, so b has to outlive it. A pair without a line gives
    // nullptr, and the tests dereference the result directly, so ask only for a pair the data
    // above has created.
    static const LineaBalanceCentro* linea(const BalanceCentros& b, qint64 centro, QDate fecha)
    {
        for (const LineaBalanceCentro& l : b.lineas)
            if (l.idCentro == centro && l.fecha == fecha)
                return &l;
        return nullptr;
    }
};

TEST_F(Balances, CadaFechaTieneUnaSolaFuente)
{
    archivado(1, kAnteayer, 100, 30, 10);
    archivado(1, kAyer, 200, 50, 0);
    archivado(1, kNegocio, 7777, 0, 0);  // el día ya archivado que aún está en las tablas del día
    directa("ma_principal", kNegocio, 1, 5, 20, 0, 0);
    directa("ma_principal", kNegocio, 1, 5, 10, 2, 35);
    directa("ma_principal", kNegocio, 1, 5, 10, 4, 10);
    exotica("ma_exoticas", kNegocio, 1, 5, 6, 1, 12);
    exotica("ma_exoticas", kNegocio, 2, 6, 4, 3, 4);  // sólo exóticas

    struct Caso {
        const char* nombre;
        QDate desde, hasta;
        std::vector<std::pair<qint64, QDate>> lineas;
    };
    // The ranges fall before the business date, end on it, cover only it, run past it and start
    // after it. A day without data gives no line at all: centre 2 has no archived rows, so it
    // appears only on kNegocio, and the last range is empty.
    const Caso casos[] = {
        {"antes", kAnteayer, kAyer, {{1, kAnteayer}, {1, kAyer}}},
        {"termina en el dia", kAnteayer, kNegocio, {{1, kAnteayer}, {1, kAyer}, {1, kNegocio}, {2, kNegocio}}},
        {"solo el dia", kNegocio, kNegocio, {{1, kNegocio}, {2, kNegocio}}},
        {"pasa del dia", kAyer, kNegocio.addDays(3), {{1, kAyer}, {1, kNegocio}, {2, kNegocio}}},
        {"despues", kNegocio.addDays(1), kNegocio.addDays(2), {}},
    };
    for (const Caso& c : casos) {
        const BalanceCentros b = CalcularBalanceCentros(kt::central(), todos(), c.desde, c.hasta);
        // A different size stops the test here, because the loop below indexes b.lineas with the
        // positions of c.lineas. Comparing by position also fixes the order of the lines, not just
        // their content.
        ASSERT_EQ(b.lineas.size(), c.lineas.size()) << c.nombre;
        for (std::size_t i = 0; i < c.lineas.size(); ++i) {
            EXPECT_EQ(b.lineas[i].idCentro, c.lineas[i].first) << c.nombre;
            EXPECT_EQ(b.lineas[i].fecha, c.lineas[i].second) << c.nombre;
        }
    }

    const BalanceCentros b = CalcularBalanceCentros(kt::central(), todos(), kAnteayer, kNegocio);
    // La fecha de negocio sale de sus boletos, nunca de su fila archivada: 40 + 6 vendidos.
    const LineaBalanceCentro& hoy = *linea(b, 1, kNegocio);
    EXPECT_DOUBLE_EQ(hoy.cifras.venta, 46);
    EXPECT_DOUBLE_EQ(hoy.cifras.cobrado, 35);
    // The 10 of the ticket with estatus 4 plus the 12 of the exotic one with estatus 1. The saldo
    // subtracts both amounts from the sales: 46 - 35 - 22 = -11.
    EXPECT_DOUBLE_EQ(hoy.cifras.porPagar, 22);
    EXPECT_DOUBLE_EQ(hoy.saldo, -11);
    // The shares of centre 1 are 40 and 60, and a loss is split like a gain: 40 % of -11 is -4.4
    // and 60 % is -6.6.
    EXPECT_DOUBLE_EQ(hoy.parteCentro, -4.4);
    EXPECT_DOUBLE_EQ(hoy.parteCasa, -6.6);
    // Un día archivado tal como está guardado (su columna saldo no se usa).
    const LineaBalanceCentro& anteayer = *linea(b, 1, kAnteayer);
    // Recalculated from the archived amounts, 100 - 30 - 10 = 60, of which the centre takes 40 %,
    // that is 24.
    EXPECT_DOUBLE_EQ(anteayer.saldo, 60);
    EXPECT_DOUBLE_EQ(anteayer.parteCentro, 24);
    EXPECT_DOUBLE_EQ(linea(b, 2, kNegocio)->cifras.venta, 4);
}

TEST_F(Balances, ElCentroElegidoSeLimitaALoQueElUsuarioPuedeVer)
{
    struct Caso {
        const char* nivel;
        qint64 centro, grupo;
        const char* caja;
        std::vector<qint64> centros;
    };
    // An empty list is a valid answer: "Subasta" asking for CENTRO UNO gets nothing instead of
    // falling back to its own centre 3. "Gerente" gets centre 2 whatever text is passed.
    const Caso casos[] = {
        {"Administrador", 1, 1, "TODOS", {1, 2, 3}},
        {"Administrador Oculto", 1, 1, "", {1, 2, 3}},
        {"Administrador", 1, 1, "CENTRO TRES", {3}},
        {"Supervisor", 1, 1, "TODOS", {1, 2}},
        {"Supervisor", 1, 1, "CENTRO TRES", {}},  // no es del grupo del supervisor
        {"Gerente", 2, 1, "CENTRO TRES", {2}},    // la caja está oculta: el centro propio
        {"Subasta", 3, 2, "CENTRO UNO", {}},
        {"Subasta", 3, 2, "CENTRO TRES", {3}},
    };
    for (const Caso& c : casos) {
        sesion(c.nivel, c.centro, c.grupo);
        // What the session can see is worked out first and the text only chooses within that list,
        // so a typed name cannot widen it.
        const std::vector<CentroReporte> elegidos =
            CentrosElegidos(CentrosVisibles(kt::central(), SesionActual()), SesionActual(), QString::fromUtf8(c.caja));
        std::vector<qint64> ids;
        for (const CentroReporte& e : elegidos)
            ids.push_back(e.id);
        EXPECT_EQ(ids, c.centros) << c.nivel << " " << c.caja;
    }
}

TEST_F(Balances, LaTablaDelReporteSeLlenaEnteraONadaCambia)
{
    archivado(1, kAyer, 200, 50, 0);
    // This centre is saved second, after CENTRO UNO, so the trigger below fails when one row of
    // the new run has already been inserted.
    archivado(3, kAyer, 90, 0, 0);
    Conexion& local = BaseReportes();
    const BalanceCentros b = CalcularBalanceCentros(kt::central(), todos(), kAyer, kAyer);
    GuardarBalanceCentros(local, b, kAyer, kAyer);
    const Resultado r = local.consultar(QStringLiteral("SELECT ch, venta, fecha, fecha_inicio, fecha_final, saldo, por_ch, "
                                                       "por_casa FROM rpt_diario ORDER BY id_rpt"));
    ASSERT_EQ(r.filas(), 2);
    EXPECT_EQ(r.valor(0, u"ch").toString(), QStringLiteral("CENTRO UNO"));
    EXPECT_EQ(r.valor(0, u"fecha").toDate(), kAyer);
    // The range limits are kept as day-first text, while fecha in the same row is read as a date.
    EXPECT_EQ(r.valor(0, u"fecha_inicio").toString(), QStringLiteral("20-12-2026"));
    // 200 - 50 = 150, and the 60 % of the house is 90.
    EXPECT_DOUBLE_EQ(r.valor(0, u"saldo").toDouble(), 150);
    EXPECT_DOUBLE_EQ(r.valor(0, u"por_casa").toDouble(), 90);

    // Una falla a mitad del llenado deja las filas de la corrida anterior.
    local.ejecutar(QStringLiteral("CREATE TRIGGER falla_rpt BEFORE INSERT ON rpt_diario FOR EACH ROW "
                                  "BEGIN IF NEW.ch = 'CENTRO TRES' THEN SIGNAL SQLSTATE '45000'; END IF; END"));
    BalanceCentros otro = b;
    // The changed amount tells the runs apart: if the row inserted before the failure survived,
    // the last check would read 1 instead of 200.
    otro.lineas.front().cifras.venta = 1;
    EXPECT_THROW(GuardarBalanceCentros(local, otro, kAyer, kAyer), ErrorBD);
    // The trigger belongs to the database, not to this test's data; left in place, it would reject
    // CENTRO TRES in later fills.
    local.ejecutar(QStringLiteral("DROP TRIGGER falla_rpt"));
    const Resultado despues = local.consultar(QStringLiteral("SELECT venta FROM rpt_diario ORDER BY id_rpt"));
    ASSERT_EQ(despues.filas(), 2);
    EXPECT_DOUBLE_EQ(despues.valor(0, 0).toDouble(), 200);
}

TEST_F(Balances, PorTaquillaDelDiaYDeUnDiaPasadoConSuMoneda)
{
    directa("ma_principal", kNegocio, 2, 6, 60, 2, 30);
    exotica("ma_exoticas", kNegocio, 2, 6, 40, 1, 25);
    exotica("ma_exoticas", kNegocio, 2, 7, 10, 0, 0);  // sólo exóticas
    directa("ma_principal", kNegocio, 1, 6, 500, 0, 0);  // vendido en otro centro: no cuenta
    directa("map_ventaspasadas", kAyer, 2, 7, 15, 3, 15);
    directa("ma_principal", kAyer, 2, 7, 999, 0, 0);  // un día pasado se lee del histórico

    const CentroReporte dos = *CentroElegido(todos(), SesionActual(), QStringLiteral("CENTRO DOS"), CajaVacia::CentroPropio);
    const BalanceTaquillas hoy = CalcularBalanceTaquillas(kt::central(), dos, kNegocio);
    ASSERT_EQ(hoy.lineas.size(), 2u);  // "sinventa" vendió nada
    const LineaTaquilla& bs = hoy.lineas[0];
    EXPECT_EQ(bs.usuario, QStringLiteral("taqbs"));
    // One line per user adds both kinds of ticket: 60 direct plus 40 exotic.
    EXPECT_DOUBLE_EQ(bs.cifras.venta, 100);
    EXPECT_DOUBLE_EQ(bs.cifras.cobrado, 30);
    EXPECT_DOUBLE_EQ(bs.cifras.porPagar, 25);
    EXPECT_DOUBLE_EQ(bs.saldo, 45);
    // The caja only subtracts what was paid, 100 - 30 = 70; the saldo also takes away the 25 still
    // to be paid and gives 45.
    EXPECT_DOUBLE_EQ(bs.caja, 70);
    EXPECT_DOUBLE_EQ(hoy.lineas[1].cifras.venta, 10);

    Conexion& local = BaseReportes();
    local.ejecutar(QStringLiteral("DELETE FROM rpt_diario"));
    local.ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch) VALUES ('OTRO REPORTE')"));
    GuardarBalanceTaquillas(local, hoy);
    const Resultado r = local.consultar(
        QStringLiteral("SELECT ch, fecha, venta, monto_caja, taquilla, tipomoneda FROM rpt_resultadostaqs ORDER BY id"));
    ASSERT_EQ(r.filas(), 2);
    EXPECT_EQ(r.valor(0, u"ch").toString(), QStringLiteral("CENTRO DOS"));
    EXPECT_EQ(r.valor(0, u"fecha").toString(), QStringLiteral("2026-12-21"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"venta").toDouble(), 850);  // 100 × 8.5
    // The user "taqbs" has mascara 0, so the caja is saved in national currency at the centre's
    // rate: 70 × 8.5 = 595. "taqdos" has mascara 1 and its 10 is saved unchanged.
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto_caja").toDouble(), 595);
    EXPECT_EQ(r.valor(0, u"tipomoneda").toString(), QStringLiteral("En Bs"));
    EXPECT_EQ(r.valor(1, u"tipomoneda").toString(), QStringLiteral("En Dolares"));
    EXPECT_DOUBLE_EQ(r.valor(1, u"venta").toDouble(), 10);
    // La corrida por taquillero nunca vacía otra tabla de reporte.
    EXPECT_EQ(local.consultar(QStringLiteral("SELECT COUNT(*) FROM rpt_diario")).valor(0, 0).toLongLong(), 1);

    // Un nombre de centro más largo que la columna del reporte no escribe nada (sin error
    // del servidor).
    BalanceTaquillas largo = hoy;
    largo.centro.ch = QString(46, QLatin1Char('C'));
    EXPECT_THROW(GuardarBalanceTaquillas(local, largo), ErrorBD);
    // The filter uses the old name: finding its two rows again shows that the failed run neither
    // deleted nor replaced them.
    EXPECT_EQ(local.consultar(QStringLiteral("SELECT COUNT(*) FROM rpt_resultadostaqs WHERE ch = 'CENTRO DOS'"))
                  .valor(0, 0)
                  .toLongLong(),
              2);

    const BalanceTaquillas ayer = CalcularBalanceTaquillas(kt::central(), dos, kAyer);
    ASSERT_EQ(ayer.lineas.size(), 1u);
    EXPECT_DOUBLE_EQ(ayer.lineas[0].cifras.venta, 15);
    // An estatus 3 ticket counts as paid, the same as estatus 2.
    EXPECT_DOUBLE_EQ(ayer.lineas[0].cifras.cobrado, 15);

    // The totals add the lines before any currency conversion: 100 + 10 = 110 and 45 + 10 = 55,
    // although the saved row of "taqbs" says 850.
    const TotalesTaquillas t = SumarTaquillas(hoy.lineas);
    EXPECT_DOUBLE_EQ(t.venta, 110);
    EXPECT_DOUBLE_EQ(t.saldo, 55);
}

}  // namespace
