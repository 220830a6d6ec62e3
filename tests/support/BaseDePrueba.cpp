/*
 * Creates, fills and drops the databases a test process works in. The connection strings, database
 * names and encryption key derive from one group of settings, which recrearBase also copies into
 * the program's global settings. It then builds the central database and leaves the central
 * connection open on it. cargarDemo works through that open connection, so it comes after
 * recrearBase. borrarBase closes the program's connections and drops both databases.
 */
#include "support/BaseDePrueba.h"

#include "core/db/Guion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kt {
namespace {

int puerto()
{
    // The variable replaces the default port; text that is not a number becomes 0 through toInt.
    const QString p = qEnvironmentVariable("KESTO_TEST_DB_PORT", QStringLiteral("3407"));
    return p.toInt();
}

Instalacion instalacionDePrueba()
{
    Instalacion d;
    d.ServidorCentral = QStringLiteral("127.0.0.1");
    d.PuertoCentral = puerto();
    d.CuentaCentral = QStringLiteral("kesto");
    d.ClaveCentral = QStringLiteral("kesto");
    d.BaseCentral = nombreBase();
    d.ServidorLocal = QStringLiteral("127.0.0.1");
    d.PuertoLocal = puerto();
    d.CuentaLocal = QStringLiteral("kesto");
    d.ClaveLocal = QStringLiteral("kesto");
    d.BaseLocal = nombreBase() + QStringLiteral("_local");
    d.ClaveCifrado = QStringLiteral("KestoLane1");
    d.ClaveAnulacion = QStringLiteral("ANULA2026");
    return d;
}

Conexion conexionServidor()
{
    Instalacion d = instalacionDePrueba();
    // Enters through the server's own database, since the test one may not exist yet or is about
    // to be dropped.
    d.BaseCentral = QStringLiteral("mysql");
    Conexion c;
    c.abrir(ConstruirCadenaCentral(d));
    return c;
}

}  // namespace

QString nombreBase()
{
    // ctest corre cada caso de prueba en su propio proceso, muchos a la vez: el nombre lleva
    // el id del proceso para que dos procesos nunca compartan una base.
    QString n = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    n.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The cut comes before the process id, so a long program name cannot remove it. With a
    // seven-digit id the name has at most 36 + 1 + 7 = 44 characters, and 50 with "_local", within
    // MySQL's limit of 64.
    return (QStringLiteral("kt_") + n).left(36) + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
}

QString cadenaPrueba() { return ConstruirCadenaCentral(instalacionDePrueba()); }

Conexion& central() { return ConexionCentral(); }

Conexion nuevaConexion()
{
    Conexion c;
    c.abrir(cadenaPrueba());
    return c;
}

Conexion conexionEnPuerto(int otroPuerto)
{
    Instalacion d = instalacionDePrueba();
    d.PuertoCentral = otroPuerto;
    Conexion c;
    c.abrir(ConstruirCadenaCentral(d));
    return c;
}

QString claveCifrado() { return instalacionDePrueba().ClaveCifrado; }

void recrearBase()
{
    InstalacionActual() = instalacionDePrueba();
    ConexionCentral().cerrar();
    {
        Conexion servidor = conexionServidor();
        servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(nombreBase()));
        servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(InstalacionActual().BaseLocal));
        servidor.ejecutar(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(nombreBase()));
    }
    // The schema scripts run on the central connection, so it has to be opened on the new database
    // first.
    CadenaConexion() = cadenaPrueba();
    ConectarCentral(CadenaConexion());
    EjecutarGuion(ConexionCentral(), QStringLiteral(KESTO_SOURCE_DIR "/schema/central.sql"));
    EjecutarGuion(ConexionCentral(), QStringLiteral(KESTO_SOURCE_DIR "/schema/ma_principal.sql"));
}

// A user variable belongs to its session, so the SET and the script must share one connection.
// Setting NULL clears the day left by an earlier load.
void cargarDemo(std::optional<QDate> dia)
{
    // El guion toma el día de @dia_demo si la sesión ya lo tiene; si no, el del servidor.
    if (dia)
        ConexionCentral().ejecutar(QStringLiteral("SET @dia_demo = ?"), {*dia});
    else
        ConexionCentral().ejecutar(QStringLiteral("SET @dia_demo = NULL"));
    EjecutarGuion(ConexionCentral(), QStringLiteral(KESTO_SOURCE_DIR "/schema/demo.sql"));
}

void borrarBase()
{
    ConexionCentral().cerrar();
    ConexionLocal().cerrar();
    Conexion servidor = conexionServidor();
    servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(nombreBase()));
    servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(instalacionDePrueba().BaseLocal));
}

}  // namespace kt
