/*
 * Builds the race codes in a fixed order, padding the first sixteen so that 1 gives "01".
 */
#include "core/widgets/CarrerasDeDiseno.h"

QStringList CarrerasDeDiseno()
{
    QStringList lista;
    for (int i = 1; i <= 16; ++i)
        lista << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    lista << QStringLiteral("00");
    for (int i = 201; i <= 216; ++i)
        lista << QString::number(i);
    return lista;
}
