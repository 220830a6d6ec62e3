/*
 * Counts tickets with one SELECT that adds up four subqueries, one for each table in kTablas, all
 * limited to the date held in configuracion. The enum value chooses the column to filter on, and
 * the same key is bound once per table.
 */
#include "masterdata/marco/BoletosDelDia.h"

#include "core/db/Conexion.h"

#include <QString>

namespace {
QString columnaDe(DuenoBoleto dueno)
{
    switch (dueno) {
    case DuenoBoleto::Usuario: return QStringLiteral("id_usuario");
    case DuenoBoleto::Hipodromo: return QStringLiteral("id_hipodromo");
    case DuenoBoleto::Centro: return QStringLiteral("id_ch");
    }
    return QStringLiteral("id_usuario");
}
}  // namespace

qint64 BoletosDelDia(Conexion& conexion, DuenoBoleto dueno, qint64 valor)
{
    // Los nombres de tabla y columna salen de esta lista fija; el valor va como parámetro.
    static const char* const kTablas[] = {"ma_principal", "ma_exoticas", "map_ventaspasadas", "maex_ventaspasadas"};
    const QString columna = columnaDe(dueno);
    QStringList partes;
    QVariantList parametros;
    for (const char* tabla : kTablas) {
        // For Centro the first part counts ma_principal rows with id_ch = ?; with no row in
        // configuracion the date is NULL and the counts are 0.
        partes << QStringLiteral("(SELECT COUNT(*) FROM %1 WHERE fecha = (SELECT fecha FROM configuracion LIMIT 1) "
                                 "AND %2 = ?)")
                      .arg(QLatin1String(tabla), columna);
        parametros << valor;
    }
    const Resultado r = conexion.consultar(QStringLiteral("SELECT ") + partes.join(QStringLiteral(" + ")) +
                                               QStringLiteral(" AS boletos"),
                                           parametros);
    return r.valor(0, 0).toLongLong();
}
