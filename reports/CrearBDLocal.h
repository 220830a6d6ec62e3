#pragma once

// La base local de reportes: las nueve tablas rpt_ que llenan las ventanas de reportes y que
// leen las plantillas de reportes. Vive en el propio servidor de esta PC, con el nombre
// BaseLocal de los ajustes de instalación.

#include <QString>
#include <QStringList>

class Conexion;
struct Instalacion;

// Las tablas de reportes, en su orden de creación.
QStringList TablasReporteLocal();

// El nombre como identificador SQL entre comillas (`nombre`, con cada comilla invertida duplicada).
QString IdentificadorSql(const QString& nombre);

// Crea la base y sus nueve tablas, en conexiones propias al servidor local. Espera que la
// base no exista: si existe, la creación falla con un mensaje que lo dice y no se cambia
// nada. Lanza ErrorBD en la primera falla (las tablas creadas antes de la que falla quedan).
void CrearBDLocal(const Instalacion& instalacion);
// Con los ajustes de instalación de esta corrida.
void CrearBDLocal();

// Sobre una conexión a la base local de reportes: crea las de las nueve tablas que le falten,
// dejando las demás como están.
void CompletarBDLocal(Conexion& base);

// Elimina la base local de reportes en la conexión dada (ConexionLocal para la opción de la
// ventana principal). Lanza ErrorBD cuando falla, por ejemplo en una conexión nunca abierta.
void BorrarBDLocal(Conexion& conexion, const QString& base);
