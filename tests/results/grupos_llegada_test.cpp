// Qué grupo de llegada paga qué premio e incentivo, como regla pura: una tabla de llegadas
// contra sus grupos, sin base ni panel.

#include "results/GruposLlegada.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Toma = GrupoLlegada::Toma;

// The first five values are compared with the horse and dividends of a group, and toma says which
// stakes let a ticket into that group.
struct GrupoEsperado {
    int caballo;
    double win, place, show, fraccionIncentivo;
    Toma toma;
};

// Una llegada con los seis lugares: ganador 5 empatado con 6, segundo 2 con 7, tercero 3 con 8,
// y cada dividendo distinto, para ver cuál va a cada grupo.
LlegadaGanadorPlaceShow completa()
{
    LlegadaGanadorPlaceShow x;
    x.carrera = 4;
    x.ganador = 5, x.empateGanador = 6;
    x.segundo = 2, x.empateSegundo = 7;
    x.tercero = 3, x.empateTercero = 8;
    // Horse 9 is in no arrival place, so it would stand out if the auction winner were given a
    // group.
    x.ganadorRemate = 9;
    // The tens digit tells the horse and the units digit the kind of dividend: 21 is the place of
    // the horse tied with the winner. A crossed value therefore names its source.
    x.winGanador = 10, x.placeGanador = 11, x.showGanador = 12;
    x.winEmpate = 20, x.placeEmpate = 21, x.showEmpate = 22;
    x.placeSegundo = 31, x.showSegundo = 32;
    x.placeEmpateSegundo = 41, x.showEmpateSegundo = 42;
    x.showTercero = 52, x.showEmpateTercero = 62;
    return x;
}

}  // namespace

// The list follows the order winner, its tie, second, its tie, third, its tie, and skips empty
// places. The winner's incentive fraction is 0.5 with or without a tie, and the tied horse has
// 1.0.
TEST(GruposLlegada, CadaGrupoPagaLoSuyo)
{
    LlegadaGanadorPlaceShow sinEmpates = completa();
    // Only the horse numbers are cleared and the dividends remain, which shows that a number of 0
    // is what removes a group.
    sinEmpates.empateGanador = sinEmpates.empateSegundo = sinEmpates.empateTercero = 0;
    LlegadaGanadorPlaceShow soloGanador = completa();
    soloGanador.empateGanador = soloGanador.segundo = soloGanador.empateSegundo = 0;
    soloGanador.tercero = soloGanador.empateTercero = 0;
    LlegadaGanadorPlaceShow sinSegundo = completa();
    sinSegundo.segundo = 0;  // un lugar vacío no tiene grupo; su empate sí
    const struct {
        const char* caso;
        LlegadaGanadorPlaceShow llegada;
        std::vector<GrupoEsperado> grupos;
    } casos[] = {
        {"los seis lugares",
         completa(),
         {{5, 10, 11, 12, 0.5, Toma::Todos},
          {6, 20, 21, 22, 1.0, Toma::Todos},
          {2, 0, 31, 32, 0, Toma::PlaceOShow},
          {7, 0, 41, 42, 0, Toma::PlaceOShow},
          {3, 0, 0, 52, 0, Toma::Show},
          {8, 0, 0, 62, 0, Toma::Show}}},
        {"sin empates",
         sinEmpates,
         {{5, 10, 11, 12, 0.5, Toma::Todos}, {2, 0, 31, 32, 0, Toma::PlaceOShow}, {3, 0, 0, 52, 0, Toma::Show}}},
        {"sólo el ganador", soloGanador, {{5, 10, 11, 12, 0.5, Toma::Todos}}},
        {"sin segundo",
         sinSegundo,
         {{5, 10, 11, 12, 0.5, Toma::Todos},
          {6, 20, 21, 22, 1.0, Toma::Todos},
          {7, 0, 41, 42, 0, Toma::PlaceOShow},
          {3, 0, 0, 52, 0, Toma::Show},
          {8, 0, 0, 62, 0, Toma::Show}}},
        {"sin llegada", LlegadaGanadorPlaceShow{}, {}},
    };
    for (const auto& c : casos) {
        const QList<GrupoLlegada> grupos = GruposDeLlegada(c.llegada);
        // Checked with ASSERT because the loop below indexes grupos by the expected size, and a
        // shorter list would be read past its end.
        ASSERT_EQ(grupos.size(), static_cast<qsizetype>(c.grupos.size())) << c.caso;
        for (std::size_t i = 0; i < c.grupos.size(); ++i) {
            const GrupoLlegada& g = grupos[static_cast<qsizetype>(i)];
            const GrupoEsperado& e = c.grupos[i];
            EXPECT_EQ(g.caballo, e.caballo) << c.caso << " grupo " << i;
            EXPECT_DOUBLE_EQ(g.dividendos.win, e.win) << c.caso << " grupo " << i;
            EXPECT_DOUBLE_EQ(g.dividendos.place, e.place) << c.caso << " grupo " << i;
            EXPECT_DOUBLE_EQ(g.dividendos.show, e.show) << c.caso << " grupo " << i;
            EXPECT_DOUBLE_EQ(g.dividendos.fraccionIncentivo, e.fraccionIncentivo) << c.caso << " grupo " << i;
            EXPECT_EQ(g.toma, e.toma) << c.caso << " grupo " << i;
        }
    }
}
