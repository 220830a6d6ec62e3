#pragma once

#include "auction/printouts/ResumenDiario.h"

class Conexion;

struct LecturaResumenDiario {
    QList<HipodromoRemate> hipodromos;  // en orden de id_hipodromo; cada uno con sus carreras en orden
    // Por qué el resumen no se puede imprimir (un hipódromo que ya no existe, una carrera con
    // valores distintos entre sus filas); vacío si se puede.
    QString problema;
};

// Las carreras de remate del centro en la fecha, en una sola consulta agrupada por hipódromo
// y carrera (unida a hipodromos). Lanza ErrorBD si falla la base de datos.
LecturaResumenDiario LeerResumenDiario(Conexion& conexion, const QDate& fecha, qint64 idCentro);
