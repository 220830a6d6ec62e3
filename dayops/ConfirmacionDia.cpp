/*
 * Guards day operations with message boxes: one checks the session's user level, the other asks
 * for confirmation and then for the security key, giving false at the first step that fails.
 */
#include "dayops/ConfirmacionDia.h"

#include "core/Dialogos.h"
#include "core/NivelesUsuario.h"
#include "core/Sesion.h"

bool AccesoAdministrador()
{
    if (esNivelAdministrador(SesionActual().NivelActual))
        return true;
    MsgBox(QStringLiteral(" Usted no posee acceso a esta parte del sistema"), Icono::Critico);
    return false;
}

bool ConfirmarConClave(const QString& pregunta, const QString& claveInstalada, const QString& nombreAjuste)
{
    if (!Preguntar(pregunta, QStringLiteral("confirmar"), Icono::Pregunta))
        return false;
    if (claveInstalada.isEmpty()) {
        MsgBox(QStringLiteral("Esta instalación no tiene la clave de seguridad de esta operación (ajuste \"%1\" del "
                              "archivo de instalación). Pídala al técnico.")
                   .arg(nombreAjuste),
               Icono::Critico, QStringLiteral("Seguridad del Sistema"));
        return false;
    }
    const std::optional<QString> escrita =
        InputBoxClave(QStringLiteral("Ingrese la clave de seguridad "), QStringLiteral("Seguridad del Sistema"));
    // A box closed without a value fails here too, and the comparison is exact, upper and lower
    // case included.
    return escrita && *escrita == claveInstalada;
}
