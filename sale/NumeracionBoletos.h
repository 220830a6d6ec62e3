#pragma once

#include "core/db/Conexion.h"

#include <QString>

// Las claves de las filas de boletos vienen de dos secuencias del servidor, sin caché
// (NOCACHE): seq_ma_principal (ma_principal.numero, se reinicia al crear el día) y
// seq_ma_exoticas (ma_exoticas.id_exotica, sigue de un día a otro). Las columnas no tienen
// valor por omisión: todo insert nombra su clave. Una venta toma su clave en su propia
// lectura, antes de escribir; una clave tomada y no usada (una venta rechazada) deja un hueco
// en la numeración, y nada supone números seguidos. Nunca LAST_INSERT_ID(): para una clave de
// secuencia devuelve 0.

// La expresión que da la clave siguiente de cada tabla, para la lista de un SELECT.
QString SiguienteClavePrincipal();  // "NEXT VALUE FOR seq_ma_principal"
QString SiguienteClaveExotica();    // "NEXT VALUE FOR seq_ma_exoticas"

// Deja en el registro del servidor el número que esta conexión acaba de tomar, antes de que la
// venta escriba su boleto. El servidor anota cada valor de la secuencia en su registro de
// cambios pero no lo escribe hasta la próxima confirmación de una transacción que escribe (o
// hasta su volcado de cada segundo): si muere antes, al volver da otra vez el mismo número, y
// el de una venta perdida en su escritura, que la taquilla ya dijo, sería el de otra venta.
// Se llama fuera de toda transacción (std::logic_error si no). La cuenta necesita el derecho
// RELOAD. ErrorBD si la base lo rechaza o la conexión se pierde (no se escribió nada).
void AsegurarNumeroTomado(Conexion& con);

// Vuelve a empezar en 1 la numeración de ma_principal (en un cluster, el primer número de
// cada nodo según su auto_increment_offset). La crea el día, con las taquillas conectadas y
// su lectura de venta (que nombra la secuencia) preparada: sin valores por omisión que llamen
// a la secuencia, eso no toca la memoria del servidor (bench/cluster_venta_bench reinicia la
// numeración entre rondas bajo veinte taquillas). El servidor confirma implícitamente un ALTER SEQUENCE: se llama fuera de toda transacción
// (std::logic_error si la conexión está en una). ErrorBD si la base lo rechaza.
void ReiniciarNumeracionPrincipal(Conexion& con);
