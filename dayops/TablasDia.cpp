/*
 * Holds the fixed table that pairs each of the day's working ticket tables with its history table,
 * and answers lookups on it. One accessor hands out the whole table for loops, another picks a
 * single pair by panel row, and the last turns a pair's column text into a list. The data is
 * constant and built from string literals, so the references and views given out stay valid while
 * the program runs.
 */
#include "dayops/TablasDia.h"

#include <stdexcept>

namespace {

// Position in the array must equal the fila value, because ParDeFila indexes by position and never
// looks at that field. Each column list is split on bare commas, so it must hold no spaces, and a
// literal that continues on the next line must keep its trailing comma or two names would fuse
// into one. The key named in clave is also the first column of its list.
const std::array<ParDia, kParesDia> kPares = {{
    {0, QLatin1StringView("WPS"), QLatin1StringView("ma_principal"), QLatin1StringView("numero"),
     QLatin1StringView("map_ventaspasadas"), true,
     QLatin1StringView("numero,carrera,caballo,win,place,showj,id_usuario,id_ch,hora,fecha,estatus,nu_boleto,"
                       "cobrado,fecha_cobro,llave,llave2,llave3,llave4,llave5,llave6,id_hipodromo")},
    {1, QLatin1StringView("EXT"), QLatin1StringView("ma_exoticas"), QLatin1StringView("id_exotica"),
     QLatin1StringView("maex_ventaspasadas"), true,
     QLatin1StringView("id_exotica,id_ch,fecha,jugada,monto,estatus,cobrado,fecha_cobro,id_hipodromo,carrera,"
                       "llave1,llave2,llave3,llave4,llave5,llave6,nu_boleto,hora,cantidad,id_usuario,factor,"
                       "id_juego")},
    {2, QLatin1StringView("PK2"), QLatin1StringView("ma_pks2"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_pks2_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera_inicio,carrera_final,monto,c1,c2,fecha,nu_boleto,ver,id_ch,"
                       "ret1,ret2,aptas")},
    {3, QLatin1StringView("PK3"), QLatin1StringView("ma_pks3"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_pks3_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera_inicio,carrera_final,monto,c1,c2,c3,fecha,nu_boleto,ver,"
                       "id_ch,ret1,ret2,ret3,aptas")},
    {4, QLatin1StringView("PK4"), QLatin1StringView("ma_pks4"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_pks4_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera_inicio,carrera_final,monto,c1,c2,c3,c4,fecha,nu_boleto,ver,"
                       "id_ch,ret1,ret2,ret3,ret4,aptas")},
    {5, QLatin1StringView("PK5"), QLatin1StringView("ma_pks5"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_pks5_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera_inicio,carrera_final,monto,c1,c2,c3,c4,c5,fecha,nu_boleto,"
                       "ver,id_ch,ret1,ret2,ret3,ret4,ret5,aptas")},
    {6, QLatin1StringView("PK6"), QLatin1StringView("ma_pks6"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_pks6_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera_inicio,carrera_final,monto,c1,c2,c3,c4,c5,c6,fecha,"
                       "nu_boleto,ver,id_ch,ret1,ret2,ret3,ret4,ret5,ret6,aptas")},
    {7, QLatin1StringView("EXC"), QLatin1StringView("ma_exactas_det"), QLatin1StringView("id_exactad"),
     QLatin1StringView("ma_exactas_det_old"), false,
     QLatin1StringView("id_exactad,id_hipodromo,carrera,monto,c1,c2,fecha,nu_boleto,ver,id_ch,ret1,ret2,aptas")},
    {8, QLatin1StringView("TRF"), QLatin1StringView("ma_trifecta_det"), QLatin1StringView("id_trifecta"),
     QLatin1StringView("ma_trifecta_det_old"), false,
     QLatin1StringView("id_trifecta,id_hipodromo,carrera,monto,c1,c2,c3,fecha,nu_boleto,ver,id_ch,ret1,ret2,"
                       "ret3,aptas")},
    {9, QLatin1StringView("SF"), QLatin1StringView("ma_sf_det"), QLatin1StringView("id_sf"),
     QLatin1StringView("ma_sf_det_old"), false,
     QLatin1StringView("id_sf,id_hipodromo,carrera,monto,c1,c2,c3,c4,fecha,nu_boleto,ver,id_ch,ret1,ret2,ret3,"
                       "ret4,aptas")},
}};

}  // namespace

const std::array<ParDia, kParesDia>& ParesDia() { return kPares; }

const ParDia& ParDeFila(int fila)
{
    // Valid rows run from 0 to 9. The totals row, kFilaTotales = 10, has no pair and throws here
    // too, so callers must handle it before asking.
    if (fila < 0 || fila >= kParesDia)
        throw std::out_of_range("fila del panel del día fuera de rango");
    return kPares[static_cast<std::size_t>(fila)];
}

// No trimming and no skipping of empty parts: "id_sf,carrera" gives two names, while a stray
// double comma would give an empty one. The order of the text is kept.
QStringList ColumnasDe(const ParDia& par) { return QString(par.columnas).split(QLatin1Char(',')); }
