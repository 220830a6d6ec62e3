/*
 * Reads and changes centres through the connection it is given, and reports expected refusals as
 * outcome values. Changes to an existing centre follow one path: open a transaction, lock the
 * centre's row, check, write and confirm. A refusal returns before confirmar, so nothing is
 * confirmed. Creation needs no such steps because its duplicate check is part of the INSERT
 * itself.
 */
#include "masterdata/centros/DatosCentros.h"

#include "core/db/Conexion.h"
#include "masterdata/marco/BoletosDelDia.h"
#include "masterdata/usuarios/ReglasNiveles.h"

#include <QStringList>
#include <QVariantList>
#include <utility>

namespace {

// Columnas y valores de la ficha, con o sin el nombre (la caja 0). Los nombres de columna
// salen sólo de la tabla fija de las cajas.
struct Asignaciones {
    // Parallel lists: the value at one index belongs to the column at the same index, so both must
    // grow together.
    QStringList columnas;
    QVariantList valores;
};

Asignaciones asignacionesDe(const FichaCentro& ficha, bool conNombre)
{
    Asignaciones a;
    // Starting at 1 skips the name. That leaves 24 boxes, which with the five fields added below
    // make 29 columns; with the name there are 30.
    for (std::size_t i = conNombre ? 0 : 1; i < kNumeroCajas; ++i) {
        a.columnas << QString::fromLatin1(kCajas[i].columna);
        a.valores << ficha.cajas[i];
    }
    // This order must match the values appended next; moving a name on one side alone would write
    // a value into the wrong column.
    a.columnas << QStringLiteral("id_grupo") << QStringLiteral("fecha_ingreso") << QStringLiteral("no_aut_3t")
               << QStringLiteral("activar_dev") << QStringLiteral("bloqueo");
    a.valores << ficha.idGrupo << ficha.fechaIngreso << ficha.automatica << ficha.activarDevolucion << ficha.bloqueo;
    return a;
}

// El nombre del centro, con su fila bloqueada hasta el fin de la transacción.
std::optional<QString> nombreBloqueado(Conexion& conexion, qint64 idCentro)
{
    // Call it with a transaction open: without one, the lock would end with the statement. The
    // nullopt for a missing row keeps it distinct from a centre whose name is empty.
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = ? FOR UPDATE"), {idCentro});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toString();
}

bool tieneUsuariosSuperiores(Conexion& conexion, qint64 idCentro, QStringView nivelEditor)
{
    // With no higher levels there is nothing to look for, and an empty IN () would not be valid
    // SQL.
    const QStringList superiores = NivelesSuperiores(nivelEditor);
    if (superiores.isEmpty())
        return false;
    QStringList marcas;
    // The centre's id goes first because its placeholder precedes the IN list. With two higher
    // levels the text ends in "IN (?,?)" and three values are bound.
    QVariantList parametros{idCentro};
    for (const QString& nivel : superiores) {
        marcas << QStringLiteral("?");
        parametros << nivel;
    }
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM usuarios WHERE id_ch = ? AND nivel IN (%1)").arg(marcas.join(u',')),
        parametros);
    // COUNT(*) without grouping returns one row even when nothing matches, so reading row 0 needs
    // no vacio() test.
    return r.valor(0, 0).toLongLong() > 0;
}

bool tieneBoletosDelDia(Conexion& conexion, qint64 idCentro)
{
    // The centre's own tickets go first: a hit here saves the user query and one more ticket count
    // per user.
    if (BoletosDelDia(conexion, DuenoBoleto::Centro, idCentro) > 0)
        return true;
    // Un usuario que pasó a este centro puede haber vendido hoy con su centro anterior.
    const Resultado usuarios =
        conexion.consultar(QStringLiteral("SELECT id_usuario FROM usuarios WHERE id_ch = ?"), {idCentro});
    for (qsizetype i = 0; i < usuarios.filas(); ++i) {
        if (BoletosDelDia(conexion, DuenoBoleto::Usuario, usuarios.valor(i, 0).toLongLong()) > 0)
            return true;
    }
    return false;
}

}  // namespace

Resultado ListaCentros(Conexion& conexion)
{
    return conexion.consultar(QStringLiteral(
        "SELECT id_ch,ch,contacto,telefono,fecha_ingreso,por_ch,por_casa,por_admin FROM centroshipicos order by ch "));
}

Resultado BuscarCentros(Conexion& conexion, const QString& texto)
{
    // LOCATE busca el texto tal cual: "%" o "_" no hacen de comodines.
    return conexion.consultar(
        QStringLiteral("SELECT id_grupo, ch, contacto, telefono, fecha_ingreso, por_ch, por_casa, por_admin, id_ch "
                       "FROM centroshipicos WHERE LOCATE(?, ch) > 0 OR LOCATE(?, contacto) > 0 "
                       "OR LOCATE(?, telefono) > 0"),
        {texto, texto, texto});
}

Resultado CentroPorClave(Conexion& conexion, qint64 idCentro)
{
    return conexion.consultar(QStringLiteral("SELECT * FROM centroshipicos WHERE id_ch = ?"), {idCentro});
}

bool NombreCentroOcupado(Conexion& conexion, const QString& nombre, qint64 salvo)
{
    // Leaving out the centre's own id lets a rename change just the case or outer blanks of its
    // name without clashing with itself.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM centroshipicos WHERE LOWER(TRIM(ch)) = LOWER(TRIM(?)) AND id_ch <> ?"),
        {nombre, salvo});
    return r.valor(0, 0).toLongLong() > 0;
}

ResolucionCentro CrearCentro(Conexion& conexion, const FichaCentro& ficha)
{
    Asignaciones a = asignacionesDe(ficha, true);
    a.columnas << QStringLiteral("ticket_cobro");
    a.valores << qint64{1};
    QStringList marcas;
    for (qsizetype i = 0; i < a.columnas.size(); ++i)
        marcas << QStringLiteral("?");
    // The name is bound a second time for the NOT EXISTS test, whose placeholder comes after the
    // column ones: 32 values for 31 columns. It must therefore be added after the placeholders are
    // counted.
    a.valores << ficha.nombre();
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("INSERT INTO centroshipicos (%1) SELECT %2 FROM DUAL WHERE NOT EXISTS "
                       "(SELECT 1 FROM centroshipicos WHERE LOWER(TRIM(ch)) = LOWER(TRIM(?)))")
            .arg(a.columnas.join(u','), marcas.join(u',')),
        a.valores);
    // The SELECT yields no row when the name is taken, so a count of zero means a duplicate rather
    // than a database error.
    if (e.filas != 1)
        return {DesenlaceCentro::Duplicado, 0};
    return {DesenlaceCentro::Hecho, e.nuevaClave};
}

ResolucionCentro ModificarCentro(Conexion& conexion, qint64 idCentro, const FichaCentro& ficha)
{
    // The name is left out because changing it also involves the quota row, which is linked by
    // name; RenombrarCentro does both.
    Asignaciones a = asignacionesDe(ficha, false);
    QStringList sets;
    for (const QString& columna : std::as_const(a.columnas))
        sets << columna + QStringLiteral(" = ?");
    // The key goes last to match the placeholder in WHERE, after the 29 column values.
    a.valores << idCentro;
    Transaccion t(conexion);
    // This look at the row is what tells NoExiste from SinCambios, since an UPDATE can report zero
    // rows both for a missing centre and for one that already has these values.
    if (!nombreBloqueado(conexion, idCentro))
        return {DesenlaceCentro::NoExiste, 0};
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("UPDATE centroshipicos SET %1 WHERE id_ch = ?").arg(sets.join(QStringLiteral(", "))), a.valores);
    t.confirmar();
    return {e.filas == 1 ? DesenlaceCentro::Hecho : DesenlaceCentro::SinCambios, idCentro};
}

ResolucionCentro RenombrarCentro(Conexion& conexion, qint64 idCentro, const QString& nuevo)
{
    Transaccion t(conexion);
    // The old name must be read before the UPDATE overwrites it, as the quota row is found by it
    // further down.
    const std::optional<QString> viejo = nombreBloqueado(conexion, idCentro);
    if (!viejo)
        return {DesenlaceCentro::NoExiste, 0};
    if (NombreCentroOcupado(conexion, nuevo, idCentro))
        return {DesenlaceCentro::Duplicado, idCentro};
    const Ejecucion e =
        conexion.ejecutar(QStringLiteral("UPDATE centroshipicos SET ch = ? WHERE id_ch = ?"), {nuevo, idCentro});
    if (e.filas != 1)
        return {DesenlaceCentro::SinCambios, idCentro};
    const Resultado cupoNuevo = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM venta_cupo_ganadores WHERE ch = ?"), {nuevo});
    // The quota row moves when the new name has none yet. If one already exists, both rows stay as
    // they are, so the move does not put two rows under one name.
    if (cupoNuevo.valor(0, 0).toLongLong() == 0)
        conexion.ejecutar(QStringLiteral("UPDATE venta_cupo_ganadores SET ch = ? WHERE ch = ?"), {nuevo, *viejo});
    t.confirmar();
    return {DesenlaceCentro::Hecho, idCentro};
}

ResolucionCentro EliminarCentro(Conexion& conexion, qint64 idCentro, QStringView nivelEditor)
{
    Transaccion t(conexion);
    // Kept for the quota deletion at the end, when the centre's row is already gone and its name
    // can no longer be read.
    const std::optional<QString> nombre = nombreBloqueado(conexion, idCentro);
    if (!nombre)
        return {DesenlaceCentro::NoExiste, 0};
    // Both checks come before the first DELETE, and their order decides the answer: a centre with
    // tickets and higher-level users reports TieneBoletos.
    if (tieneBoletosDelDia(conexion, idCentro))
        return {DesenlaceCentro::TieneBoletos, idCentro};
    if (tieneUsuariosSuperiores(conexion, idCentro, nivelEditor))
        return {DesenlaceCentro::UsuarioSuperior, idCentro};
    const Ejecucion e = conexion.ejecutar(QStringLiteral("DELETE FROM centroshipicos WHERE id_ch = ?"), {idCentro});
    if (e.filas != 1)
        return {DesenlaceCentro::NoExiste, 0};
    // The counts of these two deletions are ignored because a centre may have no users or no quota
    // row.
    conexion.ejecutar(QStringLiteral("DELETE FROM usuarios WHERE id_ch = ?"), {idCentro});
    conexion.ejecutar(QStringLiteral("DELETE FROM venta_cupo_ganadores WHERE ch = ?"), {*nombre});
    t.confirmar();
    return {DesenlaceCentro::Hecho, idCentro};
}
