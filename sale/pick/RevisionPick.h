#pragma once

#include "core/Montos.h"
#include "sale/exotic/JugadaExotica.h"
#include "sale/pick/JugadaPick.h"
#include "sale/pick/JuegosPick.h"

#include <QList>
#include <QString>

#include <optional>

// Las revisiones de la venta de un pick, sobre lo que la venta leyó de la base dentro de su
// transacción. Lógica pura: da el primer rechazo, con su mensaje y su título, o nada.

// Una fila de corredor de una carrera del pick.
struct CorredorPata {
    qint64 numero = 0;  // nu_caballo
    int retirado = 0;   // 1 retirado
    int estado = 0;     // 1 bloqueado
    int abierta = 0;    // la columna de venta del pick (ventap2 ... ventap6): sólo 1 abre
};

// Las filas de corredores de la carrera de una pata.
struct CarreraPata {
    qint64 carrera = 0;
    QList<CorredorPata> corredores;
};

struct LecturaPick {
    qint64 ultimaCarrera = 0;   // la carrera más alta del hipódromo en la fecha; 0 si no hay
    QList<CarreraPata> carreras;  // una por pata, de la primera a la última
};

struct RevisionPick {
    JuegoPick juego;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;
    qint64 primeraCarrera = 0;
    PatasPick patas;   // los caballos de cada pata; cuentan las N primeras
    QString cantidad;  // tal como se tecleó
    double factor = 0;
    qint64 maximoCombinaciones = 0;
    LecturaPick lectura;
};

// Un rechazo: el mensaje y su título, con el icono de error, como en los exóticos.
using RechazoPick = RechazoExotico;

// Las revisiones, en este orden:
// 1. taquilla en moneda nacional con el valor del dólar en cero (o negativo);
// 2. la primera carrera sin filas, o cerrada para el pick (alguna fila distinta de 1);
// 3. no quedan carreras para las N patas;
// 4. la cantidad que no es un entero de 1 en adelante; el monto en cero (una pata vacía,
//    la cantidad vacía, 0 o sin número, el factor en cero);
// 5. más combinaciones que el máximo de la instalación;
// 6. pata por pata: caballos del 1 al 22, en orden y sin repetir; la carrera de la pata con
//    filas; cada caballo elegido corre en ella, sin retirar ni bloquear. La columna de venta
//    del pick sólo cuenta en la primera carrera: es la que abre los picks que empiezan en ella.
std::optional<RechazoPick> RevisarVentaPick(const RevisionPick& revision);
