/*
 * Runs the cancellation of a ticket from the sale window as one chain of prompts. Both cancel
 * commands end in the same routine, which takes the code and the reason, searches for the ticket,
 * shows it for confirmation and only then cancels it. Search and cancellation get the same session
 * user and centre, and any failed step ends the chain with nothing carried over to the next
 * attempt. The deleted tickets report stands apart: it only brings forward a window that is
 * already registered.
 */
#include "sale/payment/AnulacionTaquilla.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/ValoresGuardables.h"
#include "core/widgets/Marcos.h"
#include "sale/Form_Venta.h"
#include "sale/VentaEnDuda.h"
#include "sale/payment/AnulacionBoleto.h"

#include <QAction>
#include <QPushButton>

namespace {

const QString kTitulo = QStringLiteral("Administración del Sistema");

}  // namespace

AnulacionTaquilla::AnulacionTaquilla(Form_Venta& venta, QObject* padre) : QObject(padre), venta_(venta)
{
    // A null control is skipped and its command stays unconnected. The window is kept by
    // reference, so it must outlive this object's use of it.
    const MandosCobro mandos = venta.mandosCobro();
    if (mandos.anular_menu)
        connect(mandos.anular_menu, &QAction::triggered, this, &AnulacionTaquilla::anular_menu_Click);
    if (mandos.Btn_AnularBoletos)
        connect(mandos.Btn_AnularBoletos, &QPushButton::clicked, this, &AnulacionTaquilla::Btn_AnularBoletos_Click);
    if (mandos.bbmenuanu)
        connect(mandos.bbmenuanu, &QAction::triggered, this, &AnulacionTaquilla::bbmenuanu_Click);
}

void AnulacionTaquilla::anular_menu_Click() { Qanularboleto(); }

void AnulacionTaquilla::Btn_AnularBoletos_Click() { Qanularboleto(); }

void AnulacionTaquilla::bbmenuanu_Click()
{
    if (QWidget* reporte = ObtenerVentana(QStringLiteral("Form_BoletosEliminados"))) {
        reporte->show();
        reporte->raise();
        reporte->activateWindow();
        return;
    }
    MsgBox(QStringLiteral("EL REPORTE DE BOLETOS ELIMINADOS NO ESTA DISPONIBLE"), Icono::Informacion, kTitulo);
}

void AnulacionTaquilla::Qanularboleto()
{
    const QString codigo = InputBox(QStringLiteral("INGRESE EL CODIGO DEL BOLETO"), QStringLiteral("CODIGO DEL BOLETO"))
                               .value_or(QString())
                               .trimmed();
    // The reason is asked for before the code is judged, so even an empty code reaches this
    // prompt. A box that returns no value becomes empty text and stops at the next check.
    const QString motivo = InputBox(QStringLiteral("MOTIVO DE LA ANULACIÓN DEL BOLETO ") + codigo,
                                    QStringLiteral("INGRESE EL MOTIVO"), QString(), kLargoMotivoAnulacion)
                               .value_or(QString())
                               .trimmed();
    if (motivo.isEmpty()) {
        MsgBox(QStringLiteral("No se puede realizar la operación sin un motivo"), Icono::Critico,
               QStringLiteral("Verificación del Sistema"));
        return;
    }
    if (const QString rechazo = RechazoTexto(u"Motivo de la anulación", motivo, kLargoMotivoAnulacion);
        !rechazo.isEmpty()) {
        MsgBox(rechazo, Icono::Critico, QStringLiteral("Verificación del Sistema"));
        return;
    }
    // Ends without a message. Only the first character is tested here: "12A4" goes on to the
    // search, which answers CodigoInvalido.
    if (codigo.isEmpty() || !codigo.front().isDigit())
        return;

    const Sesion& sesion = SesionActual();
    try {
        const ConsultaAnulacion consulta = BuscarBoletoAnulable(ConexionCentral(), codigo, sesion.IdUsuario, sesion.IdCentro);
        if (consulta.rechazo != RechazoAnulacion::Ninguno) {
            MsgBox(MensajeRechazoAnulacion(consulta.rechazo), Icono::Critico, kTitulo);
            return;
        }
        // Relies on the search filling the ticket whenever its rejection is Ninguno.
        const BoletoAnulable& boleto = *consulta.boleto;
        // The amount stays in the sale window even if the operator then answers no.
        venta_.PonerMontoBoleto(boleto.monto);
        if (!Preguntar(TextoConfirmacionAnulacion(boleto), QStringLiteral("¿Los datos están Correctos?"))) {
            MsgBox(QStringLiteral("EL BOLETO NO SE ANULO"), Icono::Critico, kTitulo);
            return;
        }
        // The race or the ticket may change while the question is open, so a ticket the search
        // accepted can still be rejected here.
        const RechazoAnulacion r = AnularBoleto(ConexionCentral(), boleto, motivo, sesion.IdUsuario, sesion.IdCentro);
        if (r != RechazoAnulacion::Ninguno) {
            MsgBox(MensajeRechazoAnulacion(r), Icono::Critico, kTitulo);
            return;
        }
    } catch (const BoletoEnDuda& e) {
        // The outcome is unknown here, so the text must not claim either result, unlike the
        // failure below.
        MsgBox(MensajeAnulacionEnDuda(e.nuBoleto()), Icono::Critico, kTitulo);
        return;
    } catch (const ErrorBD& e) {
        marcos::MostrarFallaBD(e, QStringLiteral("EL BOLETO NO SE ANULO"));
        return;
    }
    MsgBox(QStringLiteral("BOLETO ANULADO CON EXITO"), Icono::Informacion, kTitulo);
}
