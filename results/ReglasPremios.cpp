/*
 * Pure calculations for prizes, refunds and typed fields: they keep no state and touch no
 * database. Typed text becomes numbers first, then dividends per unit, and the prize functions
 * multiply those by the bets. Caps go through AplicarTope, and prizes and refunds are floored at
 * 0.
 */
#include "results/ReglasPremios.h"

#include "core/Montos.h"

#include <algorithm>
#include <limits>

double DividendoPorUnidad(double tecleado)
{
    return tecleado > 0 ? tecleado / 2 : tecleado;
}

std::optional<double> DividendoConFactor(double dividendo, double factor)
{
    // Written as a negation so that NaN is rejected too, along with 0 and negative factors.
    if (!(factor > 0))
        return std::nullopt;
    return dividendo / factor;
}

double AplicarTope(double monto, double tope)
{
    return tope > 0 && monto > tope ? tope : monto;
}

double IncentivoDeClase(int clase, double incentivoA, double incentivoB, double incentivoC)
{
    switch (clase) {
    case 1:
        return incentivoA;
    case 2:
        return incentivoB;
    case 3:
        return incentivoC;
    default:
        return 0;
    }
}

double ShowQuePaga(double dividendoShow)
{
    return dividendoShow == 0 ? 1.0 : dividendoShow;
}

double PremioGanadorPlaceShow(const Apuestas& apuesta, const DividendosGrupo& grupo, double incentivo,
                              const LimitesClase& limites)
{
    // Each part is capped before the sum. A win bet of 2 with incentive 1, fraction 0.5 and
    // dividend 3 gives 2 × 3.5 = 7, and a win limit of 5 lowers it to 5.
    const double win = AplicarTope(apuesta.win * (incentivo * grupo.fraccionIncentivo + grupo.win), limites.win);
    const double place = AplicarTope(apuesta.place * grupo.place, limites.place);
    const double show = AplicarTope(apuesta.showj * ShowQuePaga(grupo.show), limites.showj);
    return std::max(win + place + show, 0.0);
}

namespace {
double apuestaPorCombinacion(const BoletoExoticoCuenta& boleto)
{
    return boleto.aptas > 0 ? boleto.monto / static_cast<double>(boleto.aptas) : 0.0;
}
}  // namespace

double PremioExotico(const BoletoExoticoCuenta& boleto, double dividendo, double tope)
{
    const double porCombinacion = apuestaPorCombinacion(boleto);
    // The cap covers only the winnings; the refund is added afterwards. With monto 12, aptas 6,
    // one winning combination, dividend 10 and cap 15, each combination is worth 2, so 20 drops to
    // 15, and two scratched combinations add 4 for a total of 19.
    const double premio = AplicarTope(porCombinacion * static_cast<double>(boleto.ganadoras) * dividendo, tope);
    return std::max(premio + porCombinacion * static_cast<double>(boleto.conRetirado), 0.0);
}

bool DevolucionCompleta(const BoletoExoticoCuenta& boleto)
{
    return boleto.conRetirado >= boleto.aptas;
}

double DevolucionExotica(const BoletoExoticoCuenta& boleto)
{
    if (DevolucionCompleta(boleto))
        return std::max(boleto.monto, 0.0);
    return std::max(apuestaPorCombinacion(boleto) * static_cast<double>(boleto.conRetirado), 0.0);
}

double DevolucionPerdedor(double apuestaTotal, double porcentaje)
{
    return std::max(apuestaTotal * porcentaje / 100, 0.0);
}

bool EsTodosLosCentros(QStringView eleccion)
{
    return eleccion.isEmpty() || eleccion == u"TODOS" || eleccion == u"Todos" || eleccion == u"todos";
}

int NumeroDeCampo(QStringView texto)
{
    qint64 numero = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            break;
        numero = numero * 10 + (c.unicode() - u'0');
        // Checked after every digit, so the 64-bit accumulator cannot overflow however long the
        // text is. "12A" gives 12.
        if (numero > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(numero);
}

std::optional<double> DividendoDeCampo(QStringView texto)
{
    return LeerMonto(texto, MontoVacio::Rechazar);
}

QString TextoSelloDividendo(double dividendo)
{
    return TextoNumeroSello(dividendo);
}
