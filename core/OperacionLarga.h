#pragma once

#include "core/Avance.h"
#include "core/db/Conexion.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

// Las operaciones que pueden tardar (guardar las ventas del día, los resultados de una
// carrera, un retiro con sus devoluciones, la búsqueda del monitor, los reportes...) corren
// fuera del hilo de las ventanas, en una conexión propia abierta con la cadena de conexión de
// la instalación, mientras las ventanas siguen pintándose y sus relojes siguen andando. El
// cursor de espera sale en el acto y, pasado kDemoraDialogoProgresoMs, un diálogo que nombra
// la operación y el paso en que va. Mientras corre, ninguna ventana atiende el ratón ni el
// teclado ni se deja cerrar, y ningún manejador empieza otra operación. Lo que la operación
// devuelve, o lo que lanza, le llega al manejador en el hilo de las ventanas cuando termina,
// como si la hubiera hecho él mismo: la misma transacción, los mismos mensajes.
//
// El trabajo no toca ninguna ventana, ni la conexión central, ni las fotos de configuración,
// ni los valores de la sesión: lo que necesite de ellos lo lee el manejador antes y se lo da.
// Una conexión perdida a mitad del trabajo termina con su ErrorBD, y al terminar el hilo la
// conexión se cierra: el servidor deshace lo que quedó sin confirmar.

// true mientras una operación larga corre en este proceso: un manejador que empezaría una no
// hace nada entonces.
bool OperacionLargaEnCurso();

// Lo que tarda en salir el diálogo de progreso (el cursor de espera sale en el acto).
inline constexpr int kDemoraDialogoProgresoMs = 1000;

// El nombre de objeto del diálogo de progreso.
inline constexpr const char* kNombreDialogoProgreso = "DialogoProgreso";

namespace detalle_operacion_larga {
void Ejecutar(QWidget* ventana, const QString& nombre, const std::function<void(Conexion&, const Avance&)>& trabajo);
}

// Hace trabajo(conexion) o trabajo(conexion, avance) como se dice arriba y devuelve lo que
// devuelve; lo que lance sale de aquí. `ventana` es la ventana del manejador (el diálogo sale
// sobre ella; nullptr: sobre la ventana activa) y `nombre`, el de la operación tal como lo ve
// el usuario. Se llama sólo desde
// el hilo de las ventanas y nunca mientras OperacionLargaEnCurso() (std::logic_error).
template <class Trabajo>
auto EjecutarOperacionLarga(QWidget* ventana, const QString& nombre, Trabajo&& trabajo)
{
    constexpr bool conAvance = std::is_invocable_v<Trabajo&, Conexion&, const Avance&>;
    const auto hacer = [&trabajo](Conexion& conexion, const Avance& avance) -> decltype(auto) {
        if constexpr (conAvance)
            return trabajo(conexion, avance);
        else
            return trabajo(conexion);
    };
    using Devuelto = std::invoke_result_t<decltype(hacer)&, Conexion&, const Avance&>;
    if constexpr (std::is_void_v<Devuelto>) {
        detalle_operacion_larga::Ejecutar(ventana, nombre, hacer);
    } else {
        std::optional<std::decay_t<Devuelto>> devuelto;
        detalle_operacion_larga::Ejecutar(ventana, nombre, [&](Conexion& conexion, const Avance& avance) {
            devuelto.emplace(hacer(conexion, avance));
        });
        return std::move(*devuelto);
    }
}

// Sólo para las pruebas: el punto de falla que se pone en la conexión de cada operación larga
// (vacío: ninguno). Se llama desde el hilo de la operación.
void PonerPuntoDeFallaOperaciones(PuntoDeFalla punto);
