#pragma once

#include <QString>
#include <QStringList>

// The house buyer: the racing centre itself buying a horse on the auction board. One test
// for every step that asks "is this the house" (board colours, settlement, daily summary,
// day totals). The comparison is exact: case and blanks count, so "casa " and "Casa1" are
// ordinary buyers.

// The buyer texts that stand for the house. Queries that sum the house's bids compare
// with these, byte for byte (BINARY columna IN (...)).
inline const QStringList& TextosCompradorCasa()
{
    static const QStringList textos{QStringLiteral("999"), QStringLiteral("casa"), QStringLiteral("Casa"),
                                    QStringLiteral("CASA")};
    return textos;
}

inline bool EsCompradorCasa(const QString& comprador)
{
    return TextosCompradorCasa().contains(comprador, Qt::CaseSensitive);
}
