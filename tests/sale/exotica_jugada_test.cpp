// La jugada exótica sin base: cantidad, combinaciones y costo que muestra el marco, las
// revisiones de la venta con sus mensajes, los textos `jugada` y el orden de las filas.

#include "core/Montos.h"
#include "sale/exotic/ImpresoExotico.h"
#include "sale/exotic/JugadaExotica.h"
#include "support/textos_jugada.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The number of inner lists in a selection follows the game: two arrivals for EX, three for TF and
// four for SF. The tables below keep to that, and an arrival with nothing marked is an empty list,
// not a missing one.
constexpr CodigoJuego EX = CodigoJuego::Exacta;
constexpr CodigoJuego TF = CodigoJuego::Trifecta;
constexpr CodigoJuego SF = CodigoJuego::Superfecta;

using textos_jugada::texto;

// --- cantidad -------------------------------------------------------------------------------

struct CasoCantidad {
    // Also streamed into the assertion, so a failing row can be told apart by its text.
    const char* texto;
    // nullopt stands for a text that is not accepted. Blank, malformed and too large look the same
    // at this level; the sale tells them apart with different messages, which the Rechazo cases
    // check.
    std::optional<qint64> cantidad;
};

// Parameterised cases run under a prefixed suite name, here Casos/Cantidad. That is why the plain
// TEST further down can reuse the name Cantidad with the default fixture and not clash with this
// class.
class Cantidad : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(Cantidad, SoloEnterosDeUnoEnAdelante)
{
    // Both sides are optionals, so a text expected to be refused must give nullopt; a quantity of
    // 0 would fail the row.
    EXPECT_EQ(LeerCantidad(QString::fromLatin1(GetParam().texto)), GetParam().cantidad) << GetParam().texto;
}

// The limit is on the value, not on the length: "0099999" has seven characters and is accepted as
// 99999, while "100000" has six and is refused. Outer spaces and leading zeros are tolerated.
// "2.0" and "1e3" are refused although their value is whole, because only plain digits count. The
// rows around 2147483647 check that a number near or past 32 bits is refused and does not wrap
// into a small valid one.
INSTANTIATE_TEST_SUITE_P(Casos, Cantidad,
                         ::testing::Values(CasoCantidad{"1", 1}, CasoCantidad{" 3 ", 3}, CasoCantidad{"007", 7},
                                           CasoCantidad{"99999", 99999}, CasoCantidad{"0099999", 99999},
                                           CasoCantidad{"100000", std::nullopt},
                                           CasoCantidad{"2147483647", std::nullopt}, CasoCantidad{"", std::nullopt},
                                           CasoCantidad{"0", std::nullopt}, CasoCantidad{"-1", std::nullopt},
                                           CasoCantidad{"2,5", std::nullopt}, CasoCantidad{"2.5", std::nullopt},
                                           CasoCantidad{"2.0", std::nullopt}, CasoCantidad{"abc", std::nullopt},
                                           CasoCantidad{"1e3", std::nullopt},
                                           CasoCantidad{"2147483648", std::nullopt},
                                           CasoCantidad{"99999999999", std::nullopt}));

// The buttons must work from whatever was typed, even a text that LeerCantidad refuses. "2,5"
// counts from its whole part, so plus gives 3 and minus gives 1; "abc", "0" and "-3" end at 1 both
// ways. At the top, 99999 stays put on plus, and 2147483647 is first brought down to 99999, which
// is why minus gives 99998.
TEST(Cantidad, MasYMenosNuncaDejanMenosDeUno)
{
    const struct {
        const char* antes;
        const char* mas;
        const char* menos;
    } casos[] = {{"", "1", "1"}, {"1", "2", "1"}, {"3", "4", "2"}, {"2,5", "3", "1"},
                 {"0", "1", "1"}, {"-3", "1", "1"}, {"abc", "1", "1"}, {"99999", "99999", "99998"},
                 {"2147483647", "99999", "99998"}};
    for (const auto& c : casos) {
        // Plus and minus both start from the same initial text; a row is not a sequence of two
        // clicks.
        EXPECT_EQ(CantidadMas(QString::fromLatin1(c.antes)), QString::fromLatin1(c.mas)) << c.antes;
        EXPECT_EQ(CantidadMenos(QString::fromLatin1(c.antes)),
                  QString::fromLatin1(c.menos))
            << c.antes;
    }
}

// --- lo que muestra el marco ----------------------------------------------------------------

struct CasoMostrado {
    CodigoJuego juego;
    SeleccionExotica seleccion;
    // Kept as double, like the figure the frame shows. The expected values are small whole
    // numbers, which a double holds exactly, so plain equality is enough.
    double combinaciones;
};

// These cases cover the live count in the frame, which is calculated even for selections that the
// sale would refuse.
class Mostrado : public ::testing::TestWithParam<CasoMostrado> {};

TEST_P(Mostrado, CuentaDelMarco)
{
    EXPECT_EQ(CombinacionesMostradas(GetParam().juego, GetParam().seleccion), GetParam().combinaciones);
}

// Without shared horses the count is the product of the arrivals: {1,2}, {3,4,5}, {6}, {7,8} gives
// 2 x 3 x 1 x 2 = 12. The EX rows with shared horses fit the factorial of how many are shared: 2,
// 6 and 24 for two, three and four, and 2 for {1,2,3} with {2,3}. TF and SF leave the product only
// for the exact combined play, where three or four equal horses show 6 or 24; five in SF show 625.
// A shown count does not mean the play can be sold.
INSTANTIATE_TEST_SUITE_P(
    Casos, Mostrado,
    ::testing::Values(CasoMostrado{EX, {{}, {}}, 0}, CasoMostrado{EX, {{1, 2, 3}, {4, 5}}, 6},
                      CasoMostrado{EX, {{1, 2}, {1, 2}}, 2}, CasoMostrado{EX, {{1, 2, 3}, {1, 2, 3}}, 6},
                      CasoMostrado{EX, {{1, 2, 3, 4}, {1, 2, 3, 4}}, 24}, CasoMostrado{EX, {{1, 2, 3}, {2, 3}}, 2},
                      CasoMostrado{EX, {{5}, {5}}, 1}, CasoMostrado{TF, {{}, {}, {}}, 0},
                      CasoMostrado{TF, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 6},
                      CasoMostrado{TF, {{1, 2}, {1, 2}, {1, 2}}, 8},
                      CasoMostrado{TF, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, 64},
                      CasoMostrado{TF, {{1, 3}, {5}, {2, 8}}, 4},
                      CasoMostrado{SF, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, 24},
                      CasoMostrado{SF, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, 625},
                      CasoMostrado{SF, {{1, 2}, {3, 4, 5}, {6}, {7, 8}}, 12}));

// The cost is worked out in two steps: CostoMostrado multiplies combinations, quantity and factor,
// and TextoCostoExotico then applies the currency. Changing either one moves these texts.
TEST(Mostrado, CostoEnCadaMonedaConLaCantidadTecleada)
{
    // Three horses by two give 6 combinations, the base of the rows: 6 x 2 x 1 is $12.00, and 6 x
    // 3 x 0.5 is $9.00.
    const SeleccionExotica s{{1, 2, 3}, {4, 5}};
    const struct {
        const char* cantidad;
        double factor;
        ModoMoneda moneda;
        // Used only in national currency: 12 x 40 gives Bs 480.00 and 1500 x 45.5 gives Bs
        // 68,250.00. The dollar rows pass 0 and still show their full amount.
        double valorDolar;
        const char* texto;
    } casos[] = {
        {"2", 1, ModoMoneda::Dolar, 0, "$12.00"},
        {"2", 1, ModoMoneda::MonedaNacional, 40, "Bs 480.00"},
        {"2", 1, ModoMoneda::MonedaNacional, 0, "Bs 0.00"},      // sin valor del dólar, cero
        {"250", 1, ModoMoneda::Dolar, 0, "$1,500.00"},
        {"250", 1, ModoMoneda::MonedaNacional, 45.5, "Bs 68,250.00"},
        {"3", 0.5, ModoMoneda::Dolar, 0, "$9.00"},
        {"", 1, ModoMoneda::Dolar, 0, "$0.00"},                  // sin cantidad, cero
        {"2,5", 1, ModoMoneda::Dolar, 0, "$0.00"},               // no es entera: cero
        {"-1", 1, ModoMoneda::Dolar, 0, "$0.00"},                // nunca un monto negativo
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoCostoExotico(CostoMostrado(EX, s, QString::fromLatin1(c.cantidad), c.factor), c.moneda,
                                    c.valorDolar),
                  QString::fromLatin1(c.texto))
            << c.cantidad << " " << c.valorDolar;
}

// This check runs on the number of horses marked in the first arrival before they are copied to
// the others. It gives nullopt when the copy may go ahead.
TEST(Combinar, CuantosCaballosPuedeCombinarCadaJuego)
{
    EXPECT_EQ(RevisarCombinar(EX, 0), std::nullopt);
    // The Exacta has no upper limit here, even with the 22 boxes of an arrival marked. Four or
    // more equal horses are stopped later, when selling.
    EXPECT_EQ(RevisarCombinar(EX, 22), std::nullopt);
    EXPECT_EQ(RevisarCombinar(TF, 3), std::nullopt);
    // Two horses may be copied in the Trifecta although the combined play needs three; the sale
    // refuses that selection afterwards, as the {1,2} row in the Trifecta refusals shows.
    EXPECT_EQ(RevisarCombinar(TF, 2), std::nullopt);
    // The Superfecta is stricter than the Trifecta: four pass, while five and three are both
    // refused, with different numbers in the text.
    EXPECT_EQ(RevisarCombinar(SF, 4), std::nullopt);
    const RechazoExotico tf{QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA TRIFECTA COMBINADA"),
                            QStringLiteral("Validación del Sistema")};
    // Compares the whole rejection, title included, while the Superfecta checks below look only at
    // the message.
    EXPECT_EQ(RevisarCombinar(TF, 4), tf);
    EXPECT_EQ(RevisarCombinar(SF, 5)->mensaje,
              QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 4 EJEMPLARES PARA LA SUPERFECTA COMBINADA"));
    EXPECT_EQ(RevisarCombinar(SF, 3)->mensaje,
              QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA SUPERFECTA COMBINADA"));
}

// --- la jugada que se vende ---------------------------------------------------------------

struct CasoVendible {
    CodigoJuego juego;
    SeleccionExotica seleccion;
    const char* cantidad;
    double factor;
    TipoJugada tipo;
    // Exact text, spaces included. The Exacta texts with a slash end in a space, "3 / 5 ", and
    // those of the Trifecta and Superfecta do not, so trimming them would break these cases.
    const char* jugada;
    // Number of rows the play expands to. Quantity and factor do not enter into it.
    qint64 aptas;
    // Amount of the sale: aptas x quantity x factor. For {3,5} with {2,7} and quantity 2 that is 4
    // x 2 x 1 = 8.
    double monto;
    const char* filas;  // todas, o las primeras
};

// Sellable plays, taken from the marked boxes to the classified play and from there to its rows,
// so the count, the amount and the row order are checked on the same object.
class Vendible : public ::testing::TestWithParam<CasoVendible> {};

TEST_P(Vendible, ClaseTextoCombinacionesYMonto)
{
    const CasoVendible& c = GetParam();
    const auto r = RevisarJugadaExotica(c.juego, c.seleccion, QString::fromLatin1(c.cantidad), c.factor);
    // The review returns either a play or a rejection. get_if gives null for the other alternative
    // instead of throwing.
    const JugadaExotica* j = std::get_if<JugadaExotica>(&r);
    // Has to be an ASSERT because j is dereferenced from here on. The streamed message is
    // evaluated only on failure, when the variant holds the rejection, so reading it there does
    // not throw.
    ASSERT_NE(j, nullptr) << std::get<RechazoExotico>(r).mensaje.toStdString();
    EXPECT_EQ(j->tipo, c.tipo);
    EXPECT_EQ(j->jugada, QString::fromLatin1(c.jugada));
    EXPECT_EQ(j->aptas, c.aptas);
    // Compared with a tolerance of a few units in the last place, since factors such as 0.1 have
    // no exact binary value.
    EXPECT_DOUBLE_EQ(j->monto, c.monto);
    // The rows come from the reviewed play alone; the selection is not passed again.
    const Combinaciones filas = CombinacionesDeJugada(*j);
    EXPECT_EQ(filas.size(), c.aptas);  // siempre de las cuentas, nunca del monto
    const std::string esperadas(c.filas);
    // Compares only as many characters as the case lists, which lets large plays give just their
    // first rows. The size check above covers the rest.
    EXPECT_EQ(texto(filas).substr(0, esperadas.size()), esperadas);
}

// The row order is part of the contract. A combined play goes in ascending order. In a multiple,
// the arrival with more horses changes slowest, and on a tie it is the first: {1,2,3} with {4,5}
// starts 1-4, 1-5, while {1,2} with {3,4,5} starts 1-3, 2-3.
INSTANTIATE_TEST_SUITE_P(
    Exacta, Vendible,
    ::testing::Values(
        CasoVendible{EX, {{2, 6}, {2, 6}}, "1", 1, TipoJugada::Combinada, "+ 2+ 6-> Comb.", 2, 2, "2-6, 6-2"},
        CasoVendible{EX, {{1, 2, 3}, {1, 2, 3}}, "1", 1, TipoJugada::Combinada, "+ 1+ 2+ 3-> Comb.", 6, 6,
                     "1-2, 1-3, 2-1, 2-3, 3-1, 3-2"},
        CasoVendible{EX, {{3}, {5}}, "1", 1, TipoJugada::Directa, "3 / 5 ", 1, 1, "3-5"},
        CasoVendible{EX, {{3, 5}, {2, 7}}, "2", 1, TipoJugada::Multiple, "+ 3+ 5 / + 2+ 7 ", 4, 8,
                     "3-2, 3-7, 5-2, 5-7"},
        CasoVendible{EX, {{3}, {5, 8}}, "1", 1, TipoJugada::Multiple, "+ 3 / + 5+ 8 ", 2, 2, "3-5, 3-8"},
        CasoVendible{EX, {{1, 2}, {3, 4, 5}}, "1", 1, TipoJugada::Multiple, "+ 1+ 2 / + 3+ 4+ 5 ", 6, 6,
                     "1-3, 2-3, 1-4, 2-4, 1-5, 2-5"},
        CasoVendible{EX, {{1, 2, 3}, {4, 5}}, "2", 1, TipoJugada::Multiple, "+ 1+ 2+ 3 / + 4+ 5 ", 6, 12,
                     "1-4, 1-5, 2-4, 2-5, 3-4, 3-5"},
        // Un factor de 0.1 no pierde ninguna fila.
        CasoVendible{EX, {{1, 2, 3}, {4, 5, 6, 7}}, "1", 0.1, TipoJugada::Multiple, "+ 1+ 2+ 3 / + 4+ 5+ 6+ 7 ", 12,
                     12 * 0.1, "1-4, 2-4, 3-4, 1-5"}));

// The order depends on the shape here too. {1,3}, {5}, {2,8} moves the third arrival first, 1-5-2
// then 1-5-8, whereas {1,2}, {3,4}, {5,6} moves the first one, 1-3-5 then 2-3-5. The last case has
// 3 x 3 x 9 = 81 rows and lists only two of them.
INSTANTIATE_TEST_SUITE_P(
    Trifecta, Vendible,
    ::testing::Values(
        CasoVendible{TF, {{2, 5, 9}, {2, 5, 9}, {2, 5, 9}}, "1", 1, TipoJugada::Combinada, "+ 2+ 5+ 9-> Comb.", 6, 6,
                     "2-5-9, 2-9-5, 5-2-9, 5-9-2, 9-2-5, 9-5-2"},
        CasoVendible{TF, {{4}, {7}, {1}}, "2", 0.5, TipoJugada::Directa, "4 / 7 / 1", 1, 1, "4-7-1"},
        CasoVendible{TF, {{1, 3}, {5}, {2, 8}}, "1", 1, TipoJugada::Multiple, "+ 1+ 3 / + 5 / + 2+ 8", 4, 4,
                     "1-5-2, 1-5-8, 3-5-2, 3-5-8"},
        CasoVendible{TF, {{1, 2}, {3, 4}, {5, 6}}, "1", 1, TipoJugada::Multiple, "+ 1+ 2 / + 3+ 4 / + 5+ 6", 8, 8,
                     "1-3-5, 2-3-5, 1-4-5, 2-4-5, 1-3-6, 2-3-6, 1-4-6, 2-4-6"},
        CasoVendible{TF, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10, 11, 12, 13, 14, 15}}, "1", 0.1, TipoJugada::Multiple,
                     "+ 1+ 2+ 3 / + 4+ 5+ 6 / + 7+ 8+ 9+ 10+ 11+ 12+ 13+ 14+ 15", 81, 81 * 0.1, "1-4-7, 2-4-7"}));

// In the case of 12 rows the first arrival changes fastest, then the fourth, and the second, which
// has the most horses, changes slowest. The last case checks a fractional amount: 7 x 13 x 0.1 =
// 9.1.
INSTANTIATE_TEST_SUITE_P(
    Superfecta, Vendible,
    ::testing::Values(
        CasoVendible{SF, {{2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8}}, "1", 1, TipoJugada::Combinada,
                     "+ 2+ 4+ 6+ 8-> Comb.", 24, 24, "2-4-6-8, 2-4-8-6, 2-6-4-8, 2-6-8-4, 2-8-4-6, 2-8-6-4, 4-2-6-8"},
        CasoVendible{SF, {{3}, {5}, {1}, {7}}, "2", 0.5, TipoJugada::Directa, "3 / 5 / 1 / 7", 1, 1, "3-5-1-7"},
        CasoVendible{SF, {{1, 2}, {3, 4, 5}, {6}, {7, 8}}, "1", 1, TipoJugada::Multiple,
                     "+ 1+ 2 / + 3+ 4+ 5 / + 6 / + 7+ 8", 12, 12,
                     "1-3-6-7, 2-3-6-7, 1-3-6-8, 2-3-6-8, 1-4-6-7, 2-4-6-7, 1-4-6-8, 2-4-6-8, 1-5-6-7, 2-5-6-7, "
                     "1-5-6-8, 2-5-6-8"},
        CasoVendible{SF, {{1, 2, 3, 4, 5, 6, 7}, {8}, {9}, {10}}, "13", 0.1, TipoJugada::Multiple,
                     "+ 1+ 2+ 3+ 4+ 5+ 6+ 7 / + 8 / + 9 / + 10", 7, 7 * 13 * 0.1, "1-8-9-10, 2-8-9-10"}));

// A play that must not be sold. Quantity and factor are part of the case because either can be the
// reason for the refusal.
struct CasoRechazo {
    CodigoJuego juego;
    SeleccionExotica seleccion;
    const char* cantidad;
    double factor;
    // Whole text, compared exactly, so even the trailing space in "COMBINACIONES " has to be kept.
    const char* mensaje;
};

// One refusal per row. When a selection breaks several rules, the expected message also fixes
// which one is reported.
class Rechazo : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazo, ConSuMensaje)
{
    const CasoRechazo& c = GetParam();
    const auto r = RevisarJugadaExotica(c.juego, c.seleccion, QString::fromLatin1(c.cantidad), c.factor);
    const RechazoExotico* rechazo = std::get_if<RechazoExotico>(&r);
    // Stops before rechazo is dereferenced; on failure it prints the text of the play that was
    // accepted.
    ASSERT_NE(rechazo, nullptr) << std::get<JugadaExotica>(r).jugada.toStdString();
    EXPECT_EQ(rechazo->mensaje, QString::fromLatin1(c.mensaje));
    // The sale review uses this title for its refusals, unlike the combine and maximum checks,
    // which use "Validación del Sistema".
    EXPECT_EQ(rechazo->titulo, QStringLiteral("Verifique el Hipodromo"));
}

// With one horse in common the message is about the repeated horse; {1,2,3} with {2,3} shares two
// and gets the combined one, and four equal horses have their own. For the quantity, "0" and blank
// count as something not filled in, and so does a factor of 0, while letters, signs and decimals
// are reported as not being a whole number.
INSTANTIATE_TEST_SUITE_P(
    Exacta, Rechazo,
    ::testing::Values(
        CasoRechazo{EX, {{4}, {4}}, "1", 1, "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA EXACTAS"},
        CasoRechazo{EX, {{3, 4}, {4, 5}}, "1", 1, "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA EXACTAS"},
        CasoRechazo{EX, {{1, 2, 3, 4}, {1, 2, 3, 4}}, "1", 1, "NO SE PUEDE HACER ESTE TIPO DE COMBINACIONES "},
        // Cruce parcial: ni combinada ni múltiple (una múltiple no repite caballos).
        CasoRechazo{EX, {{1, 2, 3}, {2, 3}}, "1", 1,
                    "PARA LA EXACTA COMBINADA DEBE MARCAR LOS MISMOS CABALLOS EN LAS DOS LLEGADAS"},
        CasoRechazo{EX, {{1, 2}, {}}, "1", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{EX, {{}, {}}, "1", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{EX, {{1}, {2}}, "0", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{EX, {{1}, {2}}, "", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        // Letras en la cantidad no son una cantidad de cero: se rechazan por lo que son.
        CasoRechazo{EX, {{1}, {2}}, "abc", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        CasoRechazo{EX, {{1}, {2}}, "15.5", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        CasoRechazo{EX, {{1}, {2}}, "5a", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        CasoRechazo{EX, {{1}, {2}}, "1", 0, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{EX, {{1}, {2}}, "-1", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        CasoRechazo{EX, {{1}, {2}}, "2,5", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        CasoRechazo{EX, {{1}, {2}}, "0.5", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"},
        // Más de lo que muestra la casilla: ni 2.000 millones de dólares ni un número fuera
        // de 32 bits pasan por "entero mayor que cero".
        CasoRechazo{EX, {{1}, {2}}, "100000", 1, "LA CANTIDAD NO PUEDE PASAR DE 99999"},
        CasoRechazo{EX, {{1}, {2}}, "2000000000", 1, "LA CANTIDAD NO PUEDE PASAR DE 99999"},
        CasoRechazo{EX, {{1}, {2}}, "99999999999", 1, "LA CANTIDAD NO PUEDE PASAR DE 99999"}));

// The pair of boxes is named only when a horse is in two arrivals. A lone horse in the three gets
// the text without boxes, {4}, {4}, {4}. With several horses repeated in the three arrivals the
// play is taken as an attempt at a combined one and must have exactly three: two, four, or an
// extra 9 in a single arrival are refused alike.
INSTANTIATE_TEST_SUITE_P(
    Trifecta, Rechazo,
    ::testing::Values(
        CasoRechazo{TF, {{5}, {1}, {5}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA TRIFECTAS EN LA CASILLA 1 Y 3"},
        CasoRechazo{TF, {{5}, {5}, {1}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA TRIFECTAS EN LA CASILLA 1 Y 2"},
        // El número más bajo decide: el 3 (llegadas 2 y 3) antes que el 5 (1 y 3).
        CasoRechazo{TF, {{5}, {3}, {3, 5}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA TRIFECTAS EN LA CASILLA 2 Y 3"},
        CasoRechazo{TF, {{4}, {4}, {4}}, "1", 1, "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA TRIFECTAS"},
        CasoRechazo{TF, {{1, 2}, {1, 2}, {1, 2}}, "1", 1,
                    "LA TRIFECTA COMBINADA ES DE 3 CABALLOS MARCADOS EN LAS TRES LLEGADAS, SIN NINGUN OTRO CABALLO "
                    "MARCADO"},
        CasoRechazo{TF, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, "1", 1,
                    "LA TRIFECTA COMBINADA ES DE 3 CABALLOS MARCADOS EN LAS TRES LLEGADAS, SIN NINGUN OTRO CABALLO "
                    "MARCADO"},
        CasoRechazo{TF, {{1, 2, 3, 9}, {1, 2, 3}, {1, 2, 3}}, "1", 1,
                    "LA TRIFECTA COMBINADA ES DE 3 CABALLOS MARCADOS EN LAS TRES LLEGADAS, SIN NINGUN OTRO CABALLO "
                    "MARCADO"},
        CasoRechazo{TF, {{1}, {2}, {}}, "1", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{TF, {{1}, {2}, {3}}, "0", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"},
        CasoRechazo{TF, {{1}, {2}, {3}}, "-1", 1, "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"}));

// The lowest repeated number also decides here: in {1}, {2,4}, {3,4}, {2,5} the 2 is in arrivals 2
// and 4 and wins over the 4, which is in 2 and 3. A horse in three arrivals names the first two of
// them, so {5}, {5}, {5}, {1} says 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Superfecta, Rechazo,
    ::testing::Values(
        CasoRechazo{SF, {{1}, {3}, {2}, {3}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS EN LA CASILLA 2 Y 4"},
        CasoRechazo{SF, {{5}, {5}, {5}, {1}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS EN LA CASILLA 1 Y 2"},
        CasoRechazo{SF, {{1}, {2, 4}, {3, 4}, {2, 5}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS EN LA CASILLA 2 Y 4"},
        CasoRechazo{SF, {{2, 7}, {3}, {2, 7}, {4}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS EN LA CASILLA 1 Y 3"},
        CasoRechazo{SF, {{1}, {2}, {3, 4}, {4}}, "1", 1,
                    "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS EN LA CASILLA 3 Y 4"},
        CasoRechazo{SF, {{6}, {6}, {6}, {6}}, "1", 1, "NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA SUPERFECTAS"},
        CasoRechazo{SF, {{2, 4, 6, 8}, {2, 4, 6, 8}, {2, 4, 6, 8, 10}, {2, 4, 6, 8}}, "1", 1,
                    "LA SUPERFECTA COMBINADA ES DE 4 CABALLOS MARCADOS EN LAS CUATRO LLEGADAS, SIN NINGUN OTRO "
                    "CABALLO MARCADO"},
        CasoRechazo{SF, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, "1", 1,
                    "LA SUPERFECTA COMBINADA ES DE 4 CABALLOS MARCADOS EN LAS CUATRO LLEGADAS, SIN NINGUN OTRO "
                    "CABALLO MARCADO"},
        CasoRechazo{SF, {{1}, {2}, {3}, {}}, "1", 1, "NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"}));

// Ninguna fila de ninguna jugada vendible lleva el caballo 0 ni un caballo fuera de su llegada.
TEST(Vendible, CadaCaballoEnUnaLlegadaDondeSeMarco)
{
    const struct {
        CodigoJuego juego;
        SeleccionExotica s;
    } casos[] = {{EX, {{2, 6}, {2, 6}}},
                 {EX, {{1, 2, 3}, {4, 5}}},
                 {TF, {{3, 5, 9}, {3, 5, 9}, {3, 5, 9}}},
                 {TF, {{1, 2}, {3, 4, 5}, {6, 7, 8, 9}}},
                 {SF, {{1, 4, 7, 9}, {1, 4, 7, 9}, {1, 4, 7, 9}, {1, 4, 7, 9}}},
                 {SF, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17}, {18, 19, 20, 21, 22}}}};
    for (const auto& c : casos) {
        const auto r = RevisarJugadaExotica(c.juego, c.s, u"1", 1);
        // Needed before the std::get below, which would throw if the play had been refused.
        ASSERT_TRUE(std::holds_alternative<JugadaExotica>(r));
        const Combinaciones filas = CombinacionesDeJugada(std::get<JugadaExotica>(r));
        for (const Combinacion& f : filas)
            for (qsizetype p = 0; p < f.size(); ++p)
                ASSERT_TRUE(c.s[p].contains(f[p])) << texto({f});
    }
    // La mayor múltiple de la Superfecta: 6 × 6 × 5 × 5.
    const auto r = RevisarJugadaExotica(casos[5].juego, casos[5].s, u"1", 1);
    // The four lists share out the numbers 1 to 22 without repeating any, 6 + 6 + 5 + 5. casos[5]
    // is the last row of the table, so a row inserted before it would shift this index.
    EXPECT_EQ(std::get<JugadaExotica>(r).aptas, 900);
}

// The check takes the count and the limit as plain numbers, which is what allows it to run without
// having any row built.
TEST(Maximo, ElTopeDeCombinacionesSeRevisaAntesDeArmarLasFilas)
{
    // The limit is inclusive: exactly 50000 passes and 50001 is the first one refused.
    EXPECT_EQ(RevisarMaximoCombinaciones(50000, 50000), std::nullopt);
    const auto r = RevisarMaximoCombinaciones(50001, 50000);
    ASSERT_TRUE(r);
    // The figures go into the message without a thousands separator, unlike the amounts shown in
    // the frame.
    EXPECT_EQ(r->mensaje,
              QStringLiteral("EL BOLETO TIENE 50001 COMBINACIONES Y EL MAXIMO PERMITIDO ES 50000. REDUZCA LOS "
                             "CABALLOS MARCADOS"));
    EXPECT_EQ(r->titulo, QStringLiteral("Validación del Sistema"));
}

}  // namespace
