/*
 * Turns the panel's 22 text fields into a win, place and show finish and the list of horses to
 * check. Horse numbers are read first because they decide which dividends are read at all. Lector
 * keeps the first error and answers 0 to each dividend asked for after it, so the message names
 * the first bad box in reading order. The finish is complete only when that error is empty.
 */
#include "results/EntradaGanadorPlaceShow.h"

#include "results/CarreraProceso.h"

namespace {

// El nombre de cada casilla de dividendo que se lee, para sus mensajes.
QString casillaDividendo(std::size_t i)
{
    struct Casilla {
        std::size_t indice;
        const char* parte;
        int lugar;
        bool empate;
    };
    // A tie's box is ten after that of its place, as 2 and 12. Second place has no win, and third
    // only a show. Index 16 gives "PLACE DEL EMPATE DEL 2DO LUGAR".
    static constexpr std::array<Casilla, 12> casillas = {{
        {2, "WIN", 0, false}, {3, "PLACE", 0, false}, {4, "SHOW", 0, false},
        {12, "WIN", 0, true}, {13, "PLACE", 0, true}, {14, "SHOW", 0, true},
        {6, "PLACE", 1, false}, {7, "SHOW", 1, false}, {16, "PLACE", 1, true},
        {17, "SHOW", 1, true}, {9, "SHOW", 2, false}, {19, "SHOW", 2, true},
    }};
    for (const Casilla& c : casillas)
        if (c.indice == i)
            return QString::fromLatin1(c.parte) + QLatin1Char(' ') + NombreLugar(c.lugar, c.empate);
    return QString::number(i);
}

class Lector {
public:
    explicit Lector(const std::array<QString, 22>& campos) : campos_(campos) {}

    int numero(std::size_t i) const { return NumeroDeCampo(campos_[i]); }

    // Dividendo por unidad del campo i, cuando se lee. Vacío, o un texto que no es un número
    // de 0 en adelante, deja el mensaje que nombra su casilla.
    double dividendo(std::size_t i, bool seLee)
    {
        // A box that is not to be read gives 0 whatever it holds, so text left beside an empty
        // place is not an error.
        if (!seLee || !error.isEmpty())
            return 0;
        const std::optional<double> d = DividendoDeCampo(campos_[i]);
        // A dividend of 0 passes here, unlike in the exotic games, where it must be above zero.
        if (!d || *d < 0) {
            error = campos_[i].trimmed().isEmpty() ? MensajeDividendoVacio(casillaDividendo(i))
                                                   : MensajeDividendoInvalido(casillaDividendo(i), campos_[i]);
            return 0;
        }
        const double porUnidad = DividendoPorUnidad(*d);
        if (QString rechazo = RechazoDividendoGuardable(casillaDividendo(i), campos_[i], porUnidad); !rechazo.isEmpty()) {
            error = rechazo;
            return 0;
        }
        return porUnidad;
    }

    QString error;

private:
    // Only a reference, so the array has to outlive the reader.
    const std::array<QString, 22>& campos_;
};

}  // namespace

LecturaGanadorPlaceShow LeerLlegadaGanadorPlaceShow(const std::array<QString, 22>& campos)
{
    Lector l(campos);
    LlegadaGanadorPlaceShow x;
    x.carrera = l.numero(0);
    x.ganador = l.numero(1);
    x.empateGanador = l.numero(11);
    x.segundo = l.numero(5);
    x.empateSegundo = l.numero(15);
    x.tercero = l.numero(8);
    x.empateTercero = l.numero(18);
    // Without a positive number in field 21, the winner of the race is taken as the winner of the
    // remate too.
    x.ganadorRemate = l.numero(21) > 0 ? l.numero(21) : x.ganador;

    // The order of these calls is the order in which faults are reported; moving one changes which
    // message appears when several boxes are wrong.
    x.winGanador = l.dividendo(2, true);
    x.placeGanador = l.dividendo(3, true);
    x.showGanador = l.dividendo(4, true);
    x.winEmpate = l.dividendo(12, x.empateGanador > 0);
    x.placeEmpate = l.dividendo(13, x.empateGanador > 0);
    x.showEmpate = l.dividendo(14, x.empateGanador > 0);
    x.placeSegundo = l.dividendo(6, x.segundo > 0);
    x.showSegundo = l.dividendo(7, x.segundo > 0);
    x.placeEmpateSegundo = l.dividendo(16, x.empateSegundo > 0);
    x.showEmpateSegundo = l.dividendo(17, x.empateSegundo > 0);
    // El show del tercero se lee cuando trae un número distinto de 0; vacío o 0 no es un
    // error, pero un texto que no es un número sí.
    const std::optional<double> show3 = DividendoDeCampo(campos[9]);
    // "abc" counts as invalid and is passed on to dividendo so that it leaves its message. An
    // empty box or a "0" is not passed on, and showTercero stays 0.
    const bool show3Invalido = !campos[9].trimmed().isEmpty() && (!show3 || *show3 < 0);
    x.showTercero = l.dividendo(9, x.tercero > 0 && (show3Invalido || (show3 && *show3 != 0)));
    x.showEmpateTercero = l.dividendo(19, x.empateTercero > 0);
    return {x, l.error};
}

QList<CaballoTecleado> CaballosDeLlegada(const LlegadaGanadorPlaceShow& x)
{
    const qint64 c = x.carrera;
    // The remate goes last: when it was copied from the winner, a refused horse is reported under
    // first place, because RevisarCaballosLlegada stops at the first refusal.
    return {
        {NombreLugar(0, false), c, x.ganador},       {NombreLugar(0, true), c, x.empateGanador},
        {NombreLugar(1, false), c, x.segundo},       {NombreLugar(1, true), c, x.empateSegundo},
        {NombreLugar(2, false), c, x.tercero},       {NombreLugar(2, true), c, x.empateTercero},
        {kDelGanadorRemate, c, x.ganadorRemate},
    };
}
