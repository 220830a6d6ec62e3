#pragma once

#include <QString>

class Conexion;

struct ResultadoCrearDia {
    bool creado = false;
    QString motivo;  // why it was refused (empty when created)
};

// Starts a new betting day: empties the ten working ticket tables and makes every
// racetrack active, in one transaction, then starts the win/place/show numbering again
// at 1. Refused, with nothing changed, while any working row (of any date) is missing
// from its history or differs from it in status or prize, a centre's day totals of a date
// with working tickets are missing, a race of such a date is still open for some game, or
// the business date already has archived win/place/show tickets (the new day's ticket
// numbers would repeat them).
ResultadoCrearDia CrearDia(Conexion& conexion);

