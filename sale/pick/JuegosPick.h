#pragma once

#include "core/Codigos.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

// Los cinco picks (Pick 2 a Pick 6) y lo que depende de cada uno en la venta, en sus filas
// de combinaciones y en el boleto impreso. Es el único origen de los nombres de columna y de
// tabla que las sentencias del pick eligen en ejecución.

struct JuegoPick {
    int modo = 0;        // ModoApuesta de la ventana: 4 a 8
    int patas = 0;       // carreras seguidas que abarca: 2 a 6
    CodigoJuego codigo = CodigoJuego::Pick2;  // id_juego: 5 a 9
    QLatin1StringView columnaVenta;  // ventap2 ... ventap6 de carreras
    QLatin1StringView prefijo;       // "P2" ... "P6", el de la línea impresa de la jugada
    QLatin1StringView nombre;        // "PICK2" ... "PICK6", el de los mensajes

    // ma_pks2 ... ma_pks6.
    QLatin1StringView tabla() const { return tablaDetalleJuego(codigo); }
    // Columnas de una fila de la tabla: 2N + 10.
    int columnasFila() const { return 2 * patas + 10; }
};

// El pick de un modo de apuesta; nullopt si el modo no es de pick.
std::optional<JuegoPick> JuegoPickDeModo(int modoApuesta);

// "YA NO SE PUEDE VENDER UN PICK3": no quedan carreras para todas las patas.
QString MensajeSinCarrerasPick(const JuegoPick& juego);

// El primer precio del pick, el que la ventana pone en Label_Factor(6) al elegir el juego:
// factorpk1 en el Pick 2 y el Pick 6, factor en el Pick 3, el Pick 4 y el Pick 5.
double PrimerFactorPick(const JuegoPick& juego, double factor, double factorpk1);
