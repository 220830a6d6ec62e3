// Las reglas del monitor de boletos sin base ni ventana: qué lista da cada texto de juego, la
// lectura de los filtros de estatus, carrera y caballo, y los textos de los totales.

#include "admin/monitor/ReglasMonitor.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

using namespace monitor;

TEST(MonitorReglas, FiltroDeEstatusEnSuOrden)
{
    const std::pair<const char*, int> esperado[] = {
        {"PAGADOS", 2}, {"POR PAGAR", 1}, {"RET. PAGADOS", 3}, {"RET. POR PAGAR", 4},
        {"NO GANADORES", 0}};
    // A size mismatch ends the test here, so the loop below doesn't index esperado past its end.
    ASSERT_EQ(kOpcionesFiltroEstatus.size(), std::size(esperado));
    for (std::size_t i = 0; i < kOpcionesFiltroEstatus.size(); ++i) {
        // Entries are compared by position, so moving an option fails the test even when its text
        // and code stay paired. Code and position differ: "PAGADOS" comes first with code 2, and
        // "NO GANADORES" comes last with code 0.
        EXPECT_EQ(QString(kOpcionesFiltroEstatus[i].texto), QLatin1StringView(esperado[i].first));
        EXPECT_EQ(aEntero(kOpcionesFiltroEstatus[i].estatus), esperado[i].second);
    }
}

TEST(MonitorReglas, ElTextoDelJuegoEligeLaListaTalCual)
{
    struct Caso {
        const char* texto;
        Lista lista;
        std::optional<CodigoJuego> codigo;
    };
    // The match is exact, and unknown text is no error: "wps", " WPS", "PICK7" and the empty text
    // all give Lista::Pick with no code. Lista::Pick alone therefore doesn't show that a pick game
    // was chosen; codigo has to be read as well.
    const Caso casos[] = {
        {"WPS", Lista::GanadorPlaceShow, std::nullopt},
        {"EXACTA", Lista::Exotica, CodigoJuego::Exacta},
        {"TRIFECTA", Lista::Exotica, CodigoJuego::Trifecta},
        {"SUPERFECTA", Lista::Exotica, CodigoJuego::Superfecta},
        {"TODOS", Lista::Todos, std::nullopt},
        {"PICK2", Lista::Pick, CodigoJuego::Pick2},
        {"PICK6", Lista::Pick, CodigoJuego::Pick6},
        {"", Lista::Pick, std::nullopt},
        {"wps", Lista::Pick, std::nullopt},
        {"PICK7", Lista::Pick, std::nullopt},
        {" WPS", Lista::Pick, std::nullopt},
    };
    for (const Caso& c : casos) {
        const JuegoMonitor j = JuegoDeTexto(QString::fromLatin1(c.texto));
        EXPECT_EQ(j.lista, c.lista) << c.texto;
        EXPECT_EQ(j.codigo, c.codigo) << c.texto;
    }
    EXPECT_EQ(AltoRejillaTrasBusqueda(Lista::Todos), 1695);
    for (Lista l : {Lista::GanadorPlaceShow, Lista::Exotica, Lista::Pick})
        EXPECT_EQ(AltoRejillaTrasBusqueda(l), 3735);
}

TEST(MonitorReglas, EstatusDeLaCajaSoloSusPalabras)
{
    using C = EstatusMonitor::Clase;
    struct Caso {
        const char* texto;
        C clase;
        int codigo;
    };
    const Caso casos[] = {
        {"", C::Todos, 0},           {"TODOS", C::Todos, 0},           {"PAGADOS", C::Codigo, 2},
        {"POR PAGAR", C::Codigo, 1}, {"RET. PAGADOS", C::Codigo, 3},   {"RET. POR PAGAR", C::Codigo, 4},
        {"NO GANADORES", C::Codigo, 0}, {"PEGADOS", C::Pegados, 0},    {"TODAS", C::Invalido, 0},
        {"pagados", C::Invalido, 0}, {"2", C::Invalido, 0},            {"PAGADOS ", C::Invalido, 0},
    };
    for (const Caso& c : casos) {
        const EstatusMonitor e = EstatusDeTexto(QString::fromLatin1(c.texto));
        EXPECT_EQ(e.clase, c.clase) << c.texto;
        // The code counts only for the Codigo class; the zeros in the other rows are fillers and
        // aren't compared.
        if (c.clase == C::Codigo) {
            EXPECT_EQ(e.codigo, c.codigo) << c.texto;
        }
    }
}

TEST(MonitorReglas, CarreraYCaballoSoloCifras)
{
    struct Caso {
        const char* texto;
        const char* todos;
        bool valido;
        std::optional<int> valor;
    };
    const Caso casos[] = {
        {"", "TODAS", true, std::nullopt},   {"TODAS", "TODAS", true, std::nullopt}, {"05", "TODAS", true, 5},
        {"00", "TODAS", true, 0},            {"201", "TODAS", true, 201},            {" 7 ", "TODAS", true, 7},
        {"TODOS", "TODAS", false, std::nullopt}, {"5 OR 1=1", "TODAS", false, std::nullopt},
        {"-1", "TODAS", false, std::nullopt}, {"1e3", "TODAS", false, std::nullopt},
        {"99999", "TODAS", false, std::nullopt}, {"TODOS", "TODOS", true, std::nullopt},
        {"17", "TODOS", true, 17},           {"٣", "TODOS", false, std::nullopt},
    };
    for (const Caso& c : casos) {
        // The text is read as UTF-8 because one row holds a digit that isn't ASCII.
        const NumeroMonitor n = NumeroDeFiltro(QString::fromUtf8(c.texto), QLatin1StringView(c.todos));
        EXPECT_EQ(n.valido, c.valido) << c.texto;
        // An empty valor comes with both the accept-all text and refused text, so valido is what
        // tells them apart.
        EXPECT_EQ(n.valor, c.valor) << c.texto;
    }
}

TEST(MonitorReglas, TotalesEnSuOrdenConSaldoQuePuedeSerNegativo)
{
    struct Caso {
        TotalesMonitor t;
        std::array<const char*, 4> textos;
    };
    // The third text is the first amount less the other two: 1234.5 - 200 - 34.5 = 1000, and 10 -
    // 25 - 5 = -20, with the minus ahead of the "$". Amounts are raised to 0 before the
    // subtraction, so -3 and -1 give a balance of 0 and not -2.
    const Caso casos[] = {
        {{0, 0, 0}, {"$0.00", "$0.00", "$0.00", "$0.00"}},
        {{1234.5, 200, 34.5}, {"$1,234.50", "$200.00", "$1,000.00", "$34.50"}},
        {{10, 25, 5}, {"$10.00", "$25.00", "-$20.00", "$5.00"}},
        // Una suma que no es mayor que 0 vale 0.
        {{-3, -1, 0}, {"$0.00", "$0.00", "$0.00", "$0.00"}},
    };
    for (const Caso& c : casos) {
        const std::array<QString, 4> t = TextosTotales(c.t);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(t[i], QString::fromLatin1(c.textos[i])) << i;
    }
}

TEST(MonitorReglas, ColumnasDeLasRejillas)
{
    const auto gps = ColumnasGanadorPlaceShow();
    const auto exo = ColumnasExoticas();
    // Both size checks must hold before the fixed indexes below are read.
    ASSERT_EQ(gps.size(), 13u);
    ASSERT_EQ(exo.size(), 13u);
    EXPECT_STREQ(gps[0].columna, "numero");
    EXPECT_STREQ(exo[0].columna, "id_exotica");
    // The header holds "º", so it has to be read as UTF-8 for the comparison to match.
    EXPECT_EQ(QString::fromUtf8(gps[0].encabezado), QStringLiteral(" Nº "));
    EXPECT_FALSE(gps[3].alineacion.has_value());  // " H " queda con la alineación de la rejilla
    EXPECT_EQ(gps[3].anchoTwips, 450);
    EXPECT_EQ(exo[5].anchoTwips, 2000);
    EXPECT_EQ(QString::fromUtf8(exo[3].encabezado), QStringLiteral(" H. "));
}
