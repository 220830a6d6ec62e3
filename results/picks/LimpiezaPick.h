#pragma once

#include "results/picks/TramoPick.h"

class Conexion;

// La limpieza del resultado de un pick, en todos los centros: sus boletos sin pagar vuelven
// a vendidos sin premio y sus combinaciones del tramo se desmarcan. Los boletos pagados y
// las devoluciones quedan como están. Una transacción que empieza bloqueando la primera
// carrera; un tramo que no está en el programa del día lanza PickNoProcesado sin escribir
// nada y una falla de la base lanza ErrorBD tras deshacer todo.
struct LimpiezaPickHecha {
    ReinicioPick reinicio;
    qint64 pagadosIntactos = 0;
};

LimpiezaPickHecha LimpiarPick(Conexion& con, const TramoPick& tramo);
