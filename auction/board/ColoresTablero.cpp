#include "auction/board/ColoresTablero.h"

#include "auction/settlement/Casa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <cmath>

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

void PonerLetraLegible(QWidget& etiqueta)
{
    QPalette p = etiqueta.palette();
    const QColor fondo = p.color(QPalette::Window);
    // Luminancia relativa del fondo: sobre un fondo oscuro la blanca contrasta más.
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double luz = 0.2126 * canal(fondo.redF()) + 0.7152 * canal(fondo.greenF()) + 0.0722 * canal(fondo.blueF());
    const bool oscuro = (1.05 / (luz + 0.05)) > ((luz + 0.05) / 0.05);
    p.setColor(QPalette::WindowText, oscuro ? ColoresTablero::Blanco : QColor(0, 0, 0));
    etiqueta.setPalette(p);
}

void ColorearPorComprador(QWidget& celdaMonto, const QString& comprador)
{
    PonerFondo(celdaMonto, EsCompradorCasa(comprador) ? ColoresTablero::AmarilloCasa : ColoresTablero::Blanco);
}
