#pragma once

#include "sale/pick/JuegosPick.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <stdexcept>

class Conexion;

// Lo que comparten el procesamiento y la limpieza del resultado de un pick, dentro de su
// transacción: el día de negocio, el bloqueo de la primera carrera, la revisión de que el
// tramo esté en el programa del día y la vuelta de los boletos a "vendido sin premio".

// Una operación que no se hizo por una razón que el administrador debe saber; no se
// escribió nada.
class PickNoProcesado : public std::runtime_error {
public:
    explicit PickNoProcesado(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Las carreras de un pick en un hipódromo.
struct TramoPick {
    JuegoPick juego;
    qint64 idHipodromo = 0;
    qint64 primera = 0;
    qint64 ultima = 0;
};

struct DiaNegocio {
    QDate fecha;
    QTime hora;
};

// fecha y hora de configuracion, leídas de nuevo.
DiaNegocio LeerDiaNegocio(Conexion& con);

// Los nombres de los juegos de pick (id_tipojuego 3 de juegos) en su orden: la lista de
// juegos del panel, con la que se elige qué pick se procesa o se limpia.
QStringList NombresJuegosPick(Conexion& con);

// Bloquea (FOR UPDATE) las filas de la primera carrera del tramo en la fecha y revisa que
// todas las carreras del tramo estén en el programa; si no, PickNoProcesado. Devuelve si
// la primera carrera sigue vendiendo el pick (alguna fila con su ventapN en 1).
bool BloquearTramoPick(Conexion& con, const TramoPick& tramo, QDate fecha);

// Boletos del pick (primera carrera, fecha, hipódromo, juego y, si se da, centro) ya
// pagados: ni se reinician ni se vuelven a premiar. Lee lo último confirmado (con bloqueo
// compartido), para contar también un pago que terminó mientras la operación esperaba.
qint64 ContarPagadosPick(Conexion& con, const TramoPick& tramo, QDate fecha, std::optional<qint64> centro);

struct ReinicioPick {
    qint64 boletos = 0;       // boletos devueltos a estatus 0
    qint64 combinaciones = 0; // combinaciones desmarcadas
};

// Devuelve a estatus 0, sin premio ni sellos del premio, los boletos del pick en estatus 0
// o 1 (los pagados y las devoluciones quedan como están) y desmarca (ver 0) sus
// combinaciones del tramo; con centro, sólo los de ese centro.
ReinicioPick ReiniciarPick(Conexion& con, const TramoPick& tramo, QDate fecha, std::optional<qint64> centro);
