/*
 * Checks the creation and removal of the local report database against a real server. The fixture
 * drops the configured database before and after each of its tests, so each starts with none and
 * calls CrearBDLocal itself when it needs one. What was built is then read from
 * information_schema, or tried out with inserts, and compared with the expected layout in
 * kEsperadas. The remaining tests cover a second creation, an unreachable server, removal, and the
 * quoting of identifiers. The whole depends on InstalacionActual(), whose database is destroyed by
 * running it.
 */
#include "support/BaseDePrueba.h"

#include "reports/CrearBDLocal.h"

#include <gtest/gtest.h>

namespace {

QString base() { return InstalacionActual().BaseLocal; }

// Opens the server with the second argument false, as opposed to the default used where tables are
// addressed by bare name. It has to work while the report database does not exist, because SetUp
// calls it before creation and other tests call it after removal.
Conexion servidorLocal()
{
    Conexion c;
    c.abrir(ConstruirCadenaLocal(InstalacionActual(), false));
    return c;
}

// Splits a space-separated list into names. Long lists are built from adjacent literals, so the
// space at the end of each piece is what keeps two names from merging.
QStringList lista(const char* nombres)
{
    return QString::fromLatin1(nombres).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Las nueve tablas de reporte, en su orden de creación, con sus columnas en orden.
const struct {
    // The order of the entries is part of the check, since it is compared with
    // TablasReporteLocal().
    const char* tabla;
    // The first name is the table's key. The tests treat position 0 apart from the rest for that
    // reason.
    const char* columnas;
} kEsperadas[] = {
    {"rpt_diario",
     "id_rpt ch venta fecha chipico fecha_inicio fecha_final saldo cobrado por_ch por_casa monto_porpagar tipomoneda"},
    {"rpt_jugadas",
     "id_rpt numero boleto monto carrera caballo puesto tablas ganadores fecha ch grupo cobrado estatus porcobrar "
     "cobradoreal"},
    {"rpt_diarioremate",
     "id numero carrera fecha caballo tabla1 mesa1 tabla2 mesa2 tabla3 mesa3 pote porcentaje casa1 casa2 casa3 tablazo "
     "montocasa caballocasa centrohipico tablaz1 tablaz2 tablaz3 tablaz4 tabla4 casa4 mesa4 pote2 montocasa2 tabla5 "
     "mesa5 casa5 tabla6 mesa6 casa6 tabla7 mesa7 casa7 tabla8 mesa8 casa8 tabla9 mesa9 casa9 tabla10 mesa10 casa10 "
     "tablacasa tablacasa2 porfinal1 porfinal2 porfinal3 porfinal4 t1 t2 t3 t4 t5 porfinal5"},
    {"rpt_bitacora",
     "id numero carrera caballo ganadores taquilla grupo hora fecha nu_boleto cobrado motivo usuario tipo_motivo "
     "fecha_inicio fecha_final estatus monto tablas"},
    {"rpt_diariorematefinal",
     "id carrera fecha venta porcentaje casanueve premios monto_casa tablazo pote ganancia caballocasa centrohipico "
     "venta2 porcentaje2 casanueve2 premios2 monto_casa2 tablazo2 pote2 ganancia2 caballocasa2 tab1gan tab2gan "
     "tab3gan tab4gan tab5gan"},
    {"rpt_general",
     "id fecha ganadores tablafija remate macuare puestos polla fecha_inicio fecha_final ch dinamicas descargas"},
    {"rpt_resultadoscarreras", "id ch fecha carrera jugado cobrado total monto_porpagar"},
    {"rpt_resultadostaqs", "id ch fecha venta monto_cobrado monto_porpagar saldo taquilla monto_caja tipomoneda"},
    {"rpt_jugadores_remate", "id jugador monto"},
};

class CrearBDLocalTest : public ::testing::Test {
protected:
    // IF EXISTS lets this succeed when nothing is there, which is the normal case on a fresh
    // start. The name is quoted with IdentificadorSql because DROP DATABASE cannot take it as a
    // bound parameter.
    void SetUp() override
    {
        Conexion s = servidorLocal();
        s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + IdentificadorSql(base()));
    }
    // Cleaning up is the same drop, and it also works after a test that has already removed the
    // database.
    void TearDown() override { SetUp(); }

    // Describes the columns of a table in their defined order, so row 0 is the key and row i lines
    // up with the i-th name in kEsperadas. An unknown table gives an empty result.
    static Resultado columnas(const QString& tabla)
    {
        Conexion s = servidorLocal();
        return s.consultar(QStringLiteral("SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_KEY, EXTRA "
                                          "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
                                          "ORDER BY ORDINAL_POSITION"),
                           {base(), tabla});
    }

    // Returns an empty string when the column is missing, so a comparison with an expected type
    // fails cleanly and names the column.
    static QString tipo(const QString& tabla, const QString& columna)
    {
        const Resultado r = columnas(tabla);
        for (qsizetype i = 0; i < r.filas(); ++i) {
            if (r.valor(i, u"COLUMN_NAME").toString() == columna)
                return r.valor(i, u"COLUMN_TYPE").toString();
        }
        return {};
    }
};

TEST_F(CrearBDLocalTest, CreaLasNueveTablasConSusColumnasEnOrden)
{
    CrearBDLocal();
    Conexion s = servidorLocal();
    const Resultado tablas = s.consultar(
        QStringLiteral("SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM information_schema.TABLES "
                       "WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME"),
        {base()});
    ASSERT_EQ(tablas.filas(), 9);
    for (qsizetype i = 0; i < tablas.filas(); ++i) {
        EXPECT_EQ(tablas.valor(i, u"ENGINE").toString(), QStringLiteral("InnoDB"));
        // Just the prefix is compared, because a collation name such as latin1_swedish_ci starts
        // with its character set.
        EXPECT_TRUE(tablas.valor(i, u"TABLE_COLLATION").toString().startsWith(QStringLiteral("latin1")));
    }

    QStringList nombres;
    for (const auto& e : kEsperadas) {
        const QString tabla = QString::fromLatin1(e.tabla);
        nombres << tabla;
        const Resultado r = columnas(tabla);
        QStringList reales;
        for (qsizetype i = 0; i < r.filas(); ++i) {
            reales << r.valor(i, u"COLUMN_NAME").toString();
            EXPECT_EQ(r.valor(i, u"IS_NULLABLE").toString(), QStringLiteral("NO")) << e.tabla;
            // The first column must be the primary key and the others must carry no key mark. A
            // null QString equals an empty one, so QString() matches the empty text the server
            // reports.
            EXPECT_EQ(r.valor(i, u"COLUMN_KEY").toString(), i == 0 ? QStringLiteral("PRI") : QString()) << e.tabla;
        }
        EXPECT_EQ(reales, lista(e.columnas)) << e.tabla;
        // Row 0 is read next, so an absent table has to end the test here.
        ASSERT_FALSE(r.vacio());
        // The key is a double that still counts up by itself, a combination MySQL accepts.
        // Changing it to an integer type would break this check.
        EXPECT_EQ(r.valor(0, u"COLUMN_TYPE").toString(), QStringLiteral("double")) << e.tabla;
        EXPECT_EQ(r.valor(0, u"EXTRA").toString(), QStringLiteral("auto_increment")) << e.tabla;
        // La llave es el único índice.
        const Resultado indices = s.consultar(
            QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS "
                           "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"),
            {base(), tabla});
        EXPECT_EQ(indices.filas(), 1) << e.tabla;
    }
    // The names were gathered in kEsperadas order, not in the alphabetical order of the query
    // above, so this verifies the creation order too.
    EXPECT_EQ(TablasReporteLocal(), nombres);
}

TEST_F(CrearBDLocalTest, TiposDeLasColumnas)
{
    CrearBDLocal();
    // A sample of types, compared as exact text including width and sign. It holds pairs that are
    // easy to confuse: caballocasa is an int while caballocasa2 is a double, and fecha is a date
    // in rpt_general but a varchar in rpt_resultadostaqs.
    const struct {
        const char* tabla;
        const char* columna;
        const char* tipo;
    } casos[] = {
        {"rpt_diario", "ch", "varchar(45)"},          {"rpt_diario", "fecha", "date"},
        {"rpt_diario", "venta", "double"},            {"rpt_diario", "tipomoneda", "varchar(10)"},
        {"rpt_jugadas", "numero", "int(11)"},         {"rpt_jugadas", "estatus", "int(10) unsigned"},
        {"rpt_diarioremate", "mesa1", "varchar(15)"}, {"rpt_diarioremate", "caballocasa", "int(11)"},
        {"rpt_bitacora", "taquilla", "char(15)"},     {"rpt_bitacora", "grupo", "char(5)"},
        {"rpt_bitacora", "nu_boleto", "varchar(25)"}, {"rpt_bitacora", "motivo", "varchar(255)"},
        {"rpt_bitacora", "usuario", "varchar(10)"},   {"rpt_bitacora", "fecha", "date"},
        {"rpt_diariorematefinal", "caballocasa", "int(11)"},
        {"rpt_diariorematefinal", "caballocasa2", "double"},
        {"rpt_general", "fecha", "date"},             {"rpt_resultadostaqs", "taquilla", "varchar(15)"},
        {"rpt_resultadostaqs", "fecha", "varchar(45)"}, {"rpt_resultadoscarreras", "carrera", "int(11)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tipo(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna)), QString::fromLatin1(c.tipo))
            << c.tabla << "." << c.columna;
}

TEST_F(CrearBDLocalTest, TablasVaciasConSusValoresPorDefecto)
{
    CrearBDLocal();
    Conexion local;
    // Here the default argument is used, and the queries below name their tables without a
    // database.
    local.abrir(ConstruirCadenaLocal(InstalacionActual()));
    // Textos cuyo valor por omisión es "0" en vez del texto vacío.
    const QStringList conCero{QStringLiteral("rpt_diarioremate.mesa5"), QStringLiteral("rpt_resultadostaqs.taquilla")};
    for (const auto& e : kEsperadas) {
        const QString tabla = QString::fromLatin1(e.tabla);
        EXPECT_EQ(local.consultar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).valor(0, 0).toLongLong(), 0);
        // An insert without columns or values makes each column take its default. The generated
        // key must be 1, which also shows that the counter starts fresh.
        const Ejecucion ins = local.ejecutar(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" () VALUES ()"));
        EXPECT_EQ(ins.nuevaClave, 1) << e.tabla;

        const QStringList cols = lista(e.columnas);
        QStringList seleccion;
        // Casting to text lets all types be compared as strings. It matters most for the date
        // default 0000-00-00, which a QDate cannot represent as a valid date.
        for (const QString& c : cols)
            seleccion << QStringLiteral("CAST(`%1` AS CHAR)").arg(c);
        const Resultado fila =
            local.consultar(QStringLiteral("SELECT ") + seleccion.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabla);
        ASSERT_EQ(fila.filas(), 1);
        EXPECT_EQ(fila.valor(0, 0).toString(), QStringLiteral("1")) << e.tabla;
        const Resultado tipos = columnas(tabla);
        // Both lists are indexed together below, so their sizes must agree first.
        ASSERT_EQ(tipos.filas(), cols.size());
        // Starts at 1 because the key was checked above and has no plain default.
        for (int i = 1; i < cols.size(); ++i) {
            const QString t = tipos.valor(i, u"COLUMN_TYPE").toString();
            // Stays empty for ordinary text columns. In rpt_diario, for example, ch expects an
            // empty string, fecha expects 0000-00-00 and venta expects 0. The exceptions in
            // conCero are tested first, because their varchar type would otherwise lead to the
            // empty string.
            QString esperado;
            if (conCero.contains(tabla + QLatin1Char('.') + cols[i]))
                esperado = QStringLiteral("0");
            else if (t == u"date")
                esperado = QStringLiteral("0000-00-00");
            else if (t.startsWith(u"double") || t.startsWith(u"int"))
                esperado = QStringLiteral("0");
            EXPECT_EQ(fila.valor(0, i).toString(), esperado) << e.tabla << "." << cols[i].toStdString();
        }
    }
}

TEST_F(CrearBDLocalTest, FilaPosicionalDelCuadrePorTaquilla)
{
    CrearBDLocal();
    Conexion local;
    local.abrir(ConstruirCadenaLocal(InstalacionActual()));
    // With no column list, the values land purely by position, so a moved or added column would
    // break this insert. NULL in first place asks for the next key. The figures are consistent:
    // 150.5 sold - 100 paid - 20 owed = 30.5 for saldo, and 150.5 - 100 = 50.5 for monto_caja.
    const Ejecucion e = local.ejecutar(QStringLiteral("INSERT INTO rpt_resultadostaqs VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                       {QStringLiteral("LAS MERCEDES"), QStringLiteral("2026-12-21"), 150.5,
                                        100.0, 20.0, 30.5, QStringLiteral("taquilla"), 50.5, QStringLiteral("DOLARES")});
    EXPECT_EQ(e.nuevaClave, 1);
    const Resultado r = local.consultar(QStringLiteral("SELECT taquilla, saldo, tipomoneda FROM rpt_resultadostaqs"));
    // taquilla, saldo and tipomoneda are read back by name, which proves that the positions match
    // the columns.
    EXPECT_EQ(r.valor(0, u"taquilla").toString(), QStringLiteral("taquilla"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"saldo").toDouble(), 30.5);
    EXPECT_EQ(r.valor(0, u"tipomoneda").toString(), QStringLiteral("DOLARES"));
}

TEST_F(CrearBDLocalTest, UnaSegundaCreacionFallaYNoCambiaNada)
{
    CrearBDLocal();
    Conexion local;
    local.abrir(ConstruirCadenaLocal(InstalacionActual()));
    // A marker row: if the second call dropped and rebuilt the table, it would be gone.
    local.ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch, venta) VALUES ('CENTRO', 10)"));
    // Written as try and catch instead of EXPECT_THROW because the user message of the exception
    // is examined too.
    try {
        CrearBDLocal();
        // Records the failure without leaving the test, so the checks on the surviving data still
        // run.
        ADD_FAILURE() << "la creó de nuevo";
    } catch (const ErrorBD& e) {
        EXPECT_EQ(e.mensajeUsuario(),
                  QStringLiteral("La base de datos de reportes \"%1\" ya existe en este equipo; no se cambió nada.")
                      .arg(base()));
    }
    const Resultado r = local.consultar(QStringLiteral("SELECT ch, venta FROM rpt_diario"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"ch").toString(), QStringLiteral("CENTRO"));
    Conexion s = servidorLocal();
    // The count must still be nine, so the failed call neither removed nor added tables.
    EXPECT_EQ(s.consultar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
                          {base()})
                  .valor(0, 0)
                  .toLongLong(),
              9);
}

TEST_F(CrearBDLocalTest, SinServidorNoCreaNada)
{
    Instalacion sinServidor = InstalacionActual();
    // The change is made on a copy, so the shared settings stay usable. No server is expected on
    // port 1, which makes the connection fail.
    sinServidor.PuertoLocal = 1;
    EXPECT_THROW(CrearBDLocal(sinServidor), ErrorBD);
    // Uses the real settings again to confirm that the failed attempt created no database there.
    Conexion s = servidorLocal();
    EXPECT_TRUE(s.consultar(QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {base()})
                    .vacio());
}

TEST_F(CrearBDLocalTest, BorrarBDLocal)
{
    CrearBDLocal();
    Conexion local;
    local.abrir(ConstruirCadenaLocal(InstalacionActual()));
    // The connection passed in is the one opened on the database being dropped. The result is
    // verified through a separate connection.
    BorrarBDLocal(local, base());
    Conexion s = servidorLocal();
    EXPECT_TRUE(s.consultar(QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {base()})
                    .vacio());
    // Sobre una conexión que nunca se abrió, falla.
    Conexion cerrada;
    EXPECT_THROW(BorrarBDLocal(cerrada, base()), ErrorBD);
}

// Needs no server, hence TEST without the fixture. The name is wrapped in backticks and a backtick
// inside it is doubled, so a`b becomes `a``b`. In the last case the semicolons and dashes remain
// part of a single quoted name.
TEST(IdentificadorSqlTest, ComillasInvertidas)
{
    EXPECT_EQ(IdentificadorSql(QStringLiteral("bd_quirel")), QStringLiteral("`bd_quirel`"));
    EXPECT_EQ(IdentificadorSql(QStringLiteral("a`b")), QStringLiteral("`a``b`"));
    EXPECT_EQ(IdentificadorSql(QStringLiteral("x`; DROP DATABASE y; --")), QStringLiteral("`x``; DROP DATABASE y; --`"));
}

}  // namespace
