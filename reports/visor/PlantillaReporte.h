#pragma once

#include <QString>

#include <stdexcept>

class Resultado;

// Una plantilla de reporte: HTML mustache sobre las filas de una tabla local de reportes. Su
// primera etiqueta nombra esa tabla, como comentario:  {{! tabla: rpt_diario }}
// Lo que puede usar una plantilla:
//   {{#filas}} ... {{/filas}}   una pasada por fila, en el orden de la clave de la tabla;
//                              dentro, cada columna por su nombre ({{ch}}, {{venta}}), y cada
//                              columna numérica también como monto, "<columna>_monto" ("#,##0.00");
//   {{#primera}} ... {{/primera}}   las columnas de la primera fila, una vez (no está sin filas);
//   {{#total}} ... {{/total}}   las sumas de las columnas numéricas, "<columna>_monto";
//   {{#sin_filas}} ... {{/sin_filas}}  se muestra cuando la tabla está vacía;
//   {{Parametro1}}, {{Parametro2}}  los dos valores de parámetro del visor.
struct PlantillaReporte {
    QString tabla;
    QString texto;
};

// El archivo de plantilla no está donde dice la tabla de reportes.
class PlantillaFaltante : public std::runtime_error {
public:
    explicit PlantillaFaltante(const QString& ruta);
    QString ruta() const { return ruta_; }

private:
    QString ruta_;
};

// Una plantilla que no se puede usar: sin tabla nombrada, una tabla que no es de reportes, o
// un error de mustache. El texto dice cuál.
class PlantillaInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PlantillaReporte LeerPlantilla(const QString& ruta);
PlantillaReporte PlantillaDesdeTexto(const QString& texto);

// El HTML del reporte para esas filas de su tabla.
QString RenderizarReporte(const PlantillaReporte& plantilla, const Resultado& filas, const QString& parametro1,
                          qint32 parametro2);
