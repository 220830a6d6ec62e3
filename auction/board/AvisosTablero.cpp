/*
 * Builds the auction board's error messages: both failure notices append the text from causa and
 * go out through AvisarTablero.
 */
#include "auction/board/AvisosTablero.h"

#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"

namespace {

QString causa(const std::exception& error)
{
    // The cast finds database errors behind the general reference; a lost connection is tested
    // first because it has its own advice to retry.
    if (const auto* bd = dynamic_cast<const ErrorBD*>(&error)) {
        if (bd->conexionPerdida())
            return QStringLiteral("se perdió la conexión con el servidor central; intente de nuevo.");
        // Nunca el texto del servidor (en inglés): lo que se estaba haciendo, en castellano.
        return bd->mensajeUsuario();
    }
    // Other exceptions show their own what() text, read as UTF-8.
    return QString::fromUtf8(error.what());
}

}  // namespace

QString TituloTablero() { return QStringLiteral("VALIDACIÓN DE DATOS"); }

void AvisarTablero(const QString& texto) { MsgBox(texto, Icono::Critico, TituloTablero()); }

void AvisarNoGuardado(const std::exception& error)
{
    AvisarTablero(QStringLiteral("EL VALOR NO SE GUARDO: ") + causa(error));
}

void AvisarFalla(const QString& que, const std::exception& error)
{
    AvisarTablero(que + QStringLiteral(": ") + causa(error));
}
