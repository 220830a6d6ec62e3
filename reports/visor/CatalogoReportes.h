#pragma once

#include <QString>

#include <optional>

// The reports the viewer knows: each number with its window caption and its template file
// under the program's Reportes folder.
struct EntradaReporte {
    int numero = 0;
    QString titulo;
    QString subcarpeta;  // empty: directly in Reportes
    QString archivo;
};

// The viewer's caption before (and without) a report.
QString TituloVisorPorOmision();

// The entry of a number; nullopt for a number the table does not hold (0, 5, 38 ...).
std::optional<EntradaReporte> BuscarReporte(int numero);

// The Reportes folder: beside the program when it is there, else the one of the source
// tree the program was built from (a program run from its build folder).
QString CarpetaReportes();

// The template's full path.
QString RutaPlantilla(const EntradaReporte& entrada);

// The report number a report window sets just before it shows the viewer; 0 at start.
int& NumeroReporte();
