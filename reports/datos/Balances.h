#pragma once

#include "core/Montos.h"

#include <QDate>
#include <QString>

#include <vector>

// La aritmética de los dos reportes de balance, sobre cifras simples.

// Vendido, pagado (estatus 2 y 3) y todavía por pagar (1 y 4) de un centro o taquilla y fecha.
struct Cifras {
    double venta = 0;
    double cobrado = 0;
    double porPagar = 0;

    Cifras& operator+=(const Cifras& otras);
};

// Las sumas de una tabla de boletos tal como las toman los balances: una suma pagada o por
// pagar que no pasa de 0 cuenta como 0 (la venta se toma tal como se sumó).
Cifras CifrasDeTabla(double venta, double cobrado, double porPagar);

// Una fila del balance por centro: el balance y las partes del centro y de la casa (montos;
// un balance negativo da partes negativas).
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

// Una taquilla del balance por taquilla.
struct LineaTaquilla {
    qint64 idUsuario = 0;
    QString usuario;
    int mascara = 1;
    Cifras cifras;
    double saldo = 0;  // vendido − pagado − por pagar
    double caja = 0;   // vendido − pagado
};
LineaTaquilla LineaDeTaquilla(qint64 idUsuario, const QString& usuario, int mascara, const Cifras& cifras);

// La fila de reporte de la taquilla: los cinco montos en la moneda de la taquilla (por la tasa
// del centro salvo que mascara sea 1) y "En Dolares" / "En Bs".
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

// La fila "Total:": las sumas por columna de las filas de taquilla, tal como se calcularon (nunca
// convertidas).
struct TotalesTaquillas {
    double venta = 0, cobrado = 0, porPagar = 0, saldo = 0, caja = 0;
};
TotalesTaquillas SumarTaquillas(const std::vector<LineaTaquilla>& lineas);
