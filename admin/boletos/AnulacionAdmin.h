#pragma once

#include <QString>

#include <optional>

class Conexion;

// La anulación de un boleto del día por su código desde la ventana de administración: de
// cualquier taquilla y centro, sólo en estatus 0, y de una carrera sin resultado salvo con la
// clave de anulación. El registro en bitacora o bitacora_exoticas y el borrado van en una
// transacción que bloquea la carrera del boleto y el boleto.
namespace admin {

inline const QString kMotivoClaveAdmin = QStringLiteral("ELIMINADO POR EL ADMIN");

struct BoletoAdmin {
    bool exotico = false;
    qint64 clave = 0;   // numero o id_exotica
    QString nuBoleto;
    QString centro;     // ch del centro del boleto
    double monto = 0;   // win + place + showj, o monto
    QString caballo;    // el número del caballo, o "EX"
    qint64 carrera = 0;
    int estatus = 0;
    bool conResultado = false;  // la carrera ya tiene llegada (llegada1a <> 0)
};

enum class RechazoAnulacionAdmin {
    Ninguno,
    NoEncontrado,
    CarreraProcesada,
    TienePremio,  // estatus 1 o 4
    YaPagado,     // estatus 2 o 3
    Cambio,       // el boleto cambió o desapareció desde que se buscó
};

// El boleto del día con ese código, tal como se tecleó ("1..." en ma_principal, cualquier
// otra cifra en ma_exoticas); nullopt si no está o el código no empieza por una cifra.
std::optional<BoletoAdmin> BuscarBoletoAdmin(Conexion& conexion, const QString& codigo);

// Por qué no se puede anular (Ninguno si se puede); con la clave, la carrera procesada no lo impide.
RechazoAnulacionAdmin RevisarAnulacion(const BoletoAdmin& boleto, bool conClave);

// Anula el boleto: vuelve a revisar con la carrera y la fila bloqueadas, copia la fila al
// registro con estatus 5, motivo y operador, y la borra con sus combinaciones (las de un
// exótico o las de un pick).
RechazoAnulacionAdmin AnularBoletoAdmin(Conexion& conexion, const BoletoAdmin& boleto, const QString& motivo,
                                        bool conClave, qint64 idOperador);

QString MensajeRechazoAdmin(RechazoAnulacionAdmin rechazo);
QString TextoConfirmacionAdmin(const BoletoAdmin& boleto);

}  // namespace admin
