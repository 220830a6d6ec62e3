#pragma once

// Las dos conexiones del programa, las copias compartidas y las funciones de consulta.
//
// Las funciones devuelven su resultado a quien llama en vez de llenar un conjunto de todo el
// proceso, así que las búsquedas anidadas siempre son seguras. Una sentencia que falla lanza
// ErrorBD a quien llama.

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "core/Instalacion.h"

#include <QString>
#include <QVariantList>

Conexion& ConexionCentral();
Conexion& ConexionLocal();
// La cadena de conexión central, armada una vez al cargar la ventana de entrada y guardada para
// toda la corrida.
QString& CadenaConexion();

QString ConstruirCadenaCentral(const Instalacion& datos);
QString ConstruirCadenaLocal(const Instalacion& datos, bool conBase = true);

void ConectarCentral(const QString& cadena);

// Lo que dice al usuario una conexión central fallida, según su causa: el servidor no
// responde (su dirección), la cuenta rechazada (su nombre), la base que no existe o no está
// permitida; cualquier otra causa da `otroMotivo`.
QString MensajeConexionFallida(const ErrorBD& error, const Instalacion& instalacion, const QString& otroMotivo);
void ConectarLocal();

// Copias.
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

// Funciones de consulta sobre la conexión central.
Resultado AbrirConsulta(const QString& sql, const QVariantList& parametros = {});
Ejecucion EjecutarSQL(const QString& sql, const QVariantList& parametros = {});
// Sobre la conexión local de reportes.
Resultado AbrirConsultaLocal(const QString& sql, const QVariantList& parametros = {});
Ejecucion EjecutarSQLLocal(const QString& sql, const QVariantList& parametros = {});
