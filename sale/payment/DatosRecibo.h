#pragma once

#include "sale/payment/BoletoCobro.h"
#include "sale/payment/ReciboCobro.h"

class Conexion;
class Resultado;

// Lo que el recibo de pago lee de la base: la fila de la carrera del boleto (en ganador/
// place/show, la de su caballo), el nombre del hipódromo y la hora de negocio.
struct DatosRecibo {
    std::optional<LlegadaCarrera> llegada;
    QString hipodromo;
    QTime hora;
};

DatosRecibo LeerDatosRecibo(Conexion& conexion, const BoletoCobro& boleto);

// El resultado de una carrera: su primera fila en carreras, si la hay.
std::optional<LlegadaCarrera> LeerLlegadaCarrera(Conexion& conexion, QDate fecha, qint64 idHipodromo, qint64 carrera);

// Las columnas de resultado de una fila de carreras.
LlegadaCarrera LlegadaDeFila(const Resultado& filas, qsizetype fila);
