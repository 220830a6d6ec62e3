// Las lecturas del monitor de boletos contra la base: cada filtro solo y combinado, el orden,
// los totales de pagado (2 y 3) y por pagar (1 y 4) sea cual sea el estatus elegido, cada juego
// en su lista, los pegados de los picks, las páginas y una venta que llega durante la búsqueda.

#include "admin/monitor/ConsultaMonitor.h"
#include "tests/admin/monitor_datos.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace monitor;
using namespace monitor_prueba;

namespace {

// Takes the ticket keys out of a result in row order, with the key column that ColumnaClave gives
// for the table. The tests compare the returned list whole, so a wrong order fails just as a
// missing ticket does.
QList<qint64> claves(const Resultado& r, TablaBoletos tabla)
{
    QList<qint64> l;
    for (qsizetype i = 0; i < r.filas(); ++i)
        l.append(r.valor(i, ColumnaClave(tabla)).toLongLong());
    return l;
}

// Toda la lista, página por página.
QList<qint64> todas(const ConsultaBoletos& c, int porPagina, qint64* filas = nullptr)
{
    const BusquedaBoletos b = BuscarBoletos(kt::central(), c, porPagina);
    // This is the count announced by the search, not the number of rows walked, so a caller can
    // check one against the other.
    if (filas)
        *filas = b.totales.filas;
    QList<qint64> l = claves(b.primera.filas, c.tabla);
    PaginaBoletos p = b.primera;
    // Each request continues from the last key of the page before, so p has to be replaced before
    // its rows are added. The walk ends when a page says that no more follow.
    while (p.hayMas) {
        p = PaginaSiguiente(kt::central(), c, p.ultimaClave, porPagina);
        l += claves(p.filas, c.tabla);
    }
    return l;
}

// The table is left at the default of ConsultaBoletos, which the paging tests below read with the
// key of GanadorPlaceShow.
ConsultaBoletos directos(QDate fecha = kHoy)
{
    ConsultaBoletos c;
    c.fecha = fecha;
    return c;
}

// An empty game lists the exotics together. The table has to be set as well, because the game
// alone does not take the query away from the default table.
ConsultaBoletos exoticos(std::optional<CodigoJuego> juego, QDate fecha = kHoy)
{
    ConsultaBoletos c;
    c.tabla = TablaBoletos::Exoticas;
    c.fecha = fecha;
    c.juego = juego;
    return c;
}

class MonitorConsulta : public ::testing::Test {
protected:
    // The base is prepared again before each test. The expected lists and totals are exact, so
    // tickets left by another test would break them.
    void SetUp() override { prepararBase(); }
};

TEST_F(MonitorConsulta, CadaFiltroSoloYCombinadoConSusTotales)
{
    // Boletos de ganador/place/show de dos centros, tres taquillas, carreras, caballos y estatus.
    const qint64 a = venderDirecto({kCentroA, kTaqA1, 1, 3, 10, 5, 0, 0, 0});
    // The three numbers after the horse are amounts that add up to the sale, then come the status
    // and the prize. So a sells 10 + 5 = 15 with no prize, b sells 4 and has 30 paid, and d sells
    // 8 + 2 = 10 with 10 still to pay.
    const qint64 b = venderDirecto({kCentroA, kTaqA1, 2, 3, 4, 0, 0, 2, 30});
    const qint64 c = venderDirecto({kCentroA, kTaqA2, 1, 5, 6, 0, 0, 1, 12});
    const qint64 d = venderDirecto({kCentroB, kTaqB1, 1, 3, 8, 0, 2, 4, 10});
    const qint64 e = venderDirecto({kCentroB, kTaqB1, 2, 7, 1, 0, 0, 3, 1});
    // It shares centre, terminal, race and horse with a, so the date alone keeps it out. If it
    // slipped in, the unfiltered totals would be 136 sold and 81 paid instead of 36 and 31.
    venderDirecto({kCentroA, kTaqA1, 1, 3, 100, 0, 0, 2, 50, kAyer});  // otra fecha

    struct Caso {
        const char* nombre;
        std::optional<qint64> centro, taquilla;
        // An empty optional means no filter. Status 0 is a filter of its own, the one in NO
        // GANADORES, and must not be taken for an absent one.
        std::optional<int> carrera, estatus, caballo;
        QList<qint64> esperadas;
        TotalesMonitor totales;
    };
    // The totals go as sold, paid and to pay. Without filters: 15 + 4 + 6 + 10 + 1 = 36 sold, 30 +
    // 1 = 31 paid for statuses 2 and 3, and 12 + 10 = 22 to pay for 1 and 4. The keys go from the
    // newest sale to the oldest.
    const Caso casos[] = {
        {"sin filtro", {}, {}, {}, {}, {}, {e, d, c, b, a}, {36, 31, 22}},
        {"centro", kCentroA, {}, {}, {}, {}, {c, b, a}, {25, 30, 12}},
        {"taquilla", {}, kTaqA1, {}, {}, {}, {b, a}, {19, 30, 0}},
        {"carrera", {}, {}, 1, {}, {}, {d, c, a}, {31, 0, 22}},
        {"caballo", {}, {}, {}, {}, 3, {d, b, a}, {29, 30, 10}},
        // Con un estatus elegido pagado sigue siendo 2 y 3, y por pagar 1 y 4.
        {"POR PAGAR", {}, {}, {}, 1, {}, {c}, {6, 0, 12}},
        {"PAGADOS", {}, {}, {}, 2, {}, {b}, {4, 30, 0}},
        {"RET. POR PAGAR", {}, {}, {}, 4, {}, {d}, {10, 0, 10}},
        {"NO GANADORES", {}, {}, {}, 0, {}, {a}, {15, 0, 0}},
        {"centro y estatus", kCentroB, {}, {}, 3, {}, {e}, {1, 1, 0}},
        {"taquilla y carrera", kCentroA, kTaqA1, 2, {}, {}, {b}, {4, 30, 0}},
        {"caballo y estatus", {}, {}, {}, 4, 3, {d}, {10, 0, 10}},
        {"nada", kCentroB, kTaqA1, {}, {}, {}, {}, {0, 0, 0}},
    };
    for (const Caso& k : casos) {
        ConsultaBoletos q = directos();
        q.centro = k.centro;
        q.taquilla = k.taquilla;
        q.carrera = k.carrera;
        q.estatus = k.estatus;
        q.caballo = k.caballo;
        // A page of 50 holds the five tickets, so the first page is the full list and can be
        // compared whole.
        const BusquedaBoletos r = BuscarBoletos(kt::central(), q, 50);
        EXPECT_EQ(claves(r.primera.filas, q.tabla), k.esperadas) << k.nombre;
        EXPECT_EQ(r.totales.filas, k.esperadas.size()) << k.nombre;
        EXPECT_DOUBLE_EQ(r.totales.montos.vendido, k.totales.vendido) << k.nombre;
        EXPECT_DOUBLE_EQ(r.totales.montos.pagado, k.totales.pagado) << k.nombre;
        EXPECT_DOUBLE_EQ(r.totales.montos.porPagar, k.totales.porPagar) << k.nombre;
    }
    // Con una página más corta que la lista los totales salen del agregado: los mismos.
    for (const Caso& k : casos) {
        ConsultaBoletos q = directos();
        q.centro = k.centro;
        q.taquilla = k.taquilla;
        q.carrera = k.carrera;
        q.estatus = k.estatus;
        q.caballo = k.caballo;
        const BusquedaBoletos corta = BuscarBoletos(kt::central(), q, 1);
        EXPECT_EQ(corta.totales.filas, k.esperadas.size()) << k.nombre;
        EXPECT_DOUBLE_EQ(corta.totales.montos.vendido, k.totales.vendido) << k.nombre;
        EXPECT_DOUBLE_EQ(corta.totales.montos.pagado, k.totales.pagado) << k.nombre;
        EXPECT_DOUBLE_EQ(corta.totales.montos.porPagar, k.totales.porPagar) << k.nombre;
        // A list of exactly one ticket fills the page of one and still must not announce another;
        // from two on it must.
        EXPECT_EQ(corta.primera.hayMas, k.esperadas.size() > 1) << k.nombre;
    }
    // Las 13 columnas, en su orden.
    const BusquedaBoletos r = BuscarBoletos(kt::central(), directos(), 50);
    EXPECT_EQ(r.primera.filas.nombresColumnas(), ColumnasListadas(directos()));
    // The fixed number also catches a column added or lost in the listing and in ColumnasListadas
    // at the same time, which the comparison above would let through.
    EXPECT_EQ(r.primera.filas.nombresColumnas().size(), 13);
    // Un día anterior se lee de la misma tabla.
    EXPECT_EQ(BuscarBoletos(kt::central(), directos(kAyer), 50).totales.filas, 1);
}

TEST_F(MonitorConsulta, CadaJuegoEnSuListaYTodosLosExoticosJuntos)
{
    const qint64 exa = venderExotico({2, kCentroA, kTaqA1, 1, 10, 2, 40});
    const qint64 tri = venderExotico({3, kCentroA, kTaqA1, 1, 20, 1, 70});
    const qint64 sup = venderExotico({4, kCentroB, kTaqB1, 2, 30, 0, 0});
    const qint64 pk3 = venderExotico({6, kCentroA, kTaqA2, 1, 8, 4, 8});
    const qint64 exa2 = venderExotico({2, kCentroB, kTaqB1, 3, 6, 3, 6});
    venderDirecto({});  // ninguno de ganador/place/show cuenta en los exóticos

    struct Caso {
        std::optional<CodigoJuego> juego;
        QList<qint64> esperadas;
        TotalesMonitor totales;
    };
    // Exacta adds its two tickets: 10 + 6 = 16 sold and 40 + 6 = 46 paid, since statuses 2 and 3
    // both count as paid. Together the five sell 74, with 70 + 8 = 78 to pay. Pick2 has no tickets
    // and must give an empty list with zero totals.
    const Caso casos[] = {
        {CodigoJuego::Exacta, {exa2, exa}, {16, 46, 0}},
        {CodigoJuego::Trifecta, {tri}, {20, 0, 70}},
        {CodigoJuego::Superfecta, {sup}, {30, 0, 0}},
        {CodigoJuego::Pick3, {pk3}, {8, 0, 8}},
        {CodigoJuego::Pick2, {}, {0, 0, 0}},
        {std::nullopt, {exa2, pk3, sup, tri, exa}, {74, 46, 78}},  // la lista de abajo de "TODOS"
    };
    for (const Caso& k : casos) {
        const BusquedaBoletos r = BuscarBoletos(kt::central(), exoticos(k.juego), 50);
        EXPECT_EQ(claves(r.primera.filas, TablaBoletos::Exoticas), k.esperadas);
        EXPECT_DOUBLE_EQ(r.totales.montos.vendido, k.totales.vendido);
        EXPECT_DOUBLE_EQ(r.totales.montos.pagado, k.totales.pagado);
        EXPECT_DOUBLE_EQ(r.totales.montos.porPagar, k.totales.porPagar);
    }
}

TEST_F(MonitorConsulta, PegadosListaCadaPickMarcadoUnaVezConLosFiltrosElegidos)
{
    const qint64 marcado = venderExotico({6, kCentroA, kTaqA1, 1, 10, 1, 100});
    const qint64 otroCentro = venderExotico({6, kCentroB, kTaqB1, 1, 4, 0, 0});
    const qint64 sinMarca = venderExotico({6, kCentroA, kTaqA1, 1, 7, 0, 0});
    const qint64 otroJuego = venderExotico({7, kCentroA, kTaqA1, 1, 9, 0, 0});
    const qint64 deAyer = venderExotico({6, kCentroA, kTaqA1, 1, 3, 0, 0, kAyer});
    // Dos combinaciones marcadas del mismo boleto: se lista una vez.
    combinacionPick(QStringLiteral("ma_pks3"), numeroExotico(marcado), 1);
    combinacionPick(QStringLiteral("ma_pks3"), numeroExotico(marcado), 1);
    combinacionPick(QStringLiteral("ma_pks3"), numeroExotico(otroCentro), 1);
    combinacionPick(QStringLiteral("ma_pks3"), numeroExotico(sinMarca), 0);
    // This ticket is marked too, but in the table of another pick, so it must stay out of the
    // Pick3 list.
    combinacionPick(QStringLiteral("ma_pks4"), numeroExotico(otroJuego), 1);
    combinacionPick(QStringLiteral("ma_pks3"), numeroExotico(deAyer), 1);

    ConsultaBoletos q = exoticos(CodigoJuego::Pick3);
    q.pegados = true;
    BusquedaBoletos r = BuscarBoletos(kt::central(), q, 50);
    // The parentheses around the list are needed: without them the macro would split its arguments
    // at the comma inside the braces.
    EXPECT_EQ(claves(r.primera.filas, q.tabla), (QList<qint64>{otroCentro, marcado}));
    EXPECT_EQ(r.totales.filas, 2);
    // 10 + 4 = 14. Counting the first ticket once per marked combination would give 24 sold and
    // 200 to pay.
    EXPECT_DOUBLE_EQ(r.totales.montos.vendido, 14);
    EXPECT_DOUBLE_EQ(r.totales.montos.porPagar, 100);
    // 13 columnas: sin el hipódromo, terminando en ver.
    const QStringList columnas = r.primera.filas.nombresColumnas();
    EXPECT_EQ(columnas.size(), 13);
    EXPECT_EQ(columnas.back(), QStringLiteral("ver"));
    EXPECT_FALSE(columnas.contains(QStringLiteral("id_hipodromo")));
    EXPECT_EQ(columnas, ColumnasListadas(q));

    // Con un centro, una taquilla o un día anterior se aplican esos filtros a los pegados.
    q.centro = kCentroA;
    EXPECT_EQ(todas(q, 50), QList<qint64>{marcado});
    // Centre A is still set, and this terminal sold under centre B, so the two filters together
    // leave nothing.
    q.taquilla = kTaqB1;
    EXPECT_TRUE(todas(q, 50).isEmpty());
    // The query is built anew to drop the centre and the terminal, which also clears the pegados
    // flag; it has to be set again.
    q = exoticos(CodigoJuego::Pick3, kAyer);
    q.pegados = true;
    EXPECT_EQ(todas(q, 50), QList<qint64>{deAyer});
    // Los pegados piden un pick.
    q = exoticos(CodigoJuego::Exacta);
    q.pegados = true;
    // A game that is not a pick is refused with an exception, not answered with an empty list.
    EXPECT_THROW(BuscarBoletos(kt::central(), q, 50), std::invalid_argument);
}

TEST_F(MonitorConsulta, LasPaginasRecorrenElDiaEnteroSinRepetirNiSaltar)
{
    muchosDirectos(450);
    qint64 filas = 0;
    // With pages of 200 the 450 tickets come as 200, 200 and 50, so the walk crosses two page
    // boundaries and ends on a short page.
    const QList<qint64> l = todas(directos(), 200, &filas);
    EXPECT_EQ(filas, 450);
    ASSERT_EQ(l.size(), 450);
    // 450 different keys in descending order, from 450 down to 1, leave no room for a repeat or a
    // gap. The reverse iterators make is_sorted check the descending order.
    EXPECT_EQ(QSet<qint64>(l.begin(), l.end()).size(), 450);
    EXPECT_TRUE(std::is_sorted(l.rbegin(), l.rend()));
    EXPECT_EQ(l.front(), 450);
    EXPECT_EQ(l.back(), 1);
    // Una página justa: la siguiente llega vacía y termina.
    const QList<qint64> justa = todas(directos(), 150);
    EXPECT_EQ(justa, l);
}

TEST_F(MonitorConsulta, UnaVentaDuranteLaBusquedaNoEntraEnSusPaginas)
{
    muchosDirectos(30);
    const BusquedaBoletos b = BuscarBoletos(kt::central(), directos(), 10);
    ASSERT_EQ(b.totales.filas, 30);
    // Otra taquilla vende mientras el administrador recorre la lista.
    Conexion otra = kt::nuevaConexion();
    // The sale goes through a second connection once the first page and the totals are already
    // read. Its key is newer than those listed, while the pages go on downwards from the last key.
    const qint64 nuevo = venderDirecto({kCentroA, kTaqA1, 1, 1, 50}, otra);
    QList<qint64> l = claves(b.primera.filas, TablaBoletos::GanadorPlaceShow);
    PaginaBoletos p = b.primera;
    while (p.hayMas) {
        p = PaginaSiguiente(kt::central(), directos(), p.ultimaClave, 10);
        l += claves(p.filas, TablaBoletos::GanadorPlaceShow);
    }
    EXPECT_EQ(l.size(), b.totales.filas);
    EXPECT_FALSE(l.contains(nuevo));
    // The totals belong to the moment of the search: 30 tickets for 30, without the 50 just sold.
    EXPECT_DOUBLE_EQ(b.totales.montos.vendido, 30);
    // La búsqueda siguiente sí lo ve, primero.
    EXPECT_EQ(BuscarBoletos(kt::central(), directos(), 10).primera.filas.valor(0, u"numero").toLongLong(), nuevo);
}

TEST_F(MonitorConsulta, ListasDeCentrosTaquillasYJuegos)
{
    const QList<OpcionMonitor> centros = CentrosMonitor(kt::central());
    // Stops the test here if the count is wrong, since the lines below index the list.
    ASSERT_EQ(centros.size(), 2);
    EXPECT_EQ(centros[0].texto, QStringLiteral("CENTRO ALFA"));
    EXPECT_EQ(centros[0].id, kCentroA);
    QStringList taquillas;
    for (const OpcionMonitor& o : TaquillasDeCentro(kt::central(), kCentroA))
        taquillas.append(o.texto);
    EXPECT_EQ(taquillas, (QStringList{QStringLiteral("taqa1"), QStringLiteral("taqa2")}));  // sin el oculto
    EXPECT_EQ(CentroPorNombre(kt::central(), QStringLiteral("CENTRO BETA")), kCentroB);
    // A text with quotes and SQL in it is searched as a plain name, and no centre is called that.
    EXPECT_EQ(CentroPorNombre(kt::central(), QStringLiteral("' OR 1=1 -- ")), std::nullopt);
    EXPECT_EQ(TaquillaPorNombre(kt::central(), kCentroA, QStringLiteral("taqa2")), kTaqA2);
    // The same name exists in centre A, so this shows that a terminal is looked up within the
    // given centre. The next line shows that centre 0 does not stand for every centre.
    EXPECT_EQ(TaquillaPorNombre(kt::central(), kCentroB, QStringLiteral("taqa2")), std::nullopt);
    EXPECT_EQ(TaquillaPorNombre(kt::central(), 0, QStringLiteral("taqa2")), std::nullopt);
    const QStringList juegos = JuegosMonitor(kt::central());
    EXPECT_EQ(juegos.front(), QStringLiteral("WPS"));
    EXPECT_EQ(juegos.back(), QStringLiteral("PICK6"));
}

}  // namespace
