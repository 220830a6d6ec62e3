/*
 * Holds the SQL behind the racecourse window: listing racecourses, reading and saving the limits
 * of a class, and creating, changing and deleting rows. The functions work on the Conexion they
 * receive and keep no state between calls. Expected refusals come back as a DesenlaceHipodromo or
 * an empty optional. Changing and deleting run inside a Transaccion that locks the row first, and
 * their early returns leave before confirmar.
 */
#include "masterdata/hipodromos/DatosHipodromos.h"

#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"
#include "masterdata/marco/BoletosDelDia.h"

namespace {

bool existe(Conexion& conexion, const QString& sql, qint64 clave)
{
    return !conexion.consultar(sql, {clave}).vacio();
}

}  // namespace

// Both sides are trimmed and lowercased in SQL, so " Norte " collides with a stored "NORTE". The
// row in salvo is left out so that a racecourse can keep its own name when it is modified.
bool NombreHipodromoOcupado(Conexion& conexion, const QString& nombre, qint64 salvo)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM hipodromos WHERE LOWER(TRIM(hipodromo)) = LOWER(TRIM(?)) "
                       "AND id_hipodromo <> ?"),
        {nombre, salvo});
    return r.valor(0, 0).toLongLong() > 0;
}

// The inner join drops a racecourse whose id_clase has no row in hipodromos_reglas. A % or _ in
// the filter acts as a wildcard because the text goes into the LIKE pattern as it is.
Resultado ListaHipodromos(Conexion& conexion, const QString& filtro)
{
    QString sql = QStringLiteral(
        "SELECT h.id_hipodromo, h.hipodromo, h.estatus, r.clase FROM hipodromos h "
        "INNER JOIN hipodromos_reglas r ON r.id_clase = h.id_clase");
    QVariantList parametros;
    if (!filtro.isEmpty()) {
        sql += QStringLiteral(" WHERE h.hipodromo LIKE CONCAT('%', ?, '%')");
        parametros << filtro;
    }
    return conexion.consultar(sql, parametros);
}

QStringList ClasesHipodromo(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT clase FROM hipodromos_reglas"));
    QStringList clases;
    for (qsizetype i = 0; i < r.filas(); ++i)
        clases << r.valor(i, 0).toString();
    return clases;
}

std::optional<qint64> IdClasePorNombre(Conexion& conexion, const QString& clase)
{
    // Un texto que la base no guarda no es el nombre de ninguna fila (y ni se puede comparar).
    if (CaracterNoGuardable(clase))
        return std::nullopt;
    // ORDER BY with LIMIT 1 picks the lowest id when a class name is repeated; LimitesDeClase uses
    // the same rule, so reading and saving limits reach the same row.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_clase FROM hipodromos_reglas WHERE clase = ? ORDER BY id_clase LIMIT 1"), {clase});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

std::optional<ValoresLimites> LimitesDeClase(Conexion& conexion, const QString& clase)
{
    if (CaracterNoGuardable(clase))
        return std::nullopt;
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT * FROM hipodromos_reglas WHERE clase = ? ORDER BY id_clase LIMIT 1"), {clase});
    if (r.vacio())
        return std::nullopt;
    ValoresLimites valores{};
    // Columns are read by name, so the order of SELECT * does not matter; valores[i] follows
    // kLimites[i], for example valores[8] comes from win.
    for (std::size_t i = 0; i < kLimitesClase; ++i)
        valores[i] = r.valor(0, QString(kLimites[i].columna)).toDouble();
    return valores;
}

ResolucionHipodromo CrearHipodromo(Conexion& conexion, const QString& nombre, qint64 idClase)
{
    // La condición niega en la misma sentencia un nombre que ya existe.
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("INSERT INTO hipodromos (hipodromo, estatus, id_clase) SELECT ?, 1, ? FROM DUAL "
                       "WHERE NOT EXISTS (SELECT 1 FROM hipodromos WHERE LOWER(TRIM(hipodromo)) = LOWER(TRIM(?)))"),
        {nombre, idClase, nombre});
    if (e.filas != 1)
        return {DesenlaceHipodromo::Duplicado, 0};
    return {DesenlaceHipodromo::Hecho, e.nuevaClave};
}

ResolucionHipodromo ModificarHipodromo(Conexion& conexion, qint64 idHipodromo, const QString& nombre, int estatus,
                                       qint64 idClase)
{
    Transaccion t(conexion);
    // FOR UPDATE holds the row until the transaction ends, so it cannot be changed or deleted
    // between this check and the UPDATE.
    if (!existe(conexion, QStringLiteral("SELECT 1 FROM hipodromos WHERE id_hipodromo = ? FOR UPDATE"), idHipodromo))
        return {DesenlaceHipodromo::NoExiste, 0};
    if (NombreHipodromoOcupado(conexion, nombre, idHipodromo))
        return {DesenlaceHipodromo::Duplicado, 0};
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("UPDATE hipodromos SET hipodromo = ?, estatus = ?, id_clase = ? WHERE id_hipodromo = ?"),
        {nombre, estatus, idClase, idHipodromo});
    t.confirmar();
    // The row is known to exist at this point, so a count other than 1 is read as data that was
    // already equal, not as a missing record.
    return {e.filas == 1 ? DesenlaceHipodromo::Hecho : DesenlaceHipodromo::SinCambios, idHipodromo};
}

ResolucionHipodromo EliminarHipodromo(Conexion& conexion, qint64 idHipodromo)
{
    Transaccion t(conexion);
    if (!existe(conexion, QStringLiteral("SELECT 1 FROM hipodromos WHERE id_hipodromo = ? FOR UPDATE"), idHipodromo))
        return {DesenlaceHipodromo::NoExiste, 0};
    if (BoletosDelDia(conexion, DuenoBoleto::Hipodromo, idHipodromo) > 0)
        return {DesenlaceHipodromo::TieneBoletos, 0};
    const Ejecucion e =
        conexion.ejecutar(QStringLiteral("DELETE FROM hipodromos WHERE id_hipodromo = ?"), {idHipodromo});
    if (e.filas != 1)
        return {DesenlaceHipodromo::NoExiste, 0};
    t.confirmar();
    return {DesenlaceHipodromo::Hecho, idHipodromo};
}

ResolucionHipodromo GuardarLimites(Conexion& conexion, const QString& clase, const ValoresLimites& limites)
{
    const std::optional<qint64> idClase = IdClasePorNombre(conexion, clase);
    if (!idClase)
        return {DesenlaceHipodromo::NoExiste, 0};
    QStringList asignaciones;
    QVariantList parametros;
    // Builds "exacta = ?, trifecta = ?, ..." from the fixed kLimites names while adding the values
    // in the same order, so each placeholder meets its own limit; the class id goes last, giving
    // 12 parameters.
    for (std::size_t i = 0; i < kLimitesClase; ++i) {
        asignaciones << QString(kLimites[i].columna) + QStringLiteral(" = ?");
        parametros << limites[i];
    }
    parametros << *idClase;
    const Ejecucion e = conexion.ejecutar(QStringLiteral("UPDATE hipodromos_reglas SET ") +
                                              asignaciones.join(QStringLiteral(", ")) +
                                              QStringLiteral(" WHERE id_clase = ?"),
                                          parametros);
    return {e.filas == 1 ? DesenlaceHipodromo::Hecho : DesenlaceHipodromo::SinCambios, *idClase};
}
