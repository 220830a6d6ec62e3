#pragma once

#include "auction/board/NavegacionTablero.h"

#include <optional>

// Movimientos del teclado en la hoja de remate del administrador: 22 renglones, Enter y
// Retroceso según la hoja (no el tablero), flechas por todo el renglón y columna.
inline constexpr int kRenglonesHoja = 22;

std::optional<CeldaTablero> DestinoFlechaHoja(CeldaTablero desde, Flecha flecha);
std::optional<CeldaTablero> DestinoEnterHoja(CeldaTablero desde);
std::optional<CeldaTablero> DestinoRetrocesoHoja(CeldaTablero desde);
