/*
 * Turns the horses ticked in each leg into the combination count, the play text and the amount,
 * with no database or window involved.
 */
#include "sale/pick/JugadaPick.h"

#include "sale/exotic/JugadaExotica.h"
#include "sale/exotic/OrdenCombinaciones.h"

#include <QStringList>

#include <algorithm>

qint64 CombinacionesPick(const PatasPick& patas)
{
    if (patas.isEmpty())
        return 0;
    QList<int> cuentas;
    for (const QList<int>& pata : patas)
        cuentas.append(static_cast<int>(pata.size()));
    // When ProductoCuentas yields no value the count becomes 0, which RevisarVentaPick rejects as
    // a zero amount.
    return ProductoCuentas(cuentas).value_or(0);
}

bool EsJugadaDirecta(const PatasPick& patas)
{
    return !patas.isEmpty() && std::all_of(patas.begin(), patas.end(), [](const QList<int>& p) { return p.size() == 1; });
}

QString JugadaPick(const PatasPick& patas)
{
    // Decided once for the whole play, so one multiple leg changes them all: {4} and {7, 9} give
    // "+ 4 / + 7+ 9".
    const bool directa = EsJugadaDirecta(patas);
    QStringList textos;
    for (const QList<int>& pata : patas) {
        QString texto;
        for (int caballo : pata)
            texto += directa ? QString::number(caballo) : QStringLiteral("+ ") + QString::number(caballo);
        textos.append(texto);
    }
    return textos.join(QStringLiteral(" / "));
}

double MontoPick(qint64 combinaciones, qint64 cantidad, double factor)
{
    return static_cast<double>(combinaciones) * static_cast<double>(cantidad) * factor;
}

double CostoMostradoPick(const PatasPick& patas, QStringView cantidad, double factor)
{
    const std::optional<qint64> q = LeerCantidad(cantidad);
    return q ? MontoPick(CombinacionesPick(patas), *q, factor) : 0.0;
}
