/*
 * Reads an exotic game's finish from the panel's text fields and turns it into the list of horses
 * to check against the race. The game sets how many places count, and CampoDelLugar and
 * CampoDelEmpate say which field holds each one. LeerLlegadaExotica stops at the first fault, so
 * its llegada may be half filled and is complete only when error is empty.
 */
#include "results/EntradaExotica.h"

int LugaresDelJuego(JuegoResultado juego)
{
    switch (juego) {
    case JuegoResultado::Trifecta:
        return 3;
    case JuegoResultado::Superfecta:
        return 4;
    case JuegoResultado::Exacta:
    case JuegoResultado::GanadorPlaceShow:
        break;
    }
    return 2;
}

int CampoDelLugar(int lugar)
{
    // The gaps between places hold their dividends in the win, place and show entry, which reads
    // the same array layout.
    static constexpr std::array<int, 4> campos = {1, 5, 8, 10};
    return campos.at(static_cast<std::size_t>(lugar));
}

int CampoDelEmpate(int lugar)
{
    // A tie sits ten fields after its place: third place is field 8 and its tie 18. The highest,
    // 20, still fits the 22 fields.
    return CampoDelLugar(lugar) + 10;
}

namespace {
QString nombreJuego(JuegoResultado juego)
{
    switch (juego) {
    case JuegoResultado::Trifecta:
        return QStringLiteral("TRIFECTA");
    case JuegoResultado::Superfecta:
        return QStringLiteral("SUPERFECTA");
    case JuegoResultado::Exacta:
    case JuegoResultado::GanadorPlaceShow:
        break;
    }
    return QStringLiteral("EXACTA");
}
}  // namespace

QString MensajeExoticaProcesada(JuegoResultado juego)
{
    return nombreJuego(juego) + QStringLiteral(" PROCESADA CON EXITO");
}

LecturaExotica LeerLlegadaExotica(JuegoResultado juego, const std::array<QString, 22>& campos,
                                  const QString& dividendo, const QString& factor, qint64 hipodromo)
{
    LecturaExotica r;
    LlegadaExotica& x = r.llegada;
    x.juego = juego;
    const std::optional<double> d = DividendoDeCampo(dividendo);
    // Text that is not a number gets a message naming its box; an empty box falls through to the
    // general message below, as does a 0.
    if (!d && !dividendo.trimmed().isEmpty()) {
        r.error = MensajeDividendoInvalido(QStringLiteral("DE LA ") + nombreJuego(juego), dividendo);
        return r;
    }
    if (!d || !(*d > 0)) {
        r.error = QStringLiteral("DEBE COLOCAR UN DIVIDENDO MAYOR A CERO");
        return r;
    }
    // Judges only the text. An empty factor passes here and is refused below, with the message
    // that asks for one above zero.
    if (QString rechazo = RechazoFactorTecleado(QStringLiteral("DE LA ") + nombreJuego(juego), factor);
        !rechazo.isEmpty()) {
        r.error = rechazo;
        return r;
    }
    const std::optional<double> f = DividendoDeCampo(factor.trimmed());
    // A factor that cannot be read and one that DividendoConFactor refuses both leave porUnidad
    // empty, so a single message serves for both.
    const std::optional<double> porUnidad = f ? DividendoConFactor(*d, *f) : std::nullopt;
    if (!porUnidad) {
        r.error = QStringLiteral("DEBE COLOCAR UN FACTOR MAYOR A CERO");
        return r;
    }
    // Both figures are checked, the typed one and the one per unit, since dividing can give a
    // value that does not store as it is.
    if (QString rechazo = RechazoDividendoGuardable(QStringLiteral("DE LA ") + nombreJuego(juego), dividendo, *porUnidad);
        !rechazo.isEmpty()) {
        r.error = rechazo;
        return r;
    }
    x.dividendo = *porUnidad;
    if (hipodromo == 0) {
        r.error = QStringLiteral("DEBE SELECCIONAR UN HIPODROMO");
        return r;
    }
    x.carrera = NumeroDeCampo(campos[0]);
    if (x.carrera == 0) {
        r.error = QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA");
        return r;
    }
    // An exacta reads fields 1 and 11, then 5 and 15. A place must have a horse, while a tie may
    // stay at 0; places the game does not play keep their 0.
    for (int i = 0; i < LugaresDelJuego(juego); ++i) {
        const auto k = static_cast<std::size_t>(i);
        x.lugares[k] = NumeroDeCampo(campos[static_cast<std::size_t>(CampoDelLugar(i))]);
        x.empates[k] = NumeroDeCampo(campos[static_cast<std::size_t>(CampoDelEmpate(i))]);
        if (x.lugares[k] == 0) {
            r.error = QStringLiteral("DEBE COLOCAR UN Nº CABALLO VALIDO PARA LA %1").arg(nombreJuego(juego));
            return r;
        }
    }
    return r;
}

QList<CaballoTecleado> CaballosDeLlegadaExotica(const LlegadaExotica& x)
{
    // Two entries per place, so a trifecta gives six. Ties left at 0 are included, and
    // RechazoCaballo skips them.
    QList<CaballoTecleado> caballos;
    for (int i = 0; i < LugaresDelJuego(x.juego); ++i) {
        const auto k = static_cast<std::size_t>(i);
        caballos.append({NombreLugar(i, false), x.carrera, x.lugares[k]});
        caballos.append({NombreLugar(i, true), x.carrera, x.empates[k]});
    }
    return caballos;
}
