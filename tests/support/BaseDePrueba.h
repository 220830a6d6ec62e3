#pragma once

#include "core/Conexiones.h"

#include <QDate>
#include <QString>

#include <optional>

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
// El día de negocio con que las pruebas cargan la demostración: los boletos, listados y
// filas que esperan llevan esa fecha.
inline const QDate kDiaDemo(2026, 12, 21);
// Carga la demostración sobre el esquema con el día de negocio dado; sin día, con el del
// servidor al cargarla, como la carga una instalación nueva.
void cargarDemo(std::optional<QDate> dia = kDiaDemo);
// La clave de cifrado de la instalación de prueba.
QString claveCifrado();

}  // namespace kt
