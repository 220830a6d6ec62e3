/*
 * Holds the access check for race administration and two queries on the rows of one race, both
 * filtered by kDeLaCarrera with the values of parametros().
 */
#include "admin/carrera/CarreraAdmin.h"

#include "core/NivelesUsuario.h"
#include "core/db/Conexion.h"

namespace admin {

bool NivelAdministraCarreras(const QString& nivel)
{
    return esNivelAdministrador(nivel) || nivel == NivelUsuario::Supervisor;
}

// The locks last until the caller's transaction ends, so call it inside an open one. An empty list
// means the race has no rows.
QList<qint64> BloquearCarrera(Conexion& conexion, const CarreraAdmin& c)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT nu_caballo FROM carreras") + kDeLaCarrera + QStringLiteral(" ORDER BY id_carrera FOR UPDATE"),
        c.parametros());
    QList<qint64> numeros;
    for (qsizetype i = 0; i < r.filas(); ++i)
        numeros << r.valor(i, 0).toLongLong();
    return numeros;
}

qint64 CorredoresEnCarrera(Conexion& conexion, const CarreraAdmin& c)
{
    return conexion.consultar(QStringLiteral("SELECT COUNT(*) FROM carreras") + kDeLaCarrera +
                                  QStringLiteral(" AND retirado = 0"),
                              c.parametros())
        .valor(0, 0)
        .toLongLong();
}

}  // namespace admin
