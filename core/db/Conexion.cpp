#include "core/db/Conexion.h"

#include "core/db/CacheSentencias.h"
#include "core/db/DatosOdbc.h"
#include "core/db/ErrorBD.h"
#include "core/db/ManejadorOdbc.h"
#include "core/db/TipoSentencia.h"

#include <sqlext.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Las sentencias fijas de la propia capa, que se repiten en toda conexión: también van por
// su preparada, aunque no lleven parámetros.
bool esFijaDeLaCapa(const QString& sql)
{
    return sql == QLatin1String("SELECT LAST_INSERT_ID()") || sql == QLatin1String("START TRANSACTION") ||
           sql == QLatin1String("COMMIT") || sql == QLatin1String("ROLLBACK");
}

// Qué sentencias van por su preparada (sePrepara mira sólo las que no están ya en la caché):
// las que llevan parámetros y las fijas de la capa, salvo un INSERT ... RETURNING: MariaDB
// 10.11 no sobrevive a volver a ejecutar una preparada con RETURNING después de que su tabla se vació con TRUNCATE (corrompe su memoria y cae, o se
// queda girando en "closing tables"), y una tabla así puede vaciarla cualquier sesión.
bool candidataAPreparar(const QString& sql, const QVariantList& parametros)
{
    return !parametros.isEmpty() || esFijaDeLaCapa(sql);
}

bool sePrepara(const QString& sql)
{
    return !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive);
}

// El error 2057 del conector (el número de columnas enlazadas ya no es el del resultado):
// la tabla de una preparada cambió (otra sesión le agregó o quitó columnas) y el resultado ya
// no es el que se preparó.
constexpr int kResultadoCambiado = 2057;

// La sesión del servidor detrás de una conexión: su número y el segundo en que arrancó el
// servidor que la tiene (con él se sabe si el servidor se reinició desde que se abrió).
struct SesionServidor {
    qint64 id = 0;
    qint64 arranque = 0;
};

// "Unknown thread id": la sesión ya no existe.
constexpr int kSesionDesconocida = 1094;

ErrorBD perdidaDePrueba()
{
    return ErrorBD(QStringLiteral("Conexión cortada por un punto de falla de prueba."), QStringLiteral("08S01"), 2013);
}

// Una sentencia ejecutada: propia (se libera al salir) o de la caché de la conexión (al salir
// se cierra su cursor y se sueltan sus parámetros, y queda preparada para la próxima vez).
// Vive dentro de una llamada de la conexión, y nada vacía la caché mientras vive.
class SentenciaEjecutada {
public:
    explicit SentenciaEjecutada(ManejadorOdbc&& propia) : propia_(std::move(propia)) {}
    explicit SentenciaEjecutada(ManejadorOdbc* prestada) : prestada_(prestada) {}
    ~SentenciaEjecutada()
    {
        if (prestada_) {
            SQLFreeStmt(prestada_->get(), SQL_CLOSE);
            SQLFreeStmt(prestada_->get(), SQL_RESET_PARAMS);
        }
    }
    SentenciaEjecutada(const SentenciaEjecutada&) = delete;
    SentenciaEjecutada& operator=(const SentenciaEjecutada&) = delete;
    SentenciaEjecutada(SentenciaEjecutada&& o) noexcept : propia_(std::move(o.propia_)), prestada_(o.prestada_)
    {
        o.prestada_ = nullptr;
    }
    SentenciaEjecutada& operator=(SentenciaEjecutada&&) = delete;

    const ManejadorOdbc& manejador() const { return prestada_ ? *prestada_ : propia_; }

private:
    ManejadorOdbc propia_;
    ManejadorOdbc* prestada_ = nullptr;
};

}  // namespace

// --- Conexion --------------------------------------------------------------------------

struct Conexion::Impl {
    // El entorno vive mientras viva la conexión, y la conexión se libera antes que él.
    std::shared_ptr<const ManejadorOdbc> entorno;
    // Una conexión perdida no se libera en el momento: la sentencia que la perdió todavía
    // vive. Se libera al reabrir o al cerrar, cuando ya no queda ninguna sentencia suya.
    ManejadorOdbc dbc;
    // Las sentencias preparadas de `dbc`: declaradas después, se destruyen antes que él, y se
    // vacían antes de liberarlo al reabrir o al cerrar.
    CacheSentencias preparadas;
    QString cadena;
    bool abierta = false;
    bool enTransaccion = false;
    qint64 intercambios = 0;
    SesionServidor sesion;
    // La sesión que se perdió a mitad de una sentencia, mientras no se sepa que terminó.
    std::optional<SesionServidor> perdida;
    PuntoDeFalla puntoDeFalla;

    void conectar()
    {
        abierta = false;
        enTransaccion = false;
        sesion = {};
        // Las sentencias de la conexión anterior se liberan antes que ella.
        preparadas.vaciar();
        if (!entorno)
            entorno = EntornoOdbc();
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, entorno->get(), &h)))
            throw ErrorBD(QStringLiteral("No se pudo crear la conexión ODBC."));
        ManejadorOdbc nuevo(SQL_HANDLE_DBC, h);
        // El conector no acota con este atributo el saludo de un servidor que aceptó la conexión
        // TCP y no responde: lo acota el CONN_TIMEOUT de la cadena (la central lo lleva).
        SQLSetConnectAttr(h, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
        QByteArray texto = cadena.toUtf8();
        SQLCHAR salida[1024];
        SQLSMALLINT largoSalida = 0;
        Comprobar(SQLDriverConnect(h, nullptr, reinterpret_cast<SQLCHAR*>(texto.data()),
                                   static_cast<SQLSMALLINT>(texto.size()), salida, sizeof salida, &largoSalida,
                                   SQL_DRIVER_NOPROMPT),
                  nuevo, QStringLiteral("No se pudo conectar con la base de datos."));
        dbc = std::move(nuevo);  // aquí se libera la conexión anterior, si la había
        abierta = true;
        sesion = leerSesion();
    }

    SesionServidor leerSesion()
    {
        const Resultado r = leer(
            QStringLiteral("SELECT CONNECTION_ID(), UNIX_TIMESTAMP() - VARIABLE_VALUE FROM "
                           "information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'UPTIME'"));
        return r.filas() ? SesionServidor{r.valor(0, 0).toLongLong(), r.valor(0, 1).toLongLong()} : SesionServidor{};
    }

    // Antes de cada llamada: una conexión perdida vuelve, salvo que hubiera una transacción en
    // curso (su trabajo se perdió, y quien llama debe saberlo).
    void preparar()
    {
        if (!abierta) {
            if (cadena.isEmpty() || enTransaccion)
                throw ErrorBD(QStringLiteral("La operación no está permitida si el objeto está cerrado."),
                              QStringLiteral("08003"));
            conectar();
        }
    }

    // Una sentencia que puede ir una segunda vez cuando la conexión resulta vieja: una lectura,
    // o el comienzo de una transacción, fuera de toda transacción. Una escritura nunca se
    // repite a ciegas: la primera pudo llegar al servidor.
    SentenciaEjecutada ejecutarSentencia(const QString& sql, const QVariantList& parametros,
                                         std::vector<Parametro>& buffers, bool repetible = false)
    {
        const bool estabaAbierta = abierta;
        try {
            return ejecutarUnaVez(sql, parametros, buffers);
        } catch (const ErrorBD& e) {
            if (!repetible || !estabaAbierta || enTransaccion || !e.conexionPerdida() || cadena.isEmpty())
                throw;
            qWarning("Conexión perdida; se reabre y se repite la sentencia una vez.");
        }
        return ejecutarUnaVez(sql, parametros, buffers);
    }

    // La sentencia vive en esta llamada: si falla, se libera al salir la excepción, antes de
    // que nada libere la conexión. Una sentencia con parámetros va por su preparada (salvo
    // las que sePrepara deja fuera).
    SentenciaEjecutada ejecutarUnaVez(const QString& sql, const QVariantList& parametros,
                                      std::vector<Parametro>& buffers)
    {
        preparar();
        // Dentro de una transacción todo va directo: en un nodo Galera, una transacción con
        // preparadas que pierde la certificación dejaba a uno de veinte cobradores con una falla
        // en vez de "ya pagado".
        if (!enTransaccion && candidataAPreparar(sql, parametros)) {
            if (ManejadorOdbc* preparada = sentenciaPreparada(sql))
                return ejecutarPreparada(*preparada, sql, parametros, buffers);
        } else if (CambiaTablas(sql)) {
            // La sesión que crea, borra o cambia tablas suelta antes sus preparadas: MariaDB
            // 10.11 cae (memoria corrupta) si una sesión vacía con TRUNCATE una tabla sobre la
            // que tiene preparadas y en la que escribió con el valor por omisión de una
            // secuencia.
            preparadas.vaciar();
        }
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc.get(), &h)))
            fallar(ErrorDeManejador(SQL_HANDLE_DBC, dbc.get(), QStringLiteral("No se pudo preparar la sentencia.")));
        ManejadorOdbc stmt(SQL_HANDLE_STMT, h);
        try {
            // Parámetros enlazados antes de una ejecución directa: el controlador manda la
            // sentencia y sus valores en un solo intercambio con el servidor, no en una
            // preparación y una ejecución.
            QByteArray texto = sql.toUtf8();
            EnlazarParametros(stmt, parametros, buffers);
            if (cortarEn(sql, PasoSentencia::AntesDeEnviar))
                throw perdidaDePrueba();
            ++intercambios;
            const SQLRETURN r = SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(texto.data()),
                                              static_cast<SQLINTEGER>(texto.size()));
            if (r != SQL_NO_DATA)
                Comprobar(r, stmt, QStringLiteral("La sentencia falló."));
            if (cortarEn(sql, PasoSentencia::TrasAplicar))
                throw perdidaDePrueba();
        } catch (const ErrorBD& e) {
            fallar(e);
        }
        return SentenciaEjecutada(std::move(stmt));
    }

    // La preparada de ese texto: la de la caché o una que se prepara ahora (un intercambio,
    // una sola vez). nullptr si va directa: el servidor no la prepara (y entonces la ejecución
    // directa da su error, si lo tiene).
    ManejadorOdbc* sentenciaPreparada(const QString& sql)
    {
        if (ManejadorOdbc* guardada = preparadas.buscar(sql))
            return guardada;
        if (!sePrepara(sql) || preparadas.rechazada(sql))
            return nullptr;
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc.get(), &h)))
            return nullptr;
        ManejadorOdbc stmt(SQL_HANDLE_STMT, h);
        QByteArray texto = sql.toUtf8();
        ++intercambios;
        const SQLRETURN r =
            SQLPrepare(h, reinterpret_cast<SQLCHAR*>(texto.data()), static_cast<SQLINTEGER>(texto.size()));
        if (!SQL_SUCCEEDED(r)) {
            const ErrorBD e = ErrorDeManejador(SQL_HANDLE_STMT, h, QStringLiteral("No se pudo preparar la sentencia."));
            if (e.conexionPerdida())
                fallar(e);  // la sentencia se libera al salir, antes que la conexión
            preparadas.rechazar(sql);
            return nullptr;
        }
        return &preparadas.guardar(sql, std::move(stmt));
    }

    // Una ejecución de la preparada con los valores de esta llamada. Si falla, la sentencia
    // sale de la caché (salvo en una conexión perdida: la caché entera se vacía al reabrir).
    SentenciaEjecutada ejecutarPreparada(ManejadorOdbc& stmt, const QString& sql, const QVariantList& parametros,
                                         std::vector<Parametro>& buffers)
    {
        try {
            EnlazarParametros(stmt, parametros, buffers);
            if (cortarEn(sql, PasoSentencia::AntesDeEnviar))
                throw perdidaDePrueba();
            ++intercambios;
            const SQLRETURN r = SQLExecute(stmt.get());
            if (r != SQL_NO_DATA)
                Comprobar(r, stmt, QStringLiteral("La sentencia falló."));
            if (cortarEn(sql, PasoSentencia::TrasAplicar))
                throw perdidaDePrueba();
        } catch (const ErrorBD& e) {
            if (!e.conexionPerdida())
                preparadas.quitar(sql);
            fallar(e);
        }
        return SentenciaEjecutada(&stmt);
    }

    bool cortarEn(const QString& sql, PasoSentencia paso) const { return puntoDeFalla && puntoDeFalla(sql, paso); }

    // Una conexión perdida queda cerrada (se liberará al reabrir) y su sesión, anotada
    // como perdida: el servidor pudo no haberla terminado todavía.
    [[noreturn]] void fallar(const ErrorBD& e)
    {
        if (e.conexionPerdida() && abierta) {
            abierta = false;
            if (sesion.id != 0)
                perdida = sesion;
        }
        throw e;
    }

    // Una consulta (repetida una vez si es repetible) y su resultado entero. Una lectura cuya
    // preparada ya no da el resultado que se preparó (su tabla cambió) se prepara de nuevo y
    // se repite una vez: leer no cambia nada.
    Resultado leer(const QString& sql, const QVariantList& parametros = {}, bool repetible = false)
    {
        try {
            return leerUnaVez(sql, parametros, repetible);
        } catch (const ErrorBD& e) {
            if (e.codigoNativo() != kResultadoCambiado || !EsLectura(sql))
                throw;
        }
        return leerUnaVez(sql, parametros, repetible);
    }

    Resultado leerUnaVez(const QString& sql, const QVariantList& parametros, bool repetible)
    {
        std::vector<Parametro> buffers;
        std::optional<ErrorBD> falla;
        {
            const SentenciaEjecutada stmt = ejecutarSentencia(sql, parametros, buffers, repetible);
            try {
                return LeerResultado(stmt.manejador());
            } catch (const ErrorBD& e) {
                falla = e;
            }
        }
        // Ya cerrada la sentencia: si era una preparada, sale de la caché.
        if (!falla->conexionPerdida())
            preparadas.quitar(sql);
        fallar(*falla);
    }

    qint64 ultimaClave()
    {
        const Resultado r = leer(QStringLiteral("SELECT LAST_INSERT_ID()"));
        return r.filas() ? r.valor(0, 0).toLongLong() : 0;
    }

    // Las transacciones son sentencias simples: fuera de ellas sigue el autocommit, y ningún
    // cambio de atributo cuesta un intercambio propio.
    void sentenciaDeTransaccion(const char* sql, bool repetible = false)
    {
        std::vector<Parametro> nada;
        ejecutarSentencia(QString::fromLatin1(sql), {}, nada, repetible);
    }

    void terminar(const char* sql)
    {
        if (!enTransaccion)
            throw ErrorBD(QStringLiteral("No hay una transacción en curso."));
        enTransaccion = false;
        if (!abierta) {
            if (qstrcmp(sql, "COMMIT") == 0)
                throw ErrorBD(QStringLiteral("Se perdió la conexión con la base de datos; la operación no se guardó."),
                              QStringLiteral("08S01"));
            return;
        }
        sentenciaDeTransaccion(sql);
    }

    // Reabre, termina la sesión perdida si sigue en el mismo servidor y espera a que ya no
    // aparezca en la lista de sesiones. Si la conexión nueva también se pierde, vuelve a
    // empezar mientras quede tiempo.
    void terminarSesionPerdida()
    {
        if (!perdida)
            return;
        if (enTransaccion)
            throw std::logic_error("La sesión perdida se termina fuera de una transacción");
        const SesionServidor vieja = *perdida;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaSesionPerdidaMs);
        const auto quedaTiempo = [&] { return std::chrono::steady_clock::now() < limite; };
        for (;;) {
            try {
                if (!abierta)
                    conectar();
                if (std::abs(sesion.arranque - vieja.arranque) <= 1)
                    esperarFinDeSesion(vieja.id, quedaTiempo);
                perdida.reset();
                return;
            } catch (const ErrorBD& e) {
                perdida = vieja;
                if (!e.conexionPerdida() || !quedaTiempo())
                    throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    template <class QuedaTiempo>
    void esperarFinDeSesion(qint64 id, const QuedaTiempo& quedaTiempo)
    {
        std::vector<Parametro> buffers;
        try {
            ejecutarUnaVez(QStringLiteral("KILL CONNECTION ?"), {id}, buffers);
        } catch (const ErrorBD& e) {
            if (e.conexionPerdida())
                throw;
            if (e.codigoNativo() == kSesionDesconocida)
                return;
            // Sin derecho a terminarla: queda esperar a que termine sola.
        }
        // KILL no espera: la sesión puede estar a mitad de su COMMIT. Sólo cuando el servidor
        // ya no la lista terminó su transacción, confirmada o deshecha.
        while (listada(id)) {
            if (!quedaTiempo())
                throw ErrorBD(QStringLiteral("La sesión perdida con la base de datos no terminó a tiempo."));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // SHOW PROCESSLIST y no information_schema.PROCESSLIST: la lista sale tal cual, sin la
    // tabla temporal en disco que la otra arma (por su columna de texto largo).
    bool listada(qint64 id)
    {
        const Resultado r = leer(QStringLiteral("SHOW PROCESSLIST"));
        for (qsizetype i = 0; i < r.filas(); ++i)
            if (r.valor(i, 0).toLongLong() == id)
                return true;
        return false;
    }
};

Conexion::Conexion() : impl_(std::make_unique<Impl>()) {}
Conexion::~Conexion() = default;
Conexion::Conexion(Conexion&&) noexcept = default;
Conexion& Conexion::operator=(Conexion&&) noexcept = default;

void Conexion::abrir(const QString& cadena)
{
    impl_->cadena = cadena;
    impl_->perdida.reset();
    impl_->conectar();
}

void Conexion::cerrar()
{
    impl_->preparadas.vaciar();
    impl_->dbc.liberar();
    impl_->abierta = false;
    impl_->enTransaccion = false;
    impl_->cadena.clear();
    impl_->sesion = {};
    impl_->perdida.reset();
}

bool Conexion::abierta() const { return impl_->abierta; }

Resultado Conexion::consultar(const QString& sql, const QVariantList& parametros)
{
    return impl_->leer(sql, parametros, EsLectura(sql));
}

qint64 Conexion::escribir(const QString& sql, const QVariantList& parametros)
{
    std::vector<Parametro> buffers;
    const SentenciaEjecutada stmt = impl_->ejecutarSentencia(sql, parametros, buffers);
    SQLLEN filas = 0;
    return SQL_SUCCEEDED(SQLRowCount(stmt.manejador().get(), &filas)) && filas > 0 ? qint64(filas) : 0;
}

Ejecucion Conexion::ejecutar(const QString& sql, const QVariantList& parametros)
{
    Ejecucion e;
    e.filas = escribir(sql, parametros);
    const QStringView inicio = QStringView(sql).trimmed().left(7);
    if (inicio.compare(QLatin1String("INSERT "), Qt::CaseInsensitive) == 0
        || inicio.compare(QLatin1String("REPLACE"), Qt::CaseInsensitive) == 0) {
        if (e.filas > 0)
            e.nuevaClave = impl_->ultimaClave();
    }
    return e;
}

void Conexion::iniciarTransaccion()
{
    if (impl_->enTransaccion)
        throw ErrorBD(QStringLiteral("Ya hay una transacción en curso."));
    impl_->sentenciaDeTransaccion("START TRANSACTION", true);
    impl_->enTransaccion = true;
}

void Conexion::confirmar() { impl_->terminar("COMMIT"); }

void Conexion::deshacer() { impl_->terminar("ROLLBACK"); }

bool Conexion::enTransaccion() const { return impl_->enTransaccion; }

qint64 Conexion::idSesion() const { return impl_->abierta ? impl_->sesion.id : 0; }

qint64 Conexion::intercambios() const { return impl_->intercambios; }

void Conexion::terminarSesionPerdida() { impl_->terminarSesionPerdida(); }

void Conexion::ponerPuntoDeFalla(PuntoDeFalla punto) { impl_->puntoDeFalla = std::move(punto); }

// --- Transaccion -----------------------------------------------------------------------

Transaccion::Transaccion(Conexion& conexion) : conexion_(conexion) { conexion_.iniciarTransaccion(); }

Transaccion::~Transaccion()
{
    if (!terminada_) {
        try {
            conexion_.deshacer();
        } catch (...) {
            // Nada que hacer: una transacción sin confirmar no deja nada de ninguna manera.
        }
    }
}

void Transaccion::confirmar()
{
    terminada_ = true;
    conexion_.confirmar();
}
