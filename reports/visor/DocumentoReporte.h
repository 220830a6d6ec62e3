#pragma once

#include <QString>
#include <QtGlobal>

class QTextDocument;
class Resultado;
struct PlantillaReporte;

// Un informe pintado sin ventanas: su plantilla sobre las filas, en un QTextDocument que el
// visor muestra, imprime y guarda en PDF.

// Llena el documento con el informe (RenderizarReporte) de la plantilla sobre las filas.
void LlenarDocumentoReporte(QTextDocument& documento, const PlantillaReporte& plantilla, const Resultado& filas,
                            const QString& parametro1, qint32 parametro2);

// Guarda el documento en un PDF apaisado en la ruta; false si no se pudo escribir.
bool GuardarReportePdf(QTextDocument& documento, const QString& ruta);
