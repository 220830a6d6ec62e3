#pragma once

#include <QList>
#include <QWidget>

// Piezas comunes de las ventanas de datos maestros que abre el menú principal.

// Al cerrarse la ventana: el menú principal vuelve a mostrar su barra, reactiva su timer
// y recupera su título (nada si no hay menú principal).
void RestaurarVentanaPrincipal();

// El orden de tabulación: cada control va después del anterior de la lista.
void OrdenDeTabulacion(const QList<QWidget*>& orden);

// Fábrica de una ventana nueva en cada apertura, que se borra al cerrarse:
//   static const RegistroVentana registro(QStringLiteral("Form_Ejemplo"), NuevaVentanaDesechable<Form_Ejemplo>);
template <typename Ventana>
QWidget* NuevaVentanaDesechable()
{
    auto* ventana = new Ventana;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    return ventana;
}
