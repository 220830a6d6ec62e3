#pragma once

#include <QColor>

class QWidget;

// Colores de la ventana de administración.
namespace colores_admin {
inline const QColor kGrisOscuro(64, 64, 64);      // hipódromo listado
inline const QColor kAmarillo(255, 255, 0);       // elegido
inline const QColor kAmarilloClaro(255, 255, 128);  // lista con el foco
inline const QColor kBlanco(255, 255, 255);
inline const QColor kNegro(0, 0, 0);
inline const QColor kVerdeVenta(0, 192, 0);       // juego abierto
inline const QColor kRojo(255, 0, 0);
inline const QColor kVerde(0, 255, 0);            // monitor en marcha, resumen cuadrado
inline const QColor kTeal(0, 128, 128);           // caballo normal
inline const QColor kNaranja(221, 107, 38);       // cupo lleno
inline const QColor kRojoRetirado(192, 0, 0);
inline const QColor kMorado(64, 0, 64);           // paneles que tapan las ventas

// Fondo (y texto, si es válido) del control.
void Colorear(QWidget& control, const QColor& fondo, const QColor& texto = QColor());
// Fondo del control sin color propio (el de los botones).
void ColorBoton(QWidget& control);
QColor Fondo(const QWidget& control);
QColor Texto(const QWidget& control);
}  // namespace colores_admin
