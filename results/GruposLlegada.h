#pragma once

#include "results/ReglasPremios.h"

#include <QList>

// Qué grupo de llegada de ganador/place/show paga qué premio e incentivo: el ganador y su
// empate pagan win, place y show (con la mitad del incentivo del centro el ganador, todo su
// empate), el segundo y su empate place y show, el tercero y su empate sólo show.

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
