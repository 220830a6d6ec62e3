#pragma once

#include "core/Codigos.h"

#include <QList>
#include <QString>

#include <array>

// Reglas del retiro de un caballo que no tocan la base: el sello de las devoluciones, qué
// devoluciones de carrera o de juego entero trae el retiro y el texto que las anuncia.
namespace admin {

// Menos corredores que esto devuelven todos los boletos de ganador/place/show de la carrera.
inline constexpr qint64 kMinimoCorredoresWps = 5;

// Corredores mínimos de Exacta, Trifecta y Superfecta (exacta_cantcab, trifecta_cantcab,
// super_cantcab de configuracion).
struct MinimosExoticos {
    qint64 exacta = 0;
    qint64 trifecta = 0;
    qint64 superfecta = 0;

    qint64 de(CodigoJuego juego) const;
};

inline constexpr std::array<CodigoJuego, 3> kJuegosExoticos = {CodigoJuego::Exacta, CodigoJuego::Trifecta,
                                                                CodigoJuego::Superfecta};

// Puestos de cada combinación del juego: 2, 3 o 4.
int PuestosExotico(CodigoJuego juego);
// "EXACTA", "TRIFECTA", "SUPERFECTA".
QString NombreExotico(CodigoJuego juego);

// Texto que sella una devolución en llave6: la carrera seguida del id_ch del centro del
// boleto ("512" para la carrera 5 del centro 12).
QString TextoSelloDevolucion(qint64 carrera, qint64 idCentro);

// Qué trae retirar un caballo de una carrera que quedará con `corredoresDespues` corredores.
struct EfectoRetiro {
    bool carreraCompleta = false;  // se devuelven todos los boletos de ganador/place/show
    QList<CodigoJuego> juegosCompletos;  // juegos exóticos que se devuelven enteros
};

EfectoRetiro EfectoDeRetiro(qint64 corredoresDespues, const MinimosExoticos& minimos);

// La pregunta de confirmación del retiro, con lo que se devolverá entero cuando el campo
// baja de 5 o del mínimo de algún juego.
QString TextoConfirmarRetiro(qint64 caballo, qint64 carrera, qint64 corredoresDespues, const MinimosExoticos& minimos);
QString TextoConfirmarDevolverRetiro(qint64 caballo, qint64 carrera);

// El nombre de la operación mientras corre: el retiro del caballo, o quitárselo.
QString NombreOperacionRetiro(qint64 caballo, qint64 carrera, bool retirar);

}  // namespace admin
