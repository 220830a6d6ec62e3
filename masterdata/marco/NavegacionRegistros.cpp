/*
 * Keeps a set of rows and the index of the current one. Moves and searches change only posicion_,
 * while fijar, vaciar and anexar replace the rows. With rows present the index stays between 0 and
 * the row count minus 1; without them it is 0, and campo throws instead of reading.
 */
#include "masterdata/marco/NavegacionRegistros.h"

#include "core/db/ErrorBD.h"

#include <utility>

void NavegacionRegistros::fijar(Resultado filas)
{
    filas_ = std::move(filas);
    posicion_ = 0;
}

void NavegacionRegistros::vaciar()
{
    filas_ = Resultado();
    posicion_ = 0;
}

void NavegacionRegistros::anexar(const Resultado::Fila& fila)
{
    // An open set with no rows is accepted; the new row then becomes the current one, at position
    // 0.
    if (!filas_.abierto())
        throw ErrorBD(QStringLiteral("El conjunto de navegación está cerrado."));
    // The rows are copied into a new Resultado with the same columns, so each append costs time in
    // proportion to the size of the set.
    QList<Resultado::Fila> todas;
    todas.reserve(filas_.filas() + 1);
    for (qsizetype i = 0; i < filas_.filas(); ++i)
        todas.append(filas_.fila(i));
    todas.append(fila);
    const qsizetype actual = posicion_;
    filas_ = Resultado(filas_.nombresColumnas(), std::move(todas));
    posicion_ = actual;
}

bool NavegacionRegistros::primero()
{
    if (!tieneFilas())
        return false;
    posicion_ = 0;
    return true;
}

bool NavegacionRegistros::ultimo()
{
    if (!tieneFilas())
        return false;
    posicion_ = filas_.filas() - 1;
    return true;
}

bool NavegacionRegistros::siguiente()
{
    if (!tieneFilas())
        return false;
    // With 3 rows, position 1 moves to 2 and returns true; from 2 it stays there and returns
    // false.
    if (posicion_ + 1 >= filas_.filas()) {
        posicion_ = filas_.filas() - 1;
        return false;
    }
    ++posicion_;
    return true;
}

bool NavegacionRegistros::anterior()
{
    if (!tieneFilas())
        return false;
    if (posicion_ <= 0) {
        posicion_ = 0;
        return false;
    }
    --posicion_;
    return true;
}

const QVariant& NavegacionRegistros::campo(QStringView columna) const
{
    if (!tieneFilas())
        throw ErrorBD(QStringLiteral("No hay un registro actual."));
    return filas_.valor(posicion_, columna);
}

bool NavegacionRegistros::buscar(QStringView columna, QStringView clave)
{
    if (!tieneFilas())
        return false;
    for (qsizetype i = 0; i < filas_.filas(); ++i) {
        // A null value converts to an empty string, so an empty key matches it.
        if (filas_.valor(i, columna).toString() == clave) {
            posicion_ = i;
            return true;
        }
    }
    posicion_ = 0;
    return false;
}

bool NavegacionRegistros::buscar(QStringView columna, qint64 clave)
{
    if (!tieneFilas())
        return false;
    for (qsizetype i = 0; i < filas_.filas(); ++i) {
        const QVariant& v = filas_.valor(i, columna);
        // A null would convert to 0, so without the isNull test it would match key 0.
        if (!v.isNull() && v.toLongLong() == clave) {
            posicion_ = i;
            return true;
        }
    }
    posicion_ = 0;
    return false;
}
