#pragma once

#include "core/Conexiones.h"

#include <QString>

#include <ostream>

// gtest muestra los valores QString como texto.
inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }

// Cada programa de prueba trabaja en una base de datos propia, creada con el esquema que se
// entrega antes de su primera prueba y borrada después de la última. La conexión central del
// programa (ConexionCentral) queda abierta en ella, y los ajustes de instalación de la
// corrida apuntan a ella.
namespace kt {

QString nombreBase();
// La cadena de conexión central de la base de prueba.
QString cadenaPrueba();
// ConexionCentral(), abierta en la base de prueba.
Conexion& central();
// Una conexión nueva a la base de prueba (para trabajar desde varias taquillas a la vez).
Conexion nuevaConexion();
// Una conexión nueva a la base de prueba por el servidor de otro puerto (un nodo de un
// clúster que tiene la misma base).
Conexion conexionEnPuerto(int puerto);
// Borra la base de prueba y la vuelve a crear con el esquema; reabre la conexión central.
void recrearBase();
// Carga los datos de demostración sobre el esquema.
void cargarDemo();
// La clave de cifrado de la instalación de prueba.
QString claveCifrado();

}  // namespace kt
