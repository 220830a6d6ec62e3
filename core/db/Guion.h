#pragma once

#include <QString>
#include <QStringList>

class Conexion;

// Divide un guion SQL en sus sentencias: una sentencia termina con ";" al final de una
// línea; las líneas que empiezan con "--" son comentarios.
QStringList SentenciasDeGuion(const QString& guion);
// Ejecuta en la conexión cada sentencia de un archivo de guion.
void EjecutarGuion(Conexion& conexion, const QString& archivo);
