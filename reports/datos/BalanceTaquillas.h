#pragma once

#include "reports/datos/Balances.h"
#include "reports/datos/CentrosReporte.h"

#include <QDate>

#include <vector>

class Conexion;

// The balance per clerk of one centre and date: every clerk of the centre who sold on that
// date. A date before the business date reads the history tables, any other the day's
// tables; both grouped sums are read in one consistent snapshot.
struct BalanceTaquillas {
    CentroReporte centro;
    QDate fecha;
    QDate fechaNegocio;
    std::vector<LineaTaquilla> lineas;  // clerks with sales, by id_usuario
};
BalanceTaquillas CalcularBalanceTaquillas(Conexion& central, const CentroReporte& centro, QDate fecha);

// Replaces the rows of rpt_resultadostaqs with the clerks' rows (in each clerk's currency,
// with the centre's name), in one local transaction; no other report table is touched.
void GuardarBalanceTaquillas(Conexion& local, const BalanceTaquillas& balance);
