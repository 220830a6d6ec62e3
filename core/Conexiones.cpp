/*
 * Owns the central and local connections, builds their ODBC strings and keeps the shared table
 * copies. The strings come from an Instalacion; ConectarCentral and ConectarLocal open the
 * connections with them, and the Abrir functions then read whole tables into the copies that the
 * Rs functions hand out. All of this is process-wide state in function-local statics, created on
 * first use, so every caller works on the same objects.
 */
#include "core/Conexiones.h"

namespace {

// Los valores de atributos ODBC que llevan ";" o llaves van entre llaves, para que ningún
// ajuste pueda añadir claves a la cadena de conexión.
QString valorOdbc(const QString& v)
{
    // An ordinary value passes unquoted. Inside braces only the closing one is special and is
    // doubled: a;b}c becomes {a;b}}c}.
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('{')) && !v.contains(QLatin1Char('}')))
        return v;
    QString escapado = v;
    escapado.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escapado + QLatin1Char('}');
}

// Los límites que cierran la cadena central.
QString limites(int sentenciaS)
{
    // The first arg fills both %1 places: 10 gives
    // READ_TIMEOUT=10;WRITE_TIMEOUT=10;CONN_TIMEOUT=5;.
    return QStringLiteral("READ_TIMEOUT=%1;WRITE_TIMEOUT=%1;CONN_TIMEOUT=%2;").arg(sentenciaS).arg(kLimiteSaludoS);
}

struct Snapshots {
    Resultado configuracion, configuracion2, hipodromos, centros, rptDiario, rptGeneral, usuarios;
};

Snapshots& snapshots()
{
    static Snapshots s;
    return s;
}

}  // namespace

Conexion& ConexionCentral()
{
    static Conexion c;
    return c;
}

Conexion& ConexionLocal()
{
    static Conexion c;
    return c;
}

QString& CadenaConexion()
{
    // Empty until somebody assigns it through the returned reference.
    static QString cadena;
    return cadena;
}

QString ConstruirCadenaCentral(const Instalacion& d)
{
    // Each arg applies only to its own literal, before the concatenation, so a %1 inside an
    // account or password is left as it is. The limits must stay last, since CadenaOperacionLarga
    // recognises them by the ending.
    return QStringLiteral("DRIVER={MariaDB ODBC 3.2 Driver};") + QStringLiteral("TCPIP=1;")
        + QStringLiteral("SERVER=") + valorOdbc(d.ServidorCentral) + QStringLiteral(";")
        + QStringLiteral("UID=") + valorOdbc(d.CuentaCentral) + QStringLiteral(";")
        + QStringLiteral("PWD=") + valorOdbc(d.ClaveCentral) + QStringLiteral(";")
        + QStringLiteral("DATABASE=") + valorOdbc(d.BaseCentral) + QStringLiteral(";")
        + QStringLiteral("PORT=%1;").arg(d.PuertoCentral) + QStringLiteral("CHARSET=utf8mb4;")
        + limites(kLimiteSentenciaS);
}

QString CadenaOperacionLarga(const QString& cadena)
{
    const QString taquilla = limites(kLimiteSentenciaS);
    // A string that doesn't end in exactly the limits of the taquilla is returned unchanged, which
    // also makes a second call harmless. Otherwise the 10 s for reading and writing become 900,
    // and the 5 s of the greeting remain.
    if (!cadena.endsWith(taquilla))
        return cadena;
    return cadena.left(cadena.size() - taquilla.size()) + limites(kLimiteOperacionLargaS);
}

QString ConstruirCadenaLocal(const Instalacion& d, bool conBase)
{
    // With conBase false the database key is left out, which allows connecting to the server
    // without choosing a database.
    return QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=") + valorOdbc(d.ServidorLocal)
        + QStringLiteral(";port=%1;uid=").arg(d.PuertoLocal) + valorOdbc(d.CuentaLocal)
        + QStringLiteral(";pwd=") + valorOdbc(d.ClaveLocal)
        + (conBase ? QStringLiteral(";database=") + valorOdbc(d.BaseLocal) : QString())
        + QStringLiteral(";CHARSET=utf8mb4;connection=");
}

void ConectarCentral(const QString& cadena)
{
    // The previous connection is closed first, so if the opening fails there is no earlier one to
    // fall back on.
    ConexionCentral().cerrar();
    ConexionCentral().abrir(cadena);
}

QString MensajeConexionFallida(const ErrorBD& e, const Instalacion& d, const QString& otroMotivo)
{
    // The causes with a precise code are tested before the general lost connection, so the user
    // gets the most specific message. The multi-argument arg calls below substitute in a single
    // pass, so a % in an account or database name isn't taken for a placeholder.
    const QString direccion = QStringLiteral("%1:%2").arg(d.ServidorCentral).arg(d.PuertoCentral);
    // 1045: acceso denegado (SQLSTATE 28000); 1044/1049: sin acceso a la base, o la base no existe.
    if (e.codigoNativo() == 1045 || e.estadoSql() == QLatin1String("28000"))
        return QStringLiteral("El servidor de datos %1 rechazó la cuenta \"%2\". Revise la cuenta y la clave del "
                              "archivo de instalación.")
            .arg(direccion, d.CuentaCentral);
    if (e.codigoNativo() == 1044 || e.codigoNativo() == 1049)
        return QStringLiteral("La base de datos \"%1\" no existe en el servidor %2 o la cuenta \"%3\" no tiene "
                              "acceso a ella.")
            .arg(d.BaseCentral, direccion, d.CuentaCentral);
    if (e.conexionPerdida())
        return QStringLiteral("No se pudo conectar con el servidor de datos %1. Verifique la red y que el servidor "
                              "esté encendido.")
            .arg(direccion);
    return otroMotivo;
}

void ConectarLocal()
{
    ConexionLocal().cerrar();
    ConexionLocal().abrir(ConstruirCadenaLocal(InstalacionActual()));
    // Must follow the opening, because it reads rpt_diario through the local connection.
    AbrirRptDiario();
}

namespace {
void abrir(Resultado& destino, Conexion& conexion, const QString& sql)
{
    // Sólo la reemplaza una lectura nueva completa: si la actualización falla, queda la última
    // copia.
    destino = conexion.consultar(sql);
}
}  // namespace

void AbrirConfiguracion()
{
    abrir(snapshots().configuracion, ConexionCentral(), QStringLiteral("select * from configuracion"));
}
void AbrirConfiguracionLectura()
{
    // Same query as AbrirConfiguracion but into a separate copy: refreshing one leaves the rows of
    // the other in place.
    abrir(snapshots().configuracion2, ConexionCentral(), QStringLiteral("select * from configuracion"));
}
void AbrirHipodromos()
{
    abrir(snapshots().hipodromos, ConexionCentral(), QStringLiteral("select * from hipodromos"));
}
void AbrirCentrosHipicos()
{
    abrir(snapshots().centros, ConexionCentral(), QStringLiteral("select * from centroshipicos order by ch"));
}
void AbrirRptDiario() { abrir(snapshots().rptDiario, ConexionLocal(), QStringLiteral("select * from rpt_diario")); }
void AbrirRptGeneral()
{
    abrir(snapshots().rptGeneral, ConexionLocal(), QStringLiteral("select * from rpt_general"));
}

// These return the shared object itself, not a copy: a reference kept by a caller shows the new
// rows after the matching Abrir function runs again.
Resultado& RsConfiguracion() { return snapshots().configuracion; }
Resultado& RsConfiguracion2() { return snapshots().configuracion2; }
Resultado& RsHipodromos() { return snapshots().hipodromos; }
Resultado& RsCentrosHipicos() { return snapshots().centros; }
Resultado& RsRptDiario() { return snapshots().rptDiario; }
Resultado& RsRptGeneral() { return snapshots().rptGeneral; }
Resultado& RsUsuarios() { return snapshots().usuarios; }

// These four only choose the connection and forward the parameters apart from the SQL text; they
// open nothing themselves.
Resultado AbrirConsulta(const QString& sql, const QVariantList& p) { return ConexionCentral().consultar(sql, p); }
Ejecucion EjecutarSQL(const QString& sql, const QVariantList& p) { return ConexionCentral().ejecutar(sql, p); }
Resultado AbrirConsultaLocal(const QString& sql, const QVariantList& p) { return ConexionLocal().consultar(sql, p); }
Ejecucion EjecutarSQLLocal(const QString& sql, const QVariantList& p) { return ConexionLocal().ejecutar(sql, p); }
