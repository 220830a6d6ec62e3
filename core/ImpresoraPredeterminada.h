#pragma once

#include <QString>

// Hace de la impresora nombrada la predeterminada del usuario (FijarImpresoraPredeterminada)
// y devuelve true. Si no puede, muestra "error: " + número + CR + "Description: " + motivo,
// sin título propio, y devuelve false.
bool EstablecerImpresora(const QString& nombre);
