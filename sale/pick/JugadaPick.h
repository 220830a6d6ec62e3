#pragma once

#include "core/Codigos.h"

#include <QList>
#include <QString>
#include <QStringView>

// La selección de un pick: sus combinaciones, su monto y el texto de la jugada. Lógica
// pura. La cantidad se lee con LeerCantidad, el orden de las filas es el de
// CombinacionesMultiples y el costo se muestra con TextoCostoExotico, como en los exóticos.

// Casillas de caballo de cada pata: la casilla i es el caballo i + 1.
inline constexpr int kCaballosPorPata = kNumeroCaballoMaximo;

// Los caballos marcados de cada pata, de la primera a la última en juego, cada lista en
// orden ascendente y sin repetidos.
using PatasPick = QList<QList<int>>;

// Las combinaciones: el producto de los caballos de cada pata; 0 si alguna pata está vacía
// o no hay patas. 22 caballos en las seis patas dan 113.379.904, sin desbordar.
qint64 CombinacionesPick(const PatasPick& patas);

// Una jugada directa tiene un solo caballo en cada pata (una combinación).
bool EsJugadaDirecta(const PatasPick& patas);

// El texto de la jugada (columna `jugada`): las patas separadas por " / ". En una jugada
// directa cada pata es su caballo ("4 / 7 / 1"); en una múltiple cada caballo va como
// "+ " y su número, sin nada entre caballos ("+ 1+ 3 / + 5").
QString JugadaPick(const PatasPick& patas);

// El monto del boleto, en la unidad del factor (dólares): combinaciones × cantidad ×
// factor.
double MontoPick(qint64 combinaciones, qint64 cantidad, double factor);

// El monto que muestra el marco: combinaciones × cantidad × factor; 0 si la cantidad no es
// un entero de 1 en adelante (LeerCantidad).
double CostoMostradoPick(const PatasPick& patas, QStringView cantidad, double factor);
