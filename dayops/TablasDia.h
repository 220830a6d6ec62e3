#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>

// Los diez pares del ciclo del día: cada tabla de boletos de trabajo del día y su tabla de
// historia (con su propia clave id_archivo y luego cada columna de la tabla de trabajo en
// orden). La fila es la fila del panel del día; la fila 10 representa los totales del día
// ventas_general.
struct ParDia {
    int fila;
    QLatin1StringView titulo;    // título de la fila del panel
    QLatin1StringView trabajo;   // tabla de trabajo
    QLatin1StringView clave;     // la clave de la fila de trabajo, guardada en la fila de historia
    QLatin1StringView historia;  // tabla de historia
    bool boleto;                 // tabla de boletos (estatus y premio); si no, tabla de combinaciones
    QLatin1StringView columnas;  // las columnas de la tabla de trabajo, en su orden, separadas por comas
};

inline constexpr int kParesDia = 10;
inline constexpr int kFilaTotales = 10;
inline constexpr QLatin1StringView kTituloTotales("All");

const std::array<ParDia, kParesDia>& ParesDia();
const ParDia& ParDeFila(int fila);

// Las columnas de la tabla de trabajo como lista.
QStringList ColumnasDe(const ParDia& par);
