#pragma once

#include "results/picks/ResultadoPick.h"
#include "results/picks/TramoPick.h"

#include <QList>
#include <QString>

class Conexion;

// El procesamiento del resultado de un pick: registra el resultado, marca las combinaciones
// vivas y, con todas las patas decididas, premia cada boleto ganador con sus sellos. Todo en
// una transacción que empieza bloqueando la primera carrera: dos administradores sobre el
// mismo pick van uno tras otro y una taquilla nunca ve el reinicio a medias.
struct SolicitudProcesoPick {
    TramoPick tramo;
    QList<GanadoresPata> patas;  // una por pata del juego
    double dividendo = 0;        // D, ya con el factor
    QString centro;              // el texto de Combo_Hipicos: todos o el nombre de un centro
    qint64 idUsuario = 0;
    QString claveSello;          // la clave de cifrado con la que el cobro verifica los sellos
};

struct ProcesoPickHecho {
    qint64 marcadas = 0;          // combinaciones marcadas vivas o ganadoras
    qint64 premiados = 0;         // boletos premiados (estatus 1)
    qint64 pagadosIntactos = 0;   // boletos ya pagados, que no se tocaron
    bool completo = false;        // todas las patas tenían ganador
};

// Rechaza con PickNoProcesado (sin escribir nada) un tramo que no está en el programa, una
// primera carrera que aún vende el pick, un ganador de una pata que no corre en su carrera
// o está retirado, un hipódromo sin fila o sin límites de su clase y un centro que no existe. Una falla de la base lanza ErrorBD tras deshacer todo. Repite
// la transacción ante un bloqueo mutuo.
ProcesoPickHecho ProcesarPick(Conexion& con, const SolicitudProcesoPick& solicitud);
