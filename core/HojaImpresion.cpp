/*
 * Paints tickets on a Qt surface from top to bottom. PintarBoleto walks a list of steps and passes
 * each one to a HojaImpresion, which takes measures in twips and keeps the next free position in
 * device units. DocumentoImpresora ties a sheet to a real print job: callers paint through hoja()
 * and then call terminar(), which is where a rejected document is reported.
 */
#include "core/HojaImpresion.h"

#include "core/CodigoBarras.h"
#include "core/Impresion.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

QFont letraBoleto(int tamano)
{
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSize(tamano);
    return letra;
}

}  // namespace

// --- HojaImpresion ---------------------------------------------------------------------

HojaImpresion::HojaImpresion(QPainter& pintor, int tamanoLetra)
    : pintor_(pintor), tamanoHoja_(tamanoLetra > 0 ? tamanoLetra : HojaBoleto::kTamanoLetraPorOmision),
      tamanoLetra_(tamanoHoja_),
      escala_(pintor.device()->logicalDpiY() / HojaBoleto::kTwipsPorPulgada)
{
    // At 600 dpi, for example, the scale is 600 / 1440, about 0.417 units per twip, so the
    // barcode's left edge at 600 twips falls on unit 250.
    pintor_.setFont(letraBoleto(tamanoLetra_));
    pintor_.setPen(Qt::black);
}

void HojaImpresion::ImprimirTexto(const QString& texto, int x, int y)
{
    if (texto.isEmpty())
        return;
    pintor_.setFont(letraBoleto(tamanoLetra_));
    // Measured against the painter's own device, so that line heights come out in its units and
    // not in the screen's.
    const QFontMetricsF medidas(pintor_.font(), pintor_.device());
    // y is only a lower limit: with y = 10 the first block starts at 10 twips and later ones start
    // where the previous line ended.
    posicion_ = std::max(posicion_, enDispositivo(y));
    const double izquierda = enDispositivo(x);
    for (const QString& trozo : texto.split(QStringLiteral("\r\n"))) {
        // drawText places the baseline, so the ascent is added to make the top of the line fall on
        // the current position.
        pintor_.drawText(QPointF(izquierda, posicion_ + medidas.ascent()), trozo);
        posicion_ += medidas.lineSpacing();
    }
}

void HojaImpresion::DibujarCodigo(const QString& numero)
{
    // If the text ends at 1200 twips the code starts at 2500; if it ends at 3000, the code starts
    // at 3000.
    const double arriba = std::max(enDispositivo(HojaBoleto::kCodigoY), posicion_);
    DibujarCodigoBarras(pintor_, QStringLiteral("128"), numero, enDispositivo(HojaBoleto::kCodigoX), arriba,
                        enDispositivo(HojaBoleto::kCodigoModulo), enDispositivo(HojaBoleto::kCodigoAlto));
    posicion_ = arriba + enDispositivo(HojaBoleto::kCodigoAlto);
    // Lo que sigue vuelve a la letra del boleto.
    pintor_.setFont(letraBoleto(tamanoLetra_));
}

void HojaImpresion::CambiarTamanoLetra(int tamanoLetra)
{
    tamanoLetra_ = tamanoLetra > 0 ? tamanoLetra : tamanoHoja_;
    pintor_.setFont(letraBoleto(tamanoLetra_));
}

double HojaImpresion::posicionTwips() const { return posicion_ / escala_; }

void PintarBoleto(HojaImpresion& hoja, const QList<PasoImpresora>& pasos, const QString& numeroCodigo, bool conCodigo)
{
    for (const PasoImpresora& paso : pasos) {
        switch (paso.tipo) {
        case PasoImpresora::Tipo::Texto:
            hoja.ImprimirTexto(paso.texto, 10, 10);
            break;
        case PasoImpresora::Tipo::TamanoLetra:
            hoja.CambiarTamanoLetra(paso.puntos);
            break;
        case PasoImpresora::Tipo::CodigoBarras:
            if (conCodigo && !numeroCodigo.isEmpty())
                hoja.DibujarCodigo(numeroCodigo);
            break;
        }
    }
}

void PintarBoleto(QPainter& pintor, const QList<PasoImpresora>& pasos, const QString& numeroCodigo, bool conCodigo,
                  int tamanoLetra)
{
    HojaImpresion hoja(pintor, tamanoLetra);
    PintarBoleto(hoja, pasos, numeroCodigo, conCodigo);
}

// --- DocumentoImpresora ----------------------------------------------------------------

DocumentoImpresora::DocumentoImpresora(int tamanoLetra) : impresora_(NuevaImpresoraQt())
{
    pintor_ = std::make_unique<QPainter>();
    // If this throws, the destructor doesn't run; the members are released in reverse order, the
    // painter before the printer it refers to.
    if (!pintor_->begin(impresora_.get()))
        throw ErrorImpresion(QStringLiteral("No se pudo abrir la impresora %1.").arg(impresora_->printerName()));
    hoja_ = std::make_unique<HojaImpresion>(*pintor_, tamanoLetra);
}

DocumentoImpresora::~DocumentoImpresora()
{
    // Closes a document that terminar() didn't finish, for example after an exception while
    // painting, and reports nothing because a destructor must not throw.
    if (pintor_ && pintor_->isActive())
        pintor_->end();
}

void DocumentoImpresora::terminar()
{
    // A second call throws too, since the painter is no longer active after the first.
    if (!pintor_->isActive() || !pintor_->end())
        throw ErrorImpresion(QStringLiteral("La impresora %1 no aceptó el documento.").arg(impresora_->printerName()));
}
