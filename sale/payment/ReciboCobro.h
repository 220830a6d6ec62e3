#pragma once

#include "sale/LineasBoleto.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// El resultado de una carrera tal como lo guarda carreras: los caballos llegados (con su
// empate) y los dividendos por unidad.
struct LlegadaCarrera {
    std::array<qint64, 6> caballos{};  // llegada1a, 1b, 2a, 2b, 3a, 3b
    double divWin1a = 0, divPlace1a = 0, divShow1a = 0;
    double divWin1b = 0, divPlace1b = 0, divShow1b = 0;
    double divPlace2a = 0, divShow2a = 0;
    double divPlace2b = 0, divShow2b = 0;
    double divShow3a = 0;
    double divShow3b = 0;
    double divExacta = 0, divTrifecta = 0, divSuperfecta = 0;
};

// Un dividendo por unidad mostrado como se anotó, por dos unidades: 2.1 -> "4.2".
QString DividendoDoble(double porUnidad);

// "G: .. P: .. S: .." según el lugar en que llegó el caballo; vacío si no llegó.
QString TextoDividendosDirecta(const LlegadaCarrera& llegada, qint64 caballo);

// La línea del dividendo del recibo: "Dividendos: " en ganador/place/show (vacío sin fila
// de carrera), "Dividendo: " en Exacta, Trifecta y Superfecta; ninguna en los picks.
std::optional<QString> LineaDividendoRecibo(const std::optional<LlegadaCarrera>& llegada, qint64 idJuego,
                                            qint64 caballo);

struct Recibo {
    QString nombreCentro;
    QString juego;
    QString nombreUsuario;
    QDate fecha;  // de negocio, del pago
    QTime hora;
    QString hipodromo;
    qint64 carrera = 0;
    QString nuBoleto;
    std::optional<QString> lineaDividendo;
    QString premio;  // ya con su formato
};

// Las líneas del recibo de pago por los dos caminos de impresión.
LineasBoleto LineasRecibo(const Recibo& recibo);
