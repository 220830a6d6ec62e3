#pragma once

// Los dos taquilleros de las pruebas de venta: taquilla (5, centro 1, en dólares) y
// taquillabs (6, centro 2, en moneda nacional). Quien llama pone el resto de la sesión.

#include "core/Sesion.h"

namespace taquilleros {

inline void poner(Sesion& s, bool dolar)
{
    s.IdUsuario = dolar ? 5 : 6;
    s.LoginUsuario = dolar ? QStringLiteral("taquilla") : QStringLiteral("taquillabs");
    s.NombreUsuario = dolar ? QStringLiteral("PEDRO LUGO") : QStringLiteral("ROSA VARGAS");
    s.NivelActual = QStringLiteral("Taquilla");
    s.IdCentro = dolar ? 1 : 2;
    s.MascaraUsuario = dolar ? 1 : 0;
}

}  // namespace taquilleros
