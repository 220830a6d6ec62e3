#pragma once

#include <QString>
#include <stdexcept>

// A failure reported by the database or the driver, with the server's own message.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(const QString& mensaje, const QString& estadoSql = {}, int codigoNativo = 0);

    QString mensaje() const { return mensaje_; }
    QString estadoSql() const { return estadoSql_; }
    int codigoNativo() const { return codigoNativo_; }
    // True when the connection itself is gone (server down, network lost, never opened).
    bool conexionPerdida() const;

private:
    QString mensaje_;
    QString estadoSql_;
    int codigoNativo_;
};
