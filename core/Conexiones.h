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

// Los límites de tiempo de toda conexión central, en segundos: van al final de la cadena,
// después de sus ocho partes (READ_TIMEOUT, WRITE_TIMEOUT y CONN_TIMEOUT del conector). Un
// servidor que deja de responder (detenido, colgado, un cable cortado entre dos enrutadores)
// nunca deja a nadie esperando sin fin: pasado el límite, la sentencia falla como conexión
// perdida.
//
// La taquilla y las ventanas: cada sentencia suya tarda milisegundos, y la más lenta que
// puede tocarles con razón (esperar el cerrojo de una carrera que otra sesión procesa, una
// pausa del control de flujo de un nodo Galera) se queda en pocos segundos; con 10 s, una
// venta, un cobro o una búsqueda con el servidor detenido termina en a lo más
// kEsperaMaximaTaquillaS con el mensaje de la conexión perdida.
inline constexpr int kLimiteSentenciaS = 10;
// Las operaciones largas (el archivo del día, "Nuevo Día", los resultados de una carrera
// grande, los reportes), cada una en su propia conexión: la más grande medida, el archivo de
// un día de 1.000.000 de boletos (bench/archivo_bench, en una máquina cargada), tardó 49 s
// entera y 23 s su sentencia más larga (la copia de 700.000 boletos a su histórico); un día de
// 200.000 boletos mueve la quinta parte. 15 minutos son más de 18 veces el archivo entero, y
// aun así terminan la espera por un servidor colgado.
inline constexpr int kLimiteOperacionLargaS = 900;
// El saludo de la conexión: el servidor detenido acepta la conexión TCP y nunca saluda. El
// atributo de espera de entrada de ODBC (SQL_ATTR_LOGIN_TIMEOUT) no acota ese saludo en este
// conector; CONN_TIMEOUT sí. Un servidor vivo saluda en milisegundos.
inline constexpr int kLimiteSaludoS = 5;

// Lo más que espera la taquilla en una venta, un cobro o una búsqueda con el servidor detenido:
// la sentencia que se queda sin respuesta, y, si quedó en duda una escritura, la espera por el
// servidor para terminar la sesión perdida, cuyo último intento de reabrir puede empezar justo
// antes de que se acabe.
inline constexpr int kEsperaMaximaTaquillaS = kLimiteSentenciaS + kEsperaSesionPerdidaMs / 1000 + kLimiteSaludoS;

// La cadena central: las ocho partes y los límites de la taquilla.
QString ConstruirCadenaCentral(const Instalacion& datos);
// La misma cadena con los límites de las operaciones largas.
QString CadenaOperacionLarga(const QString& cadena);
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
