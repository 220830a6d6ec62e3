/*
 * Works out which cell gets the focus after a key, as functions with no state: they take the
 * current cell and return the destination, or nullopt when the key leads nowhere. Enter zigzags
 * through Tabla1 and Mesa1 row by row, then starts Tabla2 and Mesa2 from row 0, and ends at the
 * pote. Only Enter looks at the row flags; arrows and backspace work on column and row alone.
 */
#include "auction/board/NavegacionTablero.h"

namespace {

// Último renglón al que llega el teclado (13 de 16).
int ultimaFilaTeclado(int filas) { return filas - 3; }

// Skips one flagged row at most: from row 3 with row 4 flagged it gives 5, even if 5 is flagged
// too. The result can lie past the last keyboard row, so callers compare it with that limit before
// indexing.
int siguienteFila(int fila, const QList<RenglonTablero>& renglones)
{
    int t = fila + 1;
    if (t < renglones.size() && renglones[t].saltar)
        ++t;
    return t;
}

}  // namespace

std::optional<CeldaTablero> DestinoFlecha(CeldaTablero desde, Flecha flecha, int filas)
{
    using C = ColumnaTablero;
    if (desde.columna == C::Pote)
        return std::nullopt;
    switch (flecha) {
    case Flecha::Arriba:
        if (desde.fila >= 1)
            return CeldaTablero{desde.columna, desde.fila - 1};
        return std::nullopt;
    case Flecha::Abajo:
        // With 16 rows the limit is 13, so Down still moves from 12 but not from 13.
        if (desde.fila <= ultimaFilaTeclado(filas) - 1)
            return CeldaTablero{desde.columna, desde.fila + 1};
        return std::nullopt;
    case Flecha::Izquierda:
        switch (desde.columna) {
        case C::Mesa1:
            return CeldaTablero{C::Tabla1, desde.fila};
        case C::Tabla2:
            return CeldaTablero{C::Mesa1, desde.fila};
        case C::Mesa2:
            return CeldaTablero{C::Tabla2, desde.fila};
        default:
            return std::nullopt;
        }
    case Flecha::Derecha:
        switch (desde.columna) {
        case C::Tabla1:
            return CeldaTablero{C::Mesa1, desde.fila};
        case C::Mesa1:
            return CeldaTablero{C::Tabla2, desde.fila};
        case C::Tabla2:
            return CeldaTablero{C::Mesa2, desde.fila};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<CeldaTablero> DestinoEnter(CeldaTablero desde, const QList<RenglonTablero>& renglones)
{
    using C = ColumnaTablero;
    const int filas = static_cast<int>(renglones.size());
    const int ultima = ultimaFilaTeclado(filas);
    const int i = desde.fila;
    switch (desde.columna) {
    case C::Tabla1:
        if (i <= ultima)
            return CeldaTablero{C::Mesa1, i};
        return std::nullopt;
    case C::Tabla2:
        if (i <= ultima)
            return CeldaTablero{C::Mesa2, i};
        return std::nullopt;
    case C::Mesa1:
        if (i < ultima) {
            const int t = siguienteFila(i, renglones);
            // The limit is tested first because it also keeps the index in range. From row 12 with
            // row 13 flagged, t is 14 and focus goes to Tabla2; a row without a horse ends tanda 1
            // the same way.
            if (t <= ultima && renglones[t].tieneCaballo)
                return CeldaTablero{C::Tabla1, t};
            return CeldaTablero{C::Tabla2, 0};
        }
        if (i == ultima)
            return CeldaTablero{C::Tabla2, 0};
        return std::nullopt;
    case C::Mesa2:
        if (i < ultima) {
            const int t = siguienteFila(i, renglones);
            // Here tieneCaballo is not consulted, so tanda 2 also passes through rows without a
            // horse before reaching the pote.
            if (t <= ultima)
                return CeldaTablero{C::Tabla2, t};
            return CeldaTablero{C::Pote, 0};
        }
        if (i == ultima)
            return CeldaTablero{C::Pote, 0};
        return std::nullopt;
    case C::Pote:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CeldaTablero> DestinoRetroceso(CeldaTablero desde)
{
    using C = ColumnaTablero;
    // Undoes Enter's zigzag without skipping flagged rows; row 0 of Tabla2 does not go back to
    // tanda 1.
    switch (desde.columna) {
    case C::Tabla1:
        if (desde.fila >= 1)
            return CeldaTablero{C::Mesa1, desde.fila - 1};
        return std::nullopt;
    case C::Tabla2:
        if (desde.fila >= 1)
            return CeldaTablero{C::Mesa2, desde.fila - 1};
        return std::nullopt;
    case C::Mesa1:
        return CeldaTablero{C::Tabla1, desde.fila};
    case C::Mesa2:
        return CeldaTablero{C::Tabla2, desde.fila};
    case C::Pote:
        return std::nullopt;
    }
    return std::nullopt;
}
