/*
 * Holds a query's rows in memory and answers bad reads with ErrorBD. Reads go through fila(),
 * which checks first that the result is open and then that the row exists; names are resolved by
 * exigirColumna(). The campo() overloads read at posicion_, so reading past the last row throws.
 */
#include "core/db/Resultado.h"

#include "core/db/ErrorBD.h"

Resultado::Resultado(QStringList columnas, QList<Fila> filas)
    : abierto_(true), columnas_(std::move(columnas)), filas_(std::move(filas))
{
}

int Resultado::indiceColumna(QStringView nombre) const
{
    // When two columns share a name the first one wins; the later one can be reached only by
    // number.
    for (int i = 0; i < columnas_.size(); ++i) {
        if (QStringView(columnas_[i]).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Resultado::exigirAbierto() const
{
    if (!abierto_)
        throw ErrorBD(QStringLiteral("La operación no está permitida si el objeto está cerrado."));
}

int Resultado::exigirColumna(QStringView nombre) const
{
    exigirAbierto();
    const int i = indiceColumna(nombre);
    if (i < 0)
        throw ErrorBD(QStringLiteral("No se encontró el campo '%1' en el resultado.").arg(nombre));
    return i;
}

const Resultado::Fila& Resultado::fila(qsizetype f) const
{
    exigirAbierto();
    if (f < 0 || f >= filas_.size())
        throw ErrorBD(QStringLiteral("BOF o EOF es True, o el registro actual se eliminó."));
    return filas_[f];
}

void Resultado::agregarFilas(const Resultado& otras)
{
    // Columns are not compared here, so the caller must have matched them. posicion_ stays put: a
    // reader standing exactly at the end finds the first added row next.
    exigirAbierto();
    filas_.append(otras.filas_);
}

const QVariant& Resultado::valor(qsizetype f, int columna) const
{
    const Fila& datos = fila(f);
    // The limit is the row's own length, not the number of column names.
    if (columna < 0 || columna >= datos.size())
        throw ErrorBD(QStringLiteral("No se encontró el campo número %1 en el resultado.").arg(columna));
    return datos[columna];
}

const QVariant& Resultado::valor(qsizetype f, QStringView columna) const
{
    const int i = exigirColumna(columna);
    return fila(f)[i];
}

const QVariant& Resultado::campo(QStringView columna) const { return valor(posicion_, columna); }

const QVariant& Resultado::campo(int columna) const { return valor(posicion_, columna); }
