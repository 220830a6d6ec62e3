#pragma once

#include <QString>

// Un monto guardado en dólares tal como lo ve la taquilla: "$#,##0.00" en una taquilla en
// dólares (mascara 1); en una de moneda nacional, por el valor del dólar y en el formato de
// la moneda nacional.
QString MontoTaquilla(double dolares, int mascara, double valorDolar);
