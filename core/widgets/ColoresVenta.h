#pragma once

#include "core/Codigos.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <array>

// Los colores de la ventana de venta, que también usan los marcos de otras ventanas que se
// ven como ella (el monitor de boletos, los picks de resultados), y el fondo y la letra de
// un control.

namespace ColoresVenta {
inline const QColor Amarillo{255, 255, 0};
inline const QColor AmarilloClaro{255, 255, 128};
inline const QColor Blanco{255, 255, 255};
inline const QColor Negro{0, 0, 0};
inline const QColor Rojo{255, 0, 0};
inline const QColor Gris{192, 192, 192};
inline const QColor GrisBoton{224, 224, 224};
inline const QColor Celeste{201, 231, 250};
inline const QColor AzulCampo{75, 181, 243};
inline const QColor MoradoOscuro{64, 0, 64};
inline const QColor FondoVentana{192, 64, 0};
inline const QColor AzulMarco{5, 81, 131};
inline const QColor VerdeDolar{0, 64, 0};
inline const QColor AzulNacional{15, 115, 157};

// Los colores fijos del número de cada caballo (1 a 22), en la lista de caballos de la
// ventana y en la cabecera de los marcos exóticos: fondo y letra. Un color inválido deja el
// del sistema.
struct ColorNumeroCaballo {
    QColor fondo;
    QColor letra;
};
inline constexpr int kNumerosCaballo = kNumeroCaballoMaximo;
const std::array<ColorNumeroCaballo, kNumerosCaballo>& ColoresNumerosCaballo();

// El fondo de un control: el color de su ventana, de su botón y de su campo, pintado por el
// control.
void PonerFondo(QWidget& control, const QColor& color);
QColor Fondo(const QWidget& control);
void PonerColorTexto(QWidget& control, const QColor& color);
QColor ColorTexto(const QWidget& control);

}  // namespace ColoresVenta
