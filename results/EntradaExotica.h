#pragma once

#include "results/CaballosLlegada.h"
#include "results/CarreraProceso.h"

#include <QString>

#include <array>

// El resultado de un juego exótico tal como lo lee su botón del panel: la carrera, los
// lugares del juego con su empate (0: ninguno) y el dividendo por unidad.
struct LlegadaExotica {
    JuegoResultado juego = JuegoResultado::Exacta;
    int carrera = 0;
    std::array<int, 4> lugares{};  // primero a cuarto
    std::array<int, 4> empates{};
    double dividendo = 0;  // por unidad: el tecleado entre el factor
};

// Lugares que juega cada juego: 2, 3 o 4.
int LugaresDelJuego(JuegoResultado juego);

// Campos Text_Datos del lugar i (0 a 3) y de su empate.
int CampoDelLugar(int lugar);
int CampoDelEmpate(int lugar);

struct LecturaExotica {
    LlegadaExotica llegada;
    QString error;  // mensaje de rechazo, título "VALIDACIÓN DE DATOS"
};

// Lee y revisa en su orden: dividendo y factor mayores que 0 ("." o "," decimal; un
// dividendo que no es un número lo dice nombrando su casilla), un hipódromo elegido, la
// carrera y los lugares del juego distintos de 0.
LecturaExotica LeerLlegadaExotica(JuegoResultado juego, const std::array<QString, 22>& campos,
                                  const QString& dividendo, const QString& factor, qint64 hipodromo);

// Los caballos de los lugares del juego y de sus empates, con el nombre de su lugar.
QList<CaballoTecleado> CaballosDeLlegadaExotica(const LlegadaExotica& llegada);

// Mensaje de confirmación del juego.
QString MensajeExoticaProcesada(JuegoResultado juego);
