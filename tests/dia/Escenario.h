#pragma once

// El día que se simula: su tamaño, los centros, las taquillas, los hipódromos con sus
// carreras y sus reglas de pago, y las carreras donde el administrador retira, bloquea,
// remata y corrige. Son los datos maestros que el día encuentra al empezar; la simulación
// los carga en una base vacía y lleva su propia copia para calcular lo esperado.

#include "core/Codigos.h"
#include "core/Montos.h"
#include "results/ReglasPremios.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>

class Conexion;

namespace dia {

// El tamaño del día.
struct Escala {
    int taquillas = 4;  // la mitad de ellas en moneda nacional
    int centros = 2;
    int boletos = 2000;          // ventas que intentan entre todas
    QList<int> carreras{6, 2};   // carreras de cada hipódromo
    int caballosPrincipal = 10;  // corredores de cada carrera del primer hipódromo
    int caballosOtros = 8;
};

Escala EscalaPequena();
Escala EscalaGrande();

struct CentroDia {
    qint64 id = 0;
    QString ch;
    double valorDolar = 0;
    double porCh = 0, porCasa = 0, porRemate = 0;
    double incentivoA = 0, incentivoB = 0, incentivoC = 0;
    bool devuelve = false;  // activar_dev: devuelve a los perdedores de ganador/place/show
    double porDev = 0;
};

struct TaquillaDia {
    qint64 idUsuario = 0;
    QString login;
    qint64 idCentro = 0;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;  // el del centro: la venta en moneda nacional lo usa
};

// Los topes de pago de una clase de hipódromo (hipodromos_reglas); 0 no limita.
struct ReglasDeClase {
    int clase = 0;
    LimitesClase limites;
    double exacta = 0, trifecta = 0, superfecta = 0;
    std::array<double, 5> picks{};  // pick2 ... pick6

    double topeExotico(CodigoJuego juego) const;
};

struct HipodromoDia {
    qint64 id = 0;
    QString nombre;
    int clase = 0;
    int carreras = 0;
    int caballos = 0;
    QTime primeraSalida;
};

// Una carrera del día: (hipódromo, número).
struct CarreraDia {
    qint64 hipodromo = 0;
    int carrera = 0;

    auto operator<=>(const CarreraDia&) const = default;
};

struct Escenario {
    Escala escala;
    QDate fecha;      // el día que se juega
    QDate siguiente;  // el día al que se pasa
    QTime horaInicio;
    int dias = 30;
    double valorGanador = 1;
    QString claveCifrado;
    qint64 idAdministrador = 0;
    QList<CentroDia> centros;
    QList<TaquillaDia> taquillas;
    QList<HipodromoDia> hipodromos;
    QList<ReglasDeClase> reglas;

    CarreraDia retiro;  // se retira un caballo con boletos vendidos
    int caballoRetirado = 0;
    CarreraDia bloqueo;  // se bloquea un caballo
    int caballoBloqueado = 0;
    CarreraDia remate;     // se remata en los dos primeros centros
    CarreraDia corregida;  // su resultado se corrige tras pagar algunos ganadores
    CarreraDia empate;     // llega con empate en el segundo lugar

    const HipodromoDia& hipodromo(qint64 id) const;
    const CentroDia& centro(qint64 id) const;
    const ReglasDeClase& reglasDe(qint64 idHipodromo) const;
    QTime salida(const CarreraDia& carrera) const;
    // Todas las carreras, por hora de salida.
    QList<CarreraDia> carrerasPorSalida() const;
};

Escenario CrearEscenario(const Escala& escala, const QString& claveCifrado);

// Carga los datos maestros en la base (que sólo tiene el esquema): configuración, centros,
// usuarios, hipódromos, sus reglas y las carreras del día, todas cerradas.
void CargarEscenario(Conexion& conexion, const Escenario& escenario);

}  // namespace dia
