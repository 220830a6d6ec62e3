/*
 * Builds the conditions under which an administrator cancels a ticket and chooses the text shown
 * when that cancellation is refused.
 */
#include "admin/boletos/AnulacionAdmin.h"

namespace admin {

CriterioAnulacion CriterioAdministrador(bool conClave)
{
    CriterioAnulacion c;
    c.regla = ReglaCarreraAnulacion::SinLlegada;
    c.conClave = conClave;
    return c;
}

QString MensajeAlAnularAdmin(RechazoAnulacion rechazo)
{
    // These three rejections share one text; any other code keeps the wording of
    // MensajeRechazoAnulacion.
    switch (rechazo) {
    case RechazoAnulacion::CodigoInvalido:
    case RechazoAnulacion::NoEncontrado:
    case RechazoAnulacion::CarreraCerrada:
        // El boleto cambió o desapareció desde que se buscó.
        return QStringLiteral("EL BOLETO NO SE ANULO: CAMBIO MIENTRAS SE ANULABA, BUSQUELO DE NUEVO");
    default:
        return MensajeRechazoAnulacion(rechazo);
    }
}

}  // namespace admin
