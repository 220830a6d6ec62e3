#pragma once

#include "core/db/Conexion.h"

#include <QString>

// Las claves de las filas de boletos vienen de dos secuencias del servidor, que los valores
// por omisión de las columnas también usan: seq_ma_principal (ma_principal.numero, se
// reinicia al crear el día) y seq_ma_exoticas (ma_exoticas.id_exotica, sigue de un día a
// otro). Una venta toma su clave en su propia lectura, antes de escribir; una clave tomada y
// no usada (una venta rechazada) deja un hueco en la numeración, y nada supone números
// seguidos. Nunca LAST_INSERT_ID(): para una clave de secuencia devuelve 0.

// La expresión que da la clave siguiente de cada tabla, para la lista de un SELECT.
QString SiguienteClavePrincipal();  // "NEXT VALUE FOR seq_ma_principal"
QString SiguienteClaveExotica();    // "NEXT VALUE FOR seq_ma_exoticas"

// Vuelve a empezar en 1 la numeración de ma_principal (en un cluster, el primer número de
// cada nodo según su auto_increment_offset). La crea el día, junto a la nueva ma_principal.
// El servidor confirma implícitamente un ALTER SEQUENCE: se llama fuera de toda transacción
// (std::logic_error si la conexión está en una). ErrorBD si la base lo rechaza.
void ReiniciarNumeracionPrincipal(Conexion& con);
