#pragma once

#include "reports/datos/Balances.h"
#include "reports/datos/CentrosReporte.h"

#include <QDate>

#include <vector>

class Conexion;

// The balance per centre over a range of dates: one line per centre and date. Each date has
// one source: the archived day totals (ventas_general) for the days before the business
// date, the day's ticket tables for the business date when the range holds it. Everything
// is read in one consistent snapshot, so the figures belong to one moment while booths sell.
struct BalanceCentros {
    QDate fechaNegocio;
    std::vector<LineaBalanceCentro> lineas;  // by centre (id_ch), then date
};
BalanceCentros CalcularBalanceCentros(Conexion& central, const std::vector<CentroReporte>& centros, QDate desde,
                                      QDate hasta);

// Replaces the rows of rpt_diario with the lines, in one transaction of the local database:
// a failure leaves the table as it was.
void GuardarBalanceCentros(Conexion& local, const BalanceCentros& balance, QDate desde, QDate hasta);
