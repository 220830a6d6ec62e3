#include "support/BaseDePrueba.h"

#include "core/db/CacheSentencias.h"
#include "core/db/Guion.h"

#include <gtest/gtest.h>

namespace {

class ConexionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kt::central().ejecutar(QStringLiteral("DROP TABLE IF EXISTS prueba_texto"));
        kt::central().ejecutar(QStringLiteral(
            "CREATE TABLE prueba_texto (id BIGINT AUTO_INCREMENT PRIMARY KEY, texto VARCHAR(600), "
            "monto DOUBLE, cuenta BIGINT, dia DATE) ENGINE=InnoDB DEFAULT CHARSET=latin1"));
    }
};

QString todosLosCodigosLatin1()
{
    QString s;
    for (int c = 0; c < 256; ++c) {
        // Los cinco códigos que Windows-1252 deja sin definir vuelven como U+0081, etc.
        static const char16_t cp1252[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,  0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,  0x017E, 0x0178};
        s += (c >= 0x80 && c < 0xA0) ? QChar(cp1252[c - 0x80]) : QChar(c);
    }
    return s;
}

TEST_F(ConexionTest, TextoIdaYVueltaByteAByte)
{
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
        EXPECT_EQ(r.valor(0, u"bytes").toLongLong(), c.texto.size()) << c.caso << ": one latin1 byte a character";
        // El valor también coincide como parámetro, así que los sellos se comparan en SQL también.
        const Resultado m = kt::central().consultar(
            QStringLiteral("SELECT COUNT(*) FROM prueba_texto WHERE id = ? AND texto = ?"), {e.nuevaClave, c.texto});
        EXPECT_EQ(m.valor(0, 0).toLongLong(), 1) << c.caso;
    }
}

TEST_F(ConexionTest, NumerosFechasYNulos)
{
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

// Un resultado largo de columnas de ancho conocido llega, tras sus primeras filas, por columnas
// enlazadas; uno con una columna muy ancha (o de ancho desconocido), celda a celda. Los dos caminos dan los mismos valores:
// muchas filas, nulos en cada columna, textos llenos hasta su ancho con letras de dos bytes en
// UTF-8, horas, fechas con hora, la columna de un NULL escrito, y la misma preparada leída otra
// vez después (los enlaces no le quedan puestos).
TEST_F(ConexionTest, UnResultadoLargoLlegaIgualEnlazadoYCeldaACelda)
{
    kt::central().ejecutar(QStringLiteral(
        "INSERT INTO prueba_texto (texto, monto, cuenta, dia) "
        "SELECT IF(MOD(seq, 7) = 0, NULL, CONCAT(REPEAT(CHAR(241 USING latin1), 599), CHAR(65 + MOD(seq, 26)))), "
        "IF(MOD(seq, 5) = 0, NULL, seq / 8), IF(MOD(seq, 3) = 0, NULL, seq * 1000000007), "
        "IF(MOD(seq, 4) = 0, NULL, DATE '2026-01-01' + INTERVAL seq DAY) FROM seq_1_to_150"));
    const QString columnas = QStringLiteral(
        "id, texto, monto, cuenta, dia, SEC_TO_TIME(id * 61) AS hora, "
        "TIMESTAMP(dia, '10:20:30') AS momento, NULL AS nada, %1 AS ancha");
    const struct {
        const char* caso;
        QString ancha;
    } casos[] = {
        {"enlazado", QStringLiteral("CAST(id AS CHAR(20))")},
        {"celda a celda", QStringLiteral("CAST(texto AS CHAR(20000))")},
    };
    std::vector<Resultado> leidos;
    for (const auto& c : casos) {
        const QString sql = QStringLiteral("SELECT ") + columnas.arg(c.ancha) +
                            QStringLiteral(" FROM prueba_texto WHERE id > ? ORDER BY id");
        const Resultado r = kt::central().consultar(sql, {0});
        ASSERT_EQ(r.filas(), 150) << c.caso;
        for (qsizetype i = 0; i < r.filas(); ++i) {
            const qint64 n = i + 1;
            const QVariant texto = r.valor(i, u"texto");
            if (n % 7 == 0) {
                EXPECT_TRUE(texto.isNull()) << c.caso << " " << n;
            } else {
                EXPECT_EQ(texto.toString(), QString(599, QChar(0xF1)) + QChar(char16_t(65 + n % 26))) << c.caso;
            }
            EXPECT_EQ(r.valor(i, u"monto").isNull(), n % 5 == 0) << c.caso;
            if (n % 5 != 0) {
                EXPECT_DOUBLE_EQ(r.valor(i, u"monto").toDouble(), double(n) / 8) << c.caso;
            }
            EXPECT_EQ(r.valor(i, u"cuenta").isNull(), n % 3 == 0) << c.caso;
            if (n % 3 != 0) {
                EXPECT_EQ(r.valor(i, u"cuenta").toLongLong(), n * 1000000007) << c.caso;
            }
            const QDate dia = QDate(2026, 1, 1).addDays(n);
            EXPECT_EQ(r.valor(i, u"dia").toDate(), n % 4 == 0 ? QDate() : dia) << c.caso;
            EXPECT_EQ(r.valor(i, u"hora").toTime(), QTime(0, 0).addSecs(int(n) * 61)) << c.caso;
            EXPECT_EQ(r.valor(i, u"momento").toDateTime(),
                      n % 4 == 0 ? QDateTime() : QDateTime(dia, QTime(10, 20, 30)))
                << c.caso;
            EXPECT_TRUE(r.valor(i, u"nada").isNull()) << c.caso;
        }
        // La misma preparada otra vez, con otro valor: la lee entera.
        EXPECT_EQ(kt::central().consultar(sql, {140}).filas(), 10) << c.caso;
        EXPECT_EQ(kt::central().consultar(sql, {0}).valor(149, u"id").toLongLong(), r.valor(149, u"id").toLongLong())
            << c.caso;
        leidos.push_back(r);
    }
    for (qsizetype i = 0; i < leidos[0].filas(); ++i)
        for (const char16_t* col : {u"id", u"texto", u"monto", u"cuenta", u"dia", u"hora", u"momento", u"nada"})
            EXPECT_EQ(leidos[0].valor(i, QStringView(col)), leidos[1].valor(i, QStringView(col))) << i;
}

TEST_F(ConexionTest, FilasAfectadasYClavesNuevas)
{
    const Ejecucion a = kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
    const Ejecucion b = kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (2)"));
    EXPECT_GT(a.nuevaClave, 0);
    EXPECT_EQ(b.nuevaClave, a.nuevaClave + 1);
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("UPDATE prueba_texto SET cuenta = cuenta + 1")).filas, 2);
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("UPDATE prueba_texto SET cuenta = 5 WHERE id = ?"), {-1}).filas, 0);
    EXPECT_EQ(kt::central().ejecutar(QStringLiteral("DELETE FROM prueba_texto")).filas, 2);
}

TEST_F(ConexionTest, ResultadoVacioYCerrado)
{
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
        Transaccion t(kt::central());
        kt::central().ejecutar(QStringLiteral("INSERT INTO prueba_texto (cuenta) VALUES (1)"));
        kt::central().ejecutar(QStringLiteral("INSERT INTO tabla_que_no_existe VALUES (1)"));
        t.confirmar();
        FAIL() << "the second statement must fail";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.mensaje().contains(QLatin1String("tabla_que_no_existe"))) << e.mensaje().toStdString();
    }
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
    EXPECT_EQ(victima.consultar(QStringLiteral("SELECT 3")).valor(0, 0).toLongLong(), 3);
}

// Cuántas veces preparó el servidor una sentencia de la sesión de `c`.
qint64 preparacionesDeLaSesion(Conexion& c)
{
    return c.consultar(QStringLiteral("SHOW SESSION STATUS LIKE 'Com_stmt_prepare'")).valor(0, 1).toLongLong();
}

// Una sentencia con parámetros se prepara una vez por conexión y después sólo se ejecuta, con
// los valores de cada llamada; la conexión cuenta la preparación como un intercambio más.
TEST_F(ConexionTest, UnaSentenciaRepetidaSePreparaUnaVez)
{
    Conexion c = kt::nuevaConexion();
    const QString insertar = QStringLiteral("INSERT INTO prueba_texto (texto, cuenta) VALUES (?, ?)");
    const QString leer = QStringLiteral("SELECT texto, cuenta FROM prueba_texto WHERE id = ?");
    c.ejecutar(insertar, {QStringLiteral("uno"), 1});
    const qint64 preparaciones = preparacionesDeLaSesion(c);
    const qint64 intercambios = c.intercambios();
    for (int i = 0; i < 20; ++i) {
        const QString texto = QStringLiteral("vuelta %1 ñ").arg(i) + QChar(0);
        const Ejecucion e = c.ejecutar(insertar, {texto, i});
        const Resultado r = c.consultar(leer, {e.nuevaClave});
        ASSERT_EQ(r.filas(), 1) << i;
        EXPECT_EQ(r.valor(0, u"texto").toString(), texto) << i;
        EXPECT_EQ(r.valor(0, u"cuenta").toLongLong(), i) << i;
    }
    // La lectura se preparó una vez; el insert y la de la clave nueva, ninguna. (La consulta
    // del estado, que no se guarda, cuenta también su propia preparación.)
    EXPECT_EQ(preparacionesDeLaSesion(c) - preparaciones, 1 + 1);
    // Cada vuelta: el insert, la de la clave nueva y la lectura; una preparación, y la
    // consulta del estado de arriba.
    EXPECT_EQ(c.intercambios() - intercambios, 20 * 3 + 1 + 1);
}

// Una preparada que falla (una clave repetida, un valor que la columna no admite) sale de la
// caché y la siguiente llamada con el mismo texto funciona; un cambio de la tabla entre dos
// ejecuciones (una columna nueva, la tabla borrada y creada de nuevo, como al crear el día)
// se ve en la siguiente.
TEST_F(ConexionTest, UnaPreparadaSobreviveFallasYCambiosDeLaTabla)
{
    Conexion c = kt::nuevaConexion();
    const QString conClave = QStringLiteral("INSERT INTO prueba_texto (id, cuenta) VALUES (?, ?)");
    const QString todo = QStringLiteral("SELECT * FROM prueba_texto WHERE id = ?");
    for (int i = 1; i <= 3; ++i)
        c.ejecutar(conClave, {i, i * 10});
    EXPECT_THROW(c.ejecutar(conClave, {2, 0}), ErrorBD);
    EXPECT_EQ(c.ejecutar(conClave, {4, 40}).filas, 1);
    EXPECT_THROW(c.ejecutar(conClave, {5, QStringLiteral("no es un número")}), ErrorBD);
    EXPECT_EQ(c.ejecutar(conClave, {5, 50}).filas, 1);

    EXPECT_EQ(c.consultar(todo, {4}).columnas(), 5);
    c.ejecutar(QStringLiteral("ALTER TABLE prueba_texto ADD COLUMN extra INT NOT NULL DEFAULT 7"));
    const Resultado ancha = c.consultar(todo, {4});
    ASSERT_EQ(ancha.columnas(), 6);
    EXPECT_EQ(ancha.valor(0, u"extra").toLongLong(), 7);
    EXPECT_EQ(ancha.valor(0, u"cuenta").toLongLong(), 40);

    c.ejecutar(QStringLiteral("DROP TABLE prueba_texto"));
    EXPECT_THROW(c.consultar(todo, {4}), ErrorBD);
    SetUp();
    EXPECT_TRUE(c.consultar(todo, {4}).vacio());
    EXPECT_EQ(c.ejecutar(conClave, {4, 41}).filas, 1);
    EXPECT_EQ(c.consultar(todo, {4}).valor(0, u"cuenta").toLongLong(), 41);
}

// Más textos distintos que los que guarda la caché, cada uno varias veces: cada llamada da
// lo suyo, y la sesión no tiene en el servidor más preparadas abiertas que las que caben.
TEST_F(ConexionTest, LaCacheDeSentenciasTieneLimite)
{
    Conexion c = kt::nuevaConexion();
    const auto estado = [&c](const char* variable) {
        return c.consultar(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(QLatin1String(variable)))
            .valor(0, 1)
            .toLongLong();
    };
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(c.consultar(QStringLiteral("SELECT ? + %1").arg(i), {vuelta}).valor(0, 0).toLongLong(),
                      vuelta + i);
    const qint64 abiertas = estado("Com_stmt_prepare") - estado("Com_stmt_close");
    EXPECT_GT(abiertas, 0);
    EXPECT_LE(abiertas, qint64(CacheSentencias::kCapacidad));
}

TEST(Guion, SeparaSentenciasYComentarios)
{
    const QStringList s = SentenciasDeGuion(QStringLiteral("-- comentario\nCREATE TABLE a (x INT);\n\n"
                                                           "INSERT INTO a VALUES (1),\n (2);\nSELECT 1"));
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE a (x INT)"));
    EXPECT_EQ(s[1], QStringLiteral("INSERT INTO a VALUES (1),\n (2)"));
}

}  // namespace
