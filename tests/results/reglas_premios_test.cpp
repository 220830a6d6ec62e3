// La aritmética de los premios y la lectura de los campos del panel, sin base de datos.

#include "results/EntradaExotica.h"
#include "results/EntradaGanadorPlaceShow.h"
#include "results/ReglasPremios.h"

#include <gtest/gtest.h>

namespace {

std::array<QString, 22> campos(std::initializer_list<std::pair<int, const char*>> dados)
{
    std::array<QString, 22> c;
    for (const auto& [i, t] : dados)
        c[static_cast<std::size_t>(i)] = QString::fromUtf8(t);
    return c;
}

TEST(ReglasPremiosTest, DividendosPorUnidadYFactor)
{
    EXPECT_DOUBLE_EQ(DividendoPorUnidad(5.6), 2.8);
    EXPECT_DOUBLE_EQ(DividendoPorUnidad(0.5), 0.25);
    EXPECT_DOUBLE_EQ(DividendoPorUnidad(0), 0);
    struct Caso {
        double factor, porUnidad;
    };
    for (const Caso& c : {Caso{2, 6.5}, Caso{1, 13}, Caso{0.5, 26}, Caso{0.2, 65}, Caso{0.1, 130}, Caso{3, 13.0 / 3}})
        EXPECT_DOUBLE_EQ(DividendoConFactor(13, c.factor).value(), c.porUnidad) << c.factor;
    EXPECT_FALSE(DividendoConFactor(13, 0).has_value());
    EXPECT_FALSE(DividendoConFactor(13, -1).has_value());
}

TEST(ReglasPremiosTest, TopesIncentivosYPremiosDeGanadorPlaceShow)
{
    EXPECT_DOUBLE_EQ(AplicarTope(30, 25), 25);
    EXPECT_DOUBLE_EQ(AplicarTope(30, 0), 30);
    EXPECT_DOUBLE_EQ(AplicarTope(20, 25), 20);
    EXPECT_DOUBLE_EQ(IncentivoDeClase(1, 0.4, 0.2, 0.1), 0.4);
    EXPECT_DOUBLE_EQ(IncentivoDeClase(3, 0.4, 0.2, 0.1), 0.1);
    EXPECT_DOUBLE_EQ(IncentivoDeClase(4, 0.4, 0.2, 0.1), 0);

    struct Caso {
        const char* nombre;
        Apuestas apuesta;
        DividendosGrupo grupo;
        double incentivo;
        LimitesClase limites;
        double premio;
    };
    const DividendosGrupo ganador{2.8, 1.6, 1.2, 0.5};
    const std::vector<Caso> casos = {
        {"ejemplo con medio incentivo", {10, 0, 5}, ganador, 0.4, {}, 36},
        {"límite de win con el incentivo dentro", {10, 0, 5}, ganador, 0.4, {25, 0, 0}, 31},
        {"empate: incentivo entero", {10, 0, 0}, {2.8, 1.6, 1.2, 1}, 0.4, {}, 32},
        {"segundo: no paga win", {10, 2, 0}, {0, 2, 1.5, 0}, 0.4, {}, 4},
        {"show sin dividendo devuelve la apuesta", {0, 0, 4}, {0, 0, 0, 0}, 0, {}, 4},
        {"cada parte con su límite", {10, 10, 10}, ganador, 0, {20, 10, 5}, 20 + 10 + 5},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(PremioGanadorPlaceShow(c.apuesta, c.grupo, c.incentivo, c.limites), c.premio, 1e-9) << c.nombre;
}

TEST(ReglasPremiosTest, PremiosYDevolucionesExoticas)
{
    struct Caso {
        const char* nombre;
        BoletoExoticoCuenta boleto;
        double dividendo, tope, premio;
    };
    const std::vector<Caso> casos = {
        {"una ganadora de seis", {12, 6, 1, 0}, 150.5, 0, 301},
        {"bajo el tope", {12, 6, 1, 0}, 150.5, 250, 250},
        {"dos ganadoras", {4, 2, 2, 0}, 13, 0, 52},
        {"premio más sus combinaciones con retirado", {6, 3, 1, 2}, 13, 20, 20 + 4},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(PremioExotico(c.boleto, c.dividendo, c.tope), c.premio) << c.nombre;

    struct Devolucion {
        const char* nombre;
        BoletoExoticoCuenta boleto;
        bool completa;
        double monto;
    };
    const std::vector<Devolucion> devoluciones = {
        {"box de tres de la exacta con un retirado", {12, 6, 0, 4}, false, 8},
        {"box de dos con un retirado", {4, 2, 0, 2}, true, 4},
        {"trifecta de cuatro con un retirado", {24, 24, 0, 18}, false, 18},
        {"todas con retirado", {6, 6, 0, 6}, true, 6},
    };
    for (const Devolucion& d : devoluciones) {
        EXPECT_EQ(DevolucionCompleta(d.boleto), d.completa) << d.nombre;
        EXPECT_DOUBLE_EQ(DevolucionExotica(d.boleto), d.monto) << d.nombre;
    }
    EXPECT_DOUBLE_EQ(DevolucionPerdedor(10, 10), 1);
    EXPECT_DOUBLE_EQ(DevolucionPerdedor(3, 12.5), 0.375);
    EXPECT_DOUBLE_EQ(DevolucionPerdedor(3, 0), 0);
}

TEST(ReglasPremiosTest, CamposDelPanel)
{
    EXPECT_EQ(NumeroDeCampo(u"12"), 12);
    EXPECT_EQ(NumeroDeCampo(u"7a"), 7);
    EXPECT_EQ(NumeroDeCampo(u"a7"), 0);
    EXPECT_EQ(NumeroDeCampo(u""), 0);
    EXPECT_EQ(NumeroDeCampo(u"99999999999"), 0);
    EXPECT_DOUBLE_EQ(DividendoDeCampo(u"12,5").value(), 12.5);
    EXPECT_DOUBLE_EQ(DividendoDeCampo(u"12.5").value(), 12.5);
    EXPECT_FALSE(DividendoDeCampo(u"").has_value());
    EXPECT_FALSE(DividendoDeCampo(u"1x").has_value());
    for (const char16_t* todos : {u"TODOS", u"Todos", u"todos", u""})
        EXPECT_TRUE(EsTodosLosCentros(todos));
    EXPECT_FALSE(EsTodosLosCentros(u"CENTRO"));
    EXPECT_EQ(TextoSelloDividendo(2.8), QStringLiteral("2.8"));
    EXPECT_EQ(TextoSelloDividendo(26), QStringLiteral("26"));
}

TEST(ReglasPremiosTest, LecturaDeGanadorPlaceShow)
{
    const auto base = campos({{0, "3"}, {1, "5"}, {2, "5,60"}, {3, "3.20"}, {4, "2.40"}, {5, "2"}, {6, "4"},
                              {7, "3"}, {8, "3"}});
    LecturaGanadorPlaceShow l = LeerLlegadaGanadorPlaceShow(base);
    ASSERT_TRUE(l.error.isEmpty());
    EXPECT_DOUBLE_EQ(l.llegada.winGanador, 2.8);
    EXPECT_DOUBLE_EQ(l.llegada.showTercero, 0);
    EXPECT_EQ(l.llegada.ganadorRemate, 5);
    // Sin empates, los grupos son ganador, segundo y tercero.
    EXPECT_EQ(GruposDeLlegada(l.llegada).size(), 3);

    struct Caso {
        const char* nombre;
        int campo;
        const char* texto;
        bool error;
    };
    const std::vector<Caso> casos = {
        {"place del ganador vacío", 3, "", true},
        {"show del ganador con letras", 4, "2x", true},
        {"negativo", 2, "-4", true},
        {"show del tercero vacío", 9, "", false},
        {"show del tercero con letras", 9, "x", true},
        {"show del tercero en 0", 9, "0", false},
        {"dividendo del empate sin empate", 12, "", false},
        {"auction winner", 21, "9", false},
    };
    for (const Caso& c : casos) {
        auto x = base;
        x[static_cast<std::size_t>(c.campo)] = QString::fromUtf8(c.texto);
        EXPECT_EQ(!LeerLlegadaGanadorPlaceShow(x).error.isEmpty(), c.error) << c.nombre;
    }
    auto empate = base;
    empate[11] = QStringLiteral("6");
    EXPECT_FALSE(LeerLlegadaGanadorPlaceShow(empate).error.isEmpty());
    empate[12] = QStringLiteral("6");
    empate[13] = QStringLiteral("4");
    empate[14] = QStringLiteral("0");
    empate[21] = QStringLiteral("9");
    l = LeerLlegadaGanadorPlaceShow(empate);
    ASSERT_TRUE(l.error.isEmpty());
    EXPECT_EQ(l.llegada.ganadorRemate, 9);
    const QList<GrupoLlegada> grupos = GruposDeLlegada(l.llegada);
    ASSERT_EQ(grupos.size(), 4);
    EXPECT_EQ(grupos[1].caballo, 6);
    EXPECT_DOUBLE_EQ(grupos[1].dividendos.fraccionIncentivo, 1);
    EXPECT_DOUBLE_EQ(grupos[0].dividendos.fraccionIncentivo, 0.5);
    EXPECT_EQ(grupos[2].toma, GrupoLlegada::Toma::PlaceOShow);
    EXPECT_EQ(grupos[3].toma, GrupoLlegada::Toma::Show);
}

TEST(ReglasPremiosTest, LecturaExoticaRechazaEnSuOrden)
{
    const auto c = campos({{0, "3"}, {1, "5"}, {5, "2"}, {8, "3"}});
    struct Caso {
        const char* nombre;
        JuegoResultado juego;
        std::array<QString, 22> campos;
        const char* dividendo;
        const char* factor;
        qint64 hipodromo;
        const char* error;
    };
    auto sinCarrera = c;
    sinCarrera[0].clear();
    auto sinSegundo = c;
    sinSegundo[5].clear();
    const std::vector<Caso> casos = {
        {"dividendo vacío", JuegoResultado::Exacta, c, "", "1", 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        {"dividendo 0", JuegoResultado::Exacta, c, "0", "1", 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        {"factor 0", JuegoResultado::Exacta, c, "13", "0", 1, "DEBE COLOCAR UN FACTOR MAYOR A CERO"},
        {"factor con letras", JuegoResultado::Exacta, c, "13", "x", 0, "DEBE COLOCAR UN FACTOR MAYOR A CERO"},
        {"sin hipódromo", JuegoResultado::Exacta, sinCarrera, "13", "1", 0, "DEBE SELECCIONAR UN HIPODROMO"},
        {"sin carrera", JuegoResultado::Exacta, sinCarrera, "13", "1", 1, "DEBE COLOCAR UN NUMERO DE CARRERA"},
        {"sin segundo", JuegoResultado::Exacta, sinSegundo, "13", "1", 1,
         "DEBE COLOCAR UN Nº CABALLO VALIDO PARA LA EXACTA"},
        {"trifecta completa", JuegoResultado::Trifecta, c, "13", "1", 1, ""},
        {"superfecta sin cuarto", JuegoResultado::Superfecta, c, "13", "0,5", 1,
         "DEBE COLOCAR UN Nº CABALLO VALIDO PARA LA SUPERFECTA"},
    };
    for (const Caso& x : casos) {
        const LecturaExotica l = LeerLlegadaExotica(x.juego, x.campos, QString::fromUtf8(x.dividendo),
                                                    QString::fromUtf8(x.factor), x.hipodromo);
        EXPECT_EQ(l.error, QString::fromUtf8(x.error)) << x.nombre;
    }
    auto empates = c;
    empates[18] = QStringLiteral("4");
    const LecturaExotica l = LeerLlegadaExotica(JuegoResultado::Trifecta, empates, QStringLiteral("12,5"),
                                                QStringLiteral("0,5"), 1);
    EXPECT_DOUBLE_EQ(l.llegada.dividendo, 25);
    EXPECT_EQ(l.llegada.lugares[2], 3);
    EXPECT_EQ(l.llegada.empates[2], 4);
    EXPECT_EQ(l.llegada.empates[0], 0);
    EXPECT_EQ(MensajeExoticaProcesada(JuegoResultado::Trifecta), QStringLiteral("TRIFECTA PROCESADA CON EXITO"));
}

}  // namespace
