/*
 * Checks typed horses against the runners of their race and words the messages for places and
 * dividend boxes. RevisarCaballosLlegada fetches the runners from the database and hands them to
 * RechazoCaballo, which decides from the list alone. For horses, nullopt means accepted; the
 * dividend and factor checks rest on the shared number reader and return an empty string for the
 * same.
 */
#include "results/CaballosLlegada.h"

#include "core/NumerosTecleados.h"
#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"

#include <QHash>

#include <array>

std::optional<QString> RechazoCaballo(const CaballoTecleado& t, const QList<CorredorLlegada>& corredores)
{
    if (t.caballo == 0)
        return std::nullopt;
    for (const CorredorLlegada& c : corredores) {
        // The first row with the number decides, so a second row for the same horse is not looked
        // at.
        if (c.numero != t.caballo)
            continue;
        if (!c.retirado)
            return std::nullopt;
        return QStringLiteral("EL CABALLO %1 %2 ESTA RETIRADO").arg(t.caballo).arg(t.donde);
    }
    // Reached also when the list is empty: in a race without rows, each horse other than 0 is
    // refused here.
    return QStringLiteral("EL CABALLO %1 %2 NO CORRE EN LA CARRERA %3").arg(t.caballo).arg(t.donde).arg(t.carrera);
}

QString NombreLugar(int lugar, bool empate)
{
    static const std::array<const char*, 4> lugares = {"1ER LUGAR", "2DO LUGAR", "3ER LUGAR", "4TO LUGAR"};
    // A place outside 0 to 3 makes at() throw std::out_of_range; a negative one becomes a huge
    // index in the cast and throws as well.
    const QString nombre = QString::fromLatin1(lugares.at(static_cast<std::size_t>(lugar)));
    return empate ? QStringLiteral("DEL EMPATE DEL ") + nombre : QStringLiteral("DEL ") + nombre;
}

QString MensajeDividendoVacio(const QString& casilla)
{
    return QStringLiteral("DEBE COLOCAR EL DIVIDENDO ") + casilla;
}

QString MensajeDividendoInvalido(const QString& casilla, QStringView texto)
{
    return QStringLiteral("EL DIVIDENDO %1 NO ES VALIDO: \"%2\"").arg(casilla, texto.toString());
}

QString RechazoFactorTecleado(const QString& casilla, QStringView tecleado)
{
    return LeerNumeroTecleado(QStringLiteral("FACTOR ") + casilla, tecleado, CajaNumero::Monto).rechazo;
}

QString RechazoDividendoGuardable(const QString& casilla, QStringView tecleado, double guardado)
{
    const QString campo = QStringLiteral("DIVIDENDO ") + casilla;
    // A fault in the typed text is reported before one in the stored value. Empty text is no fault
    // here and goes on to the check of guardado.
    if (const NumeroTecleado n = LeerNumeroTecleado(campo, tecleado, CajaNumero::Monto); !n.leido() && !n.vacio)
        return n.rechazo;
    return RechazoNumero(campo, guardado);
}

QList<CorredorLlegada> LeerCorredoresLlegada(Conexion& conexion, QDate fecha, qint64 hipodromo, qint64 carrera)
{
    // Inside a transaction the shared lock lasts until it ends, so no other session can scratch a
    // runner between this check and the writes that rely on it.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT nu_caballo, retirado FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                       "LOCK IN SHARE MODE"),
        {fecha, hipodromo, carrera});
    QList<CorredorLlegada> corredores;
    for (qsizetype i = 0; i < r.filas(); ++i)
        corredores.append({r.valor(i, 0).toLongLong(), r.valor(i, 1).toLongLong() == 1});
    return corredores;
}

std::optional<QString> RevisarCaballosLlegada(Conexion& conexion, QDate fecha, qint64 hipodromo,
                                              const QList<CaballoTecleado>& tecleados)
{
    // Runners are kept per race, so each race is queried once: horses 3 and 5 of race 2 plus horse
    // 1 of race 4 cost two queries.
    QHash<qint64, QList<CorredorLlegada>> porCarrera;
    for (const CaballoTecleado& t : tecleados) {
        if (t.caballo == 0)
            continue;
        if (!porCarrera.contains(t.carrera))
            porCarrera.insert(t.carrera, LeerCorredoresLlegada(conexion, fecha, hipodromo, t.carrera));
        if (auto rechazo = RechazoCaballo(t, porCarrera.value(t.carrera)))
            return rechazo;
    }
    return std::nullopt;
}
