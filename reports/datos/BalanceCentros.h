#pragma once

#include "reports/datos/Balances.h"
#include "reports/datos/CentrosReporte.h"

#include <QDate>

#include <vector>

class Conexion;

// El balance por centro en un rango de fechas: una línea por centro y fecha. Cada fecha tiene
// una sola fuente: los totales del día archivados (ventas_general) para los días anteriores a
// la fecha de negocio, las tablas de boletos del día para la fecha de negocio cuando el rango
// la incluye. Todo se lee en una sola instantánea coherente, así que las cifras son de un
// mismo momento mientras las taquillas venden.
struct BalanceCentros {
    QDate fechaNegocio;
    std::vector<LineaBalanceCentro> lineas;  // por centro (id_ch), luego por fecha
};
BalanceCentros CalcularBalanceCentros(Conexion& central, const std::vector<CentroReporte>& centros, QDate desde,
                                      QDate hasta);

// Reemplaza las filas de rpt_diario por las líneas, en una transacción de la base local: una
// falla deja la tabla como estaba.
void GuardarBalanceCentros(Conexion& local, const BalanceCentros& balance, QDate desde, QDate hasta);
