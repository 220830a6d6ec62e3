/*
 * Joins the template renderer to a QTextDocument and sends that document to a PDF through the same
 * page printing a printer would use.
 */
#include "reports/visor/DocumentoReporte.h"

#include "core/db/Resultado.h"
#include "reports/visor/PaginasReporte.h"
#include "reports/visor/PlantillaReporte.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

void LlenarDocumentoReporte(QTextDocument& documento, const PlantillaReporte& plantilla, const QString& titulo,
                            const Resultado& filas, const QString& parametro1, qint32 parametro2)
{
    documento.setHtml(RenderizarReporte(plantilla, titulo, filas, parametro1, parametro2));
}

// Format, orientation and path are set before painting starts. Zero pages means the device didn't
// open; the printer state also reveals an error during the printing.
bool GuardarReportePdf(const QTextDocument& documento, const QString& ruta, const QDateTime& momento)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setOutputFileName(ruta);
    return ImprimirReporte(documento, pdf, momento) != 0 && pdf.printerState() != QPrinter::Error;
}
