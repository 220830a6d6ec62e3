#pragma once

#include <QDate>

class Conexion;
class Resultado;

// La fecha de negocio tal como está ahora en la fila de configuración (nunca de una copia
// anterior). Lanza ErrorBD cuando falta la fila.
QDate LeerFechaNegocio(Conexion& conexion);

// La fecha de negocio de una foto de la configuración; ErrorBD si no tiene fila o fecha.
QDate FechaNegocio(const Resultado& configuracion);
