/*
 * Gives the report panels their shared pieces: placing controls measured in twips, and the
 * business date with the PC clock as fallback.
 */
#include "auction/printouts/PanelesRemate.h"

#include "core/Conexiones.h"
#include "core/Reloj.h"

#include <QWidget>

void ColocarTwips(QWidget& control, int x, int y, int ancho, int alto)
{
    // Integer division drops the remainder: 100 twips become 6 pixels.
    control.setGeometry(x / 15, y / 15, ancho / 15, alto / 15);
}

QDate FechaNegocioRemate()
{
    const Resultado& configuracion = RsConfiguracion();
    if (configuracion.abierto() && !configuracion.vacio()) {
        const QDate fecha = configuracion.valor(0, u"fecha").toDate();
        // An empty or unreadable date also falls through to the PC clock.
        if (fecha.isValid())
            return fecha;
    }
    return AhoraPC().date();
}
