// Conexiones que el servidor termina (KILL CONNECTION) muchas veces seguidas, de tres
// maneras: entre dos sentencias, en medio de una y dentro de una transacción. El programa
// no muere (la prueba corre con los sanitizadores), cada pérdida llega como ErrorBD de
// conexión perdida con su mensaje, y la siguiente llamada fuera de una transacción reabre.
//
// El programa define él mismo SQLAllocHandle y SQLFreeHandle, que llaman a los del gestor
// ODBC (dlsym con RTLD_NEXT): las llamadas de la capa de datos, esté enlazada como archivo
// estático o como biblioteca compartida, pasan por ellos. Cada manejador que la capa crea
// queda anotado con el manejador sobre el que se creó, y liberar uno que todavía tiene hijos
// vivos, o uno que ya no existe, queda como falta. (Con los sanitizadores la memoria liberada
// no se reutiliza enseguida, y una sentencia liberada tras su conexión no llega a romper el
// proceso como rompe fuera de ellos.)

#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

#include <sql.h>

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace {

struct RegistroManejadores {
    std::mutex mutex;
    std::map<SQLHANDLE, SQLHANDLE> padres;  // cada manejador vivo, con el suyo
    QStringList faltas;
    long long creados = 0;  // manejadores de la capa vistos: la vigilancia no está ciega
};

// Vive hasta el final del proceso: las conexiones estáticas se liberan después de main.
RegistroManejadores& registro()
{
    static RegistroManejadores* r = new RegistroManejadores;
    return *r;
}

QStringList faltasDeManejadores()
{
    const std::lock_guard<std::mutex> cerrojo(registro().mutex);
    return registro().faltas;
}

void olvidarFaltas()
{
    const std::lock_guard<std::mutex> cerrojo(registro().mutex);
    registro().faltas.clear();
}

// Solo se anotan las llamadas de nuestro código: las que el gestor ODBC se hace a sí mismo
// no son de la capa.
bool llamadaDelGestor(void* retorno)
{
    Dl_info info{};
    return dladdr(retorno, &info) != 0 && info.dli_fname && std::strstr(info.dli_fname, "libodbc.so");
}

template <typename Funcion>
Funcion original(const char* nombre)
{
    return reinterpret_cast<Funcion>(dlsym(RTLD_NEXT, nombre));
}

}  // namespace

extern "C" {
SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT tipo, SQLHANDLE entrada, SQLHANDLE* salida)
{
    using Funcion = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
    static const Funcion real = original<Funcion>("SQLAllocHandle");
    const SQLRETURN r = real(tipo, entrada, salida);
    if (SQL_SUCCEEDED(r) && !llamadaDelGestor(__builtin_return_address(0))) {
        const std::lock_guard<std::mutex> cerrojo(registro().mutex);
        registro().padres[*salida] = entrada;
        ++registro().creados;
    }
    return r;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT tipo, SQLHANDLE manejador)
{
    using Funcion = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE);
    static const Funcion real = original<Funcion>("SQLFreeHandle");
    if (!llamadaDelGestor(__builtin_return_address(0))) {
        const std::lock_guard<std::mutex> cerrojo(registro().mutex);
        RegistroManejadores& r = registro();
        if (r.padres.find(manejador) == r.padres.end())
            r.faltas << QStringLiteral("manejador de tipo %1 liberado dos veces o tras el suyo").arg(tipo);
        for (const auto& [hijo, padre] : r.padres)
            if (padre == manejador)
                r.faltas << QStringLiteral("manejador de tipo %1 liberado antes que uno creado sobre él").arg(tipo);
        r.padres.erase(manejador);
    }
    return real(tipo, manejador);
}
}

namespace {

constexpr int kPerdidas = 50;
const QString kMensajePerdida = QStringLiteral("Se perdió la conexión con el servidor central de datos.");

qint64 idDe(Conexion& c) { return c.consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong(); }

void matar(qint64 id) { kt::central().ejecutar(QStringLiteral("KILL CONNECTION ?"), {id}); }

qint64 filas()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM prueba_perdida")).valor(0, 0).toLongLong();
}

void esPerdida(const ErrorBD& e, int vuelta)
{
    EXPECT_TRUE(e.conexionPerdida()) << "vuelta " << vuelta << ": " << e.mensaje().toStdString();
    EXPECT_EQ(e.mensajeUsuario(), kMensajePerdida) << "vuelta " << vuelta;
}

class ConexionPerdida : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(faltasDeManejadores(), QStringList());
        const std::lock_guard<std::mutex> cerrojo(registro().mutex);
        EXPECT_GT(registro().creados, 0) << "la capa no pasó por la vigilancia de manejadores";
    }
    void SetUp() override
    {
        olvidarFaltas();
        kt::central().ejecutar(QStringLiteral("DROP TABLE IF EXISTS prueba_perdida"));
        kt::central().ejecutar(QStringLiteral(
            "CREATE TABLE prueba_perdida (id BIGINT AUTO_INCREMENT PRIMARY KEY, cuenta BIGINT) ENGINE=InnoDB"));
    }
};

// Entre dos sentencias: la lectura siguiente se repite sola en una conexión nueva; la
// escritura siguiente falla sin escribir nada y la llamada que le sigue reabre.
TEST_F(ConexionPerdida, EntreDosSentencias)
{
    Conexion a = kt::nuevaConexion();
    for (int vuelta = 0; vuelta < kPerdidas; ++vuelta) {
        matar(idDe(a));
        if (vuelta % 2 == 0) {
            EXPECT_EQ(a.consultar(QStringLiteral("SELECT ? + 1"), {vuelta}).valor(0, 0).toLongLong(), vuelta + 1);
            continue;
        }
        try {
            a.ejecutar(QStringLiteral("INSERT INTO prueba_perdida (cuenta) VALUES (?)"), {vuelta});
            ADD_FAILURE() << "vuelta " << vuelta << ": la escritura se repitió en otra conexión";
        } catch (const ErrorBD& e) {
            esPerdida(e, vuelta);
        }
        EXPECT_FALSE(a.abierta()) << "vuelta " << vuelta;
    }
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(a.consultar(QStringLiteral("SELECT 7")).valor(0, 0).toLongLong(), 7);
}

// En medio de una sentencia: otra conexión termina cada sesión de esta base que esté en
// SLEEP(0.5), la repetición de una lectura incluida. La lectura que llega a terminar da su
// valor; toda otra sale como pérdida.
TEST_F(ConexionPerdida, EnMedioDeUnaSentencia)
{
    std::atomic<int> muertes{0};
    std::atomic<bool> fin{false};
    std::thread verdugo([&] {
        Conexion k = kt::nuevaConexion();
        while (!fin.load()) {
            const Resultado r = k.consultar(
                QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> CONNECTION_ID() "
                               "AND INFO LIKE '%SLEEP(0.5)%'"),
                {kt::nombreBase()});
            for (qsizetype i = 0; i < r.filas(); ++i) {
                try {
                    k.ejecutar(QStringLiteral("KILL CONNECTION ?"), {r.valor(i, 0)});
                    ++muertes;
                } catch (const ErrorBD&) {
                    // ya había terminado
                }
            }
        }
    });
    Conexion a = kt::nuevaConexion();
    for (int vuelta = 0; muertes.load() < kPerdidas && vuelta < 10 * kPerdidas; ++vuelta) {
        try {
            if (vuelta % 2 == 0)
                EXPECT_EQ(a.consultar(QStringLiteral("SELECT SLEEP(0.5)")).valor(0, 0).toLongLong(), 0);
            else
                a.ejecutar(QStringLiteral("DO SLEEP(0.5)"));
        } catch (const ErrorBD& e) {
            esPerdida(e, vuelta);
        }
    }
    fin = true;
    verdugo.join();
    EXPECT_GE(muertes.load(), kPerdidas);
    EXPECT_EQ(a.consultar(QStringLiteral("SELECT 8")).valor(0, 0).toLongLong(), 8);
}

// Dentro de una transacción: la sentencia siguiente, o el COMMIT, falla; nada de la
// transacción queda, y la conexión no sigue en otra sesión hasta que la transacción termina.
TEST_F(ConexionPerdida, DentroDeUnaTransaccion)
{
    Conexion a = kt::nuevaConexion();
    for (int vuelta = 0; vuelta < kPerdidas; ++vuelta) {
        try {
            Transaccion t(a);
            a.ejecutar(QStringLiteral("INSERT INTO prueba_perdida (cuenta) VALUES (?)"), {vuelta});
            matar(idDe(a));
            if (vuelta % 2 == 0)
                a.ejecutar(QStringLiteral("INSERT INTO prueba_perdida (cuenta) VALUES (?)"), {vuelta});
            t.confirmar();
            ADD_FAILURE() << "vuelta " << vuelta << ": la transacción perdida se confirmó";
        } catch (const ErrorBD& e) {
            esPerdida(e, vuelta);
        }
        EXPECT_FALSE(a.enTransaccion()) << "vuelta " << vuelta;
    }
    EXPECT_EQ(filas(), 0);
    {
        Transaccion t(a);
        a.ejecutar(QStringLiteral("INSERT INTO prueba_perdida (cuenta) VALUES (1)"));
        t.confirmar();
    }
    EXPECT_EQ(filas(), 1);
}

}  // namespace
