/*
 * Works out which cell of the auction sheet comes next after an arrow, Enter or Backspace. The
 * functions keep no state: they take the current cell and return the destination, or nullopt when
 * the key leads nowhere. Arrows step through the grid one cell at a time, while Enter and
 * Backspace walk a Tabla/Mesa pair row by row.
 */
#include "auction/worksheet/NavegacionHoja.h"

namespace {

using C = ColumnaTablero;

// Left-to-right order of the columns; the horizontal arrows move by index in it.
constexpr C kOrden[] = {C::Tabla1, C::Mesa1, C::Tabla2, C::Mesa2};

int posicion(C columna)
{
    for (int i = 0; i < 4; ++i) {
        if (kOrden[i] == columna)
            return i;
    }
    return -1;
}

}  // namespace

std::optional<CeldaTablero> DestinoFlechaHoja(CeldaTablero desde, Flecha flecha)
{
    // Pote is not in kOrden: with p = -1, Derecha would pass the p < 3 test and land on Tabla1.
    if (desde.columna == C::Pote)
        return std::nullopt;
    const int p = posicion(desde.columna);
    switch (flecha) {
    case Flecha::Arriba:
        return desde.fila > 0 ? std::optional(CeldaTablero{desde.columna, desde.fila - 1}) : std::nullopt;
    case Flecha::Abajo:
        return desde.fila < kRenglonesHoja - 1 ? std::optional(CeldaTablero{desde.columna, desde.fila + 1})
                                               : std::nullopt;
    case Flecha::Izquierda:
        return p > 0 ? std::optional(CeldaTablero{kOrden[p - 1], desde.fila}) : std::nullopt;
    case Flecha::Derecha:
        return p < 3 ? std::optional(CeldaTablero{kOrden[p + 1], desde.fila}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<CeldaTablero> DestinoEnterHoja(CeldaTablero desde)
{
    const int i = desde.fila;
    const int ultima = kRenglonesHoja - 1;
    switch (desde.columna) {
    case C::Tabla1:
        return CeldaTablero{C::Mesa1, i};
    case C::Mesa1:
        // From row 4 this goes to Tabla1 of row 5; from row 21, the last, to the pot.
        return i < ultima ? CeldaTablero{C::Tabla1, i + 1} : CeldaTablero{C::Pote, 0};
    case C::Tabla2:
        return CeldaTablero{C::Mesa2, i};
    case C::Mesa2:
        return i < ultima ? std::optional(CeldaTablero{C::Tabla2, i + 1}) : std::nullopt;
    case C::Pote:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CeldaTablero> DestinoRetrocesoHoja(CeldaTablero desde)
{
    switch (desde.columna) {
    case C::Mesa1:
        return CeldaTablero{C::Tabla1, desde.fila};
    case C::Mesa2:
        return CeldaTablero{C::Tabla2, desde.fila};
    case C::Tabla1:
        // Reverses Enter: Tabla1 of row 5 returns to Mesa1 of row 4.
        return desde.fila > 0 ? std::optional(CeldaTablero{C::Mesa1, desde.fila - 1}) : std::nullopt;
    case C::Tabla2:
        return desde.fila > 0 ? std::optional(CeldaTablero{C::Mesa2, desde.fila - 1}) : std::nullopt;
    case C::Pote:
        return std::nullopt;
    }
    return std::nullopt;
}
