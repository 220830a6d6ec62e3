#pragma once

#include "core/EventosCampo.h"

#include <QColor>
#include <functional>
#include <optional>

class QWidget;

// Colores de los campos de entrada de las ventanas de datos maestros.
namespace ColoresCampos {
inline const QColor Foco(255, 255, 128);         // campo con el foco
inline const QColor FocoUsuarios(169, 216, 248);  // cajas de texto de la ventana de usuarios
inline const QColor ReposoLimites(255, 255, 192);  // cajas de límites de pago
inline const QColor Requerido(255, 255, 0);       // campo obligatorio vacío
inline const QColor Reposo(255, 255, 255);        // blanco
}  // namespace ColoresCampos

// Fondo de un campo (línea de texto, lista o texto de varias líneas).
void FijarFondo(QWidget& campo, const QColor& color);
QColor Fondo(const QWidget& campo);

// Llama a las funciones cuando el widget recibe o pierde el foco (no cuenta el paso del
// foco a su propia lista desplegable). El filtro es hijo del widget.
EventosCampo& AlEntrarYSalir(QWidget& widget, std::function<void()> alEntrar, std::function<void()> alSalir = {});

// El campo toma el color de foco al entrar y, si se da, el de reposo al salir.
void ColorearAlFoco(QWidget& campo, const QColor& foco, std::optional<QColor> reposo);
