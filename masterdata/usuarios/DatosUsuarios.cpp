/*
 * Reads and writes the usuarios and centroshipicos tables for the users window, with the
 * connection supplied by the caller and values bound as parameters. The reads return rows without
 * the stored password. The writes apply the level rules themselves and report refusals as a
 * Resolucion instead of a message, while bulk centre actions return a row count. Changing or
 * deleting one user follows a fixed order: open a transaction, lock the row while reading its
 * level, check the rules, write, then confirm.
 */
#include "masterdata/usuarios/DatosUsuarios.h"

#include "core/AnchosColumnas.h"
#include "core/NivelesUsuario.h"
#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"
#include "masterdata/marco/BoletosDelDia.h"

namespace {

// Columnas de usuarios que se leen para mostrar; la clave nunca.
const QString kColumnas = QStringLiteral(
    "u.usuario, u.estatus, u.id_ch, u.nombre, u.nivel, u.id_usuario, u.version, u.fecha_ingreso, "
    "u.hora_ingreso, u.mac, u.ip_pc, u.mascara");

Resolucion negado(FallaNivel falla) { return {Desenlace::Nivel, falla, 0}; }

// Nivel del usuario, con la fila bloqueada hasta el fin de la transacción.
std::optional<QString> nivelBloqueado(Conexion& conexion, qint64 idUsuario)
{
    // FOR UPDATE holds the row so that nobody changes the level between the rule check and the
    // write that follows. It needs an open transaction, so callers create their Transaccion first.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT nivel FROM usuarios WHERE id_usuario = ? FOR UPDATE"), {idUsuario});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toString();
}

}  // namespace

Resultado UsuariosNavegables(Conexion& conexion)
{
    return conexion.consultar(QStringLiteral("SELECT ") + kColumnas +
                                  QStringLiteral(" FROM usuarios u WHERE u.nivel <> ? ORDER BY u.id_usuario"),
                              {QString(NivelUsuario::AdministradorOculto)});
}

Resultado UsuarioPorClave(Conexion& conexion, qint64 idUsuario)
{
    return conexion.consultar(QStringLiteral("SELECT ") + kColumnas +
                                  QStringLiteral(" FROM usuarios u WHERE u.id_usuario = ?"),
                              {idUsuario});
}

Resultado UsuariosDelCentro(Conexion& conexion, const QString& nombreCentro)
{
    // The inner join leaves out users whose id_ch matches no centre. Since c.* is added to the
    // user columns, id_ch appears twice in the result, with equal values in both places.
    return conexion.consultar(QStringLiteral("SELECT ") + kColumnas +
                                  QStringLiteral(", c.* FROM usuarios u INNER JOIN centroshipicos c ON c.id_ch = u.id_ch "
                                                 "WHERE c.ch = ? ORDER BY u.id_usuario"),
                              {nombreCentro});
}

QStringList NombresCentros(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT ch FROM centroshipicos"));
    QStringList nombres;
    for (qsizetype i = 0; i < r.filas(); ++i)
        nombres << r.valor(i, 0).toString();
    return nombres;
}

QString RechazoFichaUsuario(const FichaUsuario& ficha, bool conLogin)
{
    // Each row ties a label to a text and its column width. The texts are references into ficha,
    // so nothing is copied and the table must not outlive the call. A width of -1 marks the login
    // as not to be checked when conLogin is false.
    const struct {
        QStringView campo;
        const QString& texto;
        int ancho;
    } textos[] = {
        {u"Usuario", ficha.usuario, conLogin ? AnchoDeColumna("usuarios", "usuario") : -1},
        {u"Nombre", ficha.nombre, AnchoDeColumna("usuarios", "nombre")},
        {u"Estatus", ficha.estatus, AnchoDeColumna("usuarios", "estatus")},
        {u"Nivel", ficha.nivel, AnchoDeColumna("usuarios", "nivel")},
    };
    for (const auto& t : textos) {
        if (t.ancho < 0)
            continue;
        // Stops at the first rejected text, so the user is told about one field at a time, in
        // table order.
        if (QString rechazo = RechazoTexto(t.campo, t.texto, t.ancho); !rechazo.isEmpty())
            return rechazo;
    }
    return {};
}

std::optional<qint64> IdCentroPorNombre(Conexion& conexion, const QString& nombreCentro)
{
    // Un texto que la base no guarda no es el nombre de ninguna fila (y ni se puede comparar).
    if (CaracterNoGuardable(nombreCentro))
        return std::nullopt;
    // If several centres share a name, the lowest id_ch wins, which makes the answer repeatable.
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? ORDER BY id_ch LIMIT 1"),
                           {nombreCentro});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

std::optional<QString> NombreCentroPorId(Conexion& conexion, qint64 idCentro)
{
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = ?"), {idCentro});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toString();
}

bool LoginOcupado(Conexion& conexion, const QString& login)
{
    // COUNT(*) without grouping returns one row even when nothing matches, so the value is read
    // without checking for an empty result.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) FROM usuarios WHERE LOWER(usuario) = LOWER(?)"), {login});
    return r.valor(0, 0).toLongLong() > 0;
}

Resolucion CrearUsuario(Conexion& conexion, const FichaUsuario& ficha, const QString& claveCifrada,
                        QStringView nivelEditor)
{
    if (auto falla = RevisarAlta(nivelEditor, ficha.nivel))
        return negado(*falla);
    // Fila posicional: usuario, clave, estatus, id_ch, nombre, nivel, id_usuario (0, la
    // base la numera), version, fecha_ingreso, hora_ingreso, mac, ip_pc, mascara. La
    // condición niega en la misma sentencia un login que ya existe.
    const Ejecucion e = conexion.ejecutar(
        QStringLiteral("INSERT INTO usuarios SELECT ?, ?, ?, ?, ?, ?, 0, '', ?, '', '', '', ? FROM DUAL "
                       "WHERE NOT EXISTS (SELECT 1 FROM usuarios WHERE LOWER(usuario) = LOWER(?))"),
        {ficha.usuario, claveCifrada, ficha.estatus, ficha.idCentro, ficha.nombre, ficha.nivel, ficha.fechaIngreso,
         ficha.mascara, ficha.usuario});
    // No inserted row means the NOT EXISTS condition found the login already taken.
    if (e.filas != 1)
        return {Desenlace::Duplicado, std::nullopt, 0};
    return {Desenlace::Hecho, std::nullopt, e.nuevaClave};
}

Resolucion ModificarUsuario(Conexion& conexion, qint64 idUsuario, const FichaUsuario& ficha,
                            const std::optional<QString>& claveCifrada, QStringView nivelEditor)
{
    Transaccion t(conexion);
    const std::optional<QString> actual = nivelBloqueado(conexion, idUsuario);
    if (!actual)
        return {Desenlace::NoExiste, std::nullopt, 0};
    // The rules are checked against the level just read under the lock, not the one the window
    // showed, which may have changed since.
    if (auto falla = RevisarCambio(nivelEditor, *actual, ficha.nivel))
        return negado(*falla);
    // The SET list grows by optional pieces, and each piece must append its values in the same
    // order as its placeholders. The id goes last because WHERE is added last.
    QString sql = QStringLiteral("UPDATE usuarios SET estatus = ?, id_ch = ?, nombre = ?, nivel = ?, mascara = ?");
    QVariantList parametros{ficha.estatus, ficha.idCentro, ficha.nombre, ficha.nivel, ficha.mascara};
    if (!ficha.fechaLeida.isValid()) {
        sql += QStringLiteral(", fecha_ingreso = ?");
        parametros << ficha.fechaIngreso;
    } else if (ficha.fechaIngreso != ficha.fechaLeida) {
        // Example: the window read 5 March and the editor picks 1 March. If the row still holds 5
        // March it becomes 1 March; if a login has meanwhile stored 6 March, IF keeps 6 March and
        // the other columns are still updated.
        sql += QStringLiteral(", fecha_ingreso = IF(fecha_ingreso = ?, ?, fecha_ingreso)");
        parametros << ficha.fechaLeida << ficha.fechaIngreso;
    }
    if (claveCifrada) {
        sql += QStringLiteral(", clave = ?");
        parametros << *claveCifrada;
    }
    sql += QStringLiteral(" WHERE id_usuario = ?");
    parametros << idUsuario;
    const Ejecucion e = conexion.ejecutar(sql, parametros);
    t.confirmar();
    // The row was found and locked above, so a count other than 1 is reported as no change rather
    // than as a missing user.
    return {e.filas == 1 ? Desenlace::Hecho : Desenlace::SinCambios, std::nullopt, idUsuario};
}

Resolucion EliminarUsuario(Conexion& conexion, qint64 idUsuario, QStringView nivelEditor)
{
    Transaccion t(conexion);
    const std::optional<QString> actual = nivelBloqueado(conexion, idUsuario);
    if (!actual)
        return {Desenlace::NoExiste, std::nullopt, 0};
    if (auto falla = RevisarManejo(nivelEditor, *actual))
        return negado(*falla);
    // Counted inside the transaction, after the level check and before the DELETE; any ticket for
    // the business date ends the operation without deleting.
    if (BoletosDelDia(conexion, DuenoBoleto::Usuario, idUsuario) > 0)
        return {Desenlace::TieneBoletos, std::nullopt, 0};
    const Ejecucion e = conexion.ejecutar(QStringLiteral("DELETE FROM usuarios WHERE id_usuario = ?"), {idUsuario});
    if (e.filas != 1)
        return {Desenlace::NoExiste, std::nullopt, 0};
    t.confirmar();
    return {Desenlace::Hecho, std::nullopt, idUsuario};
}

qint64 AplicarAccionCentro(Conexion& conexion, const QString& nombreCentro, AccionCentro accion,
                           QStringView nivelEditor)
{
    // An editor who may not administer users gets 0, the same result as a centre with no affected
    // rows, so a caller wanting to explain the refusal must check the permission itself.
    if (!AdministraUsuarios(nivelEditor))
        return 0;
    QString sql;
    QVariantList parametros;
    // Each case leaves the statement without a WHERE; the shared filter below limits it to the
    // centre. Liberar binds no value of its own, so there the centre name becomes the first
    // parameter.
    switch (accion) {
    case AccionCentro::Suspender:
        sql = QStringLiteral("UPDATE usuarios SET estatus = ?");
        parametros << QStringLiteral("Baja");
        break;
    case AccionCentro::Activar:
        sql = QStringLiteral("UPDATE usuarios SET estatus = ?");
        parametros << QStringLiteral("Activo");
        break;
    case AccionCentro::Liberar:
        sql = QStringLiteral("UPDATE usuarios SET mac = '', ip_pc = ''");
        break;
    }
    sql += QStringLiteral(" WHERE id_ch IN (SELECT id_ch FROM centroshipicos WHERE ch = ?)");
    parametros << nombreCentro;
    // One condition is added per level above the editor's. With two such levels, Suspender binds
    // four values: the new status, the centre name and the two excluded levels.
    for (const QString& nivel : NivelesSuperiores(nivelEditor)) {
        sql += QStringLiteral(" AND nivel <> ?");
        parametros << nivel;
    }
    return conexion.ejecutar(sql, parametros).filas;
}
