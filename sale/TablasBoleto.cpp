/*
 * Maps each ticket table to its name, key column and flags.
 */
#include "sale/TablasBoleto.h"

#include <array>

namespace {

// Rows must follow the order of TablaBoleto, whose value is the index: ExoticasPasada is 3 and
// takes the last row.
constexpr std::array<DatosTablaBoleto, 4> kTablas = {{
    {QLatin1StringView("ma_principal"), QLatin1StringView("numero"), false, false},
    {QLatin1StringView("ma_exoticas"), QLatin1StringView("id_exotica"), true, false},
    {QLatin1StringView("map_ventaspasadas"), QLatin1StringView("id_archivo"), false, true},
    {QLatin1StringView("maex_ventaspasadas"), QLatin1StringView("id_archivo"), true, true},
}};

}  // namespace

const DatosTablaBoleto& DatosTabla(TablaBoleto tabla)
{
    return kTablas.at(static_cast<std::size_t>(tabla));
}
