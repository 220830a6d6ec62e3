#include "core/FechaNegocio.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

QDate LeerFechaNegocio(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT fecha FROM configuracion ORDER BY id_configuracion LIMIT 1"));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("La tabla configuracion no tiene su fila de configuración."));
    return r.valor(0, 0).toDate();
}
