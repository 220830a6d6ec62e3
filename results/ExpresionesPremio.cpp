/*
 * Assembles the SQL text for capped prizes and exotic prizes; the second nests the first and adds
 * refunds outside the cap.
 */
#include "results/ExpresionesPremio.h"

QString ExpresionConTope(const QString& monto, const QString& tope)
{
    return QStringLiteral("CASE WHEN %2 > 0 AND %1 > %2 THEN %2 ELSE %1 END").arg(monto, tope);
}

QString ExpresionPremioExotico(const TerminosPremioExotico& t)
{
    // Terms are pasted without parentheses, so each must be a single operand; a sum in aptas would
    // change the division.
    const QString porCombinacion = QStringLiteral("%1 / %2").arg(t.monto, t.aptas);
    const QString premio = QStringLiteral("%1 * %2 * %3").arg(porCombinacion, t.ganadoras, t.dividendo);
    QString cobrado = ExpresionConTope(premio, t.tope);
    if (!t.conRetirado.isEmpty())
        cobrado += QStringLiteral(" + %1 * %2").arg(porCombinacion, t.conRetirado);
    return QStringLiteral("GREATEST(0, %1)").arg(cobrado);
}
