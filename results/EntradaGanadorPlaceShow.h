#pragma once

#include "results/CaballosLlegada.h"
#include "results/GruposLlegada.h"

#include <QString>
#include <QStringList>

#include <array>

// Lectura de los campos. Un dividendo que se lee y no es un número (también vacío) o es
// negativo deja `error` con el mensaje que nombra su casilla; el campo 9 se lee sólo si trae
// algo distinto de vacío o 0.
struct LecturaGanadorPlaceShow {
    LlegadaGanadorPlaceShow llegada;
    QString error;
};

LecturaGanadorPlaceShow LeerLlegadaGanadorPlaceShow(const std::array<QString, 22>& campos);

// Los caballos de la llegada con el nombre de su lugar, en el orden de los lugares, y el
// ganador del remate al final; los de un lugar sin caballo van en 0.
QList<CaballoTecleado> CaballosDeLlegada(const LlegadaGanadorPlaceShow& llegada);
