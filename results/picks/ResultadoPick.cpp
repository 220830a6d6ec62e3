/*
 * Converts the text typed for a pick into numbers, checks it and composes the strings stored with
 * a result. A leg counts as decided when the sum of its winners is above 0, and the product, the
 * count of decided legs and the legs to mark all rest on that sum. RevisarEntradaPick chains the
 * readers and checks and stops at the first rejection. Amounts that cannot be read become 0, which
 * its checks then refuse.
 */
#include "results/picks/ResultadoPick.h"

#include "results/CaballosLlegada.h"
#include "results/ReglasPremios.h"

#include "core/Cifrado.h"
#include "core/Codigos.h"
#include "core/Montos.h"
#include "sale/payment/SellosCobro.h"

#include <cmath>
#include <stdexcept>
#include <limits>

std::optional<JuegoPick> JuegoPickDeNombre(QStringView nombre)
{
    // Relies on the modes from Pick2 to Pick6 being consecutive numbers; a mode that yields no
    // game is skipped.
    for (int modo = aEntero(ModoApuesta::Pick2); modo <= aEntero(ModoApuesta::Pick6); ++modo) {
        std::optional<JuegoPick> juego = JuegoPickDeModo(modo);
        if (juego && nombre == juego->nombre)
            return juego;
    }
    return std::nullopt;
}

namespace {

struct ColumnasPick {
    CodigoJuego codigo;
    QLatin1StringView tope;
    QLatin1StringView dividendo;
};

// These names are spliced into SQL text, so they come only from these literals, and columnas
// throws for a game that has no row.
const std::array<ColumnasPick, 5> kColumnas = {{
    {CodigoJuego::Pick2, QLatin1StringView("pick2"), QLatin1StringView("div_pick2")},
    {CodigoJuego::Pick3, QLatin1StringView("pick3"), QLatin1StringView("div_pick3")},
    {CodigoJuego::Pick4, QLatin1StringView("pick4"), QLatin1StringView("div_pick4")},
    {CodigoJuego::Pick5, QLatin1StringView("pick5"), QLatin1StringView("div_pick5")},
    {CodigoJuego::Pick6, QLatin1StringView("pick6"), QLatin1StringView("div_pick6")},
}};

const ColumnasPick& columnas(const JuegoPick& juego)
{
    for (const ColumnasPick& c : kColumnas)
        if (c.codigo == juego.codigo)
            return c;
    throw std::invalid_argument("El juego no es un pick");
}

}  // namespace

QLatin1StringView ColumnaTopePick(const JuegoPick& juego)
{
    return columnas(juego).tope;
}

QLatin1StringView ColumnaDividendoPick(const JuegoPick& juego)
{
    return columnas(juego).dividendo;
}

qint64 NumeroDeCasilla(QStringView texto)
{
    const double numero = LecturaNumeroInicial(texto);
    // Written as a negation so that NaN also gives 0.
    if (!(numero > 0))
        return 0;
    // The cap comes before the cast because converting a double outside the range of the target
    // type is undefined. Below the cap, decimals are cut: 7.9 becomes 7.
    if (numero >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<qint64>(numero);
}

qint64 SumaPata(const GanadoresPata& pata)
{
    qint64 suma = 0;
    for (int caballo : pata)
        suma += caballo;
    return suma;
}

qint64 ProductoPatas(const QList<GanadoresPata>& patas)
{
    // Sólo importa si es mayor que 0: se corta en la primera pata sin ganador y no se
    // multiplica más allá de lo que cabe.
    qint64 producto = patas.isEmpty() ? 0 : 1;
    for (const GanadoresPata& pata : patas) {
        const qint64 suma = SumaPata(pata);
        if (suma <= 0)
            return 0;
        // When the next multiplication would overflow, the product restarts at 1: its size is
        // lost, but it stays above 0. Sums 5 and 10 simply give 50.
        producto = producto > std::numeric_limits<qint64>::max() / suma ? 1 : producto * suma;
    }
    return producto;
}

int PatasDecididas(const QList<GanadoresPata>& patas)
{
    int k = 0;
    while (k < patas.size() && SumaPata(patas[k]) > 0)
        ++k;
    return k;
}

int PatasAMarcar(const QList<GanadoresPata>& patas)
{
    const int k = PatasDecididas(patas);
    // Sums 5, 3, 0, 0 give 2, but 5, 3, 0, 2 give 0: a winner after the gap cancels all marking.
    for (qsizetype j = k; j < patas.size(); ++j)
        if (SumaPata(patas[j]) > 0)
            return 0;
    return k;
}

namespace {

double noNegativo(std::optional<double> valor)
{
    // The finite test keeps infinity out, and NaN already fails the comparison with 0.
    return valor && *valor > 0 && std::isfinite(*valor) ? *valor : 0;
}

}  // namespace

double DividendoTecleado(QStringView texto)
{
    return noNegativo(LeerMonto(texto));
}

double FactorTecleado(QStringView texto)
{
    return noNegativo(LeerMonto(texto));
}

double DividendoPickConFactor(double tecleado, double factor)
{
    return DividendoConFactor(tecleado, factor).value_or(0);
}

QString MensajeCarreraPick(const JuegoPick& juego)
{
    return QStringLiteral("DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK") + QString::number(juego.patas);
}

qint64 UltimaCarreraDelPick(const JuegoPick& juego, qint64 primera)
{
    return primera + juego.patas - 1;
}

std::optional<RechazoEntradaPick> RevisarCarrerasPick(const JuegoPick& juego, qint64 primera, qint64 ultima)
{
    if (primera == 0 || ultima == 0)
        return RechazoEntradaPick{MensajeCarreraPick(juego)};
    const qint64 debida = UltimaCarreraDelPick(juego, primera);
    // A Pick 6 that starts in race 3 must end in race 3 + 6 - 1 = 8.
    if (ultima != debida)
        return RechazoEntradaPick{QStringLiteral("EL %1 QUE EMPIEZA EN LA CARRERA %2 TERMINA EN LA CARRERA %3: "
                                                 "VERIFIQUE LA ULTIMA CARRERA")
                                      .arg(juego.nombre)
                                      .arg(primera)
                                      .arg(debida)};
    return std::nullopt;
}

std::optional<RechazoEntradaPick> RevisarEntradaPick(const JuegoPick& juego, const EntradaPick& e, qint64 idHipodromo)
{
    if (auto rechazo = RevisarCarrerasPick(juego, e.primera, e.ultima))
        return rechazo;
    // Un dividendo que no es un número se dice como tal; vacío, 0 o negativo es "mayor a cero".
    if (!e.dividendo.trimmed().isEmpty() && !LeerMonto(e.dividendo))
        return RechazoEntradaPick{MensajeDividendoInvalido(QStringLiteral("DEL ") + juego.nombre, e.dividendo), true};
    const double dividendo = DividendoTecleado(e.dividendo);
    if (dividendo <= 0)
        return RechazoEntradaPick{QStringLiteral("DEBE COLOCAR UN DIVIDENDO MAYOR A CERO")};
    if (QString rechazo = RechazoFactorTecleado(QStringLiteral("DEL ") + juego.nombre, e.factor); !rechazo.isEmpty())
        return RechazoEntradaPick{rechazo};
    const double factor = FactorTecleado(e.factor);
    if (factor <= 0)
        return RechazoEntradaPick{QStringLiteral("DEBE COLOCAR UN FACTOR MAYOR A CERO")};
    // Applies only once every leg has a winner: dividend and factor were each positive, but
    // combining them may still give no payable dividend, which arrives here as 0.
    if (ProductoPatas(e.patas) > 0 && !(DividendoPickConFactor(dividendo, factor) > 0))
        return RechazoEntradaPick{QStringLiteral("DEBE COLOCAR EL DIVIDENDO "), true};
    if (QString rechazo = RechazoDividendoGuardable(QStringLiteral("DEL ") + juego.nombre, e.dividendo,
                                                    DividendoPickConFactor(dividendo, factor));
        !rechazo.isEmpty())
        return RechazoEntradaPick{rechazo, true};
    if (idHipodromo == 0)
        return RechazoEntradaPick{QStringLiteral("DEBE SELECCIONAR UN HIPODROMO")};
    return std::nullopt;
}

QString TextoCarrerasPick(qint64 primera, qint64 ultima)
{
    return QString::number(primera) + QStringLiteral(" /  ") + QString::number(ultima);
}

QString TextoLlegadasPick(const QList<GanadoresPata>& patas)
{
    QStringList textos;
    for (const GanadoresPata& pata : patas) {
        QStringList caballos;
        for (int caballo : pata)
            caballos.append(QString::number(caballo));
        textos.append(caballos.join(QStringLiteral(" , ")));
    }
    QString llegadas = textos.join(QStringLiteral(" /  "));
    // Empty boxes are removed first and leave their spaces behind, which the next line removes in
    // pairs. Legs {5,0,0,0} and {3,7,0,0} start as "5 , 0 , 0 , 0 /  3 , 7 , 0 , 0" and end as
    // "5/3 , 7". A 0 in the first box of a leg has no comma before it and stays, so a leg without
    // winners shows as 0.
    llegadas.remove(QStringLiteral(", 0"));
    llegadas.remove(QStringLiteral("  "));
    return llegadas;
}

SellosPremioPick SellosPremio(double dividendo, qint64 primeraCarrera, qint64 idCentro, const QString& clave)
{
    // llave6 takes the centre besides the race, so it must be built again for each centre, while
    // llave3 takes only the dividend and the key.
    DatosSello boleto;
    boleto.exotico = true;
    boleto.carrera = primeraCarrera;
    return SellosPremioPick{Encriptar(TextoNumeroSello(dividendo), clave),
                            Encriptar(TextoSelloPremio(boleto, idCentro), clave)};
}

bool EsTodosLosCentros(const QString& texto)
{
    // The comparison is exact: any other mix of capitals is taken as the name of a centre and
    // looked up by leerCentro.
    return texto.isEmpty() || texto == QLatin1String("TODOS") || texto == QLatin1String("Todos") ||
           texto == QLatin1String("todos");
}
