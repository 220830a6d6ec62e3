/*
 * Settles one race in memory: it checks the rows, adds them up in one pass and then derives prize,
 * house amount and gain, in that order because each needs the one before. Every play of a horse is
 * handled per round through Tanda, while Deudas gathers what each buyer owes across both rounds. A
 * rejection returns at once and leaves the figures half filled, so callers must look at
 * rechazada() before using them.
 */
#include "auction/settlement/Liquidacion.h"

#include "auction/settlement/Casa.h"

namespace {

RechazoLiquidacion rechazo(RechazoLiquidacion::Motivo motivo, const QString& mensaje, int nuCaballo = 0)
{
    return RechazoLiquidacion{motivo, mensaje, nuCaballo};
}

// El primer caballo cuyo pote, win, win2 o porcentaje difiere del de la primera fila; 0 si
// todas coinciden.
std::optional<int> caballoConValoresDistintos(const QList<FilaRemate>& filas)
{
    // Needs at least one row; LiquidarCarreraRemate rejects an empty list before calling. The
    // amounts are compared exactly, with no tolerance.
    const FilaRemate& primera = filas.front();
    for (const FilaRemate& f : filas) {
        if (f.pote != primera.pote || f.win != primera.win || f.win2 != primera.win2 ||
            f.porcentaje != primera.porcentaje)
            return f.nuCaballo;
    }
    // An empty optional, not 0, tells that all rows agree.
    return std::nullopt;
}

// Deudas de los compradores, en el orden en que aparecen por primera vez.
class Deudas {
public:
    // Adds to the buyer's existing entry or appends a new one, which keeps the order of first
    // appearance: 100 in round 1 and 60 in round 2 for the same text give one debt of 160. The
    // text must match exactly, capitals included, and a zero amount still creates an entry.
    void cargar(const QString& comprador, double monto)
    {
        if (comprador.isEmpty())
            return;  // una jugada sin comprador no es deuda de nadie
        for (DeudaComprador& d : deudas_) {
            if (d.comprador == comprador) {
                d.monto += monto;
                return;
            }
        }
        deudas_.append({comprador, monto});
    }
    const QList<DeudaComprador>& lista() const { return deudas_; }

private:
    QList<DeudaComprador> deudas_;
};

// One round of a row. The references point at the row's buyer and at the counters inside
// Liquidacion, so writing through a const Tanda updates the settlement; it must not outlive either
// of them.
struct Tanda {
    double monto;
    const QString& comprador;
    double& casaJugado;
    int& casaGanadoras;
    int& otrasGanadoras;
};

// Ganador de la carrera: win, o segundolugar si el caballo ganador está invalidado y no hay
// empate.
bool ganadorInvalidado(const QList<FilaRemate>& filas, int win, int win2)
{
    // A tie never moves the win to second place, and win 0 means there is no winner to invalidate.
    if (win2 != 0 || win == 0)
        return false;
    for (const FilaRemate& f : filas) {
        if (f.invalidado == 1 && f.nuCaballo == win)
            return true;
    }
    return false;
}

}  // namespace

QString MensajeCaballoEnBlanco()
{
    return QStringLiteral("No se puede dejar caballos en blanco en la tabla grande,verifique la informacion");
}

ResultadoLiquidacion LiquidarCarreraRemate(const QList<FilaRemate>& filas)
{
    using Motivo = RechazoLiquidacion::Motivo;
    ResultadoLiquidacion resultado;
    if (filas.isEmpty()) {
        resultado.rechazo = rechazo(Motivo::SinFilas, QStringLiteral("No se encontro Ningun registro"));
        return resultado;
    }
    if (const auto caballo = caballoConValoresDistintos(filas)) {
        resultado.rechazo = rechazo(
            Motivo::ValoresDistintos,
            QStringLiteral("EL POTE, EL GANADOR, EL EMPATE O EL PORCENTAJE DEL CABALLO %1 NO COINCIDEN CON LOS DE "
                           "LOS DEMAS CABALLOS DE LA CARRERA, VERIFIQUE LA INFORMACION")
                .arg(*caballo),
            *caballo);
        return resultado;
    }

    Liquidacion& l = resultado.liquidacion;
    // Any row would do for pote, porcentaje, win and win2, already checked to be equal.
    // segundolugar is not part of that check, so the last row's value counts.
    const FilaRemate& carrera = filas.back();
    l.pote = carrera.pote;
    l.porcentaje = carrera.porcentaje;
    l.win = carrera.win;
    l.ganador2 = carrera.win2;
    l.ganadorInvalidado = ganadorInvalidado(filas, carrera.win, carrera.win2);
    // With win 4, segundolugar 7 and horse 4 invalidated the winner is 7; if win2 is 6 it stays 4.
    l.ganador = l.ganadorInvalidado ? carrera.segundolugar : carrera.win;
    l.caso = l.ganador2 > 0 ? CasoMontoCasa::Empate : CasoMontoCasa::GanadorUnico;

    Deudas deudas;
    for (const FilaRemate& f : filas) {
        // The tests against 0 keep a race without a result, or without a tie, from matching a row
        // numbered 0.
        const bool ganadora = (l.ganador > 0 && f.nuCaballo == l.ganador) || (l.ganador2 > 0 && f.nuCaballo == l.ganador2);
        // Round 1 must have an amount for every horse that runs; a withdrawn or invalidated horse
        // may be blank. Round 2 is not required.
        if (f.tabla1 <= 0 && f.invalidado == 0 && f.retirado == 0) {
            resultado.rechazo = rechazo(Motivo::CaballoEnBlanco, MensajeCaballoEnBlanco(), f.nuCaballo);
            return resultado;
        }
        if (ganadora)
            l.caballosGanadores.append(f.nuCaballo);

        const Tanda tandas[] = {
            {f.tabla1, f.mesa1, l.casaJugadoT1, l.casaGanadorasT1, l.otrasGanadorasT1},
            {f.tabla2, f.mesa2, l.casaJugadoT2, l.casaGanadorasT2, l.otrasGanadorasT2},
        };
        for (const Tanda& t : tandas) {
            if (EsCompradorCasa(t.comprador)) {
                t.casaJugado += t.monto;
                if (ganadora)
                    ++t.casaGanadoras;
            } else if (ganadora) {
                // A winning row counts one play per round whoever the buyer is, even with an empty
                // buyer or no amount, and the tie divides the prize by this count.
                ++t.otrasGanadoras;
                if (f.tablacasa > 0) {
                    const double jugado = f.tabla1 + f.tabla2;
                    if (jugado == 0) {
                        resultado.rechazo = rechazo(
                            Motivo::DivisionPorCero,
                            QStringLiteral("NO SE PUEDE LIQUIDAR LA CARRERA: EL CABALLO %1 TIENE PARTICIPACION DE "
                                           "LA CASA PERO NINGUN MONTO JUGADO")
                                .arg(f.nuCaballo),
                            f.nuCaballo);
                        return resultado;
                    }
                    // A percentage of what was played on the horse: tablacasa 50 over 150 + 50
                    // gives 25. It stays 0 when the house bought both rounds of the winner.
                    l.participacionCasa = f.tablacasa * 100 / jugado;
                }
            }
        }

        const double comision1 = f.tabla1 * f.porcentaje / 100;
        const double comision2 = f.tabla2 * f.porcentaje / 100;
        l.comisionT1 += comision1;
        l.comisionT2 += comision2;
        l.netoT1 += f.tabla1 - comision1;
        l.netoT2 += f.tabla2 - comision2;
        l.brutoT1 += f.tabla1;
        l.brutoT2 += f.tabla2;

        deudas.cargar(f.mesa1, f.tabla1);
        deudas.cargar(f.mesa2, f.tabla2);
    }

    for (const DeudaComprador& d : deudas.lista()) {
        // The house went through Deudas like any buyer; it is split off here, and its different
        // spellings all add up in comprasCasa.
        if (EsCompradorCasa(d.comprador)) {
            l.comprasCasa += d.monto;
        } else {
            l.deudores.append(d);
            l.totalCompradores += d.monto;
        }
    }

    l.premio = l.netoT1 + l.netoT2 + l.pote;

    if (l.caso == CasoMontoCasa::Empate) {
        const int ganadoras = l.casaGanadorasT1 + l.casaGanadorasT2 + l.otrasGanadorasT1 + l.otrasGanadorasT2;
        // Happens when neither winning number is among the rows; the division below would have no
        // divisor.
        if (ganadoras == 0) {
            resultado.rechazo = rechazo(
                Motivo::DivisionPorCero,
                QStringLiteral("NO SE PUEDE LIQUIDAR LA CARRERA: HAY EMPATE ENTRE LOS CABALLOS %1 Y %2, PERO NINGUNA "
                               "JUGADA TIENE A LOS GANADORES")
                    .arg(l.ganador)
                    .arg(l.ganador2));
            return resultado;
        }
        const double porJugada = l.premio / ganadoras;
        const int casaGanadoras = l.casaGanadorasT1 + l.casaGanadorasT2;
        // With premio 1200, four winning plays, two of them the house's, and a participation of
        // 25, each play is worth 300 and the house gets 600 * 25 / 100 + 2 * 300 = 750.
        const double participacion =
            (l.participacionCasa > 0 && casaGanadoras == 2) ? (l.premio / 2) * l.participacionCasa / 100 : 0;
        l.montoCasa = casaGanadoras > 0 ? participacion + casaGanadoras * porJugada : 0;
    } else if ((l.casaGanadorasT1 == 1 || l.casaGanadorasT2 == 1 || l.participacionCasa > 0) && l.ganador != 0) {
        // Participation takes precedence: the house's own winning plays then add nothing more.
        if (l.participacionCasa > 0) {
            l.montoCasa = l.premio * l.participacionCasa / 100;
        } else {
            const int tandasConDinero = (l.netoT1 > 0 ? 1 : 0) + (l.netoT2 > 0 ? 1 : 0);
            if (tandasConDinero == 0) {
                resultado.rechazo = rechazo(
                    Motivo::DivisionPorCero,
                    QStringLiteral("NO SE PUEDE LIQUIDAR LA CARRERA: LA CASA TIENE EL GANADOR, PERO NINGUNA TANDA "
                                   "TIENE MONTO A REPARTIR"));
                return resultado;
            }
            // With nets of 700 and 300 and a pote of 100, each round carries 50: the house gets
            // 750 for winning round 1 alone, and 1100, the whole prize, for winning both.
            const double parteDelPote = l.pote / tandasConDinero;
            if (l.casaGanadorasT1 == 1)
                l.montoCasa += l.netoT1 + parteDelPote;
            if (l.casaGanadorasT2 == 1)
                l.montoCasa += l.netoT2 + parteDelPote;
        }
    }

    // Must come last, since montoCasa is final only here.
    l.ganancia = (l.comisionT1 - l.casaJugadoT1) + (l.comisionT2 - l.casaJugadoT2) - l.pote + l.montoCasa;
    return resultado;
}
