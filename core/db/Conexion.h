#pragma once

#include "core/db/Resultado.h"

#include <QString>
#include <QVariantList>
#include <memory>

// What a statement did: the rows it changed and, for an insert into a table with an
// auto-numbered key, the key the server gave the (first) new row.
struct Ejecucion {
    qint64 filas = 0;
    qint64 nuevaClave = 0;
};

// One ODBC connection. Every value reaches the server as a bound parameter; text travels
// as UTF-8 with explicit lengths, so embedded NUL and control characters survive.
//
// A connection that was opened and then lost reopens itself with the same connection
// string at the next call made outside a transaction.
class Conexion {
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;
    Conexion(Conexion&&) noexcept;
    Conexion& operator=(Conexion&&) noexcept;

    void abrir(const QString& cadena);
    void cerrar();
    bool abierta() const;

    // A query: the whole result, fetched into memory.
    Resultado consultar(const QString& sql, const QVariantList& parametros = {});
    // A statement: rows affected and the new auto-numbered key (0 when none).
    Ejecucion ejecutar(const QString& sql, const QVariantList& parametros = {});
    // A statement whose new key, if any, is not wanted: one exchange, the rows it changed.
    qint64 escribir(const QString& sql, const QVariantList& parametros = {});

    void iniciarTransaccion();
    void confirmar();
    void deshacer();
    bool enTransaccion() const;

    // Statements sent to the server so far by this connection, the layer's own included
    // (the new-key read after an insert, transaction statements): its exchanges.
    qint64 intercambios() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Commits on confirmar(); rolls back when it goes out of scope unconfirmed.
class Transaccion {
public:
    explicit Transaccion(Conexion& conexion);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void confirmar();

private:
    Conexion& conexion_;
    bool terminada_ = false;
};
