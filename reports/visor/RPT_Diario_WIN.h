#pragma once

#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <QWidget>

class QPrintPreviewWidget;
class QPushButton;

// El visor de reportes: el reporte de NumeroReporte, desde su plantilla sobre la tabla local
// de reportes que nombra la plantilla, en una vista previa de impresión que imprime y exporta
// a PDF. Cada pedido carga el reporte de nuevo, así que un reporte pedido otra vez muestra las
// cifras de su última corrida.
class RPT_Diario_WIN : public QWidget {
    Q_OBJECT

public:
    RPT_Diario_WIN();

    QPrintPreviewWidget* crViewer = nullptr;
    QPushButton* Btn_Imprimir = nullptr;
    QPushButton* Btn_Pdf = nullptr;

    // Carga el reporte de NumeroReporte(): título, plantilla, filas, vista previa.
    void Cargar();
    void PasarParametros(const QString& sParam1, qint32 lParam2);

    const QTextDocument& Documento() const { return documento_; }
    // false (y un mensaje) cuando no se puede escribir el archivo.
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
