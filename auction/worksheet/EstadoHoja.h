#pragma once

#include "auction/board/DatosTablero.h"

#include <QList>
#include <QString>

#include <optional>

// Lo que la hoja de remate de la ventana de administración (Frame_Remate) tiene a la vista,
// sólo para leer. La hoja lo da con estado(); lo cambian sus propios manejadores.
struct EstadoHoja {
    QString fechaDia;                         // 'YYYY-MM-DD' de la búsqueda; vacío hasta elegir un hipódromo
    std::optional<CarreraRemate> carrera;     // la carrera a la que está atada; nullopt hasta elegir una
    QList<std::optional<FilaTablero>> filas;  // por renglón, la fila de su caballo leída, si hay
};
