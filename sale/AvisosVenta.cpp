/*
 * Shows the cashier what happened to a ticket whose sale failed, and follows up the ones whose
 * fate is unknown. A failure carrying a ticket in doubt adds it to a list shared by the whole
 * process; AvisarDudasResueltas later asks the central database about that list and shows one
 * message per ticket resolved.
 */
#include "sale/AvisosVenta.h"

#include "core/Conexiones.h"
#include "sale/VentaEnDuda.h"

namespace {

const QString kTitulo = QStringLiteral("Validación del Sistema");

// Las ventas de esta corrida que quedaron en duda.
VentasEnDuda& dudas()
{
    // Created on first use and kept until the program ends, so doubts outlive the sale that caused
    // them.
    static VentasEnDuda lista;
    return lista;
}

}  // namespace

void AvisarBoletoNoGuardado(const ErrorBD& error)
{
    // The doubtful case arrives as an ErrorBD, so it must be told apart before the general
    // message, which states that the ticket was not saved.
    if (const auto* duda = dynamic_cast<const BoletoEnDuda*>(&error)) {
        dudas().anotar(duda->boleto());
        MsgBox(QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto %1 quedó "
                              "guardado: al volver la conexión la taquilla lo averigua y se lo dice; también puede "
                              "buscarlo en COBRAR.")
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

void AvisarDudasResueltas()
{
    // With nothing pending, the central connection isn't even requested.
    if (dudas().vacia())
        return;
    for (const DudaResuelta& d : dudas().resolver(ConexionCentral()))
        MsgBox(d.guardado ? QStringLiteral("Volvió la conexión: el boleto %1, que quedó en duda, sí quedó guardado.")
                                .arg(d.nuBoleto)
                          : QStringLiteral("Volvió la conexión: el boleto %1, que quedó en duda, no quedó guardado; "
                                           "no es válido.")
                                .arg(d.nuBoleto),
               d.guardado ? Icono::Informacion : Icono::Critico, kTitulo);
}
