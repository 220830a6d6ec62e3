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

// Creates the database and its nine tables, on connections of its own to the local
// server. It expects the database not to exist: the creation of the database fails then,
// with a Spanish message that says it exists, and nothing is changed. Raises ErrorBD at the
// first failure (tables created before a failing one stay).
void CrearBDLocal(const Instalacion& instalacion);
// With the installation settings of this run.
void CrearBDLocal();

// On a connection to the local report database: creates whichever of the nine tables it
// lacks, leaving the others as they are.
void CompletarBDLocal(Conexion& base);

// Drops the local report database on the given connection (ConexionLocal for the main
// window's item). Raises ErrorBD when it fails, for example on a connection never opened.
void BorrarBDLocal(Conexion& conexion, const QString& base);
