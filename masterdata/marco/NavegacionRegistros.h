#pragma once

#include "core/db/Resultado.h"

#include <QString>
#include <QStringView>
#include <QVariant>

// El conjunto de navegación de una ventana de datos maestros: las filas sobre las que se
// mueven los cuatro botones de navegación y la búsqueda, y la fila actual. No sabe nada
// de controles ni de la base: la ventana le da las filas y lee la fila actual.
class NavegacionRegistros {
public:
    NavegacionRegistros() = default;

    // Reemplaza las filas; la fila actual pasa a ser la primera.
    void fijar(Resultado filas);
    // Sin filas (conjunto cerrado): cada movimiento termina sin hacer nada.
    void vaciar();
    // Añade una fila al final, con las columnas del conjunto (que debe estar abierto).
    void anexar(const Resultado::Fila& fila);

    const Resultado& filas() const { return filas_; }
    bool tieneFilas() const { return filas_.abierto() && !filas_.vacio(); }
    qsizetype posicion() const { return posicion_; }

    // Movimientos. primero() y ultimo() devuelven false si no hay filas. siguiente() y
    // anterior() devuelven false también cuando se pasan del extremo: entonces quedan en
    // la última (o la primera) fila.
    bool primero();
    bool ultimo();
    bool siguiente();
    bool anterior();

    // Valor de la columna en la fila actual; lanza ErrorBD si no hay fila o columna.
    const QVariant& campo(QStringView columna) const;
    QString texto(QStringView columna) const { return campo(columna).toString(); }

    // Busca desde la primera fila la primera cuyo valor de la columna es exactamente la
    // clave (mayúsculas y blancos cuentan). Si la halla queda en ella; si no, vuelve a la
    // primera fila y devuelve false.
    bool buscar(QStringView columna, QStringView clave);
    // Lo mismo comparando un entero (una clave numérica).
    bool buscar(QStringView columna, qint64 clave);

private:
    Resultado filas_;
    qsizetype posicion_ = 0;
};
