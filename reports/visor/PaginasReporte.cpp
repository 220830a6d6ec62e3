/*
 * Prints a text document sheet by sheet, with its own margins and a footer. ImprimirReporte lays
 * out a copy for the target device, divides it into strips as tall as the body and draws one strip
 * per sheet, then the footer below it.
 */
#include "reports/visor/PaginasReporte.h"

#include "reports/datos/ConsultasReporte.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

#include <memory>

namespace {

// Medidas de la hoja, en puntos (72 por pulgada).
constexpr double kMargenPuntos = 42;      // arriba, abajo y a los lados (1,5 cm)
constexpr double kSeparacionPiePuntos = 6;  // entre el cuerpo y el pie
constexpr int kLetraPiePuntos = 8;

}  // namespace

QString TextoImpreso(const QDateTime& momento)
{
    return QStringLiteral("Impreso el %1 a las %2")
        .arg(TextoFechaReporte(momento.date()), momento.time().toString(QStringLiteral("HH:mm:ss")));
}

QString TextoPagina(int pagina, int paginas) { return QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas); }

int ImprimirReporte(const QTextDocument& documento, QPagedPaintDevice& dispositivo, const QDateTime& momento)
{
    QPainter pintor(&dispositivo);
    if (!pintor.isActive())
        return 0;
    // Una copia dispuesta para el dispositivo: sus letras a la resolución de la hoja.
    const std::unique_ptr<QTextDocument> copia(documento.clone());
    QAbstractTextDocumentLayout* disposicion = copia->documentLayout();
    // Has to come before the page size and the page count, since line breaks depend on the metrics
    // of the device.
    disposicion->setPaintDevice(&dispositivo);

    // Converts points to device units: at 1200 dpi the margin of 42 points becomes 42 * 1200 / 72
    // = 700.
    const double porPuntoX = dispositivo.logicalDpiX() / 72.0;
    const double porPuntoY = dispositivo.logicalDpiY() / 72.0;
    const QFont letraPie(QStringLiteral("Verdana"), kLetraPiePuntos);
    const QFontMetricsF medidasPie(letraPie, &dispositivo);
    const double separacion = kSeparacionPiePuntos * porPuntoY;
    // The footer is taken out of the body height. With 595 units of height at 72 dpi and a footer
    // 10 high, 595 - 84 - 6 - 10 = 495 remain.
    const QRectF cuerpo(kMargenPuntos * porPuntoX, kMargenPuntos * porPuntoY,
                        dispositivo.width() - 2 * kMargenPuntos * porPuntoX,
                        dispositivo.height() - 2 * kMargenPuntos * porPuntoY - separacion - medidasPie.height());
    copia->setPageSize(cuerpo.size());
    const int paginas = copia->pageCount();
    const QString impreso = TextoImpreso(momento);

    for (int i = 0; i < paginas; ++i) {
        // The painter already starts on the first sheet, so a new one is requested from the second
        // on.
        if (i > 0)
            dispositivo.newPage();
        pintor.save();
        // Slides the document up so that strip i falls on the body. With a body 500 high and i =
        // 2, the clip keeps heights 1000 to 1500 of the document, and 1000 lands on the top
        // margin.
        pintor.translate(cuerpo.left(), cuerpo.top() - i * cuerpo.height());
        const QRectF vista(0, i * cuerpo.height(), cuerpo.width(), cuerpo.height());
        pintor.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.clip = vista;
        // Default text prints black whatever the colours of the application's palette.
        contexto.palette.setColor(QPalette::Text, Qt::black);
        disposicion->draw(&pintor, contexto);
        // Undoes the shift and the clip, because the footer is placed in sheet coordinates and
        // lies outside the body.
        pintor.restore();

        pintor.setFont(letraPie);
        pintor.setPen(Qt::black);
        const QRectF pie(cuerpo.left(), cuerpo.bottom() + separacion, cuerpo.width(), medidasPie.height());
        pintor.drawText(pie, Qt::AlignLeft | Qt::AlignVCenter, impreso);
        pintor.drawText(pie, Qt::AlignRight | Qt::AlignVCenter, TextoPagina(i + 1, paginas));
    }
    return paginas;
}
