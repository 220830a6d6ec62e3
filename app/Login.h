#pragma once

// Las revisiones de la cuenta al entrar, el registro de la entrada y las demás operaciones
// de la sesión sobre usuarios y centroshipicos. Sin controles: la ventana de entrada lee sus
// cajas, llama a éstas y muestra la respuesta.

#include "core/Sesion.h"

#include <QDate>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QTime>

#include <optional>

class Conexion;
class Resultado;

// The program's version, written into the login record and compared with the version
// the database announces.
inline constexpr int kVersionPrograma = 10154;
inline constexpr QLatin1StringView kEtiquetaVersion("....:::: KL INT 1.01.54::::....");

// The account being logged in, with the columns of its centre that the login needs.
struct CuentaIngreso {
    qint64 IdUsuario = 0;
    QString usuario;
    QString clave;  // enciphered, as stored
    QString nivel;
    QString nombre;
    QString estatus;
    QString mac;
    QDate fechaIngreso;  // invalid when the column holds no date
    qint64 IdCentro = 0;
    int mascara = 0;
    QString nombreCentro;
    qint64 IdGrupo = 0;
    int bloqueo = 0;  // 1: one PC per user and business date
};

// The account whose usuario matches the typed name with its leading spaces removed,
// compared by the database's collation; an account whose centre does not exist is not
// found. With several matches, the oldest account.
std::optional<CuentaIngreso> BuscarCuenta(Conexion& conexion, const QString& usuarioTecleado);

// One PC per user and business date: true when the centre binds its users, the user is not
// "Administrador Oculto", the account is bound to another PC and it last logged in on this
// business date.
bool SesionAbiertaEnOtraPc(const CuentaIngreso& cuenta, const QString& macActual, QDate fechaNegocio);

// Wrong passwords typed in one login window, counted per account.
class IntentosFallidos {
public:
    // Wrong passwords an account may get in one window; the next one suspends it.
    static constexpr int kPermitidos = 3;

    // One more wrong password for the account; its count afterwards.
    int registrar(qint64 idUsuario);
    int cuenta(qint64 idUsuario) const;

private:
    QHash<qint64, int> cuentas_;
};

enum class ResultadoIngreso {
    UsuarioDesconocido,
    CuentaSuspendida,  // the account was already "Baja"
    ClaveInvalida,
    SesionEnOtraPc,
    Aceptado,
};

struct DatosIngreso {
    QString usuario;  // as typed
    QString clave;    // as typed
    QString mac;      // this PC's
    QDate fechaNegocio;
    QString claveCifrado;
};

struct Verificacion {
    ResultadoIngreso resultado = ResultadoIngreso::UsuarioDesconocido;
    std::optional<CuentaIngreso> cuenta;  // the account found, when one was
    bool suspendidaAhora = false;         // this wrong password set the account to "Baja"
};

// The account checks in their order: the account exists, it is not "Baja", the name and
// password match (a wrong one is counted for the account, and the account whose count
// passes kPermitidos is set to "Baja"), and the one-PC rule. Writes nothing else.
Verificacion VerificarIngreso(Conexion& conexion, const DatosIngreso& datos, IntentosFallidos& intentos);

void SuspenderCuenta(Conexion& conexion, qint64 idUsuario);

// The account's own row as the users result set holds it after the login (RsUsuarios):
// id_usuario, usuario, nivel, nombre, estatus, mac, fecha_ingreso, id_ch, mascara, joined
// with its centre. The cipher text of the password is not kept in the set.
Resultado LeerFilaDeCuenta(Conexion& conexion, qint64 idUsuario);

struct RegistroIngreso {
    QDate fecha;  // business date
    QTime hora;   // PC's time
    QString mac;
    QString ip;   // stored only when it is a valid IPv4 address, else empty
    int version = kVersionPrograma;
};

// The login record in the account's row: fecha_ingreso, hora_ingreso, mac, ip_pc, version.
void RegistrarIngreso(Conexion& conexion, qint64 idUsuario, const RegistroIngreso& registro);

// Clears the account's machine binding (mac = '').
void LiberarMaquina(Conexion& conexion, qint64 idUsuario);

// The session values of a verified account.
Sesion SesionDeCuenta(const CuentaIngreso& cuenta);

// The centre parameters of the centre's row of centroshipicos; ErrorBD when the centre
// has no row.
ParametrosCentro LeerParametrosCentro(Conexion& conexion, qint64 idCentro);
