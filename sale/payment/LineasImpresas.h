#pragma once

#include <QString>

// Piezas comunes de las líneas del recibo y de los resúmenes de la taquilla.

// Una línea de guiones.
QString Guiones(int cantidad);

// Un título que empieza en la columna 13 del papel (doce blancos delante).
QString TituloColumna13(const QString& titulo);
