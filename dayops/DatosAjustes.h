#pragma once

#include "dayops/AjustesGenerales.h"

class Conexion;

// La fila de configuración tal como la muestra la ventana de ajustes.
Ajustes LeerAjustes(Conexion& conexion);

enum class ResultadoGuardado {
    Guardado,    // se escribieron las columnas cambiadas
    SinCambios,  // nada difería de lo leído
    Conflicto,   // otra estación cambió una de ellas mientras tanto: no se escribió nada
};

// Escribe sólo las columnas cuyo valor difiere de lo leído, cada una con la condición de que
// todavía tenga el valor leído: cuando otra estación cambió una de ellas, no se escribe nada.
ResultadoGuardado GuardarAjustes(Conexion& conexion, const Ajustes& leidos, const Ajustes& nuevos);
