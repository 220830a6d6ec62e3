#pragma once

#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <QWidget>

class QPrintPreviewWidget;
class QPushButton;

// The report viewer: the report of NumeroReporte, from its template over the local report
// table the template names, in a print preview that prints and exports to PDF. Every
// request loads the report anew, so a report asked for again shows the figures of its
// latest run.
class RPT_Diario_WIN : public QWidget {
    Q_OBJECT

public:
    RPT_Diario_WIN();

    QPrintPreviewWidget* crViewer = nullptr;
    QPushButton* Btn_Imprimir = nullptr;
    QPushButton* Btn_Pdf = nullptr;

    // Loads the report of NumeroReporte(): caption, template, rows, preview.
    void Cargar();
    void PasarParametros(const QString& sParam1, qint32 lParam2);

    const QTextDocument& Documento() const { return documento_; }
    // False (and a message) when the file cannot be written.
    bool ExportarPdf(const QString& ruta);

public slots:
    void Btn_Imprimir_Click();
    void Btn_Pdf_Click();

private:
    void pintar(QPrinter* impresora);

    QPrinter impresora_;
    QTextDocument documento_;
    QString parametro1_;
    qint32 parametro2_ = 0;
};
