#pragma once

#include "core/db/ErrorBD.h"

#include <type_traits>

// Las operaciones (las ventas, la liquidación del remate) repiten su transacción entera
// cuando InnoDB la deshizo por un bloqueo mutuo o por una espera de bloqueo agotada: la
// lectura con bloqueo, las revisiones y las escrituras se vuelven a hacer desde el
// principio, hasta kIntentosTransaccion veces en total.

inline constexpr int kBloqueoMutuo = 1213;
inline constexpr int kEsperaAgotada = 1205;
inline constexpr int kIntentosTransaccion = 3;

// true si el error deja repetir la transacción y el intento (1, 2, ...) no es el último.
inline bool SePuedeRepetir(const ErrorBD& e, int intento)
{
    return (e.codigoNativo() == kBloqueoMutuo || e.codigoNativo() == kEsperaAgotada) &&
           intento < kIntentosTransaccion;
}

// Hace intentar() y lo repite mientras lance un ErrorBD que SePuedeRepetir; lo que devuelve
// el primer intento que termina es el resultado. Cualquier otro error, o el del último
// intento, sale tal cual.
template <class Intento>
std::invoke_result_t<Intento&> ReintentarTransaccion(Intento&& intentar)
{
    for (int intento = 1;; ++intento) {
        try {
            return intentar();
        } catch (const ErrorBD& e) {
            if (!SePuedeRepetir(e, intento))
                throw;
        }
    }
}
