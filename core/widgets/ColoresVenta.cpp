/*
 * Supplies the fixed horse-number colours and paints controls through their palettes. Each setter
 * writes one colour to three palette roles, because different kinds of control paint from
 * different roles, and its getter reads back just one of them. The setters start from the
 * control's current palette, so changing the background keeps the text colour, and the reverse.
 */
#include "core/widgets/ColoresVenta.h"

namespace ColoresVenta {

const std::array<ColorNumeroCaballo, kNumerosCaballo>& ColoresNumerosCaballo()
{
    // Indexed from zero: horse 1 is element 0 and horse 22 is element 21. An empty {} is an
    // invalid QColor, as in both colours of horse 2.
    static const std::array<ColorNumeroCaballo, kNumerosCaballo> colores = {{
        {{255, 0, 0}, {255, 255, 255}},   {{}, {}},
        {{0, 0, 255}, {255, 255, 255}},   {{255, 255, 0}, {}},
        {{0, 255, 0}, {0, 0, 0}},         {{}, {0, 0, 0}},
        {{0, 0, 0}, {255, 255, 255}},     {{255, 128, 0}, {}},
        {{255, 192, 128}, {}},            {{0, 128, 128}, {255, 255, 255}},
        {{192, 0, 192}, {255, 255, 255}}, {{128, 128, 128}, {255, 255, 255}},
        {{0, 255, 0}, {0, 0, 0}},         {{255, 128, 0}, {255, 255, 255}},
        {{192, 64, 0}, {255, 255, 255}},  {{128, 128, 128}, {255, 255, 255}},
        {{128, 64, 0}, {255, 255, 255}},  {{64, 0, 64}, {255, 255, 255}},
        {{0, 64, 0}, {255, 255, 255}},    {{128, 0, 0}, {255, 255, 255}},
        {{128, 255, 255}, {}},            {{128, 128, 255}, {255, 255, 255}},
    }};
    return colores;
}

void PonerFondo(QWidget& control, const QColor& color)
{
    QPalette p = control.palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::Base, color);
    control.setPalette(p);
    // Without this a plain child widget would not fill its own background and its parent would
    // show through.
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
