#include "auction/board/ColoresTablero.h"

#include "auction/settlement/Casa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void PonerFondo(QWidget& control, const QColor& color)
{
    QPalette p = control.palette();
    // Las celdas y listas pintan su fondo con Base; ventanas, marcos y etiquetas con Window.
    // Sólo se cambia el del control para que sus hijos conserven el suyo.
    if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QComboBox*>(&control))
        p.setColor(QPalette::Base, color);
    else
        p.setColor(QPalette::Window, color);
    control.setPalette(p);
    control.setAutoFillBackground(true);
}

QColor FondoDe(const QWidget& control)
{
    const bool celda = qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QComboBox*>(&control);
    return control.palette().color(celda ? QPalette::Base : QPalette::Window);
}

void ColorearPorComprador(QWidget& celdaMonto, const QString& comprador)
{
    PonerFondo(celdaMonto, EsCompradorCasa(comprador) ? ColoresTablero::AmarilloCasa : ColoresTablero::Blanco);
}
