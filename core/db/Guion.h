#pragma once

#include <QString>
#include <QStringList>

class Conexion;

// Splits an SQL script into its statements: a statement ends with ";" at the end of a
// line; lines starting with "--" are comments.
QStringList SentenciasDeGuion(const QString& guion);
// Runs every statement of a script file on the connection.
void EjecutarGuion(Conexion& conexion, const QString& archivo);
