#include "sale/AjusteLetra.h"

#include <QFont>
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
