#pragma once

#include "core/Codigos.h"

#include <QDate>
#include <QString>

#include <vector>

// The arithmetic of the two balance reports, on plain figures.

// Sold, paid (status 2 and 3) and still to pay (1 and 4) of one centre or clerk and date.
struct Cifras {
    double venta = 0;
    double cobrado = 0;
    double porPagar = 0;

    Cifras& operator+=(const Cifras& otras);
};

// The sums of one ticket table as the balances take them: a paid or to-pay sum that is not
// above 0 counts as 0 (the sale is taken as summed).
Cifras CifrasDeTabla(double venta, double cobrado, double porPagar);

// One row of the balance per centre: the balance and the centre's and the house's shares
// of it (amounts; a negative balance gives negative shares).
struct LineaBalanceCentro {
    qint64 idCentro = 0;
    QString ch;
    QDate fecha;
    Cifras cifras;
    double saldo = 0;
    double parteCentro = 0;
    double parteCasa = 0;
};
LineaBalanceCentro LineaCentro(qint64 idCentro, const QString& ch, QDate fecha, const Cifras& cifras,
                               double porCentro, double porCasa);

// One clerk of the balance per clerk.
struct LineaTaquilla {
    qint64 idUsuario = 0;
    QString usuario;
    int mascara = 1;
    Cifras cifras;
    double saldo = 0;  // sold − paid − to pay
    double caja = 0;   // sold − paid
};
LineaTaquilla LineaDeTaquilla(qint64 idUsuario, const QString& usuario, int mascara, const Cifras& cifras);

// The clerk's report row: the five amounts in the clerk's currency (times the centre's rate
// unless mascara is 1) and "En Dolares" / "En Bs".
struct FilaReporteTaquilla {
    double venta = 0, cobrado = 0, porPagar = 0, saldo = 0, caja = 0;
    QString tipoMoneda;
};
FilaReporteTaquilla EnMonedaDeTaquilla(const LineaTaquilla& linea, double valorDolar);

// Los textos de tipomoneda de las filas de reporte, y la moneda de una fila por el suyo:
// "En Bs" es moneda nacional; cualquier otro, también el vacío de las filas que nunca se
// convierten (el balance por centro), son dólares.
QString TextoTipoMoneda(ModoMoneda moneda);
ModoMoneda MonedaDeTipo(const QString& tipoMoneda);

// The "Total:" row: the column sums of the clerk rows, as computed (never converted).
struct TotalesTaquillas {
    double venta = 0, cobrado = 0, porPagar = 0, saldo = 0, caja = 0;
};
TotalesTaquillas SumarTaquillas(const std::vector<LineaTaquilla>& lineas);
