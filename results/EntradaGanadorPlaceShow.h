#pragma once

#include "results/CaballosLlegada.h"
#include "results/ReglasPremios.h"

#include <QString>
#include <QStringList>

#include <array>

// La llegada y los dividendos de ganador/place/show tal como los lee el procesamiento de
// los 22 campos Text_Datos del panel de resultados.
struct LlegadaGanadorPlaceShow {
    int carrera = 0;
    int ganador = 0, empateGanador = 0;
    int segundo = 0, empateSegundo = 0;
    int tercero = 0, empateTercero = 0;
    int ganadorRemate = 0;  // campo 21, o el ganador cuando está en 0
    // Dividendos por unidad (los tecleados, a la mitad).
    double winGanador = 0, placeGanador = 0, showGanador = 0;
    double winEmpate = 0, placeEmpate = 0, showEmpate = 0;
    double placeSegundo = 0, showSegundo = 0;
    double placeEmpateSegundo = 0, showEmpateSegundo = 0;
    double showTercero = 0, showEmpateTercero = 0;
};

// Un grupo de llegada: su caballo, sus dividendos y qué boletos toma.
struct GrupoLlegada {
    enum class Toma { Todos, PlaceOShow, Show };
    int caballo = 0;
    DividendosGrupo dividendos;
    Toma toma = Toma::Todos;
};

// Los seis grupos, en el orden en que marcan; los que no tienen caballo no aparecen.
QList<GrupoLlegada> GruposDeLlegada(const LlegadaGanadorPlaceShow& llegada);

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
