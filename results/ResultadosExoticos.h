#pragma once

#include "results/EntradaExotica.h"
#include "results/CarreraProceso.h"

class Conexion;

struct ResultadoProcesoExotico {
    qint64 pagadosIntactos = 0;  // ya pagados (2, 3), dejados como estaban
};

// Procesa la Exacta, Trifecta o Superfecta de la carrera en una transacción que primero
// bloquea la carrera (rechaza con RechazoProceso si está abierta a la venta, o si un caballo
// de los lugares no corre en ella o está retirado):
//  1. limpia el alcance (todos los centros o el elegido): boletos del juego en 0 o 1 a 0
//     sin premio, marcas ver en 0;
//  2. guarda el dividendo por unidad en carreras (la Superfecta, también el cuarto lugar);
//  3. marca las combinaciones ganadoras del alcance;
//  4. premia cada boleto con combinaciones ganadoras sin retirados: apuesta por
//     combinación × ganadoras × dividendo, bajado al tope de la clase (0 no limita), más la
//     devolución de sus combinaciones con retirado; estatus 1, llave3 y llave6;
//  5. devuelve, en el mismo alcance, los boletos sin premio de varias combinaciones con
//     combinaciones de retirados: todo el monto (estatus 4) cuando todas lo llevan, si no la
//     apuesta de esas combinaciones (Exacta: estatus 4; Trifecta y Superfecta: estatus 1
//     con los dos sellos).
// llave3 sella el dividendo por unidad con "." decimal; llave6, la carrera seguida del
// centro del boleto, como lo verifica el cobro.
ResultadoProcesoExotico ProcesarExotica(Conexion& conexion, const EstadoCarrera& estado, const LlegadaExotica& llegada,
                                        const QString& claveCifrado);
