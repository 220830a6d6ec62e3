/*
 * Checks the data layer against a live server: values that travel as parameters and come back
 * unchanged, row counts and new keys, results, transactions and errors. The table prueba_texto is
 * rebuilt before each ConexionTest case and is reached mainly through the shared kt::central()
 * connection. Tests that kill or close a connection do it to one of their own, and use
 * kt::central() to kill it or to count what was really committed.
 */
#include "support/BaseDePrueba.h"

#include "core/db/Guion.h"

#include <gtest/gtest.h>

namespace {

class ConexionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The drop comes first because nothing removes the table after a test, and rows left by
        // the previous one would spoil the counts.
        kt::central().ejecutar(QStringLiteral("DROP TABLE IF EXISTS prueba_texto"));
        // latin1 stores one byte a character, which the LENGTH check relies on, and InnoDB is what
        // makes rollback possible. The longest text stored has 501 characters.
        kt::central().ejecutar(QStringLiteral(
            "CREATE TABLE prueba_texto (id BIGINT AUTO_INCREMENT PRIMARY KEY, texto VARCHAR(600), "
            "monto DOUBLE, cuenta BIGINT, dia DATE) ENGINE=InnoDB DEFAULT CHARSET=latin1"));
    }
};

// Gives 256 characters, one for each byte value, as the server's latin1 (really Windows-1252)
// decodes them, so a single row covers the whole code page.
QString todosLosCodigosLatin1()
{
    QString s;
    for (int c = 0; c < 256; ++c) {
        // Los cinco códigos que Windows-1252 deja sin definir vuelven como U+0081, etc.
        static const char16_t cp1252[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,  0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,  0x017E, 0x0178};
        // Only 0x80 to 0x9F go through the table: 0x80 takes entry 0, U+20AC, and 0x9F takes entry
        // 31, U+0178. For the rest the code point equals the byte.
        s += (c >= 0x80 && c < 0xA0) ? QChar(cp1252[c - 0x80]) : QChar(c);
    }
    return s;
}

TEST_F(ConexionTest, TextoIdaYVueltaByteAByte)
{
    // The explicit length 5 carries the text past the NUL; without it fromUtf8 would stop after
    // the first letter.
    const QString conNul = QString::fromUtf8("a\0b\x01\x1f", 5);
    const struct {
        const char* caso;
        QString texto;
    } casos[] = {
        {"nul y control", conNul},
        {"acentos", QStringLiteral("Ñandú, acción, pingüino €")},
        {"500 caracteres", QString(500, QLatin1Char('x')) + QStringLiteral("é")},
        {"los 256 códigos", todosLosCodigosLatin1()},
        {"vacío", QString(QLatin1String(""))},
    };
    for (const auto& c : casos) {
        const Ejecucion e = kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (texto) VALUES (?)"),
                                                   {c.texto});
        ASSERT_EQ(e.filas, 1) << c.caso;
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT texto, LENGTH(texto) AS bytes FROM prueba_texto WHERE id = ?"), {e.nuevaClave});
        ASSERT_EQ(r.filas(), 1) << c.caso;
        EXPECT_EQ(r.valor(0, u"texto").toString(), c.texto) << c.caso;
        // LENGTH counts bytes and size() counts UTF-16 units; they match because each character
        // used takes one of either. The 25 characters of the accented case, € included, must take
        // 25 bytes.
        EXPECT_EQ(r.valor(0, u"bytes").toLongLong(), c.texto.size()) << c.caso << ": one latin1 byte a character";
        // El valor también coincide como parámetro, así que los sellos se comparan en SQL también.
        const Resultado m = kt::central().consultar(
            QStringLiteral("SELECT COUNT(*) FROM prueba_texto WHERE id = ? AND texto = ?"), {e.nuevaClave, c.texto});
        EXPECT_EQ(m.valor(0, 0).toLongLong(), 1) << c.caso;
    }
}

TEST_F(ConexionTest, NumerosFechasYNulos)
{
    // The invalid QVariant has to come back as NULL, and 9'000'000'000'000 does not fit in 32
    // bits, so a value narrowed on the way would show.
    const Ejecucion e = kt::central().ejecutar(
        QStringLiteral("INSERT INTO prueba_texto (texto, monto, cuenta, dia) VALUES (?, ?, ?, ?)"),
        {QVariant(), 1234.56, qint64(9'000'000'000'000), QDate(2026, 12, 5)});
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM prueba_texto WHERE id = ?"),
                                                {e.nuevaClave});
    EXPECT_TRUE(r.valor(0, u"texto").isNull());
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 1234.56);
    EXPECT_EQ(r.valor(0, u"cuenta").toLongLong(), 9'000'000'000'000);
    EXPECT_EQ(r.valor(0, u"dia").toDate(), QDate(2026, 12, 5));
}

TEST_F(ConexionTest, FilasAfectadasYClavesNuevas)
{
    const Ejecucion a = kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
    const Ejecucion b = kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (2)"));
    EXPECT_GT(a.nuevaClave, 0);
    // Holds only while the server's auto-increment step is 1 and nothing else inserts into the
    // table between the two statements.
    EXPECT_EQ(b.nuevaClave, a.nuevaClave + 1);
    // The values go from 1 and 2 to 2 and 3, so the count is 2 whether matched or changed rows are
    // reported.
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("UPDATE prueba_texto SET cuenta = cuenta + 1")).filas, 2);
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("UPDATE prueba_texto SET cuenta = 5 WHERE id = ?"), {-1}).filas, 0);
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("DELETE FROM prueba_texto")).filas, 2);
}

TEST_F(ConexionTest, ResultadoVacioYCerrado)
{
    // A query without rows is open and already at its end, so campo() has no current row to read.
    // A default-constructed Resultado was never open, and reading it throws as well.
    Resultado vacio = kt::central().consultar(QStringLiteral("SELECT * FROM prueba_texto WHERE id = -1"));
    EXPECT_TRUE(vacio.abierto());
    EXPECT_TRUE(vacio.eof());
    EXPECT_THROW(vacio.campo(u"texto"), ErrorBD);
    const Resultado cerrado;
    EXPECT_THROW(cerrado.valor(0, 0), ErrorBD);
    // Dos resultados a la vez: las consultas anidadas nunca se estorban.
    kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (7), (8)"));
    Resultado exterior = kt::central().consultar(QStringLiteral("SELECT cuenta FROM prueba_texto ORDER BY cuenta"));
    qint64 suma = 0;
    // A second query runs on the same connection while the first result is still being walked: 7 *
    // 10 + 8 * 10 = 150.
    for (; !exterior.eof(); exterior.siguiente()) {
        const Resultado interior = kt::central().consultar(QStringLiteral("SELECT ? * 10 AS x"),
                                                           {exterior.entero(u"cuenta")});
        suma += interior.valor(0, u"x").toLongLong();
    }
    EXPECT_EQ(suma, 150);
}

TEST_F(ConexionTest, TransaccionDeshaceAlFallarOSinConfirmar)
{
    try {
        // The failing second statement throws before confirmar(), and unwinding destroys t before
        // the catch body runs; that destruction is what undoes the first insert.
        Transaccion t(kt::central());
        kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
        kt::central().ejecutar(QStringLiteral("INSERT INTO tabla_que_no_existe VALUES (1)"));
        t.confirmar();
        FAIL() << "the second statement must fail";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.mensaje().contains(QLatin1String("tabla_que_no_existe"))) << e.mensaje().toStdString();
    }
    // Read on the same connection, which would see its own uncommitted row, so 0 means the
    // rollback took place.
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_texto")).valor(0, 0).toLongLong(), 0);
    {
        Transaccion t(kt::central());
        kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
        t.confirmar();
    }
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_texto")).valor(0, 0).toLongLong(), 1);
    EXPECT_FALSE(kt::central().enTransaccion());
}

TEST_F(ConexionTest, ErroresLleganAlLlamador)
{
    Conexion nunca;
    EXPECT_THROW(nunca.consultar(QStringLiteral("SELECT 1")), ErrorBD);
    Conexion mala;
    QString cadena = kt::cadenaPrueba();
    cadena.replace(QLatin1String("PWD=kesto"), QLatin1String("PWD=equivocada"));
    EXPECT_THROW(mala.abrir(cadena), ErrorBD);
    EXPECT_FALSE(mala.abierta());
    EXPECT_THROW(kt::central().consultar(QStringLiteral("SELEC mal escrito")), ErrorBD);
    // Una conexión cerrada lanza un error hasta que se vuelve a abrir.
    Conexion otra = kt::nuevaConexion();
    // Closing on purpose is not the same as losing the session: after a KILL a read reopens by
    // itself, after cerrar() it throws.
    otra.cerrar();
    EXPECT_THROW(otra.consultar(QStringLiteral("SELECT 1")), ErrorBD);
}

// Una conexión vencida (el servidor se reinició, se mató la sesión): la primera lectura o
// el primer inicio de transacción fuera de una transacción reabre y corre otra vez una sola
// vez, así la siguiente acción de una taquilla inactiva funciona al primer intento. Una
// escritura fuera de una transacción nunca se repite: falla, no escribe nada, y la siguiente
// llamada reconecta.
TEST_F(ConexionTest, ConexionPerdidaSeRecuperaFueraDeTransaccion)
{
    // The id is asked for again on each call, because a reopened connection is a new session with
    // another id. The KILL comes from kt::central(), so the victim finds out only on its next
    // call.
    const auto matar = [](Conexion& c) {
        const qint64 id = c.consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong();
        kt::central().ejecutar(QStringLiteral("KILL ?"), {id});
    };
    Conexion victima = kt::nuevaConexion();
    matar(victima);
    EXPECT_EQ(victima.consultar(QStringLiteral("SELECT 2")).valor(0, 0).toLongLong(), 2);

    matar(victima);
    {
        Transaccion t(victima);
        victima.ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
        t.confirmar();
    }
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_texto")).valor(0, 0).toLongLong(), 1);

    matar(victima);
    try {
        victima.ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (2)"));
        ADD_FAILURE() << "la escritura se repitió en otra conexión";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.conexionPerdida()) << e.mensaje().toStdString();
        EXPECT_EQ(e.mensajeUsuario(), QStringLiteral("Se perdió la conexión con el servidor central de datos."));
    }
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_texto")).valor(0, 0).toLongLong(), 1);
    EXPECT_EQ(victima.consultar(QStringLiteral("SELECT 3")).valor(0, 0).toLongLong(), 3);
}

// El texto en inglés del driver queda en mensaje() (la bitácora); el texto para el usuario está
// en español.
TEST_F(ConexionTest, ElTextoDelControladorNoLlegaAlUsuario)
{
    try {
        kt::central().consultar(QStringLiteral("SELECT * FROM tabla_que_no_existe"));
        ADD_FAILURE() << "la consulta no falló";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.mensaje().contains(QLatin1String("tabla_que_no_existe")));
        // "exist" matches both the English wording and the name of the table, so neither may reach
        // the user's text.
        EXPECT_FALSE(e.mensajeUsuario().contains(QLatin1String("[ma-"))) << e.mensajeUsuario().toStdString();
        EXPECT_FALSE(e.mensajeUsuario().contains(QLatin1String("exist"))) << e.mensajeUsuario().toStdString();
    }
}

TEST_F(ConexionTest, ConexionPerdidaDentroDeUnaTransaccionNoGuardaNada)
{
    Conexion victima = kt::nuevaConexion();
    const qint64 id = victima.consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong();
    Transaccion t(victima);
    victima.ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
    kt::central().ejecutar(QStringLiteral("KILL ?"), {id});
    // El trabajo de la transacción perdida se fue: ni la sentencia siguiente ni el commit
    // pueden seguir como si nada en una conexión nueva.
    EXPECT_THROW(victima.ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (2)")), ErrorBD);
    EXPECT_THROW(t.confirmar(), ErrorBD);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_texto")).valor(0, 0).toLongLong(), 0);
    // t is still in scope, so the failed confirmar() must already have ended the transaction;
    // otherwise this read could not reopen the connection.
    EXPECT_EQ(victima.consultar(QStringLiteral("SELECT 3")).valor(0, 0).toLongLong(), 3);
}

TEST(Guion, SeparaSentenciasYComentarios)
{
    const QStringList s = SentenciasDeGuion(QStringLiteral("-- comentario\nCREATE TABLE a (x INT);\n\n"
                                                           "INSERT INTO a VALUES (1),\n (2);\nSELECT 1"));
    // The comment line yields nothing, a semicolon ends a statement and is dropped, line breaks
    // inside one are kept, and the final SELECT counts without a semicolon.
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE a (x INT)"));
    EXPECT_EQ(s[1], QStringLiteral("INSERT INTO a VALUES (1),\n (2)"));
}

}  // namespace
