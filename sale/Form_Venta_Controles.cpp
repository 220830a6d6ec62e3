/*
 * Turns left clicks on an enabled label into the pulsada signal and colors widgets through their
 * palettes. The setters write the roles that the getters later read, so a color set here can be
 * asked back from the control itself.
 */
#include "sale/Form_Venta_Controles.h"

#include <QMouseEvent>

void EtiquetaVenta::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && isEnabled())
        emit pulsada();
    QLabel::mousePressEvent(evento);
}

namespace ColoresVenta {

void PonerFondo(QWidget& control, const QColor& color)
{
    QPalette p = control.palette();
    // Labels, buttons and text fields paint their background from different roles, so all three
    // get the same color.
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::Base, color);
    control.setPalette(p);
    // Without this a plain label would keep the new palette but not paint its background.
    control.setAutoFillBackground(true);
}

QColor Fondo(const QWidget& control) { return control.palette().color(QPalette::Window); }

void PonerColorTexto(QWidget& control, const QColor& color)
{
    QPalette p = control.palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    control.setPalette(p);
}

QColor ColorTexto(const QWidget& control) { return control.palette().color(QPalette::WindowText); }

}  // namespace ColoresVenta
