/*
 * Maps each indicator colour to RGB; anything other than green or orange becomes red.
 */
#include "dayops/ColoresArchivo.h"

QColor ColorDe(ColorIndicador color)
{
    switch (color) {
    case ColorIndicador::Verde:
        return QColor(0, 255, 0);
    case ColorIndicador::Naranja:
        return QColor(255, 128, 0);
    case ColorIndicador::Rojo:
        break;
    }
    return QColor(255, 0, 0);
}
