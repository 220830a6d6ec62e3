/*
 * Pins down how amounts are rounded to whole numbers, from typed text and from double. Halves move
 * away from zero, blank text counts as 0, and either "." or "," may separate the decimals. Input
 * without a usable whole result must throw ErrorMonto rather than return a number.
 */
#include "core/Montos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RedondearMonto, TextosRedondeanElValor)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // The sign is dropped when the result is zero: "-0.4" gives "0", not "-0", while "-2.5" gives
    // "-3".
    const Caso casos[] = {
        {"7", "7"},
        {"7,5", "8"},
        {"7.5", "8"},
        {"7.04", "7"},
        {"", "0"},
        {"  12,5 ", "13"},
        // Se redondea el valor, no el número que forman las cifras decimales.
        {"2.05", "2"},
        {"2.10", "2"},
        {"2.4", "2"},
        {"2.49", "2"},
        {"2.5", "3"},
        {"2.50001", "3"},
        {"0.5", "1"},
        {"-2.5", "-3"},
        {"-2.4", "-2"},
        {"-0.4", "0"},
        {"007", "7"},
        // Sin el tope de 16 bits.
        {"32767", "32767"},
        {"32767.5", "32768"},
        {"-32768.5", "-32769"},
        {"123456789012.5", "123456789013"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(RedondearMonto(QString::fromLatin1(caso.texto)), QLatin1StringView(caso.esperado))
            << caso.texto;
    }
}

TEST(RedondearMonto, TextoQueNoEsNumeroFalla)
{
    // "1.234,56" tiene dos separadores: no se toma como 1 ni como 1234.56.
    for (const char* texto : {"1.234,56", "abc", "$12", "1 2", "12a", "-", "2.5.1"}) {
        try {
            RedondearMonto(QString::fromLatin1(texto));
            ADD_FAILURE() << texto << " debía fallar";
        } catch (const ErrorMonto& e) {
            EXPECT_NE(std::string(e.what()).find("no es un número válido"), std::string::npos)
                << e.what();
        }
    }
    // Callers may also catch the failure as std::invalid_argument, so ErrorMonto has to stay
    // compatible with that type.
    EXPECT_THROW(RedondearMonto(QStringLiteral("x")), std::invalid_argument);
}

TEST(RedondearMonto, Numeros)
{
    struct Caso {
        double valor;
        qint64 esperado;
    };
    // 1e12 + 0.5 is exact in a double, so that row tests a true half and not a value already
    // rounded.
    const Caso casos[] = {
        {7, 7},           {7.5, 8},          {2.05, 2},        {2.49, 2},
        {2.5, 3},         {-2.5, -3},        {-0.2, 0},        {1e12 + 0.5, 1000000000001},
        {0.49999999, 0},  {-1e12 - 0.5, -1000000000001},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(RedondearMontoEntero(caso.valor), caso.esperado) << caso.valor;
        EXPECT_EQ(RedondearMonto(caso.valor), QString::number(caso.esperado)) << caso.valor;
    }
    // 1e19 is above the largest qint64, about 9.22e18, and infinity and NaN have no whole value at
    // all.
    EXPECT_THROW(RedondearMonto(1e19), ErrorMonto);
    EXPECT_THROW(RedondearMonto(-1e19), ErrorMonto);
    EXPECT_THROW(RedondearMonto(std::numeric_limits<double>::infinity()), ErrorMonto);
    EXPECT_THROW(RedondearMonto(std::nan("")), ErrorMonto);
}

}  // namespace
