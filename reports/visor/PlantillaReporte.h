#pragma once

#include <QString>

#include <stdexcept>

class Resultado;

// A report template: mustache HTML over the rows of one local report table. Its first
// tag names that table, as a comment:  {{! tabla: rpt_diario }}
// What a template may use:
//   {{#filas}} ... {{/filas}}   one pass per row, in the table's key order; inside it every
//                              column by name ({{ch}}, {{venta}}), and each number column
//                              also as an amount, "<column>_monto" ("#,##0.00");
//   {{#primera}} ... {{/primera}}   the first row's columns, once (absent without rows);
//   {{#total}} ... {{/total}}   the sums of the number columns, "<column>_monto";
//   {{#sin_filas}} ... {{/sin_filas}}  shown when the table is empty;
//   {{Parametro1}}, {{Parametro2}}  the viewer's two parameter values.
struct PlantillaReporte {
    QString tabla;
    QString texto;
};

// The template file is not where the table of reports says.
class PlantillaFaltante : public std::runtime_error {
public:
    explicit PlantillaFaltante(const QString& ruta);
    QString ruta() const { return ruta_; }

private:
    QString ruta_;
};

// A template that cannot be used: no table named, a table that is not a report table, or
// a mustache error. The text says which.
class PlantillaInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PlantillaReporte LeerPlantilla(const QString& ruta);
PlantillaReporte PlantillaDesdeTexto(const QString& texto);

// The report's HTML for those rows of its table.
QString RenderizarReporte(const PlantillaReporte& plantilla, const Resultado& filas, const QString& parametro1,
                          qint32 parametro2);
