/*
 * Decides whether a typed user may enter, and reads and updates the account rows behind that
 * decision. VerificarIngreso finds the account and tests suspension, password and the one-PC rule
 * in that order, stopping at the first that fails. Acceptance writes nothing by itself:
 * RegistrarIngreso stores the date and mac that SesionAbiertaEnOtraPc compares on a later attempt,
 * and LiberarMaquina clears that mac. SesionDeCuenta and LeerParametrosCentro supply the data used
 * after entry. Database exceptions are not caught here, so callers must handle them.
 */
#include "app/Login.h"

#include "core/ClaveCuenta.h"
#include "core/NivelesUsuario.h"
#include "core/Plataforma.h"
#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

namespace {

// The same text is written by SuspenderCuenta and compared by VerificarIngreso, so a suspension
// takes effect only while both use this constant.
const QString kBaja = QStringLiteral("Baja");

// Removes leading spaces only: with two in front, i stops at 2 and mid(2) returns the rest. Tabs
// and trailing spaces are kept.
QString sinEspaciosIniciales(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == u' ')
        ++i;
    return texto.mid(i);
}

// A null value gives 0, so a null bloqueo leaves the one-PC rule switched off.
int entero(const QVariant& v) { return static_cast<int>(v.toLongLong()); }

}  // namespace

std::optional<CuentaIngreso> BuscarCuenta(Conexion& conexion, const QString& usuarioTecleado)
{
    // Un nombre con caracteres que la base no guarda (un emoji) no es el de ninguna cuenta:
    // la base ni siquiera acepta compararlo.
    if (CaracterNoGuardable(usuarioTecleado))
        return std::nullopt;
    // If a name is repeated, ORDER BY with LIMIT 1 consistently picks the lowest id_usuario. The
    // INNER JOIN leaves out an account whose centre does not exist, so it looks the same as an
    // unknown user.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT u.id_usuario, u.usuario, u.clave, u.nivel, u.nombre, u.estatus, u.mac, "
                       "u.fecha_ingreso, u.id_ch, u.mascara, c.ch, c.id_grupo, c.bloqueo "
                       "FROM usuarios u INNER JOIN centroshipicos c ON c.id_ch = u.id_ch "
                       "WHERE u.usuario = ? ORDER BY u.id_usuario LIMIT 1"),
        {sinEspaciosIniciales(usuarioTecleado)});
    if (r.vacio())
        return std::nullopt;
    CuentaIngreso c;
    c.IdUsuario = r.valor(0, u"id_usuario").toLongLong();
    c.usuario = r.valor(0, u"usuario").toString();
    c.clave = r.valor(0, u"clave").toString();
    c.nivel = r.valor(0, u"nivel").toString();
    c.nombre = r.valor(0, u"nombre").toString();
    c.estatus = r.valor(0, u"estatus").toString();
    c.mac = r.valor(0, u"mac").toString();
    // A null date becomes an invalid QDate, which SesionAbiertaEnOtraPc checks for explicitly.
    c.fechaIngreso = r.valor(0, u"fecha_ingreso").toDate();
    c.IdCentro = r.valor(0, u"id_ch").toLongLong();
    c.mascara = entero(r.valor(0, u"mascara"));
    c.nombreCentro = r.valor(0, u"ch").toString();
    c.IdGrupo = r.valor(0, u"id_grupo").toLongLong();
    c.bloqueo = entero(r.valor(0, u"bloqueo"));
    return c;
}

// Searches by id instead of by typed name and leaves the clave column out of the row. An id that
// does not exist gives an empty result, not an error.
Resultado LeerFilaDeCuenta(Conexion& conexion, qint64 idUsuario)
{
    return conexion.consultar(
        QStringLiteral("SELECT u.id_usuario, u.usuario, u.nivel, u.nombre, u.estatus, u.mac, u.fecha_ingreso, "
                       "u.id_ch, u.mascara FROM usuarios u INNER JOIN centroshipicos c ON c.id_ch = u.id_ch "
                       "WHERE u.id_usuario = ?"),
        {idUsuario});
}

bool SesionAbiertaEnOtraPc(const CuentaIngreso& cuenta, const QString& macActual, QDate fechaNegocio)
{
    // Every condition must hold. With bloqueo 1, stored mac A, current mac B and an entry dated on
    // this business date, the answer is true; on the next business date, or with an empty stored
    // mac, it is false.
    return cuenta.bloqueo == 1 && cuenta.nivel != NivelUsuario::AdministradorOculto && !cuenta.mac.isEmpty() &&
           cuenta.mac != macActual && cuenta.fechaIngreso.isValid() && cuenta.fechaIngreso == fechaNegocio;
}

// operator[] creates a missing counter at 0, so the first failure returns 1. cuenta() reads
// without creating anything.
int IntentosFallidos::registrar(qint64 idUsuario) { return ++cuentas_[idUsuario]; }

int IntentosFallidos::cuenta(qint64 idUsuario) const { return cuentas_.value(idUsuario, 0); }

Verificacion VerificarIngreso(Conexion& conexion, const DatosIngreso& datos, IntentosFallidos& intentos)
{
    Verificacion v;
    v.cuenta = BuscarCuenta(conexion, datos.usuario);
    if (!v.cuenta) {
        v.resultado = ResultadoIngreso::UsuarioDesconocido;
        return v;
    }
    const CuentaIngreso& c = *v.cuenta;
    // Checked before the password, so attempts on a suspended account are not added to its failure
    // count.
    if (c.estatus == kBaja) {
        v.resultado = ResultadoIngreso::CuentaSuspendida;
        return v;
    }
    if (!ClaveCoincide({c.usuario, c.clave}, datos.usuario, datos.clave, datos.claveCifrado)) {
        v.resultado = ResultadoIngreso::ClaveInvalida;
        // The comparison is strict: if kPermitidos were 3, the third failure would still be
        // tolerated and the fourth would suspend. The result remains ClaveInvalida, and
        // suspendidaAhora tells the caller about the suspension.
        if (intentos.registrar(c.IdUsuario) > IntentosFallidos::kPermitidos) {
            SuspenderCuenta(conexion, c.IdUsuario);
            v.suspendidaAhora = true;
        }
        return v;
    }
    // Reached only with a correct password, so a wrong one never reveals that a session is open on
    // another PC.
    v.resultado = SesionAbiertaEnOtraPc(c, datos.mac, datos.fechaNegocio) ? ResultadoIngreso::SesionEnOtraPc
                                                                           : ResultadoIngreso::Aceptado;
    return v;
}

void SuspenderCuenta(Conexion& conexion, qint64 idUsuario)
{
    conexion.ejecutar(QStringLiteral("UPDATE usuarios SET estatus = ? WHERE id_usuario = ?"), {kBaja, idUsuario});
}

void RegistrarIngreso(Conexion& conexion, qint64 idUsuario, const RegistroIngreso& registro)
{
    // An address that does not validate is replaced by a null string, and the rest of the entry is
    // still recorded.
    const QString ip = ValidarIP(registro.ip) ? registro.ip : QString();
    // Date and mac are written together because the one-PC rule needs both to describe the same
    // entry.
    conexion.ejecutar(QStringLiteral("UPDATE usuarios SET fecha_ingreso = ?, hora_ingreso = ?, mac = ?, ip_pc = ?, "
                                     "version = ? WHERE id_usuario = ?"),
                      {registro.fecha, registro.hora.toString(QStringLiteral("HH:mm:ss")), registro.mac, ip,
                       QString::number(registro.version), idUsuario});
}

void LiberarMaquina(Conexion& conexion, qint64 idUsuario)
{
    // fecha_ingreso stays as it was; an empty mac is enough for SesionAbiertaEnOtraPc to return
    // false.
    conexion.ejecutar(QStringLiteral("UPDATE usuarios SET mac = '' WHERE id_usuario = ?"), {idUsuario});
}

// Copies what the program needs after entry; the password, the stored mac and the status stay out
// of the session.
Sesion SesionDeCuenta(const CuentaIngreso& c)
{
    Sesion s;
    s.IdUsuario = c.IdUsuario;
    s.LoginUsuario = c.usuario;
    s.NombreUsuario = c.nombre;
    s.NivelActual = c.nivel;
    s.IdCentro = c.IdCentro;
    s.IdGrupo = c.IdGrupo;
    s.NombreCentro = c.nombreCentro;
    s.MascaraUsuario = c.mascara;
    return s;
}

ParametrosCentro LeerParametrosCentro(Conexion& conexion, qint64 idCentro)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT ticket_cobro, name_empresa, rif_empresa, direccion_empresa, tlf_empresa, por_remate, "
                       "apuesta_maxwin, apuesta_maxplace, apuesta_maxshow FROM centroshipicos WHERE id_ch = ? LIMIT 1"),
        {idCentro});
    if (r.vacio())
        throw ErrorBD(QStringLiteral("No se encontró el centro hípico %1.").arg(idCentro));
    ParametrosCentro p;
    p.TicketCobro = r.valor(0, u"ticket_cobro").toString();
    p.NombreEmpresa = r.valor(0, u"name_empresa").toString();
    p.RifEmpresa = r.valor(0, u"rif_empresa").toString();
    p.DireccionEmpresa = r.valor(0, u"direccion_empresa").toString();
    p.TelefonoEmpresa = r.valor(0, u"tlf_empresa").toString();
    p.PorcentajeRemate = r.valor(0, u"por_remate").toDouble();
    p.ApuestaMaxWin = r.valor(0, u"apuesta_maxwin").toDouble();
    p.ApuestaMaxPlace = r.valor(0, u"apuesta_maxplace").toDouble();
    p.ApuestaMaxShow = r.valor(0, u"apuesta_maxshow").toDouble();
    return p;
}
