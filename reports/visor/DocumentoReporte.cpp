#include "reports/visor/DocumentoReporte.h"

#include "core/db/Resultado.h"
#include "reports/visor/PlantillaReporte.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

void LlenarDocumentoReporte(QTextDocument& documento, const PlantillaReporte& plantilla, const Resultado& filas,
                            const QString& parametro1, qint32 parametro2)
{
    documento.setHtml(RenderizarReporte(plantilla, filas, parametro1, parametro2));
}

bool GuardarReportePdf(QTextDocument& documento, const QString& ruta)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setOutputFileName(ruta);
    documento.print(&pdf);
    return pdf.printerState() != QPrinter::Error;
}
