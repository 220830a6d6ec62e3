/*
 * Lists, finds, creates and renames groups, and lists the centres that belong to one. The lookups
 * translate between a group's name and its id, giving 0 or an empty string when nothing matches.
 * The two writers check for a duplicate name, write one row and confirm within a single
 * transaction; a refusal returns before confirmar.
 */
#include "masterdata/centros/DatosGrupos.h"

#include "core/db/Conexion.h"
#include "core/ValoresGuardables.h"

namespace {

// ¿Tiene otro grupo (distinto de `salvo`) ese nombre, sin distinguir mayúsculas ni blancos?
bool NombreGrupoOcupado(Conexion& conexion, const QString& nombre, qint64 salvo)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM grupos WHERE LOWER(TRIM(nombre)) = LOWER(TRIM(?)) AND id_grupo <> ?"),
        {nombre, salvo});
    return r.valor(0, 0).toLongLong() > 0;
}

}  // namespace

QStringList NombresGrupos(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT nombre FROM grupos"));
    QStringList nombres;
    nombres.reserve(r.filas());
    for (qsizetype i = 0; i < r.filas(); ++i)
        nombres << r.valor(i, 0).toString();
    return nombres;
}

qint64 IdGrupoPorNombre(Conexion& conexion, const QString& nombre)
{
    // Un texto que la base no guarda no es el nombre de ninguna fila (y ni se puede comparar).
    if (CaracterNoGuardable(nombre))
        return 0;
    // If several groups share the name, the lowest id is taken. RenombrarGrupo picks its row by
    // the same rule, so both refer to the same group.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_grupo FROM grupos WHERE nombre = ? ORDER BY id_grupo LIMIT 1"), {nombre});
    return r.vacio() ? 0 : r.valor(0, 0).toLongLong();
}

QString NombreGrupoPorId(Conexion& conexion, qint64 idGrupo)
{
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT nombre FROM grupos WHERE id_grupo = ? LIMIT 1"), {idGrupo});
    // An empty result can mean a missing group or one whose name is empty; the caller cannot tell
    // them apart.
    return r.vacio() ? QString() : r.valor(0, 0).toString();
}

Resultado CentrosDelGrupo(Conexion& conexion, const QString& nombreGrupo)
{
    // The inner join drops centres whose id_grupo matches no group. The filter is the name, so
    // groups with equal names would have their centres listed together.
    return conexion.consultar(
        QStringLiteral("SELECT c.id_grupo, c.ch, c.contacto, c.telefono, c.id_grupo AS iniciales, c.fecha_ingreso, "
                       "c.por_ch, c.por_casa, c.por_admin, c.id_ch FROM centroshipicos c "
                       "INNER JOIN grupos g ON g.id_grupo = c.id_grupo WHERE g.nombre = ? ORDER BY c.ch"),
        {nombreGrupo});
}

ResolucionGrupo CrearGrupo(Conexion& conexion, const QString& nombre)
{
    Transaccion t(conexion);
    // The new group has no id yet, so 0 is passed as the one to leave out.
    if (NombreGrupoOcupado(conexion, nombre, 0))
        return {DesenlaceGrupo::Duplicado, 0};
    // Without a column list, the values match the table by position: a column added to grupos
    // would make this statement fail. The NULL leaves the key to the database, which returns it in
    // nuevaClave.
    const Ejecucion e =
        conexion.ejecutar(QStringLiteral("INSERT INTO grupos VALUES (NULL, ?, '', '')"), {nombre});
    if (e.filas != 1)
        return {DesenlaceGrupo::SinCambios, 0};
    t.confirmar();
    return {DesenlaceGrupo::Hecho, e.nuevaClave};
}

ResolucionGrupo RenombrarGrupo(Conexion& conexion, const QString& viejo, const QString& nuevo)
{
    Transaccion t(conexion);
    // FOR UPDATE keeps the row from being changed by another connection between this lookup and
    // the UPDATE, which then works by key and not by name.
    const Resultado grupo = conexion.consultar(
        QStringLiteral("SELECT id_grupo FROM grupos WHERE nombre = ? ORDER BY id_grupo LIMIT 1 FOR UPDATE"), {viejo});
    if (grupo.vacio())
        return {DesenlaceGrupo::NoExiste, 0};
    const qint64 clave = grupo.valor(0, 0).toLongLong();
    // The group's own key is left out, so "Norte" can become "NORTE" without counting as its own
    // duplicate.
    if (NombreGrupoOcupado(conexion, nuevo, clave))
        return {DesenlaceGrupo::Duplicado, clave};
    const Ejecucion e =
        conexion.ejecutar(QStringLiteral("UPDATE grupos SET nombre = ? WHERE id_grupo = ?"), {nuevo, clave});
    if (e.filas != 1)
        return {DesenlaceGrupo::SinCambios, clave};
    t.confirmar();
    return {DesenlaceGrupo::Hecho, clave};
}
