#pragma once

#include "dayops/TablasDia.h"

#include <QColor>
#include <QDate>

#include <array>

class Conexion;

// Los conteos de filas de la fecha, tabla por tabla, que muestra el panel del día.
struct EstadoArchivo {
    std::array<qint64, kParesDia> trabajo{};
    std::array<qint64, kParesDia> historia{};
    qint64 totales = 0;  // filas de ventas_general de la fecha
};

EstadoArchivo ContarEstadoArchivo(Conexion& conexion, QDate fecha);

enum class ColorIndicador { Rojo, Verde, Naranja };

// Lado de trabajo: verde cuando el día tiene filas de ese tipo.
ColorIndicador ColorTrabajo(qint64 trabajo);
// Lado de historia: verde cuando todo está archivado, naranja cuando los dos no coinciden, rojo
// cuando no hay nada.
ColorIndicador ColorHistoria(qint64 historia, qint64 trabajo);
// Totales del día: verde una vez que la fecha tiene sus filas.
ColorIndicador ColorTotales(qint64 totales);

QColor ColorDe(ColorIndicador color);
