// Los boletos: anulación por código y auditoría de una carrera.

#include "admin/boletos/AnulacionAdmin.h"
#include "admin/boletos/Auditoria.h"
#include "admin/ventana/Form_Admin_Win.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "core/ValoresGuardables.h"
#include "sale/VentaEnDuda.h"
#include "sale/payment/AnulacionBoleto.h"

namespace {
const QString kTituloAdministracion = QStringLiteral("Administración del Sistema");
}

// Voids a ticket in stages: the reason is settled first, then the ticket is looked up, shown for
// confirmation and voided. Each stage that fails shows its message and returns, so the success
// message at the end is reached only after AnularBoleto reports no rejection.
void Form_Admin_Win::Btn_Anular_Click()
{
    if (!puedeEscribir())
        return;
    const QString codigo = InputBox(QStringLiteral("INGRESE EL CODIGO DEL BOLETO"), QStringLiteral("CODIGO DEL BOLETO"))
                               .value_or(QString());
    // El motivo es también donde se teclea la clave de anulación: no se muestra.
    QString motivo = InputBoxClave(QStringLiteral("MOTIVO DE LA ANULACIÓN DEL BOLETO ") + codigo,
                                   QStringLiteral("INGRESE EL MOTIVO"), kLargoMotivoAnulacion)
                         .value_or(QString());
    const QString& clave = InstalacionActual().ClaveAnulacion;
    // The isEmpty test is needed because, with no key configured, a blank reason would otherwise
    // compare equal to it and count as the key.
    const bool conClave = !clave.isEmpty() && motivo == clave;
    // The typed key is replaced at once by a fixed reason, so the key itself is not passed on as
    // the ticket's reason.
    if (conClave)
        motivo = admin::kMotivoClaveAdmin;
    if (motivo.isEmpty()) {
        MsgBox(QStringLiteral("No se puede realizar la operación sin un motivo"), Icono::Critico,
               QStringLiteral("Verificación del Sistema"));
        return;
    }
    // An empty result means the text is accepted. The check comes after the replacement, so the
    // fixed reason goes through it as well.
    const QString noGuardable = RechazoTextoOculto(u"Motivo de la anulación", motivo, kLargoMotivoAnulacion);
    if (!noGuardable.isEmpty()) {
        MsgBox(noGuardable, Icono::Critico, QStringLiteral("Verificación del Sistema"));
        return;
    }
    try {
        // One criterion serves both the search and the voiding, so the two steps judge the ticket
        // by the same rules.
        const CriterioAnulacion criterio = admin::CriterioAdministrador(conClave);
        const ConsultaAnulacion consulta = BuscarBoletoAnulable(ConexionCentral(), codigo, criterio);
        if (consulta.rechazo != RechazoAnulacion::Ninguno) {
            MsgBox(MensajeRechazoAnulacion(consulta.rechazo), Icono::Critico, kTituloAdministracion);
            return;
        }
        if (!Preguntar(TextoConfirmacionAnulacion(*consulta.boleto), QStringLiteral("¿Los datos están Correctos?"))) {
            MsgBox(QStringLiteral("EL BOLETO NO SE ANULO"), Icono::Critico, kTituloAdministracion);
            return;
        }
        // The voiding can still be rejected after a successful search, for instance if the ticket
        // changed while the question was open, so its result is checked separately.
        const RechazoAnulacion rechazo =
            AnularBoleto(ConexionCentral(), *consulta.boleto, motivo, criterio, SesionActual().IdUsuario);
        if (rechazo != RechazoAnulacion::Ninguno) {
            MsgBox(admin::MensajeAlAnularAdmin(rechazo), Icono::Critico, kTituloAdministracion);
            return;
        }
    } catch (const BoletoEnDuda& e) {
        // This handler comes before the general one so that an uncertain outcome is reported with
        // its ticket number and not as a plain lost connection.
        MsgBox(MensajeAnulacionEnDuda(e.nuBoleto()), Icono::Critico, kTituloAdministracion);
        return;
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: anulación: %s", e.what());
        MsgBox(QStringLiteral("SE PERDIO LA CONEXION VUELVA A INTENTARLO"), Icono::Critico, kTituloAdministracion);
        return;
    }
    MsgBox(QStringLiteral("BOLETO ANULADO CON EXITO"), Icono::Informacion, kTituloAdministracion);
}

void Form_Admin_Win::Command2_Click()
{
    if (!puedeEscribir())
        return;
    // The cast gives null if the panel is absent or does not offer this interface; either way
    // there is no race to read.
    const auto* boletos = dynamic_cast<const OperacionesBoletos*>(Frame_BuscarBoletos);
    if (!boletos) {
        MsgBox(QStringLiteral("LA BÚSQUEDA DE BOLETOS NO ESTÁ DISPONIBLE: NO HAY CARRERA QUE AUDITAR"),
               Icono::Exclamacion, QStringLiteral("Auditoria del Sistema"));
        return;
    }
    const double carrera = LecturaNumeroInicial(boletos->CarreraElegida());
    // Written as a negation so that a NaN would be refused too, which carrera < 1 would let
    // through.
    if (!(carrera >= 1)) {
        MsgBox(QStringLiteral("ELIJA UNA CARRERA PARA AUDITAR"), Icono::Exclamacion, QStringLiteral("Auditoria del Sistema"));
        return;
    }
    try {
        // The audit uses the configured working date, not the date chosen in the window's picker.
        const QDate fecha = RsConfiguracion().valor(0, u"fecha").toDate();
        const admin::ResultadoAuditoria r = admin::AuditarCarrera(ConexionCentral(), static_cast<qint64>(carrera), fecha);
        // With zero altered tickets the method ends without a message.
        if (r.alterados > 0)
            MsgBox(QStringLiteral("Boletos Alterados Encontrados"), Icono::Critico, QStringLiteral("Auditoria del Sistema"));
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO AUDITAR LA CARRERA"));
    }
}
