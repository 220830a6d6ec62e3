#pragma once

#include <QString>

#include <stdexcept>

class Resultado;

// Una plantilla de reporte: HTML con marcas de Mustache sobre las filas de una tabla local de reportes.
// Su primera etiqueta nombra esa tabla, como comentario:  {{! tabla: rpt_diario }}
// Lo que una plantilla puede usar:
//   {{titulo}}                     el título del reporte, el de la ventana del visor;
//   {{#filas}} ... {{/filas}}      una pasada por fila, en el orden de la clave de la tabla;
//                                  dentro, cada columna por su nombre ({{ch}}, {{venta}});
//                                  cada columna numérica también como "<columna>_monto"
//                                  ("#,##0.00") y como "<columna>_moneda", con el signo de
//                                  la moneda de la fila ("$1,234.50", "Bs 1,234.50"); cada
//                                  fecha guardada (FechaGuardada) también como
//                                  "<columna>_fecha" ("dd/MM/yyyy");
//   {{#primera}} ... {{/primera}}  las columnas de la primera fila, una vez (nada sin filas);
//   {{#totales}} ... {{/totales}}  una pasada por moneda con filas, dólares primero: {{moneda}}
//                                  ("En Dolares", "En Bs") y, por columna numérica, la suma
//                                  de lo que muestran sus filas, "<columna>_moneda" y
//                                  "<columna>_monto";
//   {{#sin_filas}} ... {{/sin_filas}}  se muestra cuando la tabla está vacía;
//   {{Parametro1}}, {{Parametro2}}  los dos valores de parámetro del visor.
// La moneda de una fila es la de su columna tipomoneda (MonedaDeTipo); una tabla sin ella
// está en dólares. Cada total suma los montos de sus filas ya redondeados al centavo, así
// que es la suma de lo impreso. La fecha y hora de impresión y los números de página no
// son de la plantilla: los pone cada página al imprimirse (PaginasReporte.h).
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
// un error en las marcas de Mustache. El texto dice cuál.
class PlantillaInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PlantillaReporte LeerPlantilla(const QString& ruta);
PlantillaReporte PlantillaDesdeTexto(const QString& texto);

// El HTML del reporte de título titulo sobre esas filas de su tabla.
QString RenderizarReporte(const PlantillaReporte& plantilla, const QString& titulo, const Resultado& filas,
                          const QString& parametro1, qint32 parametro2);
