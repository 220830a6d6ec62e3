#pragma once

#include <QDate>

class Conexion;
class Resultado;

// The business date as stored now in the settings row (never from an older snapshot).
// Raises ErrorBD when the row is missing.
QDate LeerFechaNegocio(Conexion& conexion);

// La fecha de negocio de una foto de la configuración; ErrorBD si no tiene fila o fecha.
QDate FechaNegocio(const Resultado& configuracion);
