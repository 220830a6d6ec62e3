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

// La versión del programa, que se escribe en el registro de entrada y se compara con la
// versión que anuncia la base de datos.
inline constexpr int kVersionPrograma = 10154;
inline constexpr QLatin1StringView kEtiquetaVersion("....:::: KL INT 1.01.54::::....");

// La cuenta que está entrando, con las columnas de su centro que necesita la entrada.
struct CuentaIngreso {
    qint64 IdUsuario = 0;
    QString usuario;
    QString clave;  // cifrada, tal como está guardada
    QString nivel;
    QString nombre;
    QString estatus;
    QString mac;
    QDate fechaIngreso;  // inválida cuando la columna no tiene fecha
    qint64 IdCentro = 0;
    int mascara = 0;
    QString nombreCentro;
    qint64 IdGrupo = 0;
    int bloqueo = 0;  // 1: una PC por usuario y fecha de negocio
};

// La cuenta cuyo usuario coincide con el nombre escrito sin sus espacios iniciales, comparado
// según la intercalación de la base de datos; una cuenta cuyo centro no existe no se
// encuentra. Con varias coincidencias, la cuenta más antigua.
std::optional<CuentaIngreso> BuscarCuenta(Conexion& conexion, const QString& usuarioTecleado);

// Una PC por usuario y fecha de negocio: true cuando el centro ata a sus usuarios, el usuario
// no es "Administrador Oculto", la cuenta está atada a otra PC y entró por última vez en esta
// fecha de negocio.
bool SesionAbiertaEnOtraPc(const CuentaIngreso& cuenta, const QString& macActual, QDate fechaNegocio);

// Claves equivocadas escritas en una ventana de entrada, contadas por cuenta.
class IntentosFallidos {
public:
    // Claves equivocadas que puede tener una cuenta en una ventana; la siguiente la suspende.
    static constexpr int kPermitidos = 3;

    // Una clave equivocada más para la cuenta; su conteo después.
    int registrar(qint64 idUsuario);
    int cuenta(qint64 idUsuario) const;

private:
    QHash<qint64, int> cuentas_;
};

enum class ResultadoIngreso {
    UsuarioDesconocido,
    CuentaSuspendida,  // la cuenta ya estaba en "Baja"
    ClaveInvalida,
    SesionEnOtraPc,
    Aceptado,
};

struct DatosIngreso {
    QString usuario;  // tal como se escribió
    QString clave;    // tal como se escribió
    QString mac;      // la de esta PC
    QDate fechaNegocio;
    QString claveCifrado;
};

struct Verificacion {
    ResultadoIngreso resultado = ResultadoIngreso::UsuarioDesconocido;
    std::optional<CuentaIngreso> cuenta;  // la cuenta encontrada, cuando la hubo
    bool suspendidaAhora = false;         // esta clave equivocada pasó la cuenta a "Baja"
};

// Las revisiones de la cuenta en su orden: la cuenta existe, no está en "Baja", el nombre y
// la clave coinciden (una equivocada se cuenta para la cuenta, y la cuenta cuyo conteo pasa
// de kPermitidos se pone en "Baja"), y la regla de una PC. No escribe nada más.
Verificacion VerificarIngreso(Conexion& conexion, const DatosIngreso& datos, IntentosFallidos& intentos);

void SuspenderCuenta(Conexion& conexion, qint64 idUsuario);

// La fila propia de la cuenta tal como la tiene el conjunto de usuarios después de la entrada
// (RsUsuarios): id_usuario, usuario, nivel, nombre, estatus, mac, fecha_ingreso, id_ch,
// mascara, unida con su centro. El texto cifrado de la clave no se guarda en el conjunto.
Resultado LeerFilaDeCuenta(Conexion& conexion, qint64 idUsuario);

struct RegistroIngreso {
    QDate fecha;  // fecha de negocio
    QTime hora;   // hora de la PC
    QString mac;
    QString ip;   // se guarda sólo cuando es una dirección IPv4 válida; si no, vacía
    int version = kVersionPrograma;
};

// El registro de entrada en la fila de la cuenta: fecha_ingreso, hora_ingreso, mac, ip_pc, version.
void RegistrarIngreso(Conexion& conexion, qint64 idUsuario, const RegistroIngreso& registro);

// Borra la atadura de la cuenta a su máquina (mac = '').
void LiberarMaquina(Conexion& conexion, qint64 idUsuario);

// Los valores de sesión de una cuenta verificada.
Sesion SesionDeCuenta(const CuentaIngreso& cuenta);

// Los parámetros del centro, de la fila del centro en centroshipicos; ErrorBD cuando el centro
// no tiene fila.
ParametrosCentro LeerParametrosCentro(Conexion& conexion, qint64 idCentro);
