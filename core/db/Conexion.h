#pragma once

#include "core/db/Resultado.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

// Lo que hizo una sentencia: las filas que cambió y, en un insert en una tabla de clave
// autonumérica, la clave que el servidor dio a la (primera) fila nueva.
struct Ejecucion {
    qint64 filas = 0;
    qint64 nuevaClave = 0;
};

// Una conexión ODBC. Todo valor llega al servidor como parámetro enlazado; el texto viaja en
// UTF-8 con su largo, así que los NUL y los caracteres de control sobreviven.
//
// Una conexión que se abrió y luego se perdió se reabre con la misma cadena de conexión en
// la siguiente llamada hecha fuera de una transacción. Cada pérdida llega a quien llama como
// ErrorBD de conexión perdida (salvo la de una lectura o un comienzo de transacción fuera de
// una transacción, que se repite una vez en la conexión nueva: una lectura es cualquier
// consulta que EsLectura reconoce, empiece su texto con SELECT, con un paréntesis, con WITH o
// con un comentario).
//
// Una conexión perdida a mitad de una escritura o de su COMMIT deja en duda lo escrito: la
// respuesta no llegó y el servidor pudo haberlo aplicado. terminarSesionPerdida() reabre y
// se asegura de que aquella sesión ya no puede confirmar nada; lo que se lea después es
// definitivo.

// Los pasos de una sentencia en que una prueba puede cortar la conexión.
enum class PasoSentencia {
    AntesDeEnviar,  // la sentencia no llega al servidor
    TrasAplicar,    // el servidor la aplicó y su respuesta no llega
};

// Un punto de falla de las pruebas: se llama con cada sentencia antes de enviarla y después
// de que el servidor la aplicó; si devuelve true, la conexión se pierde en ese paso (un
// ErrorBD de conexión perdida, como si el servidor hubiera caído). No debe usar la misma
// conexión.
using PuntoDeFalla = std::function<bool(const QString& sql, PasoSentencia paso)>;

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

    // Una consulta: el resultado entero, leído a memoria.
    Resultado consultar(const QString& sql, const QVariantList& parametros = {});
    // Una sentencia: las filas afectadas y la clave autonumérica nueva (0 si no hay).
    Ejecucion ejecutar(const QString& sql, const QVariantList& parametros = {});
    // Una sentencia cuya clave nueva no se quiere: un intercambio, las filas que cambió.
    qint64 escribir(const QString& sql, const QVariantList& parametros = {});

    void iniciarTransaccion();
    void confirmar();
    void deshacer();
    bool enTransaccion() const;
    // El número de la sesión del servidor (CONNECTION_ID()) de la conexión abierta; 0 si no
    // está abierta.
    qint64 idSesion() const;

    // Las sentencias que esta conexión mandó al servidor, las de la propia capa incluidas (la
    // lectura de la clave nueva tras un insert, las de transacción, la del número de la
    // sesión al abrirse): sus intercambios.
    qint64 intercambios() const;

    // Tras un ErrorBD de conexión perdida fuera de una transacción: reabre (esperando hasta
    // kEsperaSesionPerdidaMs a que el servidor vuelva) y, si el servidor es el mismo que tenía
    // la sesión perdida, la termina por su número (anotado al abrir) y espera a que ya no la
    // liste; si el servidor se reinició desde entonces, la sesión murió con él. No hace nada
    // si ninguna sesión quedó perdida. Lanza ErrorBD si no lo consigue en ese tiempo: lo
    // escrito sigue en duda.
    void terminarSesionPerdida();

    // Sólo para las pruebas: el punto de falla de esta conexión (vacío: ninguno).
    void ponerPuntoDeFalla(PuntoDeFalla punto);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Lo más que terminarSesionPerdida() espera al servidor y a que la sesión perdida termine.
inline constexpr int kEsperaSesionPerdidaMs = 10000;

// Confirma en confirmar(); deshace si sale de su alcance sin confirmar.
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
