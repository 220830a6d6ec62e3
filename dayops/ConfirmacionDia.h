#pragma once

#include <QString>

// Los resguardos de los manejadores del panel del día.

// true para "Administrador Oculto" y "Administrador"; a cualquier otro se le dice
// " Usted no posee acceso a esta parte del sistema".
bool AccesoAdministrador();

// Las operaciones destructivas del día: la pregunta Sí/No titulada "confirmar", luego la
// clave de seguridad en una caja enmascarada. Un No o una clave equivocada terminan sin
// decir nada (false). Una instalación sin esa clave puesta no puede hacer la operación, y
// se le dice.
bool ConfirmarConClave(const QString& pregunta, const QString& claveInstalada, const QString& nombreAjuste);
