/*
 * Turns the finish of one race into the list of groups that can be paid, dropping the positions
 * that hold no horse.
 */
#include "results/GruposLlegada.h"

QList<GrupoLlegada> GruposDeLlegada(const LlegadaGanadorPlaceShow& x)
{
    using Toma = GrupoLlegada::Toma;
    // The returned list keeps this order; a literal 0 stands for a win, place or incentive part
    // the group does not pay.
    const QList<GrupoLlegada> todos = {
        {x.ganador, {x.winGanador, x.placeGanador, x.showGanador, 0.5}, Toma::Todos},
        {x.empateGanador, {x.winEmpate, x.placeEmpate, x.showEmpate, 1.0}, Toma::Todos},
        {x.segundo, {0, x.placeSegundo, x.showSegundo, 0}, Toma::PlaceOShow},
        {x.empateSegundo, {0, x.placeEmpateSegundo, x.showEmpateSegundo, 0}, Toma::PlaceOShow},
        {x.tercero, {0, 0, x.showTercero, 0}, Toma::Show},
        {x.empateTercero, {0, 0, x.showEmpateTercero, 0}, Toma::Show},
    };
    QList<GrupoLlegada> presentes;
    for (const GrupoLlegada& g : todos)
        if (g.caballo > 0)
            presentes.append(g);
    return presentes;
}
