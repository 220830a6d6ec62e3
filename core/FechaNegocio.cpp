/*
 * Gets the business date in two ways: with a fresh query on the connection, or from a
 * configuration result the caller already holds.
 */
#include "core/FechaNegocio.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

QDate LeerFechaNegocio(Conexion& conexion)
{
    // ORDER BY with LIMIT 1 fixes the choice to the row with the lowest id if there are several.
    const Resultado r = conexion.consultar(QStringLiteral("SELECT fecha FROM configuracion ORDER BY id_configuracion LIMIT 1"));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("La tabla configuracion no tiene su fila de configuración."));
    return r.valor(0, 0).toDate();
}

QDate FechaNegocio(const Resultado& configuracion)
{
    const QDate fecha = configuracion.valor(0, u"fecha").toDate();
    if (!fecha.isValid())
        throw ErrorBD(QStringLiteral("La fecha de trabajo de la configuración no es válida."));
    return fecha;
}
