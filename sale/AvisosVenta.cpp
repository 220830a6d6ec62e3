#include "sale/AvisosVenta.h"

#include "sale/VentaEnDuda.h"

namespace {

const QString kTitulo = QStringLiteral("Validación del Sistema");

}  // namespace

void AvisarBoletoNoGuardado(const ErrorBD& error)
{
    if (const auto* duda = dynamic_cast<const BoletoEnDuda*>(&error)) {
        MsgBox(QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto %1 quedó "
                              "guardado: búsquelo en VENTAS Y PAGOS cuando vuelva la conexión.")
                   .arg(duda->nuBoleto()),
               Icono::Critico, kTitulo);
        return;
    }
    MsgBox(error.conexionPerdida() ? QStringLiteral("Se perdió la conexión con el servidor central. El boleto no se "
                                                    "guardó; intente de nuevo.")
                                   : QStringLiteral("El boleto no se guardó: ") + error.mensajeUsuario(),
           Icono::Critico, kTitulo);
}

void AvisarBoletoNoGuardado(const std::exception& error)
{
    MsgBox(QStringLiteral("El boleto no se guardó: ") + QString::fromLocal8Bit(error.what()), Icono::Critico, kTitulo);
}
