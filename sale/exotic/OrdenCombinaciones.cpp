#include "sale/exotic/OrdenCombinaciones.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

std::optional<qint64> ProductoCuentas(const QList<int>& cuentas)
{
    qint64 producto = 1;
    for (const int n : cuentas) {
        if (n < 1)
            return std::nullopt;
        if (producto > std::numeric_limits<qint64>::max() / n)
            return std::nullopt;
        producto *= n;
    }
    return producto;
}

QList<qint64> LongitudesRepeticion(const QList<int>& cuentas)
{
    const std::optional<qint64> total = ProductoCuentas(cuentas);
    if (!total)
        throw std::invalid_argument("Las cuentas de una jugada múltiple deben ser de al menos 1 y su producto "
                                    "debe caber en 64 bits");
    const qsizetype n = cuentas.size();

    // Cuentas de mayor a menor, y una longitud por puesto ordenado: la primera cuenta mayor
    // que 1 repite total / d_0 filas, y cada siguiente divide lo que queda.
    QList<int> ordenadas = cuentas;
    std::stable_sort(ordenadas.begin(), ordenadas.end(), std::greater<>());
    QList<qint64> porPuesto(n, 0);
    qint64 resto = *total;
    qsizetype conVarios = 0;  // K: posiciones de más de un caballo
    for (qsizetype i = 0; i < n; ++i) {
        if (ordenadas[i] > 1) {
            porPuesto[i] = resto / ordenadas[i];
            resto = porPuesto[i];
            ++conVarios;
        }
    }
    // s: con tres o más posiciones de varios caballos, la menor cuenta por encima de 1 (que
    // es la longitud del penúltimo puesto); si no, 1, que ninguna cuenta de varios iguala.
    const qint64 s = conVarios >= 3 ? porPuesto[conVarios - 2] : 1;
    qsizetype desdeElFinal = conVarios - 1;

    QList<qint64> dadas;
    QList<qint64> longitudes;
    longitudes.reserve(n);
    for (const int cuenta : cuentas) {
        qsizetype puesto = -1;
        for (qsizetype i = 0; i < n && puesto < 0; ++i)
            if (ordenadas[i] == cuenta && cuenta > 1 && !dadas.contains(porPuesto[i]))
                puesto = i;
        qint64 longitud = 0;
        if (puesto >= 0) {
            if (cuenta != s) {
                longitud = porPuesto[puesto];
            } else {
                longitud = porPuesto[desdeElFinal];
                --desdeElFinal;
            }
        }
        dadas.append(longitud);
        longitudes.append(longitud);
    }
    return longitudes;
}

Combinaciones CombinacionesMultiples(const QList<QList<int>>& posiciones)
{
    QList<int> cuentas;
    cuentas.reserve(posiciones.size());
    for (const QList<int>& caballos : posiciones)
        cuentas.append(static_cast<int>(caballos.size()));
    const QList<qint64> longitudes = LongitudesRepeticion(cuentas);
    const qint64 total = *ProductoCuentas(cuentas);

    Combinaciones filas;
    filas.reserve(total);
    for (qint64 r = 0; r < total; ++r) {
        Combinacion fila;
        fila.reserve(posiciones.size());
        for (qsizetype q = 0; q < posiciones.size(); ++q) {
            const QList<int>& caballos = posiciones[q];
            const qint64 l = longitudes[q];
            fila.append(l == 0 ? caballos.front() : caballos[(r / l) % caballos.size()]);
        }
        filas.append(std::move(fila));
    }
    return filas;
}

Combinaciones Ordenaciones(const QList<int>& caballos, int tomados)
{
    Combinaciones filas;
    if (tomados < 1 || tomados > caballos.size())
        return filas;
    Combinacion actual;
    QList<bool> usado(caballos.size(), false);
    // Recorrido en profundidad: en cada puesto, los caballos aún libres en orden ascendente.
    const std::function<void()> llenar = [&] {
        if (actual.size() == tomados) {
            filas.append(actual);
            return;
        }
        for (qsizetype i = 0; i < caballos.size(); ++i) {
            if (usado[i])
                continue;
            usado[i] = true;
            actual.append(caballos[i]);
            llenar();
            actual.removeLast();
            usado[i] = false;
        }
    };
    llenar();
    return filas;
}
