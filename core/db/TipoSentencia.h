#pragma once

#include <QString>
#include <QStringView>

// Qué clase de sentencia es un texto, mirado como lo mira el servidor: los espacios, los
// comentarios (/* ... */, "-- " y "#" hasta el fin de la línea) y los paréntesis del
// principio no cuentan.

// La primera palabra de la sentencia, en mayúsculas ("SELECT" para "(SELECT ...) UNION ...",
// "WITH" para una consulta con expresiones de tabla); vacía si no la hay.
QString PrimeraPalabra(QStringView sql);

// Una lectura: SELECT, WITH, SHOW, VALUES, TABLE o DESCRIBE, sin RETURNING (un
// INSERT ... RETURNING devuelve filas, pero escribe). Leer otra vez no cambia nada, así que
// una lectura que encuentra muerta su conexión puede repetirse en una conexión nueva.
bool EsLectura(QStringView sql);

// Una sentencia que crea, borra o cambia tablas: TRUNCATE, DROP, CREATE, ALTER o RENAME.
bool CambiaTablas(QStringView sql);
