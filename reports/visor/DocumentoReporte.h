#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QTextDocument;
class Resultado;
struct PlantillaReporte;

// Un informe pintado sin ventanas: su plantilla sobre las filas, en un QTextDocument que el
// visor muestra, imprime y guarda en PDF.

// Llena el documento con el informe (RenderizarReporte) de la plantilla, con su título, sobre
// las filas.
void LlenarDocumentoReporte(QTextDocument& documento, const PlantillaReporte& plantilla, const QString& titulo,
                            const Resultado& filas, const QString& parametro1, qint32 parametro2);

// Guarda el documento en un PDF apaisado en la ruta, hoja por hoja con su pie
// (ImprimirReporte); momento es el de la impresión. false si no se pudo escribir.
bool GuardarReportePdf(const QTextDocument& documento, const QString& ruta, const QDateTime& momento);
