/*
 * Works out from the ledger what status and amount a ticket should have, then adds those amounts
 * up. PremioDe chooses the rules by ticket class, EsperadoDe puts a recorded payment ahead of
 * them, and Esperados runs that over the whole ledger, giving a vector parallel to libro.boletos.
 * Contar reads that vector by position, so it needs the same ledger with no ticket added in
 * between.
 */
#include "dia/Oraculo.h"

#include <algorithm>

namespace dia {
namespace {

constexpr int kPorPagar = aEntero(EstatusBoleto::PremioPorPagar);
constexpr int kDevolucion = aEntero(EstatusBoleto::DevolucionPorPagar);

bool tomaElGrupo(const Boleto& b, GrupoLlegada::Toma toma)
{
    switch (toma) {
        case GrupoLlegada::Toma::Todos:
            return true;
        case GrupoLlegada::Toma::PlaceOShow:
            return b.apuesta.place > 0 || b.apuesta.showj > 0;
        case GrupoLlegada::Toma::Show:
            return b.apuesta.showj > 0;
    }
    return false;
}

Esperado wps(const Boleto& b, const Libro& libro, const Escenario& e)
{
    // Tested before the result, so the whole stake is due back even while the race has no result.
    if (libro.retirado(b.carrera, b.caballo))
        return {kDevolucion, b.venta()};
    const ResultadoCarrera* r = libro.resultado(b.carrera);
    if (!r)
        return {};
    const CentroDia& centro = e.centro(b.idCentro);
    const int clase = e.hipodromo(b.carrera.hipodromo).clase;
    const double incentivo = IncentivoDeClase(clase, centro.incentivoA, centro.incentivoB, centro.incentivoC);
    // The first group that names the horse and fits the stakes decides the prize; later groups are
    // not added to it.
    for (const GrupoLlegada& g : GruposDeLlegada(r->wps)) {
        if (g.caballo == b.caballo && tomaElGrupo(b, g.toma))
            return {kPorPagar, PremioGanadorPlaceShow(b.apuesta, g.dividendos, incentivo,
                                                      e.reglasDe(b.carrera.hipodromo).limites)};
    }
    // A losing ticket reaches this point. What the centre gives back goes out under the status of
    // a prize to pay, not under that of a refund.
    if (centro.devuelve)
        return {kPorPagar, DevolucionPerdedor(b.venta(), centro.porDev)};
    return {};
}

bool conRetirado(const Combinacion& c, const Libro& libro, const CarreraDia& carrera)
{
    return std::any_of(c.begin(), c.end(), [&](int caballo) { return libro.retirado(carrera, caballo); });
}

Esperado exotico(const Boleto& b, const Libro& libro, const Escenario& e)
{
    const qint64 retiradas = CombinacionesConRetirado(b, libro);
    // Un boleto de una sola combinación con un retirado se devolvió entero al retirarlo.
    if (b.aptas == 1 && retiradas > 0)
        return {kDevolucion, b.monto};
    const ResultadoCarrera* r = libro.resultado(b.carrera);
    if (!r)
        return {};
    // The game code minus 2 is the index: Exacta 2 gives 0, Trifecta 3 gives 1, Superfecta 4 gives
    // 2.
    const LlegadaExotica& llegada = r->exoticas.at(static_cast<std::size_t>(aEntero(b.juego) - 2));
    const BoletoExoticoCuenta cuenta{b.monto, b.aptas, CombinacionesGanadoras(b, llegada), retiradas};
    // Winning combinations come before any refund; the withdrawn ones still travel in cuenta to
    // the prize rule.
    if (cuenta.ganadoras > 0)
        return {kPorPagar,
                PremioExotico(cuenta, llegada.dividendo, e.reglasDe(b.carrera.hipodromo).topeExotico(b.juego))};
    // A ticket with several combinations gets here once the race has a result and none of them
    // won. A partial refund in Trifecta or Superfecta carries the prize status; a complete one, or
    // any in Exacta, carries the refund status.
    if (b.aptas > 1 && retiradas > 0) {
        const bool completa = DevolucionCompleta(cuenta);
        return {completa || b.juego == CodigoJuego::Exacta ? kDevolucion : kPorPagar, DevolucionExotica(cuenta)};
    }
    return {};
}

Esperado pick(const Boleto& b, const Libro& libro, const Escenario& e)
{
    const ResultadoPickDia* r =
        libro.resultadoPick(b.carrera.hipodromo, static_cast<int>(b.patas.size()), b.carrera.carrera);
    // A dividend of zero counts the same as having no result.
    if (!r || !(r->dividendo > 0))
        return {};
    qint64 ganadoras = 1;
    for (qsizetype k = 0; k < b.patas.size(); ++k) {
        const GanadoresPata& g = r->patas.at(k);
        // The winners of the legs multiply: {3,5} and {1} against winners {3,5} and {1} give 2 x 1
        // = 2. One leg without a winner leaves the product at 0.
        ganadoras *= std::count_if(b.patas[k].begin(), b.patas[k].end(),
                                   [&g](int caballo) { return std::find(g.begin(), g.end(), caballo) != g.end(); });
    }
    if (ganadoras == 0)
        return {};
    // The last 0 says that a pick reports no withdrawn combinations to the prize rule.
    const BoletoExoticoCuenta cuenta{b.monto, b.aptas, ganadoras, 0};
    return {kPorPagar, PremioExotico(cuenta, r->dividendo, e.reglasDe(b.carrera.hipodromo).topeExotico(b.juego))};
}

}  // namespace

qint64 CombinacionesGanadoras(const Boleto& b, const LlegadaExotica& llegada)
{
    const int lugares = LugaresDelJuego(llegada.juego);
    return std::count_if(b.combinaciones.begin(), b.combinaciones.end(), [&](const Combinacion& c) {
        for (int i = 0; i < lugares; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int caballo = c.at(i);
            // A place accepts its own horse or the one tied there, and 0 means no tie. With places
            // 4, 7 and ties 0, 2, both 4-7 and 4-2 win, while 7-4 fails at the first place.
            if (caballo != llegada.lugares[k] && !(llegada.empates[k] > 0 && caballo == llegada.empates[k]))
                return false;
        }
        return true;
    });
}

qint64 CombinacionesConRetirado(const Boleto& b, const Libro& libro)
{
    // Counts combinations, not horses: one with two withdrawn horses adds 1.
    return std::count_if(b.combinaciones.begin(), b.combinaciones.end(),
                         [&](const Combinacion& c) { return conRetirado(c, libro, b.carrera); });
}

Esperado PremioDe(const Boleto& b, const Libro& libro, const Escenario& e)
{
    switch (b.clase) {
        case ClaseBoleto::Wps:
            return wps(b, libro, e);
        case ClaseBoleto::Exotico:
            return exotico(b, libro, e);
        case ClaseBoleto::Pick:
            return pick(b, libro, e);
    }
    return {};
}

Esperado EsperadoDe(const Boleto& b, const Libro& libro, const Escenario& e)
{
    // Asked first, so a result corrected after the payment does not change what is expected of the
    // ticket.
    if (b.pagado)
        return {b.estatusPagado, b.cobradoPagado};
    return PremioDe(b, libro, e);
}

std::vector<Esperado> Esperados(const Libro& libro, const Escenario& e)
{
    std::vector<Esperado> r;
    r.reserve(libro.boletos.size());
    // A cancelled ticket still takes an empty slot, which keeps position i the same in both
    // vectors.
    for (const Boleto& b : libro.boletos)
        r.push_back(b.anulado ? Esperado{} : EsperadoDe(b, libro, e));
    return r;
}

CuentaDinero& CuentaDinero::operator+=(const CuentaDinero& o)
{
    venta += o.venta;
    pagado += o.pagado;
    porPagar += o.porPagar;
    boletos += o.boletos;
    pagados += o.pagados;
    cantPorPagar += o.cantPorPagar;
    anulados += o.anulados;
    premios += o.premios;
    return *this;
}

CuentaDinero Suma(const CuentaPorTabla& cuenta)
{
    CuentaDinero s = cuenta[0];
    s += cuenta[1];
    return s;
}

Cuentas Contar(const Libro& libro, const std::vector<Esperado>& esperados)
{
    Cuentas c;
    for (std::size_t i = 0; i < libro.boletos.size(); ++i) {
        const Boleto& b = libro.boletos[i];
        CuentaDinero d;
        // A cancelled ticket adds to the count of cancellations and leaves sale and prizes at
        // zero.
        if (b.anulado) {
            d.anulados = 1;
        } else {
            const Esperado& x = esperados[i];
            d.venta = b.venta();
            d.boletos = 1;
            // A status that is neither paid nor payable adds its sale but no prize.
            const auto estatus = estatusBoletoDesdeEntero(x.estatus);
            if (estatus && esPagado(*estatus)) {
                d.pagado = x.cobrado;
                d.pagados = 1;
            } else if (estatus && esPorPagar(*estatus)) {
                d.porPagar = x.cobrado;
                d.cantPorPagar = 1;
            }
            d.premios = d.pagado + d.porPagar;
        }
        const std::size_t tabla = b.exotico() ? 1 : 0;
        // The entry is created with the first ticket, so a till or centre without tickets has none
        // and readers must allow for that.
        c.porUsuario[b.idUsuario][tabla] += d;
        c.porCentro[b.idCentro][tabla] += d;
        c.total[tabla] += d;
    }
    return c;
}

}  // namespace dia
