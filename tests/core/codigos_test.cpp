/*
 * Checks conversions between stored codes, texts and amounts: ticket status, games, ticket
 * numbers, user levels, and numbers written as text or read from it. Most tests walk a table whose
 * rows pair an input with its expected results, and where a conversion has a reverse, the same row
 * checks both ways. Readers answer with an empty optional when the input isn't valid, while the
 * functions that write text throw std::invalid_argument. The tests share no state, so their order
 * doesn't matter.
 */
#include "core/Codigos.h"
#include "core/Montos.h"
#include "core/NivelesUsuario.h"
#include "core/NumerosBoleto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// --- Códigos --------------------------------------------------------------------------

TEST(Codigos, EstatusPagadoYPorPagar)
{
    struct Caso {
        int valor;
        bool pagado;
        bool porPagar;
    };
    // Paid and payable are not opposites: 0 and 5 are neither, so one can't be worked out by
    // negating the other.
    const Caso casos[] = {{0, false, false}, {1, false, true}, {2, true, false},
                          {3, true, false},  {4, false, true}, {5, false, false}};
    for (const Caso& caso : casos) {
        const auto estatus = estatusBoletoDesdeEntero(caso.valor);
        // Has to stop the test here, since the next lines dereference the optional.
        ASSERT_TRUE(estatus.has_value()) << caso.valor;
        EXPECT_EQ(aEntero(*estatus), caso.valor);
        EXPECT_EQ(esPagado(*estatus), caso.pagado) << caso.valor;
        EXPECT_EQ(esPorPagar(*estatus), caso.porPagar) << caso.valor;
    }
    EXPECT_FALSE(estatusBoletoDesdeEntero(-1));
    EXPECT_FALSE(estatusBoletoDesdeEntero(6));
}

TEST(Codigos, JuegosModosYTablasDeDetalle)
{
    struct Caso {
        int modo;
        int juego;
        const char* tabla;
        // 0 marks a game that isn't a pick; esPick must agree with it.
        int carreras;
    };
    // In these rows the game code is the mode plus one, so mixing up the two numbers would select
    // the neighbouring game and its detail table.
    const Caso casos[] = {
        {1, 2, "ma_exactas_det", 0}, {2, 3, "ma_trifecta_det", 0}, {3, 4, "ma_sf_det", 0},
        {4, 5, "ma_pks2", 2},        {5, 6, "ma_pks3", 3},         {6, 7, "ma_pks4", 4},
        {7, 8, "ma_pks5", 5},        {8, 9, "ma_pks6", 6},
    };
    for (const Caso& caso : casos) {
        const auto modo = modoApuestaDesdeEntero(caso.modo);
        ASSERT_TRUE(modo.has_value());
        const auto juego = codigoJuegoDeModo(*modo);
        ASSERT_TRUE(juego.has_value());
        EXPECT_EQ(aEntero(*juego), caso.juego);
        EXPECT_EQ(codigoJuegoDesdeEntero(caso.juego), juego);
        EXPECT_EQ(modoDeCodigoJuego(*juego), *modo);
        EXPECT_EQ(tablaDetalleJuego(*juego), QLatin1StringView(caso.tabla));
        EXPECT_EQ(carrerasDelPick(*juego), caso.carreras);
        EXPECT_EQ(esPick(*juego), caso.carreras > 0);
    }
    // Mode 0 is valid but has no game code, and correspondingly game code 1 is rejected below.
    EXPECT_FALSE(codigoJuegoDeModo(ModoApuesta::GanadorPlaceShow));
    EXPECT_EQ(modoApuestaDesdeEntero(0), ModoApuesta::GanadorPlaceShow);
    EXPECT_FALSE(modoApuestaDesdeEntero(9));
    EXPECT_FALSE(modoApuestaDesdeEntero(-1));
    EXPECT_FALSE(codigoJuegoDesdeEntero(1));
    EXPECT_FALSE(codigoJuegoDesdeEntero(10));
}

TEST(Codigos, NumeroDeBoleto)
{
    struct Caso {
        TipoBoleto tipo;
        QDate fecha;
        qint64 numero;
        const char* esperado;
    };
    // The text is the type digit, month and day with two digits each, then the row number without
    // padding: 1, 12, 05 and 37 give "1120537". The year is not part of it, so the same type, day
    // and number in another year give the same text.
    const Caso casos[] = {
        {TipoBoleto::GanadorPlaceShow, QDate(2026, 12, 5), 37, "1120537"},
        {TipoBoleto::GanadorPlaceShow, QDate(2026, 3, 7), 1, "103071"},
        {TipoBoleto::Exotico, QDate(2025, 1, 31), 100200, "20131100200"},
        {TipoBoleto::Exotico, QDate(2025, 10, 1), 0, "210010"},
        // Los números de fila son de 64 bits.
        {TipoBoleto::GanadorPlaceShow, QDate(2025, 11, 30), 9000000000LL, "111309000000000"},
    };
    for (const Caso& caso : casos) {
        const QString numero = NumeroBoleto(caso.tipo, caso.fecha, caso.numero);
        EXPECT_EQ(numero, QLatin1StringView(caso.esperado));
        // The type is recovered from the text alone; a text starting with 3, or an empty one, has
        // none.
        EXPECT_EQ(tipoDeNumeroBoleto(numero), caso.tipo);
    }
    // An invalid date or a negative number throws instead of producing a malformed ticket number.
    EXPECT_THROW(NumeroBoleto(TipoBoleto::Exotico, QDate(), 5), std::invalid_argument);
    EXPECT_THROW(NumeroBoleto(TipoBoleto::Exotico, QDate(2025, 1, 1), -5), std::invalid_argument);
    EXPECT_FALSE(tipoDeNumeroBoleto(u"3120537"));
    EXPECT_FALSE(tipoDeNumeroBoleto(u""));
}

TEST(Codigos, NivelesDeUsuario)
{
    // The comparison includes the order. Socio and Administrador Oculto exist as levels but are
    // not among those offered.
    EXPECT_EQ(nivelesOfrecidosUsuario(),
              QStringList({QStringLiteral("Taquilla"), QStringLiteral("Subasta"),
                           QStringLiteral("Gerente"), QStringLiteral("Supervisor"),
                           QStringLiteral("Administrador")}));
    EXPECT_EQ(QString(NivelUsuario::AdministradorOculto), QStringLiteral("Administrador Oculto"));
    EXPECT_EQ(QString(NivelUsuario::Socio), QStringLiteral("Socio"));
    for (const char* nivel : {"Administrador", "Supervisor", "Administrador Oculto", "Gerente"})
        EXPECT_TRUE(esNivelGerencia(QString::fromLatin1(nivel))) << nivel;
    // Case and trailing spaces count, so "administrador" and "Gerente " get no management rights.
    for (const char* nivel : {"Taquilla", "Subasta", "Socio", "administrador", "Gerente "})
        EXPECT_FALSE(esNivelGerencia(QString::fromLatin1(nivel))) << nivel;
}

// Narrower than esNivelGerencia: Gerente and Supervisor pass there but not here.
TEST(Codigos, NivelesDeAdministrador)
{
    // Sólo los dos niveles de administrador, comparados exactos.
    const struct {
        const char* nivel;
        bool administrador;
    } casos[] = {
        {"Administrador Oculto", true}, {"Administrador", true}, {"Gerente", false},
        {"Supervisor", false},          {"Taquilla", false},     {"Subasta", false},
        {"Socio", false},               {"administrador", false}, {"Administrador ", false},
        {"ADMINISTRADOR OCULTO", false}, {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(esNivelAdministrador(QString::fromLatin1(c.nivel)), c.administrador) << c.nivel;
}

// --- Textos de números ----------------------------------------------------------------

TEST(TextoNumeroSello, QuinceCifrasSinCerosFinales)
{
    struct Caso {
        double valor;
        const char* esperado;
    };
    // The value is rounded to 15 significant digits, which turns 0.30000000000000004 into "0.3"
    // and 99.99999999999999 into "100". Plain notation is kept while those digits can hold the
    // number: 1e-15 is written out, whereas 1e15 and 1.5e-16 switch to an exponent. Negative zero
    // loses its sign.
    const Caso casos[] = {
        {2.5, "2.5"},
        {10, "10"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {-1234.5, "-1234.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {1e-15, "0.000000000000001"},
        {1.5e-16, "1.5E-16"},
        {99.99999999999999, "100"},
        {0.07, "0.07"},
        {1500, "1500"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TextoNumeroSello(caso.valor), QLatin1StringView(caso.esperado)) << caso.esperado;
    // Infinity and NaN have no digits to write, so they throw.
    EXPECT_THROW(TextoNumeroSello(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(TextoNumeroSello(std::nan("")), std::invalid_argument);
}

TEST(FormatoMonto, PatronesYRedondeo)
{
    struct Caso {
        double valor;
        const char* patron;
        const char* esperado;
    };
    // Halves round away from zero, judged on the decimal digits and not on the binary value: 2.675
    // is stored slightly below that, yet gives 2.68. Rounding can add a group, as 999.995 becomes
    // 1,000.00, and a negative that rounds to zero drops its sign. Past 15 significant digits
    // zeros fill in, hence the final 600 of the longest row.
    const Caso casos[] = {
        {1234.5, "$#,##0.00", "$1,234.50"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {0, "$#,##0.00", "$0.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.995, "#,##0.00", "1,000.00"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-1.005, "0.00", "-1.01"},
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "0.00"},
        {0.1 + 0.2, "0.00", "0.30"},
        {1234.5, "0.00", "1234.50"},
        {1234.5, "#,##0", "1,235"},
        {-999.5, "#,##0", "-1,000"},
        {100, "#,##0", "100"},
        {0.4, "#,##0", "0"},
        {123456789, "#,##0", "123,456,789"},
        {12345678901234567.0, "#,##0", "12,345,678,901,234,600"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(FormatoMonto(caso.valor, caso.patron), QLatin1StringView(caso.esperado))
            << caso.valor << " " << caso.patron;
    }
    // Without a pattern the result has thousands separators and two decimals. FormatoDolar puts
    // the minus before the dollar sign.
    EXPECT_EQ(FormatoMonto(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(FormatoDolar(1234.5), QStringLiteral("$1,234.50"));
    EXPECT_EQ(FormatoDolar(-0.5), QStringLiteral("-$0.50"));
    // A pattern outside the accepted forms throws, even one that only adds text after a valid
    // pattern.
    for (const char* malo : {"", "#.##", "$", "0.", "0,00", "#,##0.00 Bs", "##0"})
        EXPECT_THROW(FormatoMonto(1, malo), std::invalid_argument) << malo;
    EXPECT_THROW(FormatoMonto(std::nan(""), "0.00"), std::invalid_argument);
}

TEST(TextoDecimal, DecimalesFijos)
{
    EXPECT_EQ(TextoDecimal(2.675, 2), QStringLiteral("2.68"));
    EXPECT_EQ(TextoDecimal(-2.5, 0), QStringLiteral("-3"));
    EXPECT_EQ(TextoDecimal(0.5, 0), QStringLiteral("1"));
    // Only the first dropped digit decides: in 0.05 it is 0, so the result is "0", while 0.5 above
    // goes up to "1".
    EXPECT_EQ(TextoDecimal(0.05, 0), QStringLiteral("0"));
    EXPECT_EQ(TextoDecimal(0.0004, 3), QStringLiteral("0.000"));
    EXPECT_EQ(TextoDecimal(0.0005, 3), QStringLiteral("0.001"));
    // Written in full and without an exponent, although 1e20 is beyond the range of a 64-bit
    // integer.
    EXPECT_EQ(TextoDecimal(1e20, 1), QStringLiteral("100000000000000000000.0"));
    EXPECT_THROW(TextoDecimal(1, -1), std::invalid_argument);
}

// Los centavos de un monto son los de su texto a dos decimales; un monto en su moneda lleva
// su signo delante.
TEST(CentavosDeMonto, ComoSeEscriben)
{
    // 19.125 is an exact half in binary and 2.675 is not, yet both round up, to 1913 and 268. On
    // the negative side -0.005 gives -1, away from zero, and -0.001 gives 0.
    const struct {
        double valor;
        qint64 centavos;
    } casos[] = {{0, 0}, {1234.5, 123450}, {2.675, 268}, {19.125, 1913}, {-0.005, -1}, {-0.001, 0}, {0.1 + 0.2, 30}};
    for (const auto& c : casos)
        EXPECT_EQ(CentavosDeMonto(c.valor), c.centavos) << c.valor;
    // 1e20 would be 1e22 cents, more than a qint64 can hold, so it throws instead of overflowing.
    EXPECT_THROW(CentavosDeMonto(1e20), std::invalid_argument);
    EXPECT_THROW(CentavosDeMonto(std::nan("")), std::invalid_argument);

    EXPECT_EQ(TextoMonedaTaquilla(1234.5, ModoMoneda::Dolar), QStringLiteral("$1,234.50"));
    EXPECT_EQ(TextoMonedaTaquilla(1234.5, ModoMoneda::MonedaNacional), QStringLiteral("Bs 1,234.50"));
    // The minus goes after "Bs ", next to the digits, unlike the "-$0.50" of FormatoDolar.
    EXPECT_EQ(TextoMonedaTaquilla(-0.5, ModoMoneda::MonedaNacional), QStringLiteral("Bs -0.50"));
}

// Un monto de apuesta lleva a lo sumo dos decimales: una décima de centavo no se vende como
// "$0.00".
TEST(LeerMontoApuesta, ADosDecimales)
{
    // An empty text counts as 0, which differs from the empty optional of a rejected one. The
    // comma is a decimal separator, so "1,005" has three decimals and is refused; it is not read
    // as a thousand and five.
    const struct {
        const char16_t* texto;
        std::optional<double> valor;
    } casos[] = {{u"", 0.0},      {u"5", 5.0},          {u"1.5", 1.5},         {u"1,25", 1.25},
                 {u" 2.50 ", 2.5}, {u"0.001", std::nullopt}, {u"1,005", std::nullopt}, {u"3.", 3.0},
                 {u"1.2.3", std::nullopt}, {u"abc", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(LeerMontoApuesta(QStringView(c.texto)), c.valor) << QString::fromUtf16(c.texto).toStdString();
}

// El mismo límite sobre un monto ya leído, para las operaciones de venta que no leen texto.
TEST(MontoADosDecimales, CuentaLasCifrasDeSuTexto)
{
    // 0.1 + 0.2 is accepted because its text is "0.3", despite the binary residue, and 1e20
    // because it has no decimals. Infinity and NaN return false here, where the functions that
    // write text throw.
    const struct {
        double monto;
        bool valido;
    } casos[] = {{0, true},     {5, true},      {1.5, true},    {0.29, true},   {0.1 + 0.2, true}, {2.675, false},
                 {0.001, false}, {1.005, false}, {-1.25, true},  {1e20, true},   {1e-7, false},
                 {std::numeric_limits<double>::infinity(), false}, {std::nan(""), false}};
    for (const auto& c : casos)
        EXPECT_EQ(MontoADosDecimales(c.monto), c.valido) << c.monto;
}

TEST(LeerMonto, NumerosYRechazos)
{
    struct Caso {
        const char16_t* texto;
        std::optional<double> esperado;
    };
    // Accepts spaces at the ends, an optional minus and digits with at most one separator, dot or
    // comma; at least one digit is needed, so "5." and ",5" pass but "." doesn't. Thousands
    // separators, a plus sign, exponents and digits other than 0 to 9 are refused, and the text
    // must match as a whole.
    const Caso casos[] = {
        {u"12", 12},
        {u"12.5", 12.5},
        {u"12,5", 12.5},
        {u"  7,25 ", 7.25},
        {u"-3.5", -3.5},
        {u"5.", 5},
        {u",5", 0.5},
        {u"0", 0},
        {u"-0", 0},
        {u"", 0},
        {u"   ", 0},
        {u"1.234,56", std::nullopt},
        {u"1,234.56", std::nullopt},
        {u"1..2", std::nullopt},
        {u"12a", std::nullopt},
        {u"a12", std::nullopt},
        {u"$12", std::nullopt},
        {u"+12", std::nullopt},
        {u"1 2", std::nullopt},
        {u"--1", std::nullopt},
        {u"1-", std::nullopt},
        {u"-", std::nullopt},
        {u".", std::nullopt},
        {u"1e3", std::nullopt},
        {u"\u0661\u0662", std::nullopt},  // cifras arábigas
    };
    for (const Caso& caso : casos) {
        const auto leido = LeerMonto(QStringView(caso.texto));
        EXPECT_EQ(leido, caso.esperado) << QString::fromUtf16(caso.texto).toStdString();
    }
    // Needs signbit because -0.0 == 0.0 is true, so the table row alone would not notice a
    // negative zero.
    EXPECT_FALSE(std::signbit(*LeerMonto(u"-0")));
    // This option changes only the blank texts, which would otherwise read as 0; "4" still gives
    // 4.
    EXPECT_EQ(LeerMonto(u"", MontoVacio::Rechazar), std::nullopt);
    EXPECT_EQ(LeerMonto(u"  ", MontoVacio::Rechazar), std::nullopt);
    EXPECT_EQ(LeerMonto(u"4", MontoVacio::Rechazar), 4.0);
    // Un número que no cabe en un double no es un monto.
    EXPECT_EQ(LeerMonto(QString(400, QChar(u'9'))), std::nullopt);
}

TEST(LecturaNumeroInicial, ParteInicialMasLarga)
{
    struct Caso {
        const char16_t* texto;
        double punto;
        double coma;
    };
    // Unlike LeerMonto, this reading stops at the first character that doesn't fit and keeps what
    // came before, so "12abc" is 12 and "abc" is 0 rather than a failure. The comma version takes
    // either separator, but only once: "1,2.3" gives 1.2 there and 1 in the other. A leading plus
    // is accepted, an exponent is not.
    const Caso casos[] = {
        {u"12abc", 12, 12},   {u"abc", 0, 0},        {u" 3.5x", 3.5, 3.5},
        {u"1,5", 1, 1.5},     {u"", 0, 0},           {u"  ", 0, 0},
        {u"-2.5", -2.5, -2.5}, {u"+4", 4, 4},        {u"-", 0, 0},
        {u".5", 0.5, 0.5},    {u"5.", 5, 5},         {u"1.2.3", 1.2, 1.2},
        {u"1,2.3", 1, 1.2},   {u"\t\n7", 7, 7},      {u"1 2", 1, 1},
        {u"12e3", 12, 12},    {u"0007", 7, 7},       {u"x12", 0, 0},
    };
    for (const Caso& caso : casos) {
        const QString texto = QString::fromUtf16(caso.texto);
        EXPECT_EQ(LecturaNumeroInicial(texto), caso.punto) << texto.toStdString();
        EXPECT_EQ(LecturaNumeroInicialComa(texto), caso.coma) << texto.toStdString();
    }
    // Here a number too large for a double becomes infinity, where LeerMonto rejects the same
    // text; callers can't count on a finite result.
    EXPECT_EQ(LecturaNumeroInicial(QString(400, QChar(u'9'))), HUGE_VAL);
    // The value is 1e-401, below the smallest double, and it ends up as 0.
    EXPECT_EQ(LecturaNumeroInicial(QStringLiteral("0.") + QString(400, QChar(u'0')) + u'1'), 0.0);
}

}  // namespace
