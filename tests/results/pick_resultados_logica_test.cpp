// Lógica del resultado de un pick: el dividendo con su factor, las revisiones en su orden, las
// patas que se marcan, los textos del registro, los sellos del premio y las casillas de
// cada marco del panel.

#include "core/Cifrado.h"
#include "results/picks/MarcosPick.h"
#include "results/picks/ResultadoPick.h"
#include "sale/payment/SellosCobro.h"

#include <gtest/gtest.h>

namespace {

// Each inner list is one leg, in race order, and holds its winners: two numbers are a tie, and an
// empty list is a leg with no winner yet.
QList<GanadoresPata> patas(std::initializer_list<GanadoresPata> lista) { return QList<GanadoresPata>(lista); }

TEST(DividendoPick, ElFactorDivideElDividendoTecleado)
{
    // A factor below 1 raises the dividend: 25 with "0,5" gives 50. Comma and point both work as
    // the decimal mark. The comparison allows a few units of rounding, since a divisor such as 0.1
    // has no exact binary form.
    struct Caso {
        const char* dividendo;
        const char* factor;
        double esperado;
    } casos[] = {
        {"25", "2", 12.5},   {"25", "1", 25},    {"25", "0,5", 50},   {"25", "0,1", 250}, {"25", "0,2", 125},
        {"12.5", "1", 12.5}, {"12,5", "1", 12.5}, {"12,5", "2", 6.25}, {"30", "3", 10},    {"0,5", "1", 0.5},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(DividendoPickConFactor(DividendoTecleado(QString::fromLatin1(c.dividendo)),
                                            FactorTecleado(QString::fromLatin1(c.factor))),
                         c.esperado)
            << c.dividendo << " / " << c.factor;
}

TEST(DividendoPick, LoQueNoEsNumeroValeCero)
{
    // Blank, negative and unreadable text all come back as 0, so 0 alone does not say why a
    // dividend is refused. RevisarEntradaPick has to tell them apart: below, "abc" gets a
    // different message from "" and "-5".
    for (const char* t : {"", "  ", "abc", "1.2.3", "-5", "1,000.5", "5x"})
        EXPECT_EQ(DividendoTecleado(QString::fromLatin1(t)), 0) << t;
    EXPECT_EQ(FactorTecleado(QStringLiteral("-1")), 0);
}

TEST(RevisionPick, CadaRechazoEnSuOrden)
{
    const JuegoPick p6 = *JuegoPickDeNombre(u"PICK6");
    const JuegoPick p2 = *JuegoPickDeNombre(u"PICK2");
    const QList<GanadoresPata> todas = patas({{5}, {3, 7}, {1}, {2}, {9}, {4}});
    // A row can break several rules, and its message shows which check speaks first: the one with
    // last race 0, no dividend, no factor and no racecourse is refused for its race. The last race
    // must be first + legs - 1, so a PICK6 from race 5 ends in 10. The digit limit also applies
    // after the factor: 999999999999999 / 0.5 exceeds it.
    struct Caso {
        JuegoPick juego;
        EntradaPick entrada;
        qint64 hipodromo;
        const char* mensaje;  // vacío: pasa
        // True when a typed dividend cannot be read or is too large; a blank or negative one, or a
        // bad factor, leaves it false.
        bool foco = false;
    } casos[] = {
        {p6, {0, 8, todas, "25", "1"}, 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK6"},
        {p6, {3, 0, todas, "", ""}, 0, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK6"},
        {p2, {0, 2, patas({{1}, {2}}), "25", "1"}, 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK2"},
        {p6, {5, 7, todas, "25", "1"}, 1,
         "EL PICK6 QUE EMPIEZA EN LA CARRERA 5 TERMINA EN LA CARRERA 10: VERIFIQUE LA ULTIMA CARRERA"},
        {p6, {3, 8, todas, "", "1"}, 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        {p6, {3, 8, patas({{}, {}, {}, {}, {}, {}}), "", "1"}, 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        {p6, {3, 8, todas, "abc", "1"}, 1, "EL DIVIDENDO DEL PICK6 NO ES VALIDO: \"abc\"", true},
        {p6, {3, 8, todas, "3,2x", "1"}, 1, "EL DIVIDENDO DEL PICK6 NO ES VALIDO: \"3,2x\"", true},
        {p6, {3, 8, todas, "-5", "1"}, 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        // Un dividendo que no se guardaría como se muestra (20 cifras), tecleado o con su factor.
        {p6, {3, 8, todas, "99999999999999999999", "1"}, 1,
         "El campo \"DIVIDENDO DEL PICK6\" admite números de a lo sumo 15 cifras significativas, menores que "
         "1000000000000000 en valor absoluto. No se guardó ningún cambio.",
         true},
        {p6, {3, 8, todas, "999999999999999", "0,5"}, 1,
         "El campo \"DIVIDENDO DEL PICK6\" admite números de a lo sumo 15 cifras significativas, menores que "
         "1000000000000000 en valor absoluto. No se guardó ningún cambio.",
         true},
        {p6, {3, 8, todas, "25", "0"}, 1, "DEBE COLOCAR UN FACTOR MAYOR A CERO"},
        // El factor se lee como toda caja de montos y su rechazo nombra la casilla.
        {p6, {3, 8, todas, "25", "x"}, 1,
         "El campo \"FACTOR DEL PICK6\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"x\" no es un número "
         "válido. No se guardó ningún cambio."},
        {p6, {3, 8, todas, "25", "1.005"}, 1,
         "El campo \"FACTOR DEL PICK6\" admite a lo sumo dos decimales: \"1.005\" tiene más. No se guardó ningún "
         "cambio."},
        {p6, {3, 8, todas, "25", "1"}, 0, "DEBE SELECCIONAR UN HIPODROMO"},
        // Un dividendo menor que 1 pasa con todas las patas decididas: lo que cuenta es D > 0.
        {p6, {3, 8, todas, "0,5", "1"}, 1, ""},
        {p2, {1, 2, patas({{1}, {2}}), "0,5", "1"}, 1, ""},
        {p6, {3, 8, patas({{5}, {}, {}, {}, {}, {}}), "0,5", "1"}, 1, ""},
    };
    for (const Caso& c : casos) {
        const auto rechazo = RevisarEntradaPick(c.juego, c.entrada, c.hipodromo);
        // The streamed text reads the rejection, but gtest evaluates it only when the expectation
        // fails, that is, when there is one to read.
        if (*c.mensaje == 0) {
            EXPECT_FALSE(rechazo) << rechazo->mensaje.toStdString();
        } else {
            ASSERT_TRUE(rechazo) << c.mensaje;
            EXPECT_EQ(rechazo->mensaje, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(rechazo->focoDividendo, c.foco) << c.mensaje;
        }
    }
}

TEST(MarcaPick, SeMarcanLasPatasDecididasDelPrincipioSinHuecos)
{
    // marcar counts the decided legs from the first, but a gap before a later decided leg cancels
    // the count instead of cutting it short: 5, none, 3 gives 0 and not 1. Zeros inside a leg are
    // empty slots, so {0, 0, 0, 4} is decided by its 4.
    struct Caso {
        QList<GanadoresPata> patas;
        int marcar;
        bool completo;
    } casos[] = {
        {patas({{}, {}, {}, {}, {}, {}}), 0, false},     {patas({{5}, {}, {}, {}, {}, {}}), 1, false},
        {patas({{5}, {2}, {}, {}, {}, {}}), 2, false},   {patas({{5}, {}, {3}, {}, {}, {}}), 0, false},
        {patas({{}, {4}, {}, {}, {}, {}}), 0, false},    {patas({{5}, {3, 7}, {1}, {2}, {9}, {4}}), 6, true},
        {patas({{5}, {3}, {1}, {2}, {9}, {}}), 5, false}, {patas({{0, 0, 0, 4}, {1}}), 2, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PatasAMarcar(c.patas), c.marcar) << TextoLlegadasPick(c.patas).toStdString();
        // The product is positive only when no leg lacks a winner; five decided legs of six do not
        // complete the pick.
        EXPECT_EQ(ProductoPatas(c.patas) > 0, c.completo) << TextoLlegadasPick(c.patas).toStdString();
    }
}

TEST(TextosPick, CarrerasYLlegadasDelRegistro)
{
    // Spacing is compared exactly. Tied winners are joined by " , " and a leg without a winner is
    // written as 0.
    EXPECT_EQ(TextoCarrerasPick(3, 8), QStringLiteral("3 /  8"));
    EXPECT_EQ(TextoLlegadasPick(patas({{5}, {3, 7}, {1}, {2}, {9}, {4}})), QStringLiteral("5/3 , 7 /1/2/9/4 "));
    EXPECT_EQ(TextoLlegadasPick(patas({{5}, {}, {}, {}, {}, {}})), QStringLiteral("5/0/0/0/0/0 "));
    EXPECT_EQ(TextoLlegadasPick(patas({{1, 2, 3, 4}, {10, 11}})), QStringLiteral("1 , 2 , 3 , 4 /10 , 11"));
}

TEST(SellosPick, ElCobroAceptaElSelloDelPremio)
{
    const QString clave = QStringLiteral("KestoLane1");
    // llave3 seals the dividend; llave6 seals the race followed directly by the centre, so race 3
    // and centre 12 give "312".
    const SellosPremioPick s = SellosPremio(6.25, 3, 12, clave);
    EXPECT_EQ(Desencriptar(s.llave3, clave), QStringLiteral("6.25"));
    EXPECT_EQ(Desencriptar(s.llave6, clave), QStringLiteral("312"));

    DatosSello boleto;
    boleto.exotico = true;
    boleto.carrera = 3;
    // This compares encrypted texts, so both sides must write the same plain text and Encriptar
    // must give the same output for the same text and key.
    EXPECT_EQ(Encriptar(TextoSelloPremio(boleto, 12), clave), s.llave6);
}

TEST(MarcosPick, CasillasYOrdenDeCadaJuego)
{
    // With four winner boxes per leg, PICK3 has its legs from 2, 6 and 10 and its dividend at 2 +
    // 4 × 3 = 14. PICK2 breaks that pattern: leg 1 from 1, dividend 5, last race 6, leg 2 from 7.
    // Positions must therefore come from the frame, not from the leg count.
    struct Caso {
        const char* nombre;
        const char* casillas;
        int ultima, dividendo, inicial, factor;
        int primerGanadorPata2, ultimoGanador;
        const char* limpiar;
    } casos[] = {
        {"PICK2", "Text_DatosP", 6, 5, 1, 3, 7, 10, "Btn_LimpiarPicks2"},
        {"PICK3", "Text_DatosP3", 1, 14, 2, 4, 6, 13, "Btn_LimpiarPicks3"},
        {"PICK4", "Text_DatosP4", 1, 18, 2, 5, 6, 17, "Btn_LimpiarPicks4"},
        {"PICK5", "Text_DatosP5", 1, 22, 0, 6, 6, 21, "Btn_LimpiarPicks5"},
        {"PICK6", "Text_DatosP6", 1, 26, 2, 7, 6, 25, "Command4"},
    };
    for (const Caso& c : casos) {
        const MarcoPick* m = MarcoPickDeNombre(QString::fromLatin1(c.nombre));
        ASSERT_TRUE(m) << c.nombre;
        EXPECT_EQ(m->casillas, QLatin1StringView(c.casillas));
        EXPECT_EQ(m->casillaUltima(), c.ultima) << c.nombre;
        EXPECT_EQ(m->casillaDividendo(), c.dividendo) << c.nombre;
        EXPECT_EQ(m->casillaInicial(), c.inicial) << c.nombre;
        EXPECT_EQ(m->factor, c.factor) << c.nombre;
        // Legs count from 1 and positions within a leg from 0, so position 3 is the fourth box.
        EXPECT_EQ(m->casillaGanador(2, 0), c.primerGanadorPata2) << c.nombre;
        EXPECT_EQ(m->casillaGanador(m->patas(), 3), c.ultimoGanador) << c.nombre;
        EXPECT_EQ(m->limpiar, QLatin1StringView(c.limpiar));
    }
    // An unknown name gives null, and the lookup is case-sensitive.
    EXPECT_FALSE(MarcoPickDeNombre(u"EXACTA"));
    EXPECT_FALSE(MarcoPickDeNombre(u"pick2"));
    EXPECT_EQ(MensajeCarreraBajaPick(MarcoPickDeNombre(u"PICK2")->juego),
              QStringLiteral("Esta carrera no se puede procesar un PICK 2"));
    EXPECT_EQ(MarcoPickDeNombre(u"PICK2")->limpiado, QLatin1StringView("PICK2 LIMPIADA  CON EXITO"));
}

}  // namespace
