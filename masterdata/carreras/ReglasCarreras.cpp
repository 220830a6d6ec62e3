/*
 * Turns typed race data into checked numbers and times, fills the combo lists and builds the row
 * for a new runner. The number and time readers share one range check and report bad input as
 * nullopt. No state is kept between calls, so they need no set order.
 */
#include "masterdata/carreras/ReglasCarreras.h"

#include "core/Montos.h"
#include "core/NivelesUsuario.h"

#include <QSet>

#include <cmath>

namespace carreras {
namespace {

QString dosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::optional<int> leerEnRango(QStringView texto, int minimo, int maximo)
{
    // The floor comparison refuses fractions such as 3.5, and the range test runs before the cast,
    // so the conversion to int cannot overflow.
    const std::optional<double> valor = LeerMonto(texto, MontoVacio::Rechazar);
    if (!valor || *valor != std::floor(*valor) || *valor < minimo || *valor > maximo)
        return std::nullopt;
    return static_cast<int>(*valor);
}

}  // namespace

QStringList NumerosDeCarrera()
{
    QStringList lista;
    for (int n = 1; n <= 15; ++n)
        lista << QString::number(n);
    return lista;
}

QStringList HorasDePartida()
{
    QStringList lista;
    for (int h = 1; h <= 23; ++h)
        lista << dosCifras(h);
    lista << QStringLiteral("00");
    return lista;
}

QStringList MinutosDePartida()
{
    QStringList lista;
    for (int m = 1; m <= 59; ++m)
        lista << dosCifras(m);
    return lista;
}

std::optional<qint64> LeerNumeroPositivo(QStringView texto)
{
    const std::optional<int> n = leerEnRango(texto, 1, 9999);
    if (!n)
        return std::nullopt;
    return *n;
}

std::optional<QTime> HoraDePartida(QStringView hora, QStringView minuto)
{
    const std::optional<int> h = leerEnRango(hora, 0, 23);
    const std::optional<int> m = leerEnRango(minuto, 0, 59);
    if (!h || !m)
        return std::nullopt;
    return QTime(*h, *m, 0);
}

qint64 ProponerNumero(const QList<qint64>& numerosInscritos)
{
    // With 1, 2 and 4 enrolled, the first proposal is 4; it is taken, so the result is 5 and the
    // gap at 3 stays open.
    const QSet<qint64> tomados(numerosInscritos.cbegin(), numerosInscritos.cend());
    qint64 propuesto = static_cast<qint64>(numerosInscritos.size()) + 1;
    while (tomados.contains(propuesto))
        ++propuesto;
    return propuesto;
}

QVariantList FilaNuevoCorredor(const CorredorNuevo& c)
{
    QVariantList fila(kColumnasCarreras, QVariant(qint64{0}));
    // Positions count from 1, like the table's columns, so 1 is subtracted to reach the list
    // index; a position outside 1 to 58 would fall outside the row.
    const auto poner = [&fila](int posicion, QVariant valor) { fila[posicion - 1] = std::move(valor); };
    poner(1, QVariant());  // id_carrera: la base le da el número
    poner(2, c.carrera.fecha);
    poner(3, c.hora);
    poner(4, c.carrera.carrera);
    poner(5, c.caballo);
    poner(9, c.numero);
    poner(10, c.carrera.idHipodromo);
    for (const int posicion : {11, 12, 43, 44})
        poner(posicion, qint64{1});
    return fila;
}

bool NivelPuedeEditarCarreras(QStringView nivel)
{
    return esNivelAdministrador(nivel);
}

}  // namespace carreras
