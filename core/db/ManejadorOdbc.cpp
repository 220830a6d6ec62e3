/*
 * Owns ODBC handles, shares one environment among its users and turns failed calls into ErrorBD. A
 * handle has one owner at a time: moving it leaves SQL_NULL_HANDLE behind, which liberar() skips.
 * Comprobar passes a failed handle to ErrorDeManejador, which reads the diagnostics still stored
 * on it, so it must run before another call on that handle replaces them.
 */
#include "core/db/ManejadorOdbc.h"

#include <sqlext.h>

#include <algorithm>
#include <mutex>

ManejadorOdbc::ManejadorOdbc(ManejadorOdbc&& o) noexcept : tipo_(o.tipo_), h_(o.h_) { o.h_ = SQL_NULL_HANDLE; }

ManejadorOdbc& ManejadorOdbc::operator=(ManejadorOdbc&& o) noexcept
{
    if (this != &o) {
        liberar();
        tipo_ = o.tipo_;
        h_ = o.h_;
        o.h_ = SQL_NULL_HANDLE;
    }
    return *this;
}

void ManejadorOdbc::liberar()
{
    if (h_ == SQL_NULL_HANDLE)
        return;
    // ODBC refuses to free a connection handle that is still connected.
    if (tipo_ == SQL_HANDLE_DBC)
        SQLDisconnect(h_);
    SQLFreeHandle(tipo_, h_);
    h_ = SQL_NULL_HANDLE;
}

std::shared_ptr<const ManejadorOdbc> EntornoOdbc()
{
    static std::mutex mutex;
    // Weak, so the environment ends with its last holder and the next call creates another.
    static std::weak_ptr<const ManejadorOdbc> actual;
    const std::lock_guard<std::mutex> cerrojo(mutex);
    if (auto entorno = actual.lock())
        return entorno;
    SQLHANDLE h = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
        throw ErrorBD(QStringLiteral("No se pudo iniciar el administrador de controladores ODBC."));
    auto entorno = std::make_shared<const ManejadorOdbc>(SQL_HANDLE_ENV, h);
    // Must precede any connection allocated from this environment.
    SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    actual = entorno;
    return entorno;
}

ErrorBD ErrorDeManejador(SQLSMALLINT tipo, SQLHANDLE h, const QString& contexto)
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
        // The first record sets the state and code that conexionPerdida() examines; later ones add
        // only text.
        if (i == 1) {
            estado = QString::fromLatin1(reinterpret_cast<const char*>(sqlstate));
            nativo = static_cast<int>(codigo);
        }
        if (!mensajes.isEmpty())
            mensajes += QLatin1Char('\n');
        // largo is the full length even when the text was cut: 3000 gives 2047 bytes here.
        mensajes += QString::fromUtf8(reinterpret_cast<const char*>(texto),
                                      std::min<qsizetype>(largo, qsizetype(sizeof texto) - 1));
    }
    if (mensajes.isEmpty())
        return ErrorBD(contexto, estado, nativo);
    // El controlador habla inglés: su texto va al registro y el usuario recibe el contexto.
    qWarning("ODBC %s (%d): %s", qPrintable(estado), nativo, qUtf8Printable(mensajes));
    return ErrorBD::DelControlador(mensajes, contexto, estado, nativo);
}

// SQL_SUCCESS_WITH_INFO passes, but SQL_NO_DATA throws, so fetch loops test for it first.
void Comprobar(SQLRETURN r, const ManejadorOdbc& h, const QString& contexto)
{
    if (!SQL_SUCCEEDED(r))
        throw ErrorDeManejador(h.tipo(), h.get(), contexto);
}
