#pragma once

#include <QList>

#include <optional>

// A dónde va el foco del tablero con Enter, Retroceso y las flechas. El tablero tiene
// `filas` renglones (16, o más si la carrera tiene más caballos); el teclado no baja de
// `filas` − 3 (el renglón 13 de 16) y Enter en los dos últimos no se mueve.

enum class ColumnaTablero { Tabla1, Mesa1, Tabla2, Mesa2, Pote };

struct CeldaTablero {
    ColumnaTablero columna = ColumnaTablero::Tabla1;
    int fila = 0;  // sin sentido para el pote

    bool operator==(const CeldaTablero&) const = default;
};

enum class Flecha { Izquierda, Arriba, Derecha, Abajo };

// Lo que la navegación necesita saber de cada renglón.
struct RenglonTablero {
    bool tieneCaballo = false;
    bool saltar = false;  // retirado o invalidado: Enter lo salta
};

std::optional<CeldaTablero> DestinoFlecha(CeldaTablero desde, Flecha flecha, int filas);
std::optional<CeldaTablero> DestinoEnter(CeldaTablero desde, const QList<RenglonTablero>& renglones);
// Retroceso en una celda vacía.
std::optional<CeldaTablero> DestinoRetroceso(CeldaTablero desde);
