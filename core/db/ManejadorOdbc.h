#pragma once

#include "core/db/ErrorBD.h"

#include <QString>

#include <sql.h>

#include <memory>

// Los manejadores ODBC de la capa de datos. Cada uno se libera con RAII, y siempre antes que
// el manejador sobre el que se creó: una sentencia antes que su conexión, una conexión antes
// que el entorno (cada conexión guarda una referencia al entorno mientras vive).

class ManejadorOdbc {
public:
    ManejadorOdbc() = default;
    ManejadorOdbc(SQLSMALLINT tipo, SQLHANDLE h) : tipo_(tipo), h_(h) {}
    ~ManejadorOdbc() { liberar(); }
    ManejadorOdbc(const ManejadorOdbc&) = delete;
    ManejadorOdbc& operator=(const ManejadorOdbc&) = delete;
    ManejadorOdbc(ManejadorOdbc&& o) noexcept;
    ManejadorOdbc& operator=(ManejadorOdbc&& o) noexcept;

    SQLHANDLE get() const { return h_; }
    SQLSMALLINT tipo() const { return tipo_; }
    explicit operator bool() const { return h_ != SQL_NULL_HANDLE; }
    // Una conexión se desconecta antes de liberarse.
    void liberar();

private:
    SQLSMALLINT tipo_ = 0;
    SQLHANDLE h_ = SQL_NULL_HANDLE;
};

// El entorno ODBC del proceso: se crea con la primera conexión y se libera cuando la última
// que lo usa ya no existe. ErrorBD si el administrador de controladores no lo da.
std::shared_ptr<const ManejadorOdbc> EntornoOdbc();

// El error del manejador tras una llamada fallida: su estado SQL, su código nativo y el
// texto del controlador (que va al registro); el usuario ve `contexto`.
ErrorBD ErrorDeManejador(SQLSMALLINT tipo, SQLHANDLE h, const QString& contexto);

// Lanza ErrorDeManejador si la llamada no tuvo éxito.
void Comprobar(SQLRETURN r, const ManejadorOdbc& h, const QString& contexto);
