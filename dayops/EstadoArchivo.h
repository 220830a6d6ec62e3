#pragma once

#include "dayops/TablasDia.h"

#include <QDate>

#include <array>

class Conexion;

// The date's row counts, table by table, that the day panel shows.
struct EstadoArchivo {
    std::array<qint64, kParesDia> trabajo{};
    std::array<qint64, kParesDia> historia{};
    qint64 totales = 0;  // ventas_general rows of the date
};

EstadoArchivo ContarEstadoArchivo(Conexion& conexion, QDate fecha);

enum class ColorIndicador { Rojo, Verde, Naranja };

// Working side: green when the day has rows of that kind.
ColorIndicador ColorTrabajo(qint64 trabajo);
// History side: green when all archived, orange when the two disagree, red when nothing.
ColorIndicador ColorHistoria(qint64 historia, qint64 trabajo);
// Day totals: green once the date has its rows.
ColorIndicador ColorTotales(qint64 totales);

// El color de fondo de cada indicador: dayops/ColoresArchivo.h (ventanas).
