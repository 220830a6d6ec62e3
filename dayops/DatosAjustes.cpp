/*
 * Reads the configuration row into an array indexed like DefinicionesAjustes() and writes back the
 * entries that changed. The definitions supply the column names and the way a value is converted,
 * so both functions follow the same index. The array returned by LeerAjustes is also the snapshot
 * that GuardarAjustes later compares with, so the caller has to keep it until saving.
 */
#include "dayops/DatosAjustes.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

#include <QStringList>

Ajustes LeerAjustes(Conexion& conexion)
{
    QStringList columnas;
    for (const DefinicionAjuste& d : DefinicionesAjustes())
        columnas.append(QString(d.columna));
    // Columns are requested in definition order, which is what lets value i be read from result
    // column i below.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT %1 FROM configuracion ORDER BY id_configuracion LIMIT 1").arg(columnas.join(u", ")));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("La tabla configuracion no tiene su fila de configuración."));
    Ajustes a;
    for (int i = 0; i < kAjustes; ++i) {
        const QVariant& v = r.valor(0, i);
        switch (DefinicionesAjustes()[static_cast<std::size_t>(i)].lectura) {
        case LecturaAjuste::Fecha:
            a[static_cast<std::size_t>(i)] = v.toDate();
            break;
        case LecturaAjuste::Plano:
        case LecturaAjuste::Entero:
            a[static_cast<std::size_t>(i)] = v.toLongLong();
            break;
        case LecturaAjuste::Decimal:
            a[static_cast<std::size_t>(i)] = v.toDouble();
            break;
        case LecturaAjuste::Texto:
            a[static_cast<std::size_t>(i)] = v.toString();
            break;
        }
    }
    return a;
}

ResultadoGuardado GuardarAjustes(Conexion& conexion, const Ajustes& leidos, const Ajustes& nuevos)
{
    const QList<int> cambiados = AjustesCambiados(leidos, nuevos);
    if (cambiados.isEmpty())
        return ResultadoGuardado::SinCambios;
    QStringList sets;
    QStringList condiciones;
    QVariantList valores;
    QVariantList anteriores;
    for (int i : cambiados) {
        const QString columna(DefinicionesAjustes()[static_cast<std::size_t>(i)].columna);
        sets.append(columna + QStringLiteral(" = ?"));
        condiciones.append(columna + QStringLiteral(" = ?"));
        valores.append(nuevos[static_cast<std::size_t>(i)]);
        anteriores.append(leidos[static_cast<std::size_t>(i)]);
    }
    // Changing columns a and b gives "SET a = ?, b = ? WHERE a = ? AND b = ?", bound as new a, new
    // b, old a, old b. The new values must therefore come before the old ones.
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("UPDATE configuracion SET %1 WHERE %2").arg(sets.join(u", "), condiciones.join(u" AND ")),
        valores + anteriores);
    return e.filas > 0 ? ResultadoGuardado::Guardado : ResultadoGuardado::Conflicto;
}
