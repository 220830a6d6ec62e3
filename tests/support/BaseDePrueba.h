#pragma once

#include "core/Conexiones.h"

#include <QDate>
#include <QString>

#include <optional>

#include <ostream>

// gtest shows QString values as text.
inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }

// Each test program works in a database of its own, created from the shipped schema
// before its first test runs and dropped after its last. The central connection of the
// program (ConexionCentral) is open on it, and the installation settings of the run
// point at it.
namespace kt {

QString nombreBase();
// The central connection string of the test database.
QString cadenaPrueba();
// ConexionCentral(), open on the test database.
Conexion& central();
// A new connection to the test database (for work from several booths at once).
Conexion nuevaConexion();
// A new connection to the test database through the server on another port (a node of a
// cluster that holds the same database).
Conexion conexionEnPuerto(int puerto);
// Drops and re-creates the test database from the schema; reopens the central connection.
void recrearBase();
// El día de negocio con que las pruebas cargan la demostración: los boletos, listados y
// filas que esperan llevan esa fecha.
inline const QDate kDiaDemo(2026, 12, 21);
// Carga la demostración sobre el esquema con el día de negocio dado; sin día, con el del
// servidor al cargarla, como la carga una instalación nueva.
void cargarDemo(std::optional<QDate> dia = kDiaDemo);
// The cipher key of the test installation.
QString claveCifrado();

}  // namespace kt
