// El orden de las combinaciones de las jugadas múltiples y combinadas: longitudes de
// repetición, filas en su orden, cada combinación una sola vez.

#include "sale/exotic/OrdenCombinaciones.h"
#include "support/textos_jugada.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using textos_jugada::texto;

// Lets the expected rows be written as nested braces. Each inner list becomes one row and the
// order is kept, which matters because the tests compare order as well as content.
Combinaciones filas(std::initializer_list<std::initializer_list<int>> f)
{
    Combinaciones c;
    for (const auto& fila : f)
        c.append(QList<int>(fila));
    return c;
}

// cuentas and longitudes run in parallel, one entry per position. A length is the number of
// consecutive rows in which a position keeps the same horse before it moves to the next one.
struct CasoLongitudes {
    QList<int> cuentas;
    QList<qint64> longitudes;
};

class Longitudes : public ::testing::TestWithParam<CasoLongitudes> {};

TEST_P(Longitudes, SegunLasCuentasDeCadaPosicion)
{
    EXPECT_EQ(LongitudesRepeticion(GetParam().cuentas), GetParam().longitudes);
}

// A non-zero length is the product of the counts of the positions that change faster. For {2, 2,
// 3, 3} the first position changes on every row (1), the second every 2 rows, the fourth every 2 ×
// 2 = 4 and the third every 4 × 3 = 12, which gives {1, 2, 12, 4}.
INSTANTIATE_TEST_SUITE_P(
    Casos, Longitudes,
    ::testing::Values(CasoLongitudes{{3, 2}, {2, 1}},                // la de más caballos cambia más despacio
                      CasoLongitudes{{2, 3}, {1, 2}},
                      CasoLongitudes{{2, 2}, {2, 1}},                // iguales: la primera más despacio
                      CasoLongitudes{{2, 3, 1}, {1, 2, 0}},          // un solo caballo: 0
                      CasoLongitudes{{2, 2, 2}, {1, 2, 4}},          // la menor cuenta: la primera más deprisa
                      CasoLongitudes{{2, 3, 4}, {1, 2, 6}},
                      CasoLongitudes{{3, 3, 2}, {6, 2, 1}},
                      CasoLongitudes{{3, 3, 3}, {1, 3, 9}},
                      CasoLongitudes{{2, 2, 3, 3}, {1, 2, 12, 4}},
                      CasoLongitudes{{1, 2, 3, 2}, {0, 1, 4, 2}},
                      CasoLongitudes{{2, 1, 1, 1}, {1, 0, 0, 0}},
                      CasoLongitudes{{1, 1, 1}, {0, 0, 0}},
                      CasoLongitudes{{3, 3, 3, 3, 3, 3}, {1, 3, 9, 27, 81, 243}},
                      // 22 caballos en los seis tramos: la mayor longitud pasa de 16 bits.
                      CasoLongitudes{{22, 22, 22, 22, 22, 22}, {1, 22, 484, 10648, 234256, 5153632}}));

struct CasoFilas {
    QList<QList<int>> posiciones;
    Combinaciones esperadas;  // todas, o las primeras
};

class Filas : public ::testing::TestWithParam<CasoFilas> {};

TEST_P(Filas, EnSuOrden)
{
    const CasoFilas& c = GetParam();
    const Combinaciones hechas = CombinacionesMultiples(c.posiciones);
    // esperadas may hold only the first rows, so the result can be longer. This check has to stop
    // the test before first() is asked for more rows than there are.
    ASSERT_GE(hechas.size(), c.esperadas.size());
    EXPECT_EQ(texto(hechas.first(c.esperadas.size())), texto(c.esperadas));
}

// Traced for {1, 2}, {3, 4, 5}, {6}, {7, 8}: the first position changes on every row, the fourth
// every 2 rows and the second every 4, while the single 6 stays fixed. That gives 1-3-6-7,
// 2-3-6-7, 1-3-6-8, 2-3-6-8 and only then 1-4-6-7.
INSTANTIATE_TEST_SUITE_P(
    Casos, Filas,
    ::testing::Values(
        CasoFilas{{{1, 2, 3}, {4, 5}}, filas({{1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}, {3, 5}})},
        CasoFilas{{{1, 2}, {3, 4, 5}}, filas({{1, 3}, {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}})},
        CasoFilas{{{1, 4}, {2, 5, 7}, {3}}, filas({{1, 2, 3}, {4, 2, 3}, {1, 5, 3}, {4, 5, 3}, {1, 7, 3}, {4, 7, 3}})},
        CasoFilas{{{1, 3}, {5}, {2, 8}}, filas({{1, 5, 2}, {1, 5, 8}, {3, 5, 2}, {3, 5, 8}})},
        CasoFilas{{{1, 2}, {3, 4}, {5, 6}},
                  filas({{1, 3, 5}, {2, 3, 5}, {1, 4, 5}, {2, 4, 5}, {1, 3, 6}, {2, 3, 6}, {1, 4, 6}, {2, 4, 6}})},
        CasoFilas{{{1, 2}, {3, 4, 5}, {6, 7, 8, 9}},
                  filas({{1, 3, 6}, {2, 3, 6}, {1, 4, 6}, {2, 4, 6}, {1, 5, 6}, {2, 5, 6}, {1, 3, 7}})},
        CasoFilas{{{1, 2, 3}, {4, 5, 6}, {7, 8}},
                  filas({{1, 4, 7}, {1, 4, 8}, {1, 5, 7}, {1, 5, 8}, {1, 6, 7}, {1, 6, 8}, {2, 4, 7}})},
        CasoFilas{{{1, 2}, {3, 4}, {5}, {6}}, filas({{1, 3, 5, 6}, {1, 4, 5, 6}, {2, 3, 5, 6}, {2, 4, 5, 6}})},
        CasoFilas{{{1, 2, 3}, {4}, {5, 6}, {7}},
                  filas({{1, 4, 5, 7}, {1, 4, 6, 7}, {2, 4, 5, 7}, {2, 4, 6, 7}, {3, 4, 5, 7}, {3, 4, 6, 7}})},
        CasoFilas{{{1, 2}, {3, 4, 5}, {6}, {7, 8}},
                  filas({{1, 3, 6, 7}, {2, 3, 6, 7}, {1, 3, 6, 8}, {2, 3, 6, 8}, {1, 4, 6, 7}, {2, 4, 6, 7},
                         {1, 4, 6, 8}, {2, 4, 6, 8}, {1, 5, 6, 7}, {2, 5, 6, 7}, {1, 5, 6, 8}, {2, 5, 6, 8}})},
        CasoFilas{{{8}, {1, 2}, {3, 4, 5}, {6, 7}},
                  filas({{8, 1, 3, 6}, {8, 2, 3, 6}, {8, 1, 3, 7}, {8, 2, 3, 7}, {8, 1, 4, 6}, {8, 2, 4, 6},
                         {8, 1, 4, 7}, {8, 2, 4, 7}, {8, 1, 5, 6}, {8, 2, 5, 6}, {8, 1, 5, 7}, {8, 2, 5, 7}})}));

TEST(Filas, LaDecimosextaDeCuatroPosicionesDeDos)
{
    const Combinaciones f = CombinacionesMultiples({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // Four positions of two horses give 2 × 2 × 2 × 2 = 16 rows. The fifth row is where the third
    // position first changes, from 5 to 6, and the last one takes the second horse of each
    // position.
    ASSERT_EQ(f.size(), 16);
    EXPECT_EQ(texto(f.first(5)), "1-3-5-7, 2-3-5-7, 1-4-5-7, 2-4-5-7, 1-3-6-7");
    EXPECT_EQ(texto({f[15]}), "2-4-6-8");
}

// Para todas las cuentas de 1 a 4 caballos en 2 a 5 posiciones: tantas filas como el
// producto, cada combinación una vez, cada caballo en su posición.
TEST(Filas, CadaCombinacionUnaSolaVez)
{
    for (int n = 2; n <= 5; ++n) {
        QList<int> cuentas(n, 1);
        // Recursive walk over the counts: level q tries 1 to 4 horses in position q, and at q == n
        // the list is complete and gets checked. It is a std::function because a lambda can only
        // call itself through a name it captures. With n = 5 it checks 4^5 = 1024 lists.
        const std::function<void(int)> probar = [&](int q) {
            if (q == n) {
                QList<QList<int>> posiciones;
                // Numbers keep growing across positions, so no horse belongs to two of them:
                // counts {2, 3} give {1, 2} and {3, 4, 5}. That is why the contains() check below
                // also catches a horse placed in the wrong position.
                int siguiente = 1;
                for (const int c : cuentas) {
                    QList<int> caballos;
                    for (int i = 0; i < c; ++i)
                        caballos.append(siguiente++);
                    posiciones.append(caballos);
                }
                const Combinaciones f = CombinacionesMultiples(posiciones);
                // The dereference is valid because the counts here are at least 1; a zero count
                // would give nullopt. A failed ASSERT leaves only this call of the lambda, and the
                // other lists are still tried.
                ASSERT_EQ(f.size(), *ProductoCuentas(cuentas));
                QSet<Combinacion> vistas;
                for (const Combinacion& c : f) {
                    ASSERT_EQ(c.size(), n);
                    for (int p = 0; p < n; ++p)
                        ASSERT_TRUE(posiciones[p].contains(c[p]));
                    vistas.insert(c);
                }
                // The set drops duplicates, so equal sizes mean the rows are all different.
                // Together with the row count and the position check, this proves that no
                // combination is left out.
                EXPECT_EQ(vistas.size(), f.size()) << texto(f);
                return;
            }
            for (int c = 1; c <= 4; ++c) {
                cuentas[q] = c;
                probar(q + 1);
            }
        };
        probar(0);
    }
}

TEST(Filas, UnaPosicionVaciaNoSeEnumera)
{
    // An empty position is an error for the enumeration, while the product reports a zero count as
    // nullopt and not as 0. The six legs of 22 horses give 22^6 = 113379904.
    EXPECT_THROW(CombinacionesMultiples({{1, 2}, {}}), std::invalid_argument);
    EXPECT_EQ(ProductoCuentas({2, 0, 3}), std::nullopt);
    EXPECT_EQ(ProductoCuentas({22, 22, 22, 22, 22, 22}), 113379904);
}

// tomados is the length of each row, drawn from caballos without repeating a horse. When there are
// fewer horses than tomados, the expected result is an empty list and not an error.
struct CasoOrdenaciones {
    QList<int> caballos;
    int tomados;
    Combinaciones esperadas;
};

class Orden : public ::testing::TestWithParam<CasoOrdenaciones> {};

TEST_P(Orden, LexicograficoSinRepetir)
{
    const CasoOrdenaciones& c = GetParam();
    EXPECT_EQ(texto(Ordenaciones(c.caballos, c.tomados)), texto(c.esperadas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Orden,
    ::testing::Values(
        CasoOrdenaciones{{2, 6}, 2, filas({{2, 6}, {6, 2}})},
        CasoOrdenaciones{{1, 2, 3}, 2, filas({{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}})},
        CasoOrdenaciones{{2, 5, 9}, 3, filas({{2, 5, 9}, {2, 9, 5}, {5, 2, 9}, {5, 9, 2}, {9, 2, 5}, {9, 5, 2}})},
        CasoOrdenaciones{{2, 4, 6, 8}, 4,
                         filas({{2, 4, 6, 8}, {2, 4, 8, 6}, {2, 6, 4, 8}, {2, 6, 8, 4}, {2, 8, 4, 6}, {2, 8, 6, 4},
                                {4, 2, 6, 8}, {4, 2, 8, 6}, {4, 6, 2, 8}, {4, 6, 8, 2}, {4, 8, 2, 6}, {4, 8, 6, 2},
                                {6, 2, 4, 8}, {6, 2, 8, 4}, {6, 4, 2, 8}, {6, 4, 8, 2}, {6, 8, 2, 4}, {6, 8, 4, 2},
                                {8, 2, 4, 6}, {8, 2, 6, 4}, {8, 4, 2, 6}, {8, 4, 6, 2}, {8, 6, 2, 4}, {8, 6, 4, 2}})},
        CasoOrdenaciones{{3}, 2, {}}));

TEST(Orden, OchoCaballosDeCuatroEnCuatro)
{
    const Combinaciones f = Ordenaciones({1, 2, 3, 4, 5, 6, 7, 8}, 4);
    // 8 × 7 × 6 × 5 = 1680 ordered rows of four different horses. The set check rules out
    // duplicates, and the first and last rows fix both ends of the lexicographic order.
    EXPECT_EQ(f.size(), 1680);
    EXPECT_EQ(QSet<Combinacion>(f.begin(), f.end()).size(), 1680);
    EXPECT_EQ(texto({f.front(), f.back()}), "1-2-3-4, 8-7-6-5");
}

}  // namespace
