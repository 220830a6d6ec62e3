/*
 * Converts plain integers into ticket statuses, games and betting modes, and moves between a game
 * and its mode. The integer conversions pass the first and last enumerators as limits, so adding a
 * value at either end of an enumeration means changing them here.
 */
#include "core/Codigos.h"

#include <stdexcept>

std::optional<EstatusBoleto> estatusBoletoDesdeEntero(int valor)
{
    return enumeracionDesdeEntero(valor, EstatusBoleto::SinPremio, EstatusBoleto::Anulado);
}

std::optional<CodigoJuego> codigoJuegoDesdeEntero(int valor)
{
    return enumeracionDesdeEntero(valor, CodigoJuego::Exacta, CodigoJuego::Pick6);
}

QLatin1StringView tablaDetalleJuego(CodigoJuego juego)
{
    switch (juego) {
    case CodigoJuego::Exacta: return QLatin1StringView("ma_exactas_det");
    case CodigoJuego::Trifecta: return QLatin1StringView("ma_trifecta_det");
    case CodigoJuego::Superfecta: return QLatin1StringView("ma_sf_det");
    case CodigoJuego::Pick2: return QLatin1StringView("ma_pks2");
    case CodigoJuego::Pick3: return QLatin1StringView("ma_pks3");
    case CodigoJuego::Pick4: return QLatin1StringView("ma_pks4");
    case CodigoJuego::Pick5: return QLatin1StringView("ma_pks5");
    case CodigoJuego::Pick6: return QLatin1StringView("ma_pks6");
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    throw std::invalid_argument("Código de juego desconocido");
}

std::optional<ModoApuesta> modoApuestaDesdeEntero(int valor)
{
    return enumeracionDesdeEntero(valor, ModoApuesta::GanadorPlaceShow, ModoApuesta::Pick6);
}

std::optional<CodigoJuego> codigoJuegoDeModo(ModoApuesta modo)
{
    if (modo == ModoApuesta::GanadorPlaceShow)
        return std::nullopt;
    // Exacta: mode 1 + 1 = code 2. Ganador/place/show would give 1, which is no game.
    return codigoJuegoDesdeEntero(aEntero(modo) + kCodigoMenosModo);
}

ModoApuesta modoDeCodigoJuego(CodigoJuego juego)
{
    return static_cast<ModoApuesta>(aEntero(juego) - kCodigoMenosModo);
}
