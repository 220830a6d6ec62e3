/*
 * Shows a report in a print preview and sends the same document to a printer or a PDF file. A
 * request through the window registry reuses the open window or builds one, then Cargar refills
 * documento_ from the template and the rows of its table. Preview, printing and export all draw
 * from documento_, so they show the content of the last load, but each takes its own time stamp
 * when it runs. PasarParametros only stores its values, so they reach the report at the next
 * Cargar.
 */
#include "reports/visor/RPT_Diario_WIN.h"

#include "core/DialogoArchivo.h"
#include "core/Dialogos.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "reports/datos/BaseReportes.h"
#include "reports/visor/CatalogoReportes.h"
#include "reports/visor/DocumentoReporte.h"
#include "reports/visor/PaginasReporte.h"
#include "reports/visor/PlantillaReporte.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <QPointer>

namespace {

// El reloj de arena mientras el reporte carga.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and undo an override set elsewhere, because Qt
    // keeps override cursors on a stack.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

const RegistroVentana registro(QStringLiteral("RPT_Diario_WIN"), []() -> QWidget* {
    // The window deletes itself on close, and QPointer then turns null, so the next request builds
    // a new one instead of returning a dangling pointer.
    static QPointer<RPT_Diario_WIN> visor;
    if (!visor) {
        visor = new RPT_Diario_WIN;
        visor->setAttribute(Qt::WA_DeleteOnClose);
    }
    visor->Cargar();
    return visor;
});

}  // namespace

RPT_Diario_WIN::RPT_Diario_WIN() : impresora_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("RPT_Diario_WIN"));
    setWindowTitle(TituloVisorPorOmision());
    impresora_.setPageOrientation(QPageLayout::Landscape);
    crViewer = new QPrintPreviewWidget(&impresora_, this);
    crViewer->setObjectName(QStringLiteral("crViewer"));
    // The preview holds no pages of its own: it emits this signal whenever it needs them, and
    // pintar draws documento_ again.
    connect(crViewer, &QPrintPreviewWidget::paintRequested, this, &RPT_Diario_WIN::pintar);
    Btn_Imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    Btn_Imprimir->setObjectName(QStringLiteral("Btn_Imprimir"));
    Btn_Pdf = new QPushButton(QStringLiteral("Exportar a &PDF"), this);
    Btn_Pdf->setObjectName(QStringLiteral("Btn_Pdf"));
    connect(Btn_Imprimir, &QPushButton::clicked, this, &RPT_Diario_WIN::Btn_Imprimir_Click);
    connect(Btn_Pdf, &QPushButton::clicked, this, &RPT_Diario_WIN::Btn_Pdf_Click);

    auto* botones = new QHBoxLayout;
    botones->addWidget(Btn_Imprimir);
    botones->addWidget(Btn_Pdf);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(botones);
    todo->addWidget(crViewer, 1);
    resize(1000, 700);
}

void RPT_Diario_WIN::PasarParametros(const QString& sParam1, qint32 lParam2)
{
    parametro1_ = sParam1;
    parametro2_ = lParam2;
}

void RPT_Diario_WIN::Cargar()
{
    const CursorEspera espera;
    // Emptied before anything can fail, so an unknown report number or an error leaves a blank
    // preview and not the previous report under a new title.
    documento_.clear();
    const std::optional<EntradaReporte> entrada = BuscarReporte(NumeroReporte());
    if (entrada) {
        setWindowTitle(entrada->titulo);
        // Handlers are tried in order, and PlantillaFaltante derives from std::exception, so it
        // has to be caught before the general handler to get its own message.
        try {
            const PlantillaReporte plantilla = LeerPlantilla(RutaPlantilla(*entrada));
            const Resultado filas = FilasTablaReporte(BaseReportes(), plantilla.tabla);
            LlenarDocumentoReporte(documento_, plantilla, entrada->titulo, filas, parametro1_, parametro2_);
        } catch (const PlantillaFaltante&) {
            MsgBox(QStringLiteral("El archivo de reporte no se encuentra, restáurelo de los discos de instalación"),
                   Icono::Critico);
        } catch (const ErrorBD& e) {
            MsgBox(e.mensaje(), Icono::Critico);
        } catch (const std::exception& e) {
            MsgBox(QString::fromStdString(e.what()), Icono::Critico);
        }
    }
    // Runs after a failed load too, so the preview drops the pages of the report shown before.
    crViewer->updatePreview();
}

void RPT_Diario_WIN::pintar(QPrinter* impresora) { ImprimirReporte(documento_, *impresora, AhoraPC()); }

bool RPT_Diario_WIN::ExportarPdf(const QString& ruta)
{
    if (!GuardarReportePdf(documento_, ruta, AhoraPC())) {
        MsgBox(QStringLiteral("No se pudo guardar el reporte en ") + ruta, Icono::Critico);
        return false;
    }
    return true;
}

void RPT_Diario_WIN::Btn_Imprimir_Click()
{
    // The dialog works on impresora_ itself, the printer the preview also uses, so accepted
    // settings remain for later prints.
    QPrintDialog dialogo(&impresora_, this);
    if (dialogo.exec() == QDialog::Accepted)
        ImprimirReporte(documento_, impresora_, AhoraPC());
}

void RPT_Diario_WIN::Btn_Pdf_Click()
{
    const QString ruta =
        PedirRutaParaGuardar(this, QStringLiteral("Exportar a PDF"), windowTitle() + ".pdf", QStringLiteral("PDF (*.pdf)"));
    // An empty path means no file was chosen, so nothing is written and no message appears.
    if (!ruta.isEmpty())
        ExportarPdf(ruta);
}
