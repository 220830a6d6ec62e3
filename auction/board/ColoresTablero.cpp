#include "auction/board/ColoresTablero.h"

#include "auction/settlement/Casa.h"

#include <QPalette>
#include <QWidget>

void PonerFondo(QWidget& control, const QColor& color)
{
    QPalette p = control.palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    control.setPalette(p);
    control.setAutoFillBackground(true);
}

QColor FondoDe(const QWidget& control) { return control.palette().color(QPalette::Base); }

void ColorearPorComprador(QWidget& celdaMonto, const QString& comprador)
{
    PonerFondo(celdaMonto, EsCompradorCasa(comprador) ? ColoresTablero::AmarilloCasa : ColoresTablero::Blanco);
}
