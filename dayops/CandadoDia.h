#pragma once

#include "core/FechaNegocio.h"

#include <QDate>

class Conexion;

// Every transaction of a day operation first locks the settings row, so that two day
// operations (on this PC or another) never interleave. Gives the business date it holds.
QDate BloquearConfiguracion(Conexion& conexion);

// True when some race of the date is still open for some game (any of the seven sale
// flags at 1).
bool HayCarrerasAbiertas(Conexion& conexion, QDate fecha);

