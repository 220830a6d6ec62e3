#pragma once

#include <QLatin1StringView>
#include <array>

// Los once límites de pago de una clase de hipódromo: el rótulo de su caja y su columna
// de hipodromos_reglas, en el orden de las cajas Text_datos2 0 a 10.
struct LimiteClase {
    QLatin1StringView rotulo;
    QLatin1StringView columna;
};

inline constexpr std::size_t kLimitesClase = 11;

inline constexpr std::array<LimiteClase, kLimitesClase> kLimites = {{
    {QLatin1StringView("Limite Pago Exactas"), QLatin1StringView("exacta")},
    {QLatin1StringView("Limite Pago Trifectas"), QLatin1StringView("trifecta")},
    {QLatin1StringView("Limite Pago Superfecta"), QLatin1StringView("superfecta")},
    {QLatin1StringView("Limite Pago PICK2"), QLatin1StringView("pick2")},
    {QLatin1StringView("Limite Pago PICK3"), QLatin1StringView("pick3")},
    {QLatin1StringView("Limite Pago PICK4"), QLatin1StringView("pick4")},
    {QLatin1StringView("Limite Pago PICK5"), QLatin1StringView("pick5")},
    {QLatin1StringView("Limite Pago PICK6"), QLatin1StringView("pick6")},
    {QLatin1StringView("Limite Pago WIN"), QLatin1StringView("win")},
    {QLatin1StringView("Limite Pago PLACE"), QLatin1StringView("place")},
    {QLatin1StringView("Limite Pago SHOW"), QLatin1StringView("showj")},
}};

using ValoresLimites = std::array<double, kLimitesClase>;
