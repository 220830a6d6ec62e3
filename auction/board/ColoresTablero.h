#pragma once

#include <QColor>

class QWidget;

// Colores del tablero de remate y de la hoja del administrador.
namespace ColoresTablero {
inline const QColor Gris{224, 224, 224};
inline const QColor Verde{35, 109, 87};
inline const QColor VerdeClaro{0, 255, 0};
inline const QColor Azul{16, 94, 146};
inline const QColor Rojo{255, 0, 0};
inline const QColor RojoInvalidado{192, 0, 0};
inline const QColor AzulOculto{0, 0, 192};
inline const QColor Morado{128, 0, 128};
inline const QColor AmarilloCasa{255, 255, 128};
inline const QColor AzulLista{201, 231, 250};
inline const QColor Blanco{255, 255, 255};
}  // namespace ColoresTablero

// Fondo de un control (celda de texto, lista o etiqueta).
void PonerFondo(QWidget& control, const QColor& color);
QColor FondoDe(const QWidget& control);
// La letra de una etiqueta, negra o blanca, la que más contraste con su fondo.
void PonerLetraLegible(QWidget& etiqueta);
// El fondo de la celda del monto según su comprador: amarillo claro para la casa.
void ColorearPorComprador(QWidget& celdaMonto, const QString& comprador);
