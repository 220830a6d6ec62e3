#pragma once

#include <QList>

#include <optional>

// Las combinaciones de un boleto exótico o pick y el orden fijo en que se escriben sus filas
// de detalle. Lógica pura, compartida por la Exacta, la Trifecta, la Superfecta y los picks.
//
// Una posición es un puesto de llegada (1.º, 2.º, ...) o un tramo (carrera) de un pick; sus
// caballos son los números marcados en su rejilla, en orden ascendente.

// Una combinación: un caballo por posición, en el orden de las posiciones.
using Combinacion = QList<int>;
using Combinaciones = QList<Combinacion>;

// Producto de las cuentas de caballos de cada posición. nullopt si alguna cuenta es menor
// que 1 o si el producto no cabe en 64 bits.
std::optional<qint64> ProductoCuentas(const QList<int>& cuentas);

// Longitud de repetición de cada posición de una jugada múltiple: cuántas filas seguidas
// repite cada uno de sus caballos antes de pasar al siguiente (0 para una posición de un
// solo caballo, que lo lleva en todas las filas). Reglas:
// - con una o dos posiciones de varios caballos, la que tiene más caballos cambia más
//   despacio, y de dos con la misma cuenta, la primera;
// - con tres o más, las posiciones cuya cuenta es la menor por encima de 1 reciben las
//   longitudes más cortas, en su orden (la primera de ellas cambia más deprisa); las demás
//   siguen la regla anterior.
// Ejemplos: cuentas 3, 2 -> 2, 1; 2, 3, 1 -> 1, 2, 0; 2, 2, 3, 3 -> 1, 2, 12, 4.
// Los valores son de 64 bits: ningún boleto queda sin poderse enumerar por el tamaño.
// Lanza std::invalid_argument si alguna cuenta es menor que 1 o el producto no cabe.
QList<qint64> LongitudesRepeticion(const QList<int>& cuentas);

// Todas las combinaciones de una jugada múltiple (un caballo de cada posición), cada una
// una vez, en el orden de LongitudesRepeticion: la fila r lleva en la posición q el caballo
// ⌊r / L_q⌋ mod n_q de su lista (o el único, si L_q es 0). Las filas se arman todas en
// memoria; quien llama revisa antes el máximo de combinaciones con ProductoCuentas. Lanza
// std::invalid_argument si alguna posición no tiene caballos.
Combinaciones CombinacionesMultiples(const QList<QList<int>>& posiciones);

// Las ordenaciones de `tomados` caballos distintos de la lista (ascendente), en orden
// lexicográfico: de (2, 6) tomando 2, (2, 6) y (6, 2); de (1, 2, 3) tomando 2, (1, 2),
// (1, 3), (2, 1), (2, 3), (3, 1), (3, 2). Es el orden de las filas de una jugada combinada.
Combinaciones Ordenaciones(const QList<int>& caballos, int tomados);
