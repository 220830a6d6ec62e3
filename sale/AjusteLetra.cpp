#include "sale/AjusteLetra.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

void AjustarLetraAlAncho(QWidget& control, const QFont& base, double minimo)
{
    QFont letra = base;
    control.setFont(letra);
    // Una letra dada en pixeles no tiene puntos que achicar.
    while (letra.pointSizeF() > minimo && control.sizeHint().width() > control.width()) {
        letra.setPointSizeF(std::max(minimo, letra.pointSizeF() - 0.5));
        control.setFont(letra);
    }
}

int AnchoDelLargoMaximo(const QLineEdit& casilla)
{
    // El marco de la casilla y el margen interior de su texto, a cada lado.
    constexpr int kMargenes = 2 * (2 + 2);
    const QMargins texto = casilla.textMargins();
    return QFontMetrics(casilla.font()).horizontalAdvance(QString(casilla.maxLength(), QLatin1Char('9'))) + kMargenes +
           texto.left() + texto.right();
}

void AjustarLetraAlLargo(QLineEdit& casilla, const QFont& base, double minimo)
{
    QFont letra = base;
    casilla.setFont(letra);
    while (letra.pointSizeF() > minimo && AnchoDelLargoMaximo(casilla) > casilla.width()) {
        letra.setPointSizeF(std::max(minimo, letra.pointSizeF() - 0.5));
        casilla.setFont(letra);
    }
}
