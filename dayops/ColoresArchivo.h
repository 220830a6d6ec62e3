#pragma once

#include "dayops/EstadoArchivo.h"

#include <QColor>

// El color de fondo de un indicador del estado del archivo en el panel del día.
QColor ColorDe(ColorIndicador color);
