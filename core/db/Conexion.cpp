#include "core/db/Conexion.h"

#include "core/db/ErrorBD.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sql.h>
#include <sqlext.h>

#include <mutex>
#include <vector>

namespace {

// --- handles -------------------------------------------------------------------------

class Manejador {
public:
    Manejador() = default;
    Manejador(SQLSMALLINT tipo, SQLHANDLE h) : tipo_(tipo), h_(h) {}
    ~Manejador() { liberar(); }
    Manejador(const Manejador&) = delete;
    Manejador& operator=(const Manejador&) = delete;
    Manejador(Manejador&& o) noexcept : tipo_(o.tipo_), h_(o.h_) { o.h_ = SQL_NULL_HANDLE; }
    Manejador& operator=(Manejador&& o) noexcept
    {
        if (this != &o) {
            liberar();
            tipo_ = o.tipo_;
            h_ = o.h_;
            o.h_ = SQL_NULL_HANDLE;
        }
        return *this;
    }
    SQLHANDLE get() const { return h_; }
    SQLSMALLINT tipo() const { return tipo_; }
    explicit operator bool() const { return h_ != SQL_NULL_HANDLE; }
    void liberar()
    {
        if (h_ != SQL_NULL_HANDLE) {
            if (tipo_ == SQL_HANDLE_DBC)
                SQLDisconnect(h_);
            SQLFreeHandle(tipo_, h_);
            h_ = SQL_NULL_HANDLE;
        }
    }

private:
    SQLSMALLINT tipo_ = 0;
    SQLHANDLE h_ = SQL_NULL_HANDLE;
};

ErrorBD errorDe(SQLSMALLINT tipo, SQLHANDLE h, const QString& contexto)
{
    QString mensajes;
    QString estado;
    int nativo = 0;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR sqlstate[8] = {};
        SQLINTEGER codigo = 0;
        SQLCHAR texto[2048] = {};
        SQLSMALLINT largo = 0;
        const SQLRETURN r = SQLGetDiagRec(tipo, h, i, sqlstate, &codigo, texto, sizeof texto, &largo);
        if (!SQL_SUCCEEDED(r))
            break;
        if (i == 1) {
            estado = QString::fromLatin1(reinterpret_cast<const char*>(sqlstate));
            nativo = static_cast<int>(codigo);
        }
        if (!mensajes.isEmpty())
            mensajes += QLatin1Char('\n');
        mensajes += QString::fromUtf8(reinterpret_cast<const char*>(texto),
                                      std::min<qsizetype>(largo, qsizetype(sizeof texto) - 1));
    }
    if (mensajes.isEmpty())
        return ErrorBD(contexto, estado, nativo);
    // The driver speaks English: its text goes to the log, the user gets the context.
    qWarning("ODBC %s (%d): %s", qPrintable(estado), nativo, qUtf8Printable(mensajes));
    return ErrorBD::DelControlador(mensajes, contexto, estado, nativo);
}

void comprobar(SQLRETURN r, const Manejador& h, const QString& contexto)
{
    if (!SQL_SUCCEEDED(r))
        throw errorDe(h.tipo(), h.get(), contexto);
}

SQLHENV entornoOdbc()
{
    static Manejador entorno;
    static std::once_flag una;
    std::call_once(una, [] {
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            return;
        entorno = Manejador(SQL_HANDLE_ENV, h);
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    });
    if (!entorno)
        throw ErrorBD(QStringLiteral("No se pudo iniciar el administrador de controladores ODBC."));
    return entorno.get();
}

QByteArray sqlUtf8(const QString& sql) { return sql.toUtf8(); }

// --- parameters ------------------------------------------------------------------------

struct Parametro {
    QByteArray datos;
    qint64 entero = 0;
    double real = 0;
    SQLLEN indicador = 0;
};

void enlazar(const Manejador& stmt, const QVariantList& valores, std::vector<Parametro>& buffers)
{
    buffers.resize(static_cast<size_t>(valores.size()));
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        Parametro& p = buffers[static_cast<size_t>(i)];
        const auto numero = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN r;
        if (v.isNull()) {
            p.indicador = SQL_NULL_DATA;
            r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                                 nullptr, 0, &p.indicador);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::ULongLong:
                p.entero = v.toLongLong();
                p.indicador = 0;
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                     &p.entero, 0, &p.indicador);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                p.real = v.toDouble();
                p.indicador = 0;
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                     &p.real, 0, &p.indicador);
                break;
            case QMetaType::QByteArray:
                p.datos = v.toByteArray();
                p.indicador = p.datos.size();
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY,
                                     static_cast<SQLULEN>(std::max<qsizetype>(1, p.datos.size())), 0,
                                     p.datos.data(), p.datos.size(), &p.indicador);
                break;
            default: {
                if (v.typeId() == QMetaType::QDate)
                    p.datos = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
                else if (v.typeId() == QMetaType::QTime)
                    p.datos = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
                else if (v.typeId() == QMetaType::QDateTime)
                    p.datos = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                else
                    p.datos = v.toString().toUtf8();
                p.indicador = p.datos.size();
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_CHAR,
                                     p.datos.size() > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR,
                                     static_cast<SQLULEN>(std::max<qsizetype>(1, p.datos.size())), 0,
                                     p.datos.data(), p.datos.size(), &p.indicador);
            }
            }
        }
        comprobar(r, stmt, QStringLiteral("No se pudo enlazar el parámetro %1.").arg(i + 1));
    }
}

// --- fetching --------------------------------------------------------------------------

enum class Clase { Entero, Real, Texto, Fecha, Hora, FechaHora, Binario };

Clase claseDe(SQLSMALLINT tipo)
{
    switch (tipo) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT:
        return Clase::Entero;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Clase::Real;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return Clase::Fecha;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return Clase::Hora;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return Clase::FechaHora;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Clase::Binario;
    default:
        return Clase::Texto;
    }
}

// Reads a column's bytes whole, in chunks; returns false for SQL NULL.
bool leerBytes(const Manejador& stmt, SQLUSMALLINT columna, SQLSMALLINT tipoC, QByteArray& salida)
{
    salida.clear();
    char trozo[4096];
    const SQLLEN terminador = tipoC == SQL_C_CHAR ? 1 : 0;
    for (;;) {
        SQLLEN indicador = 0;
        const SQLRETURN r = SQLGetData(stmt.get(), columna, tipoC, trozo, sizeof trozo, &indicador);
        if (r == SQL_NO_DATA)
            return true;
        comprobar(r, stmt, QStringLiteral("No se pudo leer la columna %1.").arg(columna));
        if (indicador == SQL_NULL_DATA)
            return false;
        const SQLLEN capacidad = static_cast<SQLLEN>(sizeof trozo) - terminador;
        const SQLLEN recibido = (indicador == SQL_NO_TOTAL || indicador > capacidad) ? capacidad : indicador;
        salida.append(trozo, recibido);
        if (r == SQL_SUCCESS)
            return true;
    }
}

QVariant leerValor(const Manejador& stmt, SQLUSMALLINT columna, Clase clase)
{
    if (clase == Clase::Entero) {
        qint64 v = 0;
        SQLLEN ind = 0;
        comprobar(SQLGetData(stmt.get(), columna, SQL_C_SBIGINT, &v, 0, &ind), stmt,
                  QStringLiteral("No se pudo leer la columna %1.").arg(columna));
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    if (clase == Clase::Real) {
        double v = 0;
        SQLLEN ind = 0;
        comprobar(SQLGetData(stmt.get(), columna, SQL_C_DOUBLE, &v, 0, &ind), stmt,
                  QStringLiteral("No se pudo leer la columna %1.").arg(columna));
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    QByteArray bytes;
    if (!leerBytes(stmt, columna, clase == Clase::Binario ? SQL_C_BINARY : SQL_C_CHAR, bytes))
        return QVariant();
    switch (clase) {
    case Clase::Binario:
        return QVariant(bytes);
    case Clase::Fecha:
        return QVariant(QDate::fromString(QString::fromLatin1(bytes), QStringLiteral("yyyy-MM-dd")));
    case Clase::Hora:
        return QVariant(QTime::fromString(QString::fromLatin1(bytes.left(8)), QStringLiteral("HH:mm:ss")));
    case Clase::FechaHora:
        return QVariant(QDateTime::fromString(QString::fromLatin1(bytes.left(19)),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    default:
        return QVariant(QString::fromUtf8(bytes));
    }
}

Resultado leerResultado(const Manejador& stmt)
{
    SQLSMALLINT ncols = 0;
    comprobar(SQLNumResultCols(stmt.get(), &ncols), stmt, QStringLiteral("No se pudo leer el resultado."));
    QStringList nombres;
    std::vector<Clase> clases;
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(ncols); ++c) {
        SQLCHAR nombre[512] = {};
        SQLSMALLINT largo = 0, tipo = 0, decimales = 0, nulos = 0;
        SQLULEN tam = 0;
        comprobar(SQLDescribeCol(stmt.get(), c, nombre, sizeof nombre, &largo, &tipo, &tam, &decimales, &nulos),
                  stmt, QStringLiteral("No se pudo describir la columna %1.").arg(c));
        nombres << QString::fromUtf8(reinterpret_cast<const char*>(nombre),
                                     std::min<qsizetype>(largo, qsizetype(sizeof nombre) - 1));
        clases.push_back(claseDe(tipo));
    }
    QList<Resultado::Fila> filas;
    for (;;) {
        const SQLRETURN r = SQLFetch(stmt.get());
        if (r == SQL_NO_DATA)
            break;
        comprobar(r, stmt, QStringLiteral("No se pudo leer una fila."));
        Resultado::Fila fila;
        fila.reserve(ncols);
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(ncols); ++c)
            fila.append(leerValor(stmt, c, clases[c - 1]));
        filas.append(std::move(fila));
    }
    return Resultado(std::move(nombres), std::move(filas));
}

// A plain read: SELECT or SHOW (an INSERT ... RETURNING is a write).
bool esLectura(const QString& sql)
{
    const QStringView inicio = QStringView(sql).trimmed();
    return inicio.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           inicio.startsWith(QLatin1String("SHOW"), Qt::CaseInsensitive);
}

}  // namespace

// --- Conexion --------------------------------------------------------------------------

struct Conexion::Impl {
    Manejador dbc;
    QString cadena;
    bool abierta = false;
    bool enTransaccion = false;
    qint64 intercambios = 0;

    void conectar()
    {
        dbc.liberar();
        abierta = false;
        enTransaccion = false;
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, entornoOdbc(), &h)))
            throw ErrorBD(QStringLiteral("No se pudo crear la conexión ODBC."));
        Manejador nuevo(SQL_HANDLE_DBC, h);
        SQLSetConnectAttr(h, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
        QByteArray texto = cadena.toUtf8();
        SQLCHAR salida[1024];
        SQLSMALLINT largoSalida = 0;
        comprobar(SQLDriverConnect(h, nullptr, reinterpret_cast<SQLCHAR*>(texto.data()),
                                   static_cast<SQLSMALLINT>(texto.size()), salida, sizeof salida, &largoSalida,
                                   SQL_DRIVER_NOPROMPT),
                  nuevo, QStringLiteral("No se pudo conectar con la base de datos."));
        dbc = std::move(nuevo);
        abierta = true;
    }

    // Before each call: a lost connection comes back, unless a transaction was under way
    // (its work is gone, and the caller must know).
    void preparar()
    {
        if (!abierta) {
            if (cadena.isEmpty() || enTransaccion)
                throw ErrorBD(QStringLiteral("La operación no está permitida si el objeto está cerrado."),
                              QStringLiteral("08003"));
            conectar();
        }
    }

    // A statement that may run a second time when the connection turns out to be stale: a
    // read, or the start of a transaction, outside any transaction. A write is never
    // repeated blindly: the first one may have reached the server.
    Manejador ejecutarSentencia(const QString& sql, const QVariantList& parametros, std::vector<Parametro>& buffers,
                                bool repetible = false)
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

    Manejador ejecutarUnaVez(const QString& sql, const QVariantList& parametros, std::vector<Parametro>& buffers)
    {
        preparar();
        SQLHANDLE h = SQL_NULL_HANDLE;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc.get(), &h)))
            fallar(errorDe(SQL_HANDLE_DBC, dbc.get(), QStringLiteral("No se pudo preparar la sentencia.")));
        Manejador stmt(SQL_HANDLE_STMT, h);
        try {
            // Parameters bound before a direct execution: the driver sends the statement
            // and its values in one exchange with the server, instead of a prepare and
            // an execute.
            QByteArray texto = sqlUtf8(sql);
            enlazar(stmt, parametros, buffers);
            ++intercambios;
            const SQLRETURN r = SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(texto.data()),
                                              static_cast<SQLINTEGER>(texto.size()));
            if (r != SQL_NO_DATA)
                comprobar(r, stmt, QStringLiteral("La sentencia falló."));
        } catch (const ErrorBD& e) {
            fallar(e);
        }
        return stmt;
    }

    [[noreturn]] void fallar(const ErrorBD& e)
    {
        if (e.conexionPerdida()) {
            abierta = false;
            dbc.liberar();
        }
        throw e;
    }

    qint64 ultimaClave()
    {
        std::vector<Parametro> nada;
        Manejador stmt = ejecutarSentencia(QStringLiteral("SELECT LAST_INSERT_ID()"), {}, nada);
        const Resultado r = leerResultado(stmt);
        return r.filas() ? r.valor(0, 0).toLongLong() : 0;
    }

    // Transactions are plain statements: autocommit stays on outside them, and no
    // attribute change costs an exchange of its own.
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
};

Conexion::Conexion() : impl_(std::make_unique<Impl>()) {}
Conexion::~Conexion() = default;
Conexion::Conexion(Conexion&&) noexcept = default;
Conexion& Conexion::operator=(Conexion&&) noexcept = default;

void Conexion::abrir(const QString& cadena)
{
    impl_->cadena = cadena;
    impl_->conectar();
}

void Conexion::cerrar()
{
    impl_->dbc.liberar();
    impl_->abierta = false;
    impl_->enTransaccion = false;
    impl_->cadena.clear();
}

bool Conexion::abierta() const { return impl_->abierta; }

Resultado Conexion::consultar(const QString& sql, const QVariantList& parametros)
{
    std::vector<Parametro> buffers;
    Manejador stmt = impl_->ejecutarSentencia(sql, parametros, buffers, esLectura(sql));
    try {
        return leerResultado(stmt);
    } catch (const ErrorBD& e) {
        impl_->fallar(e);
    }
}

qint64 Conexion::escribir(const QString& sql, const QVariantList& parametros)
{
    std::vector<Parametro> buffers;
    const Manejador stmt = impl_->ejecutarSentencia(sql, parametros, buffers);
    SQLLEN filas = 0;
    return SQL_SUCCEEDED(SQLRowCount(stmt.get(), &filas)) && filas > 0 ? qint64(filas) : 0;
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

qint64 Conexion::intercambios() const { return impl_->intercambios; }

// --- Transaccion -----------------------------------------------------------------------

Transaccion::Transaccion(Conexion& conexion) : conexion_(conexion) { conexion_.iniciarTransaccion(); }

Transaccion::~Transaccion()
{
    if (!terminada_) {
        try {
            conexion_.deshacer();
        } catch (...) {
            // Nothing to do: an unconfirmed transaction leaves nothing behind either way.
        }
    }
}

void Transaccion::confirmar()
{
    terminada_ = true;
    conexion_.confirmar();
}
