#pragma once

// The two connections of the program, the shared snapshots and the query helpers.
//
// The helpers return their result to the caller instead of filling a process-wide set,
// so nested lookups are always safe. A failing statement raises ErrorBD to the caller.

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "core/Instalacion.h"

#include <QString>
#include <QVariantList>

Conexion& ConexionCentral();
Conexion& ConexionLocal();
// The central connection string, built once at login-window load and kept for the run.
QString& CadenaConexion();

QString ConstruirCadenaCentral(const Instalacion& datos);
QString ConstruirCadenaLocal(const Instalacion& datos, bool conBase = true);

void ConectarCentral(const QString& cadena);

// What a failed central connection says to the user, by its cause: the server unreachable
// (its address), the account refused (its name), the database missing or not granted; any
// other cause gives `otroMotivo`.
QString MensajeConexionFallida(const ErrorBD& error, const Instalacion& instalacion, const QString& otroMotivo);
void ConectarLocal();

// Snapshots.
void AbrirConfiguracion();
void AbrirConfiguracionLectura();
void AbrirHipodromos();
void AbrirCentrosHipicos();
void AbrirRptDiario();
void AbrirRptGeneral();
Resultado& RsConfiguracion();
Resultado& RsConfiguracion2();
Resultado& RsHipodromos();
Resultado& RsCentrosHipicos();
Resultado& RsRptDiario();
Resultado& RsRptGeneral();
Resultado& RsUsuarios();

// Query helpers on the central connection.
Resultado AbrirConsulta(const QString& sql, const QVariantList& parametros = {});
Ejecucion EjecutarSQL(const QString& sql, const QVariantList& parametros = {});
// On the local report connection.
Resultado AbrirConsultaLocal(const QString& sql, const QVariantList& parametros = {});
Ejecucion EjecutarSQLLocal(const QString& sql, const QVariantList& parametros = {});
