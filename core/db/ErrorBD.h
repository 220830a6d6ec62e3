#pragma once

#include <QString>
#include <stdexcept>

// A failure reported by the database or the driver, with the server's own message.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(const QString& mensaje, const QString& estadoSql = {}, int codigoNativo = 0);
    // A driver failure: the driver's own text (English, for the log) and what was being
    // done, in Spanish, for the user.
    static ErrorBD DelControlador(const QString& textoControlador, const QString& contexto, const QString& estadoSql,
                                  int codigoNativo);

    // The full text, the driver's included: for logs and diagnostics.
    QString mensaje() const { return mensaje_; }
    // What a window shows: always Spanish. A lost connection says so; a driver failure
    // gives what was being done; our own errors give their text.
    QString mensajeUsuario() const;
    QString estadoSql() const { return estadoSql_; }
    int codigoNativo() const { return codigoNativo_; }
    // True when the connection itself is gone (server down, network lost, never opened).
    bool conexionPerdida() const;

private:
    QString mensaje_;
    QString contexto_;
    QString estadoSql_;
    int codigoNativo_;
};
