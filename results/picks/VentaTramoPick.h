#pragma once

#include "sale/pick/JuegosPick.h"

#include <QDate>
#include <QList>

class Conexion;

// La venta de un pick en muchas carreras a la vez: la lista de las carreras de un hipódromo
// en una fecha con su marca de venta del pick, y la apertura o el cierre de las marcadas.

struct CarreraVentaPick {
    qint64 carrera = 0;
    bool abierta = false;  // todas sus filas con la columna del pick en 1
};

// Las carreras del hipódromo en la fecha, por número.
QList<CarreraVentaPick> ListarVentaPick(Conexion& con, const JuegoPick& juego, QDate fecha, qint64 idHipodromo);

struct CambioVentaPick {
    QList<qint64> cambiadas;  // carreras cuya columna quedó en el valor pedido
    QList<qint64> faltantes;  // carreras que ya no están en el programa
};

// Abre (1) o cierra (0) el pick en las carreras dadas del hipódromo y la fecha, en una
// transacción que bloquea las filas de cada carrera antes de escribirlas.
CambioVentaPick CambiarVentaPick(Conexion& con, const JuegoPick& juego, QDate fecha, qint64 idHipodromo,
                                 QList<qint64> carreras, bool abrir);
