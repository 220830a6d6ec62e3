#pragma once

#include "reports/datos/Balances.h"
#include "reports/datos/CentrosReporte.h"

#include <QDate>

#include <vector>

class Conexion;

// El balance por taquilla de un centro y fecha: cada taquilla del centro que vendió en esa
// fecha. Una fecha anterior a la fecha de negocio lee las tablas de historia, cualquier otra
// las tablas del día; las dos sumas agrupadas se leen en una sola instantánea coherente.
struct BalanceTaquillas {
    CentroReporte centro;
    QDate fecha;
    QDate fechaNegocio;
    std::vector<LineaTaquilla> lineas;  // taquillas con ventas, por id_usuario
};
BalanceTaquillas CalcularBalanceTaquillas(Conexion& central, const CentroReporte& centro, QDate fecha);

// Reemplaza las filas de rpt_resultadostaqs por las filas de las taquillas (en la moneda de
// cada taquilla, con el nombre del centro), en una transacción local; no se toca ninguna otra
// tabla de reportes.
void GuardarBalanceTaquillas(Conexion& local, const BalanceTaquillas& balance);
