/*
 * Read-only queries behind the auction search; the caller supplies the connection, and search
 * values are bound as parameters instead of being joined into the SQL.
 */
#include "auction/worksheet/DatosBusquedaRemate.h"

#include "core/db/Conexion.h"

Resultado CarrerasDeRemate(Conexion& conexion, const QDate& fecha, bool confirmadas)
{
    // DISTINCT turns a race with ten horse rows into one line. The concatenated part is one of two
    // fixed conditions, so no user text reaches it.
    return conexion.consultar(
        QStringLiteral("SELECT DISTINCT r.carrera, h.hipodromo FROM carreras_remate r"
                       " JOIN hipodromos h ON h.id_hipodromo = r.id_hipodromo WHERE r.fecha = ? AND ") +
            (confirmadas ? QStringLiteral("r.win > 0") : QStringLiteral("r.win = 0")) +
            QStringLiteral(" ORDER BY h.hipodromo, r.carrera"),
        {fecha});
}

Resultado FilasCompletasRemate(Conexion& conexion, const QDate& fecha, int carrera, qint64 idHipodromo,
                               qint64 idCentro)
{
    return conexion.consultar(
        QStringLiteral("SELECT * FROM carreras_remate WHERE id_ch = ? AND carrera = ? AND id_hipodromo = ?"
                       " AND fecha = ? ORDER BY nu_caballo"),
        {idCentro, carrera, idHipodromo, fecha});
}

std::optional<qint64> BuscarCentro(Conexion& conexion, const QString& nombre)
{
    // If two centres share a name, the lowest id_ch wins, so repeated searches agree.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? ORDER BY id_ch LIMIT 1"), {nombre});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}
