#pragma once

#include "dayops/AjustesGenerales.h"

class Conexion;

// The settings row as the settings window shows it.
Ajustes LeerAjustes(Conexion& conexion);

enum class ResultadoGuardado {
    Guardado,    // the changed columns were written
    SinCambios,  // nothing differed from what was read
    Conflicto,   // another workstation changed one of them since: nothing written
};

// Writes only the columns whose value differs from what was read, each on condition that
// it still holds the value read: when another workstation changed one of them, nothing is
// written.
ResultadoGuardado GuardarAjustes(Conexion& conexion, const Ajustes& leidos, const Ajustes& nuevos);
