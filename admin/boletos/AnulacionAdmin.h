#pragma once

#include "sale/payment/AnulacionBoleto.h"

#include <QString>

// La anulación de un boleto del día por su código desde la ventana de administración: la
// misma de la taquilla (sale/payment/AnulacionBoleto) con el criterio del administrador: de
// cualquier taquilla y centro, sólo en estatus 0, y de una carrera sin resultado salvo con la
// clave de anulación.
namespace admin {

inline const QString kMotivoClaveAdmin = QStringLiteral("ELIMINADO POR EL ADMIN");

// El criterio del administrador: un boleto de cualquiera, de una carrera sin llegada; con la
// clave, también de una carrera procesada.
CriterioAnulacion CriterioAdministrador(bool conClave);

// El mensaje de lo que respondió AnularBoleto a un boleto que la búsqueda dejaba anular: el
// que ya no se encuentra cambió mientras se anulaba; los demás, el de su rechazo.
QString MensajeAlAnularAdmin(RechazoAnulacion rechazo);

}  // namespace admin
