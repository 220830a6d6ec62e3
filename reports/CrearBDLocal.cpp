/*
 * Declares the report tables as constant data and turns that data into CREATE TABLE statements.
 * kTablas links each table to its key and columns; sentenciaCreacion walks one entry and
 * porDefecto supplies each column's default. CrearBDLocal makes a new database holding all the
 * tables, while CompletarBDLocal runs the same statements with IF NOT EXISTS on a connection it is
 * given. Both relax the session's zero-date modes before creating anything, because some tables
 * have date columns that default to the zero date.
 */
#include "reports/CrearBDLocal.h"

#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

#include <span>

namespace {

// Tipos de columna de las tablas de reportes.
constexpr const char* kDouble = "double";
constexpr const char* kEntero = "int(11)";
constexpr const char* kEnteroSinSigno = "int(10) unsigned";
constexpr const char* kFecha = "date";
constexpr const char* kTexto10 = "varchar(10)";
constexpr const char* kTexto15 = "varchar(15)";
constexpr const char* kTexto25 = "varchar(25)";
constexpr const char* kTexto45 = "varchar(45)";
constexpr const char* kTexto255 = "varchar(255)";
constexpr const char* kFijo5 = "char(5)";
constexpr const char* kFijo15 = "char(15)";

// Una columna después de la clave. Sin un valor por omisión propio, los números toman '0',
// las fechas la fecha cero y los textos el texto vacío.
struct Columna {
    const char* nombre;
    const char* tipo;
    // Null means the default is derived from tipo by porDefecto; a text set here wins over that.
    const char* porDefecto = nullptr;
};

struct TablaReporte {
    const char* nombre;
    const char* clave;  // primera columna: clave double autonumerada
    // A view only: it points at the constexpr arrays below, which live for the whole program, so
    // nothing is copied or freed.
    std::span<const Columna> columnas;
};

// GuardarBalanceCentros fills this table but leaves out chipico and tipomoneda, so both stay at
// the empty text. MonedaDeTipo reads an empty tipomoneda as dollars. fecha is a real date, whereas
// fecha_inicio and fecha_final hold already formatted text.
constexpr Columna kDiario[] = {
    {"ch", kTexto45},          {"venta", kDouble},       {"fecha", kFecha},   {"chipico", kTexto45},
    {"fecha_inicio", kTexto45}, {"fecha_final", kTexto45}, {"saldo", kDouble},  {"cobrado", kDouble},
    {"por_ch", kDouble},       {"por_casa", kDouble},     {"monto_porpagar", kDouble}, {"tipomoneda", kTexto10},
};

constexpr Columna kJugadas[] = {
    {"numero", kEntero},   {"boleto", kTexto45},    {"monto", kDouble},   {"carrera", kEntero},
    {"caballo", kEntero},  {"puesto", kDouble},     {"tablas", kDouble},  {"ganadores", kDouble},
    {"fecha", kTexto45},   {"ch", kTexto45},        {"grupo", kTexto45},  {"cobrado", kDouble},
    {"estatus", kEnteroSinSigno}, {"porcobrar", kDouble}, {"cobradoreal", kDouble},
};

// mesa5 carries its own default of '0'; the other mesa columns fall back to the empty text. An
// INSERT that names only some columns relies on these defaults, since every column is NOT NULL.
constexpr Columna kDiarioRemate[] = {
    {"numero", kEntero},       {"carrera", kEntero},     {"fecha", kTexto45},      {"caballo", kTexto45},
    {"tabla1", kDouble},       {"mesa1", kTexto15},      {"tabla2", kDouble},      {"mesa2", kTexto15},
    {"tabla3", kDouble},       {"mesa3", kTexto15},      {"pote", kDouble},        {"porcentaje", kDouble},
    {"casa1", kDouble},        {"casa2", kDouble},       {"casa3", kDouble},       {"tablazo", kDouble},
    {"montocasa", kDouble},    {"caballocasa", kEntero}, {"centrohipico", kTexto45}, {"tablaz1", kDouble},
    {"tablaz2", kDouble},      {"tablaz3", kDouble},     {"tablaz4", kDouble},     {"tabla4", kDouble},
    {"casa4", kDouble},        {"mesa4", kTexto15},      {"pote2", kDouble},       {"montocasa2", kDouble},
    {"tabla5", kDouble},       {"mesa5", kTexto15, "0"}, {"casa5", kDouble},       {"tabla6", kDouble},
    {"mesa6", kTexto15},       {"casa6", kDouble},       {"tabla7", kDouble},      {"mesa7", kTexto15},
    {"casa7", kDouble},        {"tabla8", kDouble},      {"mesa8", kTexto15},      {"casa8", kDouble},
    {"tabla9", kDouble},       {"mesa9", kTexto15},      {"casa9", kDouble},       {"tabla10", kDouble},
    {"mesa10", kTexto15},      {"casa10", kDouble},      {"tablacasa", kDouble},   {"tablacasa2", kDouble},
    {"porfinal1", kDouble},    {"porfinal2", kDouble},   {"porfinal3", kDouble},   {"porfinal4", kDouble},
    {"t1", kDouble},           {"t2", kDouble},          {"t3", kDouble},          {"t4", kDouble},
    {"t5", kDouble},           {"porfinal5", kDouble},
};

constexpr Columna kBitacora[] = {
    {"numero", kEntero},       {"carrera", kEntero},     {"caballo", kEntero},    {"ganadores", kDouble},
    {"taquilla", kFijo15},     {"grupo", kFijo5},        {"hora", kTexto15},      {"fecha", kFecha},
    {"nu_boleto", kTexto25},   {"cobrado", kDouble},     {"motivo", kTexto255},   {"usuario", kTexto10},
    {"tipo_motivo", kTexto15}, {"fecha_inicio", kTexto45}, {"fecha_final", kTexto45}, {"estatus", kEntero},
    {"monto", kDouble},        {"tablas", kEntero},
};

constexpr Columna kDiarioRemateFinal[] = {
    {"carrera", kEntero},     {"fecha", kTexto45},      {"venta", kDouble},       {"porcentaje", kDouble},
    {"casanueve", kDouble},   {"premios", kDouble},     {"monto_casa", kDouble},  {"tablazo", kDouble},
    {"pote", kDouble},        {"ganancia", kDouble},    {"caballocasa", kEntero}, {"centrohipico", kTexto45},
    {"venta2", kDouble},      {"porcentaje2", kDouble}, {"casanueve2", kDouble},  {"premios2", kDouble},
    {"monto_casa2", kDouble}, {"tablazo2", kDouble},    {"pote2", kDouble},       {"ganancia2", kDouble},
    {"caballocasa2", kDouble}, {"tab1gan", kDouble},    {"tab2gan", kDouble},     {"tab3gan", kDouble},
    {"tab4gan", kDouble},     {"tab5gan", kDouble},
};

constexpr Columna kGeneral[] = {
    {"fecha", kFecha},         {"ganadores", kDouble},  {"tablafija", kDouble}, {"remate", kDouble},
    {"macuare", kDouble},      {"puestos", kDouble},    {"polla", kDouble},     {"fecha_inicio", kTexto45},
    {"fecha_final", kTexto45}, {"ch", kTexto45},        {"dinamicas", kDouble}, {"descargas", kDouble},
};

constexpr Columna kResultadosCarreras[] = {
    {"ch", kTexto45},      {"fecha", kTexto45},   {"carrera", kEntero}, {"jugado", kDouble},
    {"cobrado", kDouble},  {"total", kDouble},    {"monto_porpagar", kDouble},
};

// taquilla holds 15 characters, the same length to which GuardarBalanceTaquillas cuts the user
// name; change the two together.
constexpr Columna kResultadosTaquillas[] = {
    {"ch", kTexto45},          {"fecha", kTexto45},     {"venta", kDouble},           {"monto_cobrado", kDouble},
    {"monto_porpagar", kDouble}, {"saldo", kDouble},    {"taquilla", kTexto15, "0"},  {"monto_caja", kDouble},
    {"tipomoneda", kTexto10},
};

constexpr Columna kJugadoresRemate[] = {
    {"jugador", kTexto45},
    {"monto", kDouble},
};

// This order is both the creation order and the order TablasReporteLocal returns. A table added
// here is picked up by CrearBDLocal and CompletarBDLocal without further changes.
constexpr TablaReporte kTablas[] = {
    {"rpt_diario", "id_rpt", kDiario},
    {"rpt_jugadas", "id_rpt", kJugadas},
    {"rpt_diarioremate", "id", kDiarioRemate},
    {"rpt_bitacora", "id", kBitacora},
    {"rpt_diariorematefinal", "id", kDiarioRemateFinal},
    {"rpt_general", "id", kGeneral},
    {"rpt_resultadoscarreras", "id", kResultadosCarreras},
    {"rpt_resultadostaqs", "id", kResultadosTaquillas},
    {"rpt_jugadores_remate", "id", kJugadoresRemate},
};

// Picks the default by the type text: kFecha gives the zero date, varchar and char give the empty
// text, and anything else is treated as a number and gives '0'. A new type that is neither text
// nor number needs its own case here.
QString porDefecto(const Columna& c)
{
    if (c.porDefecto)
        return QString::fromLatin1(c.porDefecto);
    const QLatin1StringView tipo(c.tipo);
    if (tipo == QLatin1StringView(kFecha))
        return QStringLiteral("0000-00-00");
    if (tipo.startsWith(QLatin1StringView("varchar")) || tipo.startsWith(QLatin1StringView("char")))
        return {};
    return QStringLiteral("0");
}

// Builds the whole statement from one table entry. For rpt_jugadores_remate it gives the key `id`
// double NOT NULL AUTO_INCREMENT, then `jugador` varchar(45) NOT NULL DEFAULT '', `monto` double
// NOT NULL DEFAULT '0' and PRIMARY KEY (`id`).
QString sentenciaCreacion(const TablaReporte& t, bool siNoExiste = false)
{
    // The first arg call fills %1 with the optional clause or nothing; the second fills %2 and %3
    // with the table and key names.
    QString sql = QStringLiteral("CREATE TABLE %1`%2` (\n  `%3` double NOT NULL AUTO_INCREMENT")
                      .arg(siNoExiste ? QStringLiteral("IF NOT EXISTS ") : QString())
                      .arg(QLatin1StringView(t.nombre), QLatin1StringView(t.clave));
    for (const Columna& c : t.columnas) {
        // Todo valor por omisión es uno de los textos fijos de arriba.
        sql += QStringLiteral(",\n  `%1` %2 NOT NULL DEFAULT '%3'")
                   .arg(QLatin1StringView(c.nombre), QLatin1StringView(c.tipo), porDefecto(c));
    }
    // The server requires an AUTO_INCREMENT column to be a key, so the first column must be named
    // again here.
    sql += QStringLiteral(",\n  PRIMARY KEY (`%1`)\n) ENGINE=InnoDB DEFAULT CHARSET=latin1")
               .arg(QLatin1StringView(t.clave));
    return sql;
}

// Lo que responde el servidor a CREATE DATABASE de un nombre que ya tiene.
constexpr int kBaseYaExiste = 1007;

// Las tablas guardan la fecha cero como valor por omisión de sus columnas de fecha.
void permitirFechaCero(Conexion& base)
{
    // With strict mode and NO_ZERO_DATE active, the server rejects DEFAULT '0000-00-00' and the
    // CREATE TABLE fails. The change is for this session only, so it has to be repeated on each
    // connection that creates tables; the server's global setting stays as it was.
    base.ejecutar(QStringLiteral("SET SESSION sql_mode = REPLACE(REPLACE(@@SESSION.sql_mode, 'NO_ZERO_IN_DATE', ''), "
                                 "'NO_ZERO_DATE', '')"));
}

}  // namespace

QStringList TablasReporteLocal()
{
    QStringList nombres;
    for (const TablaReporte& t : kTablas)
        nombres << QString::fromLatin1(t.nombre);
    return nombres;
}

// Doubling the inner backticks keeps the name from ending its own quoting: a`b becomes `a``b`.
// Pass the bare name, because one that is already quoted would be quoted again.
QString IdentificadorSql(const QString& nombre)
{
    QString escapado = nombre;
    escapado.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + escapado + QLatin1Char('`');
}

// Works in two stages on two connections: the first creates the empty database, the second opens
// it and adds the tables. The inner block ends the first connection's scope before the second is
// opened.
void CrearBDLocal(const Instalacion& instalacion)
{
    {
        Conexion servidor;
        servidor.abrir(ConstruirCadenaLocal(instalacion, false));
        try {
            // A database name cannot be bound as a statement parameter, so it is joined into the
            // text through IdentificadorSql. IF NOT EXISTS is left out on purpose of the check
            // below: an existing database must raise an error instead of being reused.
            servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + IdentificadorSql(instalacion.BaseLocal));
        } catch (const ErrorBD& e) {
            // Only the "already exists" error gets its own message; any other failure goes up
            // unchanged. The new ErrorBD keeps the SQL state and native code, so callers can still
            // tell the cases apart by code.
            if (e.codigoNativo() != kBaseYaExiste)
                throw;
            throw ErrorBD(QStringLiteral("La base de datos de reportes \"%1\" ya existe en este equipo; no se cambió "
                                         "nada.")
                              .arg(instalacion.BaseLocal),
                          e.estadoSql(), e.codigoNativo());
        }
    }
    Conexion base;
    base.abrir(ConstruirCadenaLocal(instalacion, true));
    // Must come before the loop, and on this same connection, because the mode belongs to the
    // session.
    permitirFechaCero(base);
    // The server commits each CREATE TABLE by itself, so a failure halfway cannot be rolled back.
    // CompletarBDLocal can add the tables that are left.
    for (const TablaReporte& t : kTablas)
        base.ejecutar(sentenciaCreacion(t));
}

// Can be run repeatedly. IF NOT EXISTS looks only at the table name, so a column added to the
// arrays above does not reach a table that already exists.
void CompletarBDLocal(Conexion& base)
{
    permitirFechaCero(base);
    for (const TablaReporte& t : kTablas)
        base.ejecutar(sentenciaCreacion(t, true));
}

void CrearBDLocal() { CrearBDLocal(InstalacionActual()); }

// There is no IF EXISTS, so dropping a database that is not there raises the server's error. The
// drop takes every table in the schema, not just the report ones.
void BorrarBDLocal(Conexion& conexion, const QString& base)
{
    conexion.ejecutar(QStringLiteral("DROP SCHEMA ") + IdentificadorSql(base));
}
