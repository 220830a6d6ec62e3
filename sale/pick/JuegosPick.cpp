/*
 * Keeps the fixed table of the five picks, finds a pick by the window's bet mode, and builds the
 * out-of-races message and first price from the entry found.
 */
#include "sale/pick/JuegosPick.h"

#include <array>

namespace {

// Rows follow the field order of JuegoPick, with modo equal to patas + 2, so mode 6 gives four
// legs.
const std::array<JuegoPick, 5> kJuegos = {{
    {4, 2, CodigoJuego::Pick2, QLatin1StringView("ventap2"), QLatin1StringView("P2"), QLatin1StringView("PICK2")},
    {5, 3, CodigoJuego::Pick3, QLatin1StringView("ventap3"), QLatin1StringView("P3"), QLatin1StringView("PICK3")},
    {6, 4, CodigoJuego::Pick4, QLatin1StringView("ventap4"), QLatin1StringView("P4"), QLatin1StringView("PICK4")},
    {7, 5, CodigoJuego::Pick5, QLatin1StringView("ventap5"), QLatin1StringView("P5"), QLatin1StringView("PICK5")},
    {8, 6, CodigoJuego::Pick6, QLatin1StringView("ventap6"), QLatin1StringView("P6"), QLatin1StringView("PICK6")},
}};

}  // namespace

std::optional<JuegoPick> JuegoPickDeModo(int modoApuesta)
{
    for (const JuegoPick& j : kJuegos)
        if (j.modo == modoApuesta)
            return j;
    return std::nullopt;
}

QString MensajeSinCarrerasPick(const JuegoPick& juego)
{
    return QStringLiteral("YA NO SE PUEDE VENDER UN ") + juego.nombre;
}

double PrimerFactorPick(const JuegoPick& juego, double factor, double factorpk1)
{
    // With factor 2 and factorpk1 1, six legs give 1 and three legs give 2.
    return juego.patas == 2 || juego.patas == 6 ? factorpk1 : factor;
}
