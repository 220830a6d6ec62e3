#pragma once

#include "results/EntradaGanadorPlaceShow.h"
#include "results/CarreraProceso.h"

#include <QString>

class Conexion;

// Sellos del premio que reciben todos los boletos que marca un procesamiento de
// ganador/place/show y sus devoluciones: llave3, el dividendo de ganador por unidad con
// "." decimal; llave6, la carrera seguida de la fecha de negocio, tal como lo verifica el
// cobro de la taquilla.
struct SellosCarrera {
    QString textoDividendo;
    QString dividendo;     // cifrado
    QString textoCarrera;
    QString carrera;       // cifrado
};

// Lanza ErrorCifrado si un texto no se puede sellar con la clave.
SellosCarrera SellosGanadorPlaceShow(const CarreraProceso& carrera, double winGanador, const QString& claveCifrado);

struct ResultadoProcesoWps {
    qint64 marcados = 0;        // boletos que quedaron ganadores
    qint64 pagadosIntactos = 0; // boletos ya pagados (2 o 3) que el proceso dejó como estaban
    qint64 devueltos = 0;       // perdedores a los que su centro devolvió parte de la apuesta
};

// Procesa la carrera para ganador/place/show en una transacción, repetida ante un bloqueo
// mutuo: bloquea la carrera (rechaza con RechazoProceso si está abierta a la venta, o si un
// caballo de la llegada no corre en ella o está retirado, ExigirCorredores),
// devuelve a 0 los boletos del alcance que estaban en 0 o 1, escribe las columnas del
// resultado en carreras y el ganador y segundo en carreras_remate (del centro elegido, si lo
// hay), marca los seis grupos de llegada con su premio (incentivo y límites de clase en la
// sentencia) y sus sellos, y hace las devoluciones de los perdedores (DevolverPerdedores).
// Premios y devoluciones se confirman juntos o no queda nada. Los boletos pagados (2, 3) y
// las devoluciones por pagar (4) no se tocan.
ResultadoProcesoWps ProcesarGanadorPlaceShow(Conexion& conexion, const EstadoCarrera& estado,
                                             const LlegadaGanadorPlaceShow& llegada, const QString& claveCifrado);

// Con el ganador en 0 y un ganador de remate tecleado, sólo guarda ese ganador en las filas
// de subasta de la carrera (todos los centros), en su transacción; un caballo que no corre
// en la carrera o está retirado se rechaza con RechazoProceso.
void GuardarGanadorRemate(Conexion& conexion, const CarreraProceso& carrera, int ganadorRemate);
