#pragma once

#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

// Los avisos de una venta de la ventana (ganador/place/show, exóticos y picks) que no llegó
// a guardar su boleto.

// Una falla de la base: la conexión perdida (sin boleto guardado, o con el boleto en duda si
// no se pudo saber), o el mensaje del servidor. Un boleto en duda queda anotado, por el resto
// de la corrida, hasta que AvisarDudasResueltas sabe qué pasó con él.
void AvisarBoletoNoGuardado(const ErrorBD& error);

// Tras una venta que llegó al servidor (la conexión volvió): averigua cada boleto que quedó en
// duda y le dice al taquillero, por su número, si quedó guardado o no. Los que todavía no se
// pueden saber siguen anotados.
void AvisarDudasResueltas();
// Cualquier otra falla de la venta, con su texto.
void AvisarBoletoNoGuardado(const std::exception& error);

// Hace la venta de un marco: si la venta lanza su rechazo (Rechazada, con rechazo().mensaje y
// rechazo().titulo) lo muestra tal cual; si lanza otra falla la avisa. Devuelve lo vendido, o
// nullopt si no se guardó nada.
template <class Rechazada, class Venta>
std::optional<std::invoke_result_t<Venta&>> VenderConAvisos(Venta&& vender)
{
    try {
        auto hecha = vender();
        AvisarDudasResueltas();
        return hecha;
    } catch (const Rechazada& r) {
        MsgBox(r.rechazo().mensaje, Icono::Critico, r.rechazo().titulo);
    } catch (const ErrorBD& e) {
        AvisarBoletoNoGuardado(e);
    } catch (const std::exception& e) {
        AvisarBoletoNoGuardado(e);
    }
    return std::nullopt;
}
