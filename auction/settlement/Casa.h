#pragma once

#include <QString>
#include <QStringList>

// El comprador casa: el propio centro hípico que compra un caballo en el tablero del remate.
// Una sola prueba para cada paso que pregunta "¿es la casa?" (colores del tablero,
// liquidación, resumen diario, totales del día). La comparación es exacta: cuentan las
// mayúsculas y los blancos, así que "casa " y "Casa1" son compradores comunes.

// Los textos de comprador que representan a la casa. Las consultas que suman las pujas de la
// casa comparan con estos, byte a byte (BINARY columna IN (...)).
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
