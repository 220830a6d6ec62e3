#pragma once

#include "admin/carrera/CarreraAdmin.h"
#include "admin/retiros/ReglasRetiro.h"

class Conexion;

// El retiro de un caballo y su devolución, la única operación de retiro del sistema: la usan
// la ventana de administración y la de carreras. Cada una es una transacción que bloquea
// primero las filas de la carrera (FOR UPDATE) y marca el caballo en carreras antes de tocar
// un boleto, de modo que una venta en curso o terminó antes (y se devuelve) o ve el retiro y
// no se hace. Sólo cambian boletos sin pagar: la venta (0) pasa a devolución (4) y, al
// quitar el retiro, la devolución de este caballo vuelve a 0; un boleto pagado no cambia.
namespace admin {

struct PrevisionRetiro {
    bool encontrado = false;     // el caballo está en la carrera
    bool retirado = false;       // ya estaba retirado
    qint64 corredoresDespues = 0;  // corredores que quedan si se retira
    MinimosExoticos minimos;
};

// Lo que traería retirar el caballo, para la pregunta de confirmación.
PrevisionRetiro PreverRetiro(Conexion& conexion, const CarreraAdmin& carrera, qint64 caballo);

struct ResultadoRetiro {
    bool encontrado = false;          // false: el caballo no está en la carrera; nada cambió
    qint64 corredores = 0;            // corredores de la carrera después
    qint64 boletosDevueltos = 0;      // ganador/place/show que cambiaron de estatus
    qint64 exoticosDevueltos = 0;     // exóticos que cambiaron de estatus
    EfectoRetiro efecto;              // devoluciones enteras que trajo el retiro
};

// Retira el caballo. retirarRemate también le quita las pujas y los compradores en
// carreras_remate; claveSello es la clave de cifrado con la que se sellan las devoluciones.
ResultadoRetiro RetirarCaballo(Conexion& conexion, const CarreraAdmin& carrera, qint64 caballo, bool retirarRemate,
                               const QString& claveSello);

// Quita el retiro del caballo. Sus devoluciones sin pagar vuelven a venta, salvo que sigan
// debidas por otro caballo retirado o por un campo que sigue por debajo del mínimo; las
// devoluciones enteras de la carrera o de un juego se quedan.
ResultadoRetiro DevolverRetiro(Conexion& conexion, const CarreraAdmin& carrera, qint64 caballo);

}  // namespace admin
