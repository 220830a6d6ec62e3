#include "sale/AvisosVenta.h"

namespace {

const QString kTitulo = QStringLiteral("Validación del Sistema");

}  // namespace

void AvisarBoletoNoGuardado(const ErrorBD& error)
{
    MsgBox(error.conexionPerdida() ? QStringLiteral("Se perdió la conexión con el servidor central. El boleto no se "
                                                    "guardó; intente de nuevo.")
                                   : QStringLiteral("El boleto no se guardó: ") + error.mensajeUsuario(),
           Icono::Critico, kTitulo);
}

void AvisarBoletoNoGuardado(const std::exception& error)
{
    MsgBox(QStringLiteral("El boleto no se guardó: ") + QString::fromLocal8Bit(error.what()), Icono::Critico, kTitulo);
}
