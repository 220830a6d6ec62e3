#pragma once

// El libro propio de la simulación: cada boleto que las taquillas vendieron, tal como lo
// vendieron, y lo que le pasó después (anulado, pagado y con cuánto); los resultados que el
// administrador dio, los retiros y bloqueos, y las pujas del remate. Lo esperado de cada
// boleto sale de este libro y de las reglas de premios (Oraculo.h), nunca de la base.

#include "dia/Escenario.h"
#include "results/EntradaExotica.h"
#include "results/GruposLlegada.h"
#include "results/picks/ResultadoPick.h"
#include "sale/exotic/OrdenCombinaciones.h"
#include "sale/pick/JugadaPick.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace dia {

enum class ClaseBoleto { Wps, Exotico, Pick };

struct Boleto {
    ClaseBoleto clase = ClaseBoleto::Wps;
    qint64 clave = 0;  // numero o id_exotica
    QString nuBoleto;
    int taquilla = 0;  // su índice en Escenario::taquillas
    qint64 idUsuario = 0;
    qint64 idCentro = 0;
    CarreraDia carrera;  // en un pick, su primera carrera
    int fase = 0;        // 0 antes de los retiros y bloqueos del administrador, 1 después

    // Ganador/place/show.
    int caballo = 0;
    Apuestas apuesta;  // en dólares, como quedó guardada

    // Exóticos y picks.
    CodigoJuego juego = CodigoJuego::Exacta;
    double monto = 0;
    qint64 aptas = 0;
    Combinaciones combinaciones;  // las de un exótico
    PatasPick patas;              // las de un pick

    // Lo que pasó después de la venta.
    bool anulado = false;
    bool anuladoPorAdministrador = false;
    bool pagado = false;
    int estatusPagado = 0;
    double cobradoPagado = 0;
    int diaPago = 0;  // 1 el día de la venta, 2 el siguiente

    bool exotico() const { return clase != ClaseBoleto::Wps; }
    double venta() const { return exotico() ? monto : apuesta.win + apuesta.place + apuesta.showj; }
    // Las carreras que abarca: una, o las del pick.
    int ultimaCarrera() const
    {
        return carrera.carrera + (clase == ClaseBoleto::Pick ? static_cast<int>(patas.size()) - 1 : 0);
    }
};

// El resultado vigente de una carrera: ganador/place/show y los tres exóticos.
struct ResultadoCarrera {
    LlegadaGanadorPlaceShow wps;
    std::array<LlegadaExotica, 3> exoticas;  // Exacta, Trifecta, Superfecta
};

// El resultado de un pick.
struct ResultadoPickDia {
    CodigoJuego juego = CodigoJuego::Pick2;
    CarreraDia primera;
    QList<GanadoresPata> patas;
    double dividendo = 0;  // por unidad, ya con el factor
};

// (hipódromo, patas, primera carrera)
using ClavePick = std::tuple<qint64, int, int>;

// Una jugada del remate de un centro: un caballo y sus dos tandas.
struct PujaRemate {
    qint64 idCentro = 0;
    int caballo = 0;
    double tabla1 = 0;
    QString mesa1;
    double tabla2 = 0;
    QString mesa2;
};

struct Libro {
    std::vector<Boleto> boletos;
    QHash<QString, qsizetype> porNumero;

    std::map<CarreraDia, ResultadoCarrera> resultados;
    std::map<ClavePick, ResultadoPickDia> picks;
    std::set<std::pair<CarreraDia, int>> retirados;
    std::set<std::pair<CarreraDia, int>> bloqueados;

    QList<PujaRemate> pujas;
    std::map<qint64, double> potes;  // por centro

    // Lo que las taquillas intentaron y no se vendió.
    qint64 intentos = 0;
    qint64 rechazosPorCierre = 0;
    qint64 rechazosOtros = 0;
    qint64 intentosProhibidos = 0;  // caballos retirados o bloqueados, tras el retiro y el bloqueo

    void agregar(Boleto boleto);
    Boleto* buscar(const QString& nuBoleto);
    const Boleto* buscar(const QString& nuBoleto) const;

    bool retirado(const CarreraDia& carrera, int caballo) const { return retirados.contains({carrera, caballo}); }
    const ResultadoCarrera* resultado(const CarreraDia& carrera) const;
    const ResultadoPickDia* resultadoPick(qint64 hipodromo, int patas, int primera) const;
};

}  // namespace dia
