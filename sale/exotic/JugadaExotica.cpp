/*
 * Turns the horses marked for each finishing position into a priced play with its printed text, or
 * into the first rejection that applies. RevisarJugadaExotica leads the work: it looks for
 * repeated horses, classifies the play, counts its bets, and then checks quantity and price. The
 * limits of each game come from reglas, which those steps share. CombinacionesMostradas and
 * CostoMostrado produce display figures without that review, so they can return a number for a
 * selection that would be rejected. No state is kept between calls.
 */
#include "sale/exotic/JugadaExotica.h"

#include "core/Montos.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace {


// Lo que cambia de un juego a otro en las revisiones.
struct ReglasJuego {
    int llegadas;
    const char* nombre;       // como lo dicen los mensajes: "EXACTAS", "TRIFECTAS", ...
    int combinadaMinima;      // caballos de una combinada que se vende
    int combinadaMaxima;
    bool blancoFinal;         // la directa y la múltiple terminan con " "
};

// Throws for any other code, picks included, so the functions that start by asking for the rules
// stop before touching the selection.
ReglasJuego reglas(CodigoJuego juego)
{
    switch (juego) {
    case CodigoJuego::Exacta:
        return {2, "EXACTAS", 2, 3, true};
    case CodigoJuego::Trifecta:
        return {3, "TRIFECTAS", 3, 3, false};
    case CodigoJuego::Superfecta:
        return {4, "SUPERFECTAS", 4, 4, false};
    default:
        throw std::invalid_argument("El juego no es una Exacta, Trifecta ni Superfecta");
    }
}

void exigirLlegadas(const ReglasJuego& r, const SeleccionExotica& seleccion)
{
    // Later code reads front() and indexes one list per position; this check is what makes those
    // accesses valid.
    if (seleccion.size() != r.llegadas)
        throw std::invalid_argument("La selección no tiene una lista por llegada");
}

// Los caballos que están en todas las llegadas.
QList<int> enTodas(const SeleccionExotica& s)
{
    QList<int> comunes;
    // Scanning the first list is enough, because a horse present in all positions must be in it.
    // With {1,2,3}, {2,3} and {3,2} the result is {2,3}, in the first list's order.
    for (const int caballo : s.front())
        if (std::all_of(s.begin() + 1, s.end(), [&](const QList<int>& l) { return l.contains(caballo); }))
            comunes.append(caballo);
    return comunes;
}

double producto(const SeleccionExotica& s)
{
    // Kept as a double so that large selections cannot overflow an integer. A position with no
    // horses makes the whole product 0.
    double p = 1;
    for (const QList<int>& l : s)
        p *= static_cast<double>(l.size());
    return p;
}

double factorial(qsizetype k)
{
    double f = 1;
    for (qsizetype i = 2; i <= k; ++i)
        f *= static_cast<double>(i);
    return f;
}

RechazoExotico verifique(const QString& mensaje) { return {mensaje, TituloVerifiqueHipodromo()}; }

QString mismoCaballo(const ReglasJuego& r)
{
    return QStringLiteral("NO SE PUEDE SELECCIONAR EL MISMO CABALLO PARA LA ") + QLatin1String(r.nombre);
}

// Revisión 1: el primer caballo, por número, marcado en dos o más llegadas sin estar en
// todas, con el primer par de llegadas donde está.
std::optional<RechazoExotico> repetidoEnParte(const ReglasJuego& r, const SeleccionExotica& s)
{
    std::set<int> caballos;
    for (const QList<int>& l : s)
        caballos.insert(l.begin(), l.end());
    for (const int caballo : caballos) {
        QList<int> donde;
        for (int q = 0; q < r.llegadas; ++q)
            if (s[q].contains(caballo))
                donde.append(q + 1);
        // A horse in every position is let through, since it may belong to a combined play. In a
        // Trifecta, a horse in positions 1 and 3 gives two places out of three and is rejected.
        // With the Exacta's two positions the condition cannot hold, so that game always passes
        // here.
        if (donde.size() >= 2 && donde.size() < r.llegadas)
            return verifique(mismoCaballo(r) + QStringLiteral(" EN LA CASILLA %1 Y %2").arg(donde[0]).arg(donde[1]));
    }
    return std::nullopt;
}

std::optional<RechazoExotico> combinadaInvalida(CodigoJuego juego, const ReglasJuego& r, const SeleccionExotica& s,
                                                qsizetype k)
{
    // Comparing sizes is enough: the k common horses are already in each list, so a list of
    // exactly k horses, none repeated, has no room for another.
    const bool identicas =
        std::all_of(s.begin(), s.end(), [&](const QList<int>& l) { return l.size() == k; });
    if (juego == CodigoJuego::Exacta) {
        if (!identicas)
            return verifique(QStringLiteral("PARA LA EXACTA COMBINADA DEBE MARCAR LOS MISMOS CABALLOS EN LAS DOS "
                                            "LLEGADAS"));
        // Only the upper limit is tested, because the caller comes here with k of at least 2.
        // Three horses pass and four are rejected.
        if (k > r.combinadaMaxima)
            return verifique(QStringLiteral("NO SE PUEDE HACER ESTE TIPO DE COMBINACIONES "));
        return std::nullopt;
    }
    if (identicas && k >= r.combinadaMinima && k <= r.combinadaMaxima)
        return std::nullopt;
    const QString juegoTexto = juego == CodigoJuego::Trifecta ? QStringLiteral("LA TRIFECTA COMBINADA ES DE 3 "
                                                                               "CABALLOS MARCADOS EN LAS TRES")
                                                              : QStringLiteral("LA SUPERFECTA COMBINADA ES DE 4 "
                                                                               "CABALLOS MARCADOS EN LAS CUATRO");
    return verifique(juegoTexto + QStringLiteral(" LLEGADAS, SIN NINGUN OTRO CABALLO MARCADO"));
}

QString caballosConMas(const QList<int>& caballos)
{
    // Nothing separates one horse from the next, so 2 and 5 give "+ 2+ 5".
    QString texto;
    for (const int c : caballos)
        texto += QStringLiteral("+ ") + QString::number(c);
    return texto;
}

// Parte entera del número inicial del texto, acotada al rango de la cantidad.
qint64 enteroInicial(QStringView texto)
{
    const double v = LecturaNumeroInicial(texto);
    // Positive infinity becomes the maximum; NaN fails the comparison and becomes 0, as negative
    // infinity does.
    if (!std::isfinite(v))
        return v > 0 ? kCantidadMaxima : 0;
    // The clamp has to come before the cast, since converting a double outside the range of qint64
    // is undefined behaviour.
    return static_cast<qint64>(std::clamp(std::trunc(v), -static_cast<double>(kCantidadMaxima), static_cast<double>(kCantidadMaxima)));
}

}  // namespace

int LlegadasDelJuego(CodigoJuego juego) { return reglas(juego).llegadas; }

QString TituloVerifiqueHipodromo() { return QStringLiteral("Verifique el Hipodromo"); }

QString TituloValidacionSistema() { return QStringLiteral("Validación del Sistema"); }

namespace {

bool soloCifras(QStringView t)
{
    // isDigit also accepts digits of other scripts; the limit of 128 leaves just 0 to 9. Signs,
    // decimal points and inner spaces fail as well.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

}  // namespace

std::optional<qint64> LeerCantidad(QStringView texto)
{
    const QStringView t = texto.trimmed();
    // Both filters run before the conversion, so toLongLong receives only digits within the
    // allowed maximum. A text such as "000" gets past them and is refused below for being less
    // than 1.
    if (!soloCifras(t) || CantidadExcedida(t))
        return std::nullopt;
    const qint64 valor = t.toLongLong();
    if (valor < 1)
        return std::nullopt;
    return valor;
}

bool CantidadExcedida(QStringView texto)
{
    QStringView t = texto.trimmed();
    if (!soloCifras(t))
        return false;
    // Leading zeros would inflate the digit count, so "0007" is measured as "7". The last
    // character is kept, which leaves "0" for a text made of zeros.
    while (t.size() > 1 && t.front() == u'0')
        t = t.mid(1);
    // The length is tested first, so a text with too many digits is decided without converting it.
    return t.size() > kDigitosCantidad || t.toLongLong() > kCantidadMaxima;
}

bool CantidadNoEntera(QStringView texto)
{
    const QStringView t = texto.trimmed();
    // An empty text is not reported here, and neither is "0"; in the review both end in the zero
    // amount rejection. "2.5" and "-1" are reported.
    return !t.isEmpty() && !soloCifras(t);
}

QString MensajeCantidadNoEntera() { return QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"); }

QString MensajeCantidadExcedida()
{
    return QStringLiteral("LA CANTIDAD NO PUEDE PASAR DE %1").arg(kCantidadMaxima);
}

QString MensajePrecioConDecimales()
{
    return QStringLiteral("EL PRECIO DE LA COMBINACION NO PUEDE TENER MAS DE DOS DECIMALES");
}

QString CantidadMas(QStringView texto)
{
    // enteroInicial is already bounded, so adding 1 cannot overflow. "4" gives "5", a negative
    // start rises to 1, and the maximum stays where it is.
    return QString::number(std::clamp<qint64>(enteroInicial(texto) + 1, 1, kCantidadMaxima));
}

QString CantidadMenos(QStringView texto)
{
    const qint64 v = enteroInicial(texto) - 1;
    // "1" would drop to 0, so the current quantity is kept; a text that is not a valid quantity
    // becomes "1". The result is therefore never below 1.
    if (v < 1) {
        const std::optional<qint64> actual = LeerCantidad(texto);
        return actual ? QString::number(*actual) : QStringLiteral("1");
    }
    return QString::number(v);
}

double CombinacionesMostradas(CodigoJuego juego, const SeleccionExotica& seleccion)
{
    const ReglasJuego r = reglas(juego);
    exigirLlegadas(r, seleccion);
    const qsizetype k = enTodas(seleccion).size();
    switch (juego) {
    case CodigoJuego::Exacta:
        // For two and three common horses the factorial gives 2 and 6, the number of ordered
        // pairs, and those are the sizes the review accepts for a combined Exacta.
        return k >= 1 ? factorial(k) : producto(seleccion);
    case CodigoJuego::Trifecta:
        return k == 3 ? 6.0 : producto(seleccion);
    default:
        return k == 4 ? 24.0 : producto(seleccion);
    }
}

double CostoMostrado(CodigoJuego juego, const SeleccionExotica& seleccion, QStringView cantidad, double factor)
{
    // An unreadable or excessive quantity shows a cost of 0 instead of an error. With two
    // combinations, quantity 3 and factor 0.5 the cost is 3.
    const std::optional<qint64> q = LeerCantidad(cantidad);
    if (!q)
        return 0;
    return CombinacionesMostradas(juego, seleccion) * static_cast<double>(*q) * factor;
}

std::optional<RechazoExotico> RevisarCombinar(CodigoJuego juego, qsizetype marcados)
{
    const RechazoExotico rechazo{{}, TituloValidacionSistema()};
    // Fewer than three horses are not stopped here for the Trifecta, and the Exacta has no limit
    // in this function; RevisarJugadaExotica applies those rules.
    if (juego == CodigoJuego::Trifecta && marcados > 3)
        return RechazoExotico{QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA TRIFECTA COMBINADA"),
                              rechazo.titulo};
    if (juego == CodigoJuego::Superfecta && marcados > 4)
        return RechazoExotico{
            QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 4 EJEMPLARES PARA LA SUPERFECTA COMBINADA"), rechazo.titulo};
    if (juego == CodigoJuego::Superfecta && marcados < 4)
        return RechazoExotico{
            QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA SUPERFECTA COMBINADA"), rechazo.titulo};
    return std::nullopt;
}

std::variant<JugadaExotica, RechazoExotico> RevisarJugadaExotica(CodigoJuego juego, const SeleccionExotica& seleccion,
                                                               QStringView cantidad, double factor)
{
    const ReglasJuego r = reglas(juego);
    exigirLlegadas(r, seleccion);
    // This must come first: once it passes, each horse of a Trifecta or Superfecta is either in
    // one position or in all of them, and the count k alone settles the kind of play.
    if (auto rechazo = repetidoEnParte(r, seleccion))
        return *rechazo;
    const qsizetype k = enTodas(seleccion).size();
    // A single horse common to all positions would have to finish in several places at once, so
    // there is nothing to combine.
    if (k == 1)
        return verifique(mismoCaballo(r));
    if (k >= 2) {
        if (auto rechazo = combinadaInvalida(juego, r, seleccion, k))
            return *rechazo;
    }

    JugadaExotica j;
    j.juego = juego;
    j.seleccion = seleccion;
    j.factor = factor;
    if (k >= 2) {
        j.tipo = TipoJugada::Combinada;
        // combinadaInvalida has already established that the lists hold the same horses, so the
        // first one stands for all.
        j.aptas = static_cast<qint64>(Ordenaciones(seleccion.front(), r.llegadas).size());
    } else {
        QList<int> cuentas;
        for (const QList<int>& l : seleccion)
            cuentas.append(static_cast<int>(l.size()));
        // With no horse in common the positions are independent: counts of 2, 1 and 2 give 4 bets.
        // If no product is returned, 0 bets lead to the zero amount rejection below.
        j.aptas = ProductoCuentas(cuentas).value_or(0);
        const bool directa = std::all_of(cuentas.begin(), cuentas.end(), [](int n) { return n == 1; });
        j.tipo = directa ? TipoJugada::Directa : TipoJugada::Multiple;
    }

    // These two checks go before the amount because LeerCantidad returns nothing in both cases,
    // and the resulting zero would otherwise show the message about horses.
    if (CantidadExcedida(cantidad))
        return verifique(MensajeCantidadExcedida());
    if (CantidadNoEntera(cantidad))
        return verifique(MensajeCantidadNoEntera());
    const std::optional<qint64> q = LeerCantidad(cantidad);
    j.cantidad = q.value_or(0);
    j.monto = static_cast<double>(j.aptas) * static_cast<double>(j.cantidad) * factor;
    // Zero covers an empty position, an empty or zero quantity and a zero factor; the second test
    // stops a factor that is infinite or NaN.
    if (j.monto == 0 || !std::isfinite(j.monto))
        return verifique(QStringLiteral("NO HA SELECCIONADO LOS CABALLO NECESARIOS PARA LAS LLEGADAS"));
    if (!MontoADosDecimales(factor))
        return verifique(MensajePrecioConDecimales());
    j.jugada = TextoJugadaExotica(juego, j.tipo, seleccion);
    return j;
}

QString TextoJugadaExotica(CodigoJuego juego, TipoJugada tipo, const SeleccionExotica& seleccion)
{
    const ReglasJuego r = reglas(juego);
    exigirLlegadas(r, seleccion);
    if (tipo == TipoJugada::Combinada)
        return caballosConMas(seleccion.front()) + QStringLiteral("-> Comb.");
    QStringList llegadas;
    // The emptiness test protects front(). A direct Exacta of 3 and 7 reads "3 / 7 ", and a
    // multiple one with 1 and 2 over 3 reads "+ 1+ 2 / + 3 ", both with the final blank.
    for (const QList<int>& l : seleccion)
        llegadas.append(tipo == TipoJugada::Directa && !l.isEmpty() ? QString::number(l.front()) : caballosConMas(l));
    QString texto = llegadas.join(QStringLiteral(" / "));
    if (r.blancoFinal)
        texto += QLatin1Char(' ');
    return texto;
}

Combinaciones CombinacionesDeJugada(const JugadaExotica& jugada)
{
    const ReglasJuego r = reglas(jugada.juego);
    exigirLlegadas(r, jugada.seleccion);
    switch (jugada.tipo) {
    case TipoJugada::Combinada:
        return Ordenaciones(jugada.seleccion.front(), r.llegadas);
    case TipoJugada::Directa:
    case TipoJugada::Multiple:
        break;
    }
    // A direct play takes the same path as a multiple one, being the case with one horse per
    // position.
    return CombinacionesMultiples(jugada.seleccion);
}

std::optional<RechazoExotico> RevisarMaximoCombinaciones(qint64 aptas, qint64 maximo)
{
    // The maximum itself is allowed: with a limit of 100, 100 combinations pass and 101 are
    // rejected.
    if (aptas <= maximo)
        return std::nullopt;
    return RechazoExotico{QStringLiteral("EL BOLETO TIENE %1 COMBINACIONES Y EL MAXIMO PERMITIDO ES %2. "
                                         "REDUZCA LOS CABALLOS MARCADOS")
                              .arg(aptas)
                              .arg(maximo),
                          TituloValidacionSistema()};
}
