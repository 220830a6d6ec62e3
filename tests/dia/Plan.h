#pragma once

// Lo que cada taquilla intenta vender, jugada por jugada: un sorteo propio de cada taquilla
// (con semilla fija, así el día se repite) entre los juegos y las carreras que la taquilla ve
// abiertas, con montos tecleados en su moneda.

#include "dia/Libro.h"
#include "sale/exotic/JugadaExotica.h"

#include <QString>

#include <array>
#include <random>
#include <set>

namespace dia {

struct Jugada {
    ClaseBoleto clase = ClaseBoleto::Wps;
    CodigoJuego juego = CodigoJuego::Exacta;
    CarreraDia carrera;  // la primera del pick
    int caballo = 0;
    QString win, place, show;
    SeleccionExotica seleccion;
    PatasPick patas;
    QString cantidad;
    double factor = 1;
};

// Lo que la taquilla ve del día al elegir: la primera carrera abierta de cada hipódromo
// (las carreras cierran en orden) y los caballos que ya no se venden.
struct VistaTaquilla {
    std::array<int, 2> primeraAbierta{1, 1};
    const std::set<std::pair<CarreraDia, int>>* sinVenta = nullptr;
};

class Planificador {
public:
    Planificador(const Escenario& escenario, int taquilla);

    Jugada siguiente(const VistaTaquilla& vista);
    // Las jugadas que el administrador ya no permite: ganador en el caballo retirado y en el
    // bloqueado, una Exacta y un Pick 2 que los llevan.
    QList<Jugada> prohibidas();

private:
    int sortear(int desde, int hasta);  // entero en [desde, hasta]
    bool moneda(double probabilidad);
    QList<int> caballosVendibles(const CarreraDia& carrera, const VistaTaquilla& vista);
    QList<int> tomar(QList<int>& bolsa, int cuantos);
    Jugada ganadorPlaceShow(const CarreraDia& carrera, int caballo);
    void llenarExotica(Jugada& j, const VistaTaquilla& vista);
    void llenarPick(Jugada& j, const VistaTaquilla& vista);
    void montosExoticos(Jugada& j);

    const Escenario& e_;
    const TaquillaDia& taquilla_;
    std::mt19937 azar_;
};

}  // namespace dia
