// La aritmética de los premios y la lectura de los campos del panel. Cada regla de premio es
// el oráculo de la sentencia del procesamiento que hace su cuenta en el servidor: cada caso
// de su tabla también se procesa contra la base y la sentencia debe dar los mismos centavos.

#include "results/EntradaExotica.h"
#include "results/EntradaGanadorPlaceShow.h"
#include "results/GruposLlegada.h"
#include "results/ReglasPremios.h"
#include "results/ResultadosExoticos.h"
#include "results/ResultadosGanadorPlaceShow.h"
#include "results/pick_resultados_datos.h"
#include "results/resultados_datos.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace res;

namespace {

class ReglasPremiosTest : public ::testing::Test {
protected:
    void SetUp() override { prepararBase(); }
};

qint64 centavos(double monto) { return std::llround(monto * 100); }

// La llegada de los oráculos: ganador 5 empatado con 6, segundo 2 empatado con 7 y tercero 3
// empatado con 8.
enum class Lugar { Ganador, EmpateGanador, Segundo, EmpateSegundo, Tercero, EmpateTercero };

constexpr std::array<int, 6> kCaballoDelLugar = {5, 6, 2, 7, 3, 8};

int caballoDe(Lugar lugar) { return kCaballoDelLugar[static_cast<std::size_t>(lugar)]; }

// La llegada con los dividendos de un grupo en su lugar (los demás grupos, con los suyos).
LlegadaGanadorPlaceShow llegadaConGrupo(Lugar lugar, const DividendosGrupo& d)
{
    LlegadaGanadorPlaceShow x;
    x.carrera = static_cast<int>(kCarrera);
    x.ganador = x.ganadorRemate = caballoDe(Lugar::Ganador);
    x.empateGanador = caballoDe(Lugar::EmpateGanador);
    x.segundo = caballoDe(Lugar::Segundo);
    x.empateSegundo = caballoDe(Lugar::EmpateSegundo);
    x.tercero = caballoDe(Lugar::Tercero);
    x.empateTercero = caballoDe(Lugar::EmpateTercero);
    x.winGanador = 2.8, x.placeGanador = 1.6, x.showGanador = 1.2;
    x.winEmpate = 3, x.placeEmpate = 2, x.showEmpate = 1.5;
    x.placeSegundo = 2, x.showSegundo = 1.5, x.placeEmpateSegundo = 1, x.showEmpateSegundo = 1.1;
    x.showTercero = 0.9, x.showEmpateTercero = 0.9;
    switch (lugar) {
    case Lugar::Ganador:
        x.winGanador = d.win, x.placeGanador = d.place, x.showGanador = d.show;
        break;
    case Lugar::EmpateGanador:
        x.winEmpate = d.win, x.placeEmpate = d.place, x.showEmpate = d.show;
        break;
    case Lugar::Segundo:
        x.placeSegundo = d.place, x.showSegundo = d.show;
        break;
    case Lugar::EmpateSegundo:
        x.placeEmpateSegundo = d.place, x.showEmpateSegundo = d.show;
        break;
    case Lugar::Tercero:
        x.showTercero = d.show;
        break;
    case Lugar::EmpateTercero:
        x.showEmpateTercero = d.show;
        break;
    }
    return x;
}

// El grupo de llegada del caballo, como lo arma el procesamiento.
DividendosGrupo grupoDe(const LlegadaGanadorPlaceShow& llegada, Lugar lugar)
{
    for (const GrupoLlegada& g : GruposDeLlegada(llegada))
        if (g.caballo == caballoDe(lugar))
            return g.dividendos;
    ADD_FAILURE() << "el caballo " << caballoDe(lugar) << " no tiene grupo";
    return {};
}

// Un boleto de ganador/place/show de un centro en la carrera que procesa la sentencia.
struct ProcesoWps {
    Lugar lugar = Lugar::Ganador;
    Apuestas apuesta;
    DividendosGrupo grupo;
    int clase = 1;
    std::array<double, 3> incentivos{};  // incentivo_ca, _cb y _cc del centro
    LimitesClase limites;
    qint64 centro = kPrincipal;
};

// Lo que el procesamiento de ganador/place/show deja en el boleto: estatus y cobrado.
Estado procesarWps(const ProcesoWps& p)
{
    prepararBase();
    kt::central().ejecutar(
        QStringLiteral("UPDATE centroshipicos SET incentivo_ca = ?, incentivo_cb = ?, incentivo_cc = ? "
                       "WHERE id_ch = ?"),
        {p.incentivos[0], p.incentivos[1], p.incentivos[2], p.centro});
    const Vendido v = vender({caballoDe(p.lugar), p.apuesta.win, p.apuesta.place, p.apuesta.showj, p.centro});
    const LlegadaGanadorPlaceShow llegada = llegadaConGrupo(p.lugar, p.grupo);
    EstadoCarrera e = estadoCarrera();
    EXPECT_FALSE(e.rechazada()) << e.rechazo.toStdString();
    e.reglas.clase = p.clase;
    e.reglas.limites = p.limites;
    ProcesarGanadorPlaceShow(kt::central(), e, llegada, kt::claveCifrado());
    return estadoDirecta(v);
}

// Las combinaciones de un boleto exótico con su cuenta frente a la llegada 5-2-3-1 con el 6
// empatado en el primero: primero las ganadoras, luego las que llevan al retirado 4 y luego
// perdedoras, todas distintas.
std::vector<std::array<int, 4>> combinacionesDe(JuegoResultado juego, const BoletoExoticoCuenta& cuenta)
{
    const int lugares = LugaresDelJuego(juego);
    std::vector<std::array<int, 4>> ganadoras, conRetirado, perdedoras;
    for (const std::array<int, 4>& c : box({1, 2, 3, 4, 5, 6, 7, 8}, lugares)) {
        bool retirado = false;
        for (int i = 0; i < lugares; ++i)
            retirado = retirado || c[static_cast<std::size_t>(i)] == 4;
        const bool gana =
            (c[0] == 5 || c[0] == 6) && c[1] == 2 && (lugares < 3 || c[2] == 3) && (lugares < 4 || c[3] == 1);
        (retirado ? conRetirado : gana ? ganadoras : perdedoras).push_back(c);
    }
    const qint64 pierden = cuenta.aptas - cuenta.ganadoras - cuenta.conRetirado;
    if (cuenta.ganadoras > qint64(ganadoras.size()) || cuenta.conRetirado > qint64(conRetirado.size()) ||
        pierden < 0 || pierden > qint64(perdedoras.size())) {
        ADD_FAILURE() << "la cuenta no cabe en las combinaciones del juego";
        return {};
    }
    std::vector<std::array<int, 4>> r(ganadoras.begin(), ganadoras.begin() + cuenta.ganadoras);
    r.insert(r.end(), conRetirado.begin(), conRetirado.begin() + cuenta.conRetirado);
    r.insert(r.end(), perdedoras.begin(), perdedoras.begin() + pierden);
    return r;
}

// Lo que el procesamiento del juego deja en un boleto de esa cuenta (su monto repartido por
// igual entre sus combinaciones), con el dividendo por unidad y el tope de la clase.
Estado procesarExotico(JuegoResultado juego, const BoletoExoticoCuenta& cuenta, double dividendo, double tope)
{
    prepararBase();
    const double porCombinacion = cuenta.monto / static_cast<double>(cuenta.aptas);
    const Vendido v = venderExotica(juego, combinacionesDe(juego, cuenta), porCombinacion, kPrincipal, {4});
    LlegadaExotica llegada;
    llegada.juego = juego;
    llegada.carrera = static_cast<int>(kCarrera);
    llegada.lugares = {5, 2, 3, 1};
    llegada.empates = {6, 0, 0, 0};
    llegada.dividendo = dividendo;
    EstadoCarrera e = estadoCarrera(kHipodromo, QStringLiteral("TODOS"), juego);
    EXPECT_FALSE(e.rechazada()) << e.rechazo.toStdString();
    e.reglas.exacta = e.reglas.trifecta = e.reglas.superfecta = tope;
    ProcesarExotica(kt::central(), e, llegada, kt::claveCifrado());
    return estadoExotica(v);
}

// Lo que el procesamiento del pick deja en un Pick 2 de GULFSTREAM PARK vendido con `jugada`
// ("1 2 3|4 5") a la apuesta por combinación de la cuenta, con los ganadores de sus dos patas
// ("1|4"), el dividendo por unidad y el tope del Pick 2 de la clase.
pick_resultados::Estado procesarPick2(const char* jugada, const char* ganadores, const BoletoExoticoCuenta& cuenta,
                                      double dividendo, double tope)
{
    pick_resultados::preparar();
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos_reglas SET pick2 = ? WHERE id_clase = 1"), {tope});
    const QByteArray cantidad = QByteArray::number(cuenta.monto / static_cast<double>(cuenta.aptas));
    const pick_resultados::Boleto b = pick_resultados::vender(2, jugada, 1, cantidad.constData());
    EXPECT_EQ(pick_resultados::contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = ? AND monto = ?")
                                          .arg(pick_resultados::juego(2).tabla()),
                                      {b.numero, cuenta.monto}),
              cuenta.aptas)
        << jugada;
    pick_resultados::cerrar(2, 1);
    ProcesarPick(kt::central(), pick_resultados::proceso(2, ganadores, dividendo));
    return pick_resultados::estado(b);
}

// Los casos de PremioExotico. Cada uno se procesa como Exacta, Trifecta y Superfecta, y los
// que dan su jugada de pick, como Pick 2 (el pick no premia ni devuelve una combinación con
// retirado: sus casos no llevan ninguna).
struct CasoExotico {
    const char* nombre;
    BoletoExoticoCuenta boleto;
    double dividendo, tope, premio;
    const char* pick = nullptr;
    const char* ganadoresPick = nullptr;
};

const std::vector<CasoExotico>& casosPremioExotico()
{
    static const std::vector<CasoExotico> casos = {
        {"una ganadora de seis", {12, 6, 1, 0}, 150.5, 0, 301, "1 2 3|4 5", "1|4"},
        {"bajo el tope", {12, 6, 1, 0}, 150.5, 250, 250, "1 2 3|4 5", "1|4"},
        {"dos ganadoras", {4, 2, 2, 0}, 13, 0, 52, "1 2|4", "1 2|4"},
        {"premio más sus combinaciones con retirado", {6, 3, 1, 2}, 13, 20, 20 + 4},
    };
    return casos;
}

TEST_F(ReglasPremiosTest, TopesIncentivosYPremiosDeGanadorPlaceShow)
{
    // El tope baja el premio de ganador (el límite de win de la clase) y el de un exótico
    // (el tope del juego) en cada sentencia.
    struct Tope {
        double monto, tope, resultado;
    };
    for (const Tope& t : {Tope{30, 25, 25}, Tope{30, 0, 30}, Tope{20, 25, 20}}) {
        EXPECT_DOUBLE_EQ(AplicarTope(t.monto, t.tope), t.resultado);
        ProcesoWps p;
        p.apuesta = {10, 0, 0};
        p.grupo = {t.monto / 10, 0, 0, 0.5};
        p.limites = {t.tope, 0, 0};
        EXPECT_EQ(centavos(procesarWps(p).cobrado), centavos(AplicarTope(t.monto, t.tope)))
            << "win " << t.monto << " con límite " << t.tope;
        const Estado exacta = procesarExotico(JuegoResultado::Exacta, {2, 1, 1, 0}, t.monto / 2, t.tope);
        EXPECT_EQ(centavos(exacta.cobrado), centavos(AplicarTope(t.monto, t.tope)))
            << "exacta de " << t.monto << " con tope " << t.tope;
    }

    // El incentivo de la clase del hipódromo, entero en el empate del ganador (su dividendo
    // de win en 0 deja sólo el incentivo).
    struct Incentivo {
        int clase;
        double a, b, c, incentivo;
    };
    for (const Incentivo& i : {Incentivo{1, 0.4, 0.2, 0.1, 0.4}, Incentivo{2, 0.4, 0.2, 0.1, 0.2},
                               Incentivo{3, 0.4, 0.2, 0.1, 0.1}, Incentivo{4, 0.4, 0.2, 0.1, 0}}) {
        EXPECT_DOUBLE_EQ(IncentivoDeClase(i.clase, i.a, i.b, i.c), i.incentivo) << i.clase;
        ProcesoWps p;
        p.lugar = Lugar::EmpateGanador;
        p.apuesta = {10, 0, 0};
        p.grupo = {0, 0, 0, 1};
        p.clase = i.clase;
        p.incentivos = {i.a, i.b, i.c};
        EXPECT_EQ(centavos(procesarWps(p).cobrado), centavos(10 * IncentivoDeClase(i.clase, i.a, i.b, i.c)))
            << "clase " << i.clase;
    }

    struct Caso {
        const char* nombre;
        Lugar lugar;
        Apuestas apuesta;
        DividendosGrupo grupo;
        double incentivo;
        LimitesClase limites;
        double premio;
    };
    const DividendosGrupo ganador{2.8, 1.6, 1.2, 0.5};
    const std::vector<Caso> casos = {
        {"ejemplo con medio incentivo", Lugar::Ganador, {10, 0, 5}, ganador, 0.4, {}, 36},
        {"límite de win con el incentivo dentro", Lugar::Ganador, {10, 0, 5}, ganador, 0.4, {25, 0, 0}, 31},
        {"empate: incentivo entero", Lugar::EmpateGanador, {10, 0, 0}, {2.8, 1.6, 1.2, 1}, 0.4, {}, 32},
        {"segundo: no paga win", Lugar::Segundo, {10, 2, 0}, {0, 2, 1.5, 0}, 0.4, {}, 4},
        {"show sin dividendo devuelve la apuesta", Lugar::Tercero, {0, 0, 4}, {0, 0, 0, 0}, 0, {}, 4},
        {"cada parte con su límite", Lugar::Ganador, {10, 10, 10}, ganador, 0, {20, 10, 5}, 20 + 10 + 5},
    };
    for (const Caso& c : casos) {
        const double regla = PremioGanadorPlaceShow(c.apuesta, c.grupo, c.incentivo, c.limites);
        EXPECT_NEAR(regla, c.premio, 1e-9) << c.nombre;
        // El procesamiento arma el mismo grupo de su llegada y su sentencia paga lo mismo.
        const LlegadaGanadorPlaceShow llegada = llegadaConGrupo(c.lugar, c.grupo);
        const DividendosGrupo g = grupoDe(llegada, c.lugar);
        EXPECT_TRUE(g.win == c.grupo.win && g.place == c.grupo.place && g.show == c.grupo.show &&
                    g.fraccionIncentivo == c.grupo.fraccionIncentivo)
            << c.nombre;
        ProcesoWps p;
        p.lugar = c.lugar;
        p.apuesta = c.apuesta;
        p.grupo = c.grupo;
        p.incentivos = {c.incentivo, 0, 0};
        p.limites = c.limites;
        const Estado e = procesarWps(p);
        EXPECT_EQ(e.estatus, 1) << c.nombre;
        EXPECT_EQ(centavos(e.cobrado), centavos(regla)) << c.nombre;
    }
}

TEST_F(ReglasPremiosTest, PremiosYDevolucionesExoticas)
{
    const std::pair<JuegoResultado, const char*> juegos[] = {{JuegoResultado::Exacta, " (exacta)"},
                                                             {JuegoResultado::Trifecta, " (trifecta)"},
                                                             {JuegoResultado::Superfecta, " (superfecta)"}};
    for (const CasoExotico& c : casosPremioExotico()) {
        const double regla = PremioExotico(c.boleto, c.dividendo, c.tope);
        EXPECT_DOUBLE_EQ(regla, c.premio) << c.nombre;
        for (const auto& [juego, nombre] : juegos) {
            const Estado e = procesarExotico(juego, c.boleto, c.dividendo, c.tope);
            EXPECT_EQ(e.estatus, 1) << c.nombre << nombre;
            EXPECT_EQ(centavos(e.cobrado), centavos(regla)) << c.nombre << nombre;
        }
    }

    struct Devolucion {
        const char* nombre;
        JuegoResultado juego;
        BoletoExoticoCuenta boleto;
        bool completa;
        double monto;
    };
    const std::vector<Devolucion> devoluciones = {
        {"box de tres de la exacta con un retirado", JuegoResultado::Exacta, {12, 6, 0, 4}, false, 8},
        {"box de dos con un retirado", JuegoResultado::Exacta, {4, 2, 0, 2}, true, 4},
        {"trifecta de cuatro con un retirado", JuegoResultado::Trifecta, {24, 24, 0, 18}, false, 18},
        {"todas con retirado", JuegoResultado::Trifecta, {6, 6, 0, 6}, true, 6},
    };
    for (const Devolucion& d : devoluciones) {
        EXPECT_EQ(DevolucionCompleta(d.boleto), d.completa) << d.nombre;
        EXPECT_DOUBLE_EQ(DevolucionExotica(d.boleto), d.monto) << d.nombre;
        // La sentencia devuelve lo mismo; la completa queda como devolución por pagar (4), la
        // parcial de la Trifecta como premio por pagar (1) y la de la Exacta como devolución.
        const Estado e = procesarExotico(d.juego, d.boleto, 13, 0);
        EXPECT_EQ(centavos(e.cobrado), centavos(DevolucionExotica(d.boleto))) << d.nombre;
        EXPECT_EQ(e.estatus, DevolucionCompleta(d.boleto) || d.juego == JuegoResultado::Exacta ? 4 : 1) << d.nombre;
    }

    // La devolución de un perdedor de un centro que devuelve (activar_dev), en el mismo
    // procesamiento de ganador/place/show.
    struct Perdedor {
        double apuesta, porcentaje, devuelto;
    };
    for (const Perdedor& p : {Perdedor{10, 10, 1}, Perdedor{3, 12.5, 0.375}, Perdedor{3, 0, 0}}) {
        EXPECT_DOUBLE_EQ(DevolucionPerdedor(p.apuesta, p.porcentaje), p.devuelto);
        prepararBase();
        kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET por_dev = ? WHERE id_ch = ?"),
                               {p.porcentaje, kBolivares});
        const Vendido v = vender({4, p.apuesta, 0, 0, kBolivares});
        ProcesarGanadorPlaceShow(kt::central(), estadoCarrera(), llegadaConGrupo(Lugar::Ganador, {2.8, 1.6, 1.2, 0.5}),
                                 kt::claveCifrado());
        const Estado e = estadoDirecta(v);
        EXPECT_EQ(e.estatus, 1) << p.apuesta << " al " << p.porcentaje;
        EXPECT_EQ(centavos(e.cobrado), centavos(DevolucionPerdedor(p.apuesta, p.porcentaje)))
            << p.apuesta << " al " << p.porcentaje;
    }
}

// Los casos de la regla también en el premio de los picks, sobre los datos de demostración
// (su base es otra: no lleva la preparación de ReglasPremiosTest).
TEST(ReglasPremiosPick, ElPremioDelPickEsElDeLaRegla)
{
    for (const CasoExotico& c : casosPremioExotico()) {
        if (!c.pick)
            continue;
        const pick_resultados::Estado e = procesarPick2(c.pick, c.ganadoresPick, c.boleto, c.dividendo, c.tope);
        EXPECT_EQ(e.estatus, 1) << c.nombre;
        EXPECT_EQ(centavos(e.cobrado), centavos(PremioExotico(c.boleto, c.dividendo, c.tope))) << c.nombre;
    }
}

TEST_F(ReglasPremiosTest, DividendosPorUnidadYFactor)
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

TEST_F(ReglasPremiosTest, CamposDelPanel)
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

TEST_F(ReglasPremiosTest, LecturaDeGanadorPlaceShow)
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

TEST_F(ReglasPremiosTest, LecturaExoticaRechazaEnSuOrden)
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
        // El factor se lee como toda caja de montos y su rechazo nombra la casilla.
        {"factor con letras", JuegoResultado::Exacta, c, "13", "x", 0,
         "El campo \"FACTOR DE LA EXACTA\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"x\" no es un "
         "número válido. No se guardó ningún cambio."},
        {"factor negativo", JuegoResultado::Trifecta, c, "13", "-1", 1,
         "El campo \"FACTOR DE LA TRIFECTA\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"-1\" no es un "
         "número válido. No se guardó ningún cambio."},
        {"factor de tres decimales", JuegoResultado::Exacta, c, "13", "0.125", 1,
         "El campo \"FACTOR DE LA EXACTA\" admite a lo sumo dos decimales: \"0.125\" tiene más. No se guardó ningún "
         "cambio."},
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
