#pragma once

#include <QDate>
#include <QtGlobal>

// Lo que el tablero de remate (Form_SubastaINT_2T) muestra, sólo para leer: la carrera a la
// vista y cómo la trata. El tablero lo da con estado(); lo cambian sus propios manejadores.
struct EstadoTablero {
    int numeroCarrera = 0;    // 0 mientras no se abrió ninguna
    qint64 idHipodromo = 0;   // 0 mientras no se abrió ninguna
    QDate fechaCarrera;       // con la que lee y escribe sus filas de carreras_remate
    bool cerrada = false;     // la carrera ya no admite cambios: las casillas sólo se leen
    int modoTanda2 = 0;       // no_aut_3t del centro: 1 y 2 copian la tanda 1 a la tanda 2
    qint64 montoFinal = 0;    // el monto final tecleado para el pote; 1 redondea la casa
    int renglones = 0;        // renglones del tablero: 16, o más si la carrera los tiene
};
