#pragma once

#include <optional>
#include <type_traits>

// El número de una enumeración y la enumeración de un número guardado.

template <typename Enumeracion>
    requires std::is_enum_v<Enumeracion>
constexpr int aEntero(Enumeracion valor)
{
    return static_cast<int>(valor);
}

// El valor de la enumeración cuyo número es `valor`, si está entre el primero y el último
// (los números de la enumeración son seguidos).
template <typename Enumeracion>
    requires std::is_enum_v<Enumeracion>
constexpr std::optional<Enumeracion> enumeracionDesdeEntero(int valor, Enumeracion primero, Enumeracion ultimo)
{
    if (valor < aEntero(primero) || valor > aEntero(ultimo))
        return std::nullopt;
    return static_cast<Enumeracion>(valor);
}
