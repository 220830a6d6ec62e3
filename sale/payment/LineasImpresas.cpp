/*
 * Builds the dash rules and indented titles the printed slips share.
 */
#include "sale/payment/LineasImpresas.h"

QString Guiones(int cantidad)
{
    return QString(cantidad, QLatin1Char('-'));
}

QString TituloColumna13(const QString& titulo)
{
    return QString(12, QLatin1Char(' ')) + titulo;
}
