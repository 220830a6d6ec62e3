#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>

// The ten pairs of the day cycle: each working ticket table of the day and its history
// table (its own key id_archivo, then every column of the working table in order). The
// row is the row of the day panel; row 10 stands for the day totals ventas_general.
struct ParDia {
    int fila;
    QLatin1StringView titulo;    // caption of the panel row
    QLatin1StringView trabajo;   // working table
    QLatin1StringView clave;     // the working row's key, kept in the history row
    QLatin1StringView historia;  // history table
    bool boleto;                 // a ticket table (status and prize); else a combination table
    QLatin1StringView columnas;  // the working table's columns, in table order, comma separated
};

inline constexpr int kParesDia = 10;
inline constexpr int kFilaTotales = 10;
inline constexpr QLatin1StringView kTituloTotales("All");

const std::array<ParDia, kParesDia>& ParesDia();
const ParDia& ParDeFila(int fila);

// The working table's columns as a list.
QStringList ColumnasDe(const ParDia& par);
