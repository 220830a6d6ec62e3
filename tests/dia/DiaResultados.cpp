// La etapa de los resultados: la llegada de cada carrera con sus dividendos, la de cada pick,
// el remate liquidado, y la carrera que se corrige tras pagar algunos de sus ganadores.

#include "dia/Acciones.h"
#include "dia/DiaSimulado.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace dia {
namespace {

// The seed depends only on the track and the race, so resultadoDe deals the same finishing order
// whenever it is called again for a race. The correction relies on this: it must start from the
// order already given. Track 1, race 3 gives 1009 + 111 = 1120.
unsigned semilla(const CarreraDia& c) { return static_cast<unsigned>(1009 * c.hipodromo + 37 * c.carrera); }

// Un dividendo como lo teclea el administrador: múltiplo de 0,05 entre dos valores.
class Dividendos {
public:
    explicit Dividendos(unsigned s) : azar_(s) {}
    // Scaling by 20, rounding and dividing by 20 lands on the nearest 0.05: a draw of 7.43 becomes
    // 148.6, then 149, then 7.45. Each call advances the generator, so adding or reordering calls
    // in a caller changes the amounts that follow.
    double operator()(double desde, double hasta)
    {
        return std::round(std::uniform_real_distribution<double>(desde, hasta)(azar_) * 20) / 20;
    }

private:
    std::mt19937 azar_;
};

LlegadaExotica llegadaExotica(JuegoResultado juego, int carrera, const QList<int>& orden, int empateSegundo,
                              double dividendo)
{
    LlegadaExotica x;
    x.juego = juego;
    x.carrera = carrera;
    // Con empate en el segundo lugar, el tercero es el que llega detrás de los dos.
    const int salto = empateSegundo > 0 ? 1 : 0;
    // Without a tie the places take positions 0, 1, 2, 3 of the order. With a tie for second they
    // take 0, 1, 3, 4, because position 2 holds the tied horse, which goes into empates instead. A
    // four-place game with a tie therefore needs at least five runners.
    for (int i = 0; i < LugaresDelJuego(juego); ++i)
        x.lugares[static_cast<std::size_t>(i)] = orden.at(i == 0 ? 0 : i + (i >= 2 ? salto : 0));
    x.empates[1] = empateSegundo;
    x.dividendo = dividendo;
    return x;
}

// True when the race falls between the ticket's first and last race at the same track, both ends
// included. A pick from race 2 to race 4 covers 2, 3 and 4.
bool abarca(const Boleto& b, const CarreraDia& c)
{
    return b.carrera.hipodromo == c.hipodromo && b.carrera.carrera <= c.carrera && c.carrera <= b.ultimaCarrera();
}

}  // namespace

// Builds the finish from the seeded order of the horses not withdrawn in the book, so the
// withdrawals must be recorded before the first call and stay unchanged until the correction.
// Blocked horses still run and can win.
ResultadoCarrera DiaSimulado::resultadoDe(const CarreraDia& c, bool corregido) const
{
    std::mt19937 orden(semilla(c));
    QList<int> corren;
    for (int caballo = 1; caballo <= e_.hipodromo(c.hipodromo).caballos; ++caballo)
        if (!libro_.retirado(c, caballo))
            corren.append(caballo);
    std::shuffle(corren.begin(), corren.end(), orden);
    // La corrección: el ganador era el segundo.
    if (corregido)
        std::swap(corren[0], corren[1]);
    // The shifted seed gives the corrected result its own dividends, so prizes can change even for
    // tickets that still win.
    Dividendos div(semilla(c) + (corregido ? 5003u : 0u));

    ResultadoCarrera r;
    LlegadaGanadorPlaceShow& x = r.wps;
    x.carrera = c.carrera;
    x.ganador = corren.at(0);
    x.segundo = corren.at(1);
    x.ganadorRemate = x.ganador;
    x.winGanador = DividendoPorUnidad(div(2.4, 40));
    x.placeGanador = DividendoPorUnidad(div(2.2, 16));
    x.showGanador = DividendoPorUnidad(div(2.1, 9));
    x.placeSegundo = DividendoPorUnidad(div(2.2, 18));
    x.showSegundo = DividendoPorUnidad(div(2.1, 10));
    const bool empate = c == e_.empate;
    if (empate) {
        x.empateSegundo = corren.at(2);
        x.placeEmpateSegundo = DividendoPorUnidad(div(2.2, 12));
        x.showEmpateSegundo = DividendoPorUnidad(div(2.1, 8));
    }
    // Index 3 skips the tied horse at index 2, the same jump llegadaExotica makes, so direct and
    // exotic results agree on who came third.
    x.tercero = corren.at(empate ? 3 : 2);
    x.showTercero = DividendoPorUnidad(div(2.1, 11));

    const int empateSegundo = empate ? x.empateSegundo : 0;
    r.exoticas[0] = llegadaExotica(JuegoResultado::Exacta, c.carrera, corren, empateSegundo, div(8, 260));
    // La Trifecta se teclea para 0,50: el dividendo por unidad es el doble.
    r.exoticas[1] = llegadaExotica(JuegoResultado::Trifecta, c.carrera, corren, empateSegundo,
                                   DividendoConFactor(div(20, 900), 0.5).value_or(0));
    r.exoticas[2] = llegadaExotica(JuegoResultado::Superfecta, c.carrera, corren, empateSegundo, div(60, 4000));
    return r;
}

// Lists the picks of two to six legs that fit in each track's card. Five races give 4 + 3 + 2 + 1
// = 10 picks, and none of six legs.
QList<ClavePick> DiaSimulado::picksDelDia() const
{
    QList<ClavePick> picks;
    for (const HipodromoDia& h : e_.hipodromos)
        for (int patas = 2; patas <= 6; ++patas)
            for (int s = 1; s + patas - 1 <= h.carreras; ++s)
                picks.append({h.id, patas, s});
    return picks;
}

// Takes each leg's winner from the results in the book, so those must be stored first; a leg
// without one throws. The seed ignores the winners, so recomputing a pick after a correction
// changes its winners but keeps its dividend.
ResultadoPickDia DiaSimulado::resultadoPickDe(qint64 hipodromo, int patas, int primera) const
{
    ResultadoPickDia r;
    // Two legs become code 5 and six legs code 9, so the enum must keep the pick codes
    // consecutive.
    r.juego = static_cast<CodigoJuego>(patas + 3);
    r.primera = {hipodromo, primera};
    for (int k = 0; k < patas; ++k) {
        const ResultadoCarrera* c = libro_.resultado({hipodromo, primera + k});
        if (!c)
            throw std::logic_error("un pick sin el resultado de una de sus carreras");
        r.patas.append(GanadoresPata{c->wps.ganador, c->wps.empateGanador, 0, 0});
    }
    Dividendos div(static_cast<unsigned>(7 * hipodromo + 131 * patas + 17 * primera));
    r.dividendo = DividendoPickConFactor(div(10.0 * patas, 600.0 * patas), 1);
    return r;
}

void DiaSimulado::darResultados(EtapaDia&)
{
    // The book takes each result only after the program has accepted it. The picks have to wait
    // until this loop ends, because resultadoPickDe reads the legs from the book.
    for (const CarreraDia& c : e_.carrerasPorSalida()) {
        const ResultadoCarrera r = resultadoDe(c, false);
        exigir(accion::ProcesarCarrera(admin_, c, r, e_.claveCifrado),
               QStringLiteral("procesar la carrera %1-%2").arg(c.hipodromo).arg(c.carrera));
        libro_.resultados[c] = r;
    }
    for (const auto& [hipodromo, patas, primera] : picksDelDia()) {
        const ResultadoPickDia r = resultadoPickDe(hipodromo, patas, primera);
        exigir(accion::ProcesarPick(admin_, r, e_.idAdministrador, e_.claveCifrado),
               QStringLiteral("procesar un pick"));
        libro_.picks[{hipodromo, patas, primera}] = r;
    }
    const LlegadaGanadorPlaceShow& remate = libro_.resultados.at(e_.remate).wps;
    exigir(accion::ProcesarRemate(admin_, e_.remate, e_.fecha, remate.ganador, remate.segundo),
           QStringLiteral("procesar el remate"));
}

void DiaSimulado::corregirCarrera(EtapaDia& etapa)
{
    const CarreraDia c = e_.corregida;
    // Antes de la corrección las taquillas pagan dos de cada tres premios de la carrera.
    pagar([&](const Boleto& b) { return abarca(b, c) && b.clave % 3 != 0; }, 1, etapa);
    const ResultadoCarrera r = resultadoDe(c, true);
    exigir(accion::ProcesarCarrera(admin_, c, r, e_.claveCifrado), QStringLiteral("procesar la carrera corregida"));
    // The new result must replace the old one before the picks are recomputed, or they would keep
    // the former winner.
    libro_.resultados[c] = r;
    // Los picks que pasan por la carrera, con su nuevo ganador.
    for (const auto& [hipodromo, patas, primera] : picksDelDia()) {
        // Leaves out picks that start after the race or end before it. For race 4, the three-leg
        // picks starting at 2, 3 and 4 go on.
        if (hipodromo != c.hipodromo || primera > c.carrera || primera + patas - 1 < c.carrera)
            continue;
        const ResultadoPickDia p = resultadoPickDe(hipodromo, patas, primera);
        exigir(accion::ProcesarPick(admin_, p, e_.idAdministrador, e_.claveCifrado),
               QStringLiteral("procesar de nuevo un pick"));
        libro_.picks[{hipodromo, patas, primera}] = p;
    }
    // Tickets already paid are only counted, not altered: those that no longer have a prize, or
    // whose prize under the corrected results differs from what was paid.
    for (const Boleto& b : libro_.boletos) {
        if (!b.pagado || !abarca(b, c))
            continue;
        const Esperado ahora = PremioDe(b, libro_, e_);
        if (ahora.estatus == 0 || !AlCentavo(ahora.cobrado, b.cobradoPagado))
            ++informe_.pagadosQueLaCorreccionCambiaria;
    }
}

}  // namespace dia
