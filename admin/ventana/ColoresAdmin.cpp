/*
 * Paints a control's background and text through its QPalette and reads both colours back from
 * that same palette.
 */
#include "admin/ventana/ColoresAdmin.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace colores_admin {

void Colorear(QWidget& control, const QColor& fondo, const QColor& texto)
{
    QPalette p = control.palette();
    // Widget kinds take their background from different roles, so setting all three lets one call
    // serve labels, edits and buttons.
    for (const QPalette::ColorRole rol : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(rol, fondo);
    if (texto.isValid())
        for (const QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(rol, texto);
    control.setPalette(p);
    // Without this a plain label would leave its Window colour unpainted.
    control.setAutoFillBackground(true);
}

void ColorBoton(QWidget& control)
{
    Colorear(control, QApplication::palette().color(QPalette::Button),
             QApplication::palette().color(QPalette::ButtonText));
}

QColor Fondo(const QWidget& control) { return control.palette().color(QPalette::Window); }
QColor Texto(const QWidget& control) { return control.palette().color(QPalette::WindowText); }

}  // namespace colores_admin
