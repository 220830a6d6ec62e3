/*
 * Shared steps for the master data windows: handing control back to the main window and chaining
 * the tab order.
 */
#include "masterdata/marco/VentanasMaestras.h"

#include "core/RegistroVentanas.h"

#include <QWidget>

void RestaurarVentanaPrincipal()
{
    if (ServiciosPrincipal* principal = VentanaPrincipal()) {
        principal->ActivarTimer(true);
        principal->MostrarBarra(true);
        principal->RestaurarTitulo();
    }
}

void OrdenDeTabulacion(const QList<QWidget*>& orden)
{
    // Starting at 1 gives each control a predecessor; lists of zero or one do nothing.
    for (qsizetype i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
}
