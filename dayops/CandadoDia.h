#pragma once

#include "core/FechaNegocio.h"

#include <QDate>

class Conexion;

// Toda transacción de una operación del día bloquea primero la fila de configuración, para
// que dos operaciones del día (en esta PC o en otra) nunca se entrecrucen. Da la fecha de
// negocio que tiene.
QDate BloquearConfiguracion(Conexion& conexion);

// true cuando alguna carrera de la fecha sigue abierta para algún juego (cualquiera de las
// siete marcas de venta en 1).
bool HayCarrerasAbiertas(Conexion& conexion, QDate fecha);

