#pragma once

#include "results/CarreraProceso.h"

class Conexion;

struct ResultadoLimpieza {
    qint64 limpiados = 0;        // boletos por pagar (1) que volvieron a vendido sin premio
    qint64 pagadosIntactos = 0;  // ya pagados (2, 3), dejados como estaban
};

// Limpia los premios de ganador/place/show de la carrera en todos los centros: los boletos
// en 0 o 1 vuelven a 0 con cobrado 0 y llave3, llave4 y llave6 en "0". Las columnas del
// resultado, las filas de subasta, los exóticos y boletosdevueltos no cambian. Lee de nuevo
// la fecha de negocio; una transacción que primero bloquea la carrera.
ResultadoLimpieza LimpiarCarrera(Conexion& conexion, qint64 hipodromo, int carrera);
