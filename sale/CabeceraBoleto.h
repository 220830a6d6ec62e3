#pragma once

#include "core/Montos.h"

#include <QString>
#include <QStringList>

// Lo que llevan arriba todos los boletos impresos de la venta (ganador/place/show, exóticos
// y picks): la empresa, el centro, el taquillero y la moneda de la taquilla.

struct CabeceraBoleto {
    int impresionDatos = 0;  // 1: empresa y rif de configuracion; 2: los datos del centro; otro: nada
    QString empresa;         // configuracion
    QString rif;
    QString nombreEmpresa;   // parámetros del centro
    QString rifEmpresa;
    QString direccionEmpresa;
    QString telefonoEmpresa;
    QString nombreCentro;
    QString nombreUsuario;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;
};

// Las líneas de la empresa que pide impresionDatos, tal cual: empresa y rif (1); nombre, rif,
// dirección y teléfono del centro (2); ninguna (otro). Lógica pura.
QStringList LineasEmpresa(const CabeceraBoleto& cabecera);

// Pone los datos del centro (ParametrosActuales()) y los nombres del centro y del taquillero
// de la sesión (SesionActual()).
void PonerCentroDeSesion(CabeceraBoleto& cabecera);
