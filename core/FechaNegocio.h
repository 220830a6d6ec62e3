#pragma once

#include <QDate>

class Conexion;

// The business date as stored now in the settings row (never from an older snapshot).
// Raises ErrorBD when the row is missing.
QDate LeerFechaNegocio(Conexion& conexion);
