#pragma once

#include <QString>
#include <stdexcept>

// Un fallo informado por la base de datos o el controlador, con el mensaje propio del servidor.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(const QString& mensaje, const QString& estadoSql = {}, int codigoNativo = 0);
    // Un fallo del controlador: el texto propio del controlador (en inglés, para el registro) y
    // lo que se estaba haciendo, en español, para el usuario.
    static ErrorBD DelControlador(const QString& textoControlador, const QString& contexto, const QString& estadoSql,
                                  int codigoNativo);

    // El texto completo, el del controlador incluido: para registros y diagnósticos.
    QString mensaje() const { return mensaje_; }
    // Lo que muestra una ventana: siempre en español. Una conexión perdida lo dice; un fallo del
    // controlador da lo que se estaba haciendo; nuestros propios errores dan su texto.
    QString mensajeUsuario() const;
    QString estadoSql() const { return estadoSql_; }
    int codigoNativo() const { return codigoNativo_; }
    // true cuando la conexión misma ya no está (servidor caído, red perdida, nunca abierta).
    bool conexionPerdida() const;

private:
    QString mensaje_;
    QString contexto_;
    QString estadoSql_;
    int codigoNativo_;
};
