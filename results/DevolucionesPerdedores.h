#pragma once

#include "results/CarreraProceso.h"
#include "results/ResultadosGanadorPlaceShow.h"

class Conexion;

// Devuelve a los boletos perdedores (estatus 0) de la carrera cuyo centro devuelve
// (activar_dev 1) el por_dev por ciento de su apuesta: estatus 1, el monto en cobrado, los
// sellos de los ganadores de la carrera, y una fila de boletosdevueltos por boleto. Sólo
// los centros que el procesamiento acaba de liquidar: todos, o el centro elegido. Es un paso
// del procesamiento (ProcesarGanadorPlaceShow): corre dentro de su transacción, con la
// carrera ya bloqueada, y lanza std::logic_error fuera de una. Devuelve cuántos boletos
// devolvió.
qint64 DevolverPerdedores(Conexion& conexion, const EstadoCarrera& estado, const SellosCarrera& sellos);
