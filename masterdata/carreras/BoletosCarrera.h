#pragma once

#include "masterdata/carreras/ReglasCarreras.h"

class Conexion;

// Boletos del día (ma_principal, ma_exoticas y sus combinaciones) que juegan una carrera o
// un caballo de ella. Una carrera o un caballo con boletos no se elimina.
namespace carreras {

// Boletos de ganador/place/show, exóticos y picks cuya fecha es la de la carrera y que
// la incluyen (un pick, en cualquiera de sus tramos).
qint64 BoletosDeCarrera(Conexion& conexion, const IdCarrera& carrera);

// Boletos de ganador/place/show del caballo, y boletos exóticos o picks vigentes (fila
// en ma_exoticas) con alguna combinación que lo lleva en esa carrera.
qint64 BoletosDeCorredor(Conexion& conexion, const IdCarrera& carrera, qint64 numero);

}  // namespace carreras
