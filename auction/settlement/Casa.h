#pragma once

#include <QString>

// The house buyer: the racing centre itself buying a horse on the auction board. One test
// for every step that asks "is this the house" (board colours, settlement, daily summary,
// day totals). The comparison is exact: case and blanks count, so "casa " and "Casa1" are
// ordinary buyers.
inline bool EsCompradorCasa(const QString& comprador)
{
    return comprador == QLatin1String("999") || comprador == QLatin1String("casa") ||
           comprador == QLatin1String("Casa") || comprador == QLatin1String("CASA");
}
