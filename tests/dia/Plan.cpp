/*
 * Draws one bet after another for a single till, from a generator seeded with the till's index.
 * siguiente chooses the game by weight and then a race still open in the view, and passes the bet
 * to the function that fills that game with horses taken from a bag of sellable ones. prohibidas
 * builds the bets the administrator no longer allows; it uses the same generator, so the moment it
 * is called changes the draws that follow.
 */
#include "dia/Plan.h"

#include "core/Montos.h"

#include <algorithm>

namespace dia {
namespace {

// Peso de cada juego, sobre 100: ganador/place/show, Exacta, Trifecta, Superfecta, Pick 2 a 6.
constexpr std::array<int, 9> kPesos = {34, 14, 12, 8, 9, 8, 6, 5, 4};

// Amounts as typed text, with point and comma decimals. ganadorPlaceShow falls back on index 2, so
// that entry must hold an amount.
const QStringList& montosDolar()
{
    static const QStringList m{QString(),
                               QStringLiteral("1"),
                               QStringLiteral("2"),
                               QStringLiteral("5"),
                               QStringLiteral("10"),
                               QStringLiteral("2.5"),
                               QStringLiteral("1,50"),
                               QStringLiteral("20")};
    return m;
}

const QStringList& montosNacionales()
{
    static const QStringList m{QString(),
                               QStringLiteral("40"),
                               QStringLiteral("80"),
                               QStringLiteral("100"),
                               QStringLiteral("200"),
                               QStringLiteral("36,50"),
                               QStringLiteral("250"),
                               QStringLiteral("500")};
    return m;
}

}  // namespace

// Till 0 gets seed 7919 and till 1 gets 15838. The scenario and its till are kept by reference, so
// the scenario must outlive the planner.
Planificador::Planificador(const Escenario& escenario, int taquilla)
    : e_(escenario),
      taquilla_(escenario.taquillas.at(taquilla)),
      azar_(static_cast<std::mt19937::result_type>(7919 * (taquilla + 1)))
{
}

// desde must not be greater than hasta, which is why callers make sure a list has elements before
// drawing an index from it.
int Planificador::sortear(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar_); }

bool Planificador::moneda(double probabilidad) { return std::bernoulli_distribution(probabilidad)(azar_); }

QList<int> Planificador::caballosVendibles(const CarreraDia& carrera, const VistaTaquilla& vista)
{
    QList<int> caballos;
    // Horses are numbered from 1, and a null sinVenta leaves them all for sale.
    for (int c = 1; c <= e_.hipodromo(carrera.hipodromo).caballos; ++c)
        if (!vista.sinVenta || !vista.sinVenta->contains({carrera, c}))
            caballos.append(c);
    return caballos;
}

QList<int> Planificador::tomar(QList<int>& bolsa, int cuantos)
{
    QList<int> tomados;
    // What is taken leaves the bag, so successive calls on one bag do not repeat a horse. If the
    // bag runs out, the list comes back shorter than asked.
    for (int i = 0; i < cuantos && !bolsa.isEmpty(); ++i)
        tomados.append(bolsa.takeAt(sortear(0, static_cast<int>(bolsa.size()) - 1)));
    std::sort(tomados.begin(), tomados.end());
    return tomados;
}

Jugada Planificador::ganadorPlaceShow(const CarreraDia& carrera, int caballo)
{
    Jugada j;
    j.clase = ClaseBoleto::Wps;
    j.carrera = carrera;
    j.caballo = caballo;
    const QStringList& montos = taquilla_.moneda == ModoMoneda::Dolar ? montosDolar() : montosNacionales();
    const auto uno = [&] { return montos.at(sortear(0, static_cast<int>(montos.size()) - 1)); };
    // La mitad de los boletos juega sólo a ganador.
    j.win = uno();
    if (moneda(0.5)) {
        j.place = uno();
        j.show = uno();
    }
    // The draw may leave the three boxes empty, and a bet needs at least one amount.
    if (j.win.isEmpty() && j.place.isEmpty() && j.show.isEmpty())
        j.win = montos.at(2);
    return j;
}

void Planificador::montosExoticos(Jugada& j)
{
    // "1" is there twice, so it comes out half of the time, and "2" and "3" a quarter each.
    static const QStringList cantidades{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3")};
    j.cantidad = cantidades.at(sortear(0, 3));
    j.factor = moneda(0.3) ? 0.5 : 1;
}

void Planificador::llenarExotica(Jugada& j, const VistaTaquilla& vista)
{
    const int llegadas = LlegadasDelJuego(j.juego);
    QList<int> bolsa = caballosVendibles(j.carrera, vista);
    // Out of 10: five are straight, three multiple and two boxed.
    const int clase = sortear(1, 10);
    if (clase <= 5) {  // directa: un caballo por llegada
        for (int i = 0; i < llegadas; ++i)
            j.seleccion.append(tomar(bolsa, 1));
    } else if (clase <= 8) {  // múltiple: uno o dos caballos por llegada, ninguno repetido
        QList<int> cuentas;
        for (int i = 0; i < llegadas; ++i)
            cuentas.append(moneda(0.5) ? 2 : 1);
        // Forces two horses in one place; if the draws had all given 1, the bet would be a
        // straight one.
        cuentas[sortear(0, llegadas - 1)] = 2;
        for (int cuenta : cuentas)
            j.seleccion.append(tomar(bolsa, cuenta));
    } else {  // combinada: los mismos caballos en todas las llegadas
        // An Exacta may box 3 horses, which makes 3 x 2 = 6 combinations; the other games box as
        // many horses as they have places.
        const int cuantos = j.juego == CodigoJuego::Exacta ? sortear(2, 3) : llegadas;
        const QList<int> caballos = tomar(bolsa, cuantos);
        for (int i = 0; i < llegadas; ++i)
            j.seleccion.append(caballos);
    }
    montosExoticos(j);
}

void Planificador::llenarPick(Jugada& j, const VistaTaquilla& vista)
{
    const int patas = carrerasDelPick(j.juego);
    // Two horses are less likely in the long picks, since the combinations multiply: two in every
    // leg of a Pick 6 make 64.
    const double dos = patas <= 4 ? 0.4 : 0.25;
    for (int k = 0; k < patas; ++k) {
        // Leg k runs in race carrera + k, so it has a bag of its own and a number may repeat from
        // one leg to another.
        QList<int> bolsa = caballosVendibles({j.carrera.hipodromo, j.carrera.carrera + k}, vista);
        j.patas.append(tomar(bolsa, moneda(dos) ? 2 : 1));
    }
    static const QStringList cantidades{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")};
    j.cantidad = cantidades.at(sortear(0, 2));
    j.factor = moneda(0.3) ? 0.5 : 1;
}

Jugada Planificador::siguiente(const VistaTaquilla& vista)
{
    int tiro = sortear(1, 100);
    std::size_t juego = 0;
    // With a draw of 50, taking away 34 leaves 16 and taking away 14 leaves 2, which falls within
    // the 12 of Trifecta, index 2. The weights must add up to 100 or the walk could leave the
    // array.
    while (tiro > kPesos[juego]) {
        tiro -= kPesos[juego];
        ++juego;
    }
    Jugada j;
    if (juego >= 4) {  // un pick: su primera carrera debe estar abierta y tener las demás detrás
        const int patas = static_cast<int>(juego) - 2;
        QList<CarreraDia> inicios;
        for (std::size_t h = 0; h < vista.primeraAbierta.size(); ++h) {
            const HipodromoDia& hip = e_.hipodromos.at(static_cast<qsizetype>(h));
            // The last leg must fit in the card: with 10 races and 3 legs the last possible start
            // is 8.
            for (int s = vista.primeraAbierta[h]; s + patas - 1 <= hip.carreras; ++s)
                inicios.append({hip.id, s});
        }
        if (!inicios.isEmpty()) {
            j.clase = ClaseBoleto::Pick;
            // Pick 2 has code 5 and Pick 6 code 9.
            j.juego = static_cast<CodigoJuego>(patas + 3);
            j.carrera = inicios.at(sortear(0, static_cast<int>(inicios.size()) - 1));
            llenarPick(j, vista);
            return j;
        }
        // With no start left for that many legs, the turn becomes a win/place/show bet.
        juego = 0;
    }
    QList<CarreraDia> abiertas;
    for (std::size_t h = 0; h < vista.primeraAbierta.size(); ++h) {
        const HipodromoDia& hip = e_.hipodromos.at(static_cast<qsizetype>(h));
        for (int s = vista.primeraAbierta[h]; s <= hip.carreras; ++s)
            abiertas.append({hip.id, s});
    }
    // With everything closed in the view, the bet goes to the last race of the first track, so the
    // caller still receives one.
    if (abiertas.isEmpty())
        abiertas.append({e_.hipodromos.front().id, e_.hipodromos.front().carreras});
    const CarreraDia carrera = abiertas.at(sortear(0, static_cast<int>(abiertas.size()) - 1));
    if (juego == 0) {
        QList<int> caballos = caballosVendibles(carrera, vista);
        // Horse 1 stands in when the race has no sellable horse left.
        return ganadorPlaceShow(carrera, tomar(caballos, 1).value(0, 1));
    }
    j.clase = ClaseBoleto::Exotico;
    j.juego = static_cast<CodigoJuego>(juego + 1);
    j.carrera = carrera;
    llenarExotica(j, vista);
    return j;
}

QList<Jugada> Planificador::prohibidas()
{
    QList<Jugada> l{ganadorPlaceShow(e_.retiro, e_.caballoRetirado), ganadorPlaceShow(e_.bloqueo, e_.caballoBloqueado)};
    Jugada exacta;
    exacta.clase = ClaseBoleto::Exotico;
    exacta.juego = CodigoJuego::Exacta;
    exacta.carrera = e_.bloqueo;
    // The second horse must differ from the blocked one: 2 if the blocked one is 1, otherwise 1.
    const int otro = e_.caballoBloqueado == 1 ? 2 : 1;
    exacta.seleccion = {{e_.caballoBloqueado}, {otro}};
    montosExoticos(exacta);
    l.append(exacta);
    // A Pick 2 covers consecutive races of one track, so it can carry both horses just when the
    // blocked horse's race follows the withdrawn one's. Otherwise the list has three bets instead
    // of four.
    if (e_.retiro.hipodromo == e_.bloqueo.hipodromo && e_.retiro.carrera + 1 == e_.bloqueo.carrera) {
        Jugada pick;
        pick.clase = ClaseBoleto::Pick;
        pick.juego = CodigoJuego::Pick2;
        pick.carrera = e_.retiro;
        pick.patas = {{e_.caballoRetirado}, {e_.caballoBloqueado}};
        pick.cantidad = QStringLiteral("1");
        pick.factor = 1;
        l.append(pick);
    }
    return l;
}

}  // namespace dia
