#pragma once

#include <QString>

// The guards of the day panel's handlers.

// True for "Administrador Oculto" and "Administrador"; anyone else is told
// " Usted no posee acceso a esta parte del sistema".
bool AccesoAdministrador();

// The destructive day operations: the Yes/No question titled "confirmar", then the
// security key in a masked box. A No or a wrong key ends silently (false). An
// installation without that key set cannot run the operation, and is told so.
bool ConfirmarConClave(const QString& pregunta, const QString& claveInstalada, const QString& nombreAjuste);
