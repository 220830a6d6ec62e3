#pragma once

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

#include <optional>
#include <type_traits>

// Una escritura o un COMMIT cuya respuesta se perdió deja en duda lo escrito: el servidor
// pudo haberlo aplicado. Sólo cuando la sesión perdida ya terminó (no puede confirmar nada
// más) lo que se lee de la base es definitivo; entonces se lee lo guardado y se responde por
// ello. Lo usan la venta, el cobro y la anulación.

// Veces que se intenta saberlo si la conexión se vuelve a perder mientras se averigua.
inline constexpr int kIntentosTrasPerdida = 3;

// Tras un ErrorBD de conexión perdida fuera de la transacción: termina la sesión perdida
// (Conexion::terminarSesionPerdida, que espera al servidor lo que debe) y hace leer() sobre la
// conexión reabierta; si la lectura también pierde su conexión, vuelve a empezar. Lo que
// devuelve leer(), o nullopt si no se pudo saber: el servidor no volvió a tiempo, la sesión
// perdida no terminó, o la lectura falló.
template <class Lectura>
std::optional<std::invoke_result_t<Lectura&>> LeerTrasPerdida(Conexion& con, Lectura&& leer)
{
    for (int intento = 1;; ++intento) {
        try {
            // Ya esperó lo que había que esperar: si no lo consiguió, no se vuelve a intentar.
            con.terminarSesionPerdida();
        } catch (const ErrorBD&) {
            return std::nullopt;
        }
        try {
            return leer();
        } catch (const ErrorBD& e) {
            // La lectura también perdió su conexión: la sesión de antes ya terminó, se reabre
            // y se lee otra vez.
            if (!e.conexionPerdida() || intento >= kIntentosTrasPerdida)
                return std::nullopt;
        }
    }
}

// Hasta dónde llegó una transacción de escritura, para saber qué pudo dejar una conexión
// perdida: la que se perdió antes de mandar su COMMIT no confirmó nada.
struct FaseTransaccion {
    bool bloqueo = false;      // ya mandó su primera lectura con bloqueo
    bool confirmando = false;  // ya manda su COMMIT
};

// Tras un ErrorBD de conexión perdida en la transacción que llegó hasta `fase` (ya fuera de
// ella): false si la pérdida fue antes del COMMIT (la sesión perdida, que quizá el servidor
// aún tiene con sus bloqueos, se termina si se puede); si fue en el COMMIT, lo que diga
// hecho() leído tras terminar la sesión perdida (LeerTrasPerdida); nullopt si no se pudo saber.
template <class Lectura>
std::optional<bool> HechoTrasPerdida(Conexion& con, const FaseTransaccion& fase, Lectura&& hecho)
{
    if (!fase.confirmando) {
        if (fase.bloqueo) {
            try {
                con.terminarSesionPerdida();
            } catch (const ErrorBD&) {
                // El servidor no volvió: la sesión tampoco confirmará nada.
            }
        }
        return false;
    }
    return LeerTrasPerdida(con, hecho);
}
