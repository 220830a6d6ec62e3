/*
 * Holds the lock that day operations share and the test for races still on sale; both run on the
 * caller's connection.
 */
#include "dayops/CandadoDia.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

QDate BloquearConfiguracion(Conexion& conexion)
{
    // The row lock lasts until the transaction ends, so call this with one already open.
    const Resultado r = conexion.consultar(QStringLiteral("SELECT fecha FROM configuracion FOR UPDATE"));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("La tabla configuracion no tiene su fila de configuración."));
    return r.valor(0, 0).toDate();
}

bool HayCarrerasAbiertas(Conexion& conexion, QDate fecha)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT 1 FROM carreras WHERE fecha = ? AND (venta = 1 OR venta_rm = 1 OR ventap2 = 1 "
                       "OR ventap3 = 1 OR ventap4 = 1 OR ventap5 = 1 OR ventap6 = 1) LIMIT 1"),
        {fecha});
    return !r.vacio();
}

