#pragma once

// The local report database: the nine rpt_ tables that the report windows fill and the
// report templates read. It lives on this PC's own server, under the name BaseLocal of
// the installation settings.

#include <QString>
#include <QStringList>

class Conexion;
struct Instalacion;

// The report tables, in their order of creation.
QStringList TablasReporteLocal();

// The name as a quoted SQL identifier (`name`, with any backquote doubled).
QString IdentificadorSql(const QString& nombre);

// Crea la base y sus nueve tablas, en conexiones propias al servidor local. Espera que la
// base no exista: si existe, la creación falla con un mensaje que lo dice y no se cambia
// nada. Lanza ErrorBD en la primera falla (las tablas creadas antes de la que falla quedan).
void CrearBDLocal(const Instalacion& instalacion);
// With the installation settings of this run.
void CrearBDLocal();

// On a connection to the local report database: creates whichever of the nine tables it
// lacks, leaving the others as they are.
void CompletarBDLocal(Conexion& base);

// Drops the local report database on the given connection (ConexionLocal for the main
// window's item). Raises ErrorBD when it fails, for example on a connection never opened.
void BorrarBDLocal(Conexion& conexion, const QString& base);
