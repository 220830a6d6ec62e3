#pragma once

#include <QString>

#include <optional>

// Los reportes que conoce el visor: cada número con el título de su ventana y su archivo de
// plantilla bajo la carpeta Reportes del programa.
struct EntradaReporte {
    int numero = 0;
    QString titulo;
    QString subcarpeta;  // vacía: directamente en Reportes
    QString archivo;
};

// El título del visor antes de (y sin) un reporte.
QString TituloVisorPorOmision();

// La entrada de un número; nullopt para un número que la tabla no tiene (0, 5, 38 ...).
std::optional<EntradaReporte> BuscarReporte(int numero);

// La carpeta Reportes: al lado del programa cuando está allí, si no la del árbol de fuentes
// del que se compiló el programa (un programa que corre desde su carpeta de compilación).
QString CarpetaReportes();

// La ruta completa de la plantilla.
QString RutaPlantilla(const EntradaReporte& entrada);

// El número de reporte que pone una ventana de reportes justo antes de mostrar el visor; 0 al
// empezar.
int& NumeroReporte();
