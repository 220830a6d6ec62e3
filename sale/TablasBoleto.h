#pragma once

#include <QLatin1StringView>

// Las tablas de boletos: las del día, donde la venta escribe y la venta en duda busca lo que
// escribió, y las del histórico, donde el cobro y la anulación buscan también. El cobro las
// recorre en este orden.
enum class TablaBoleto {
    Principal,        // ma_principal: ganador/place/show del día
    Exoticas,         // ma_exoticas: exóticos y picks del día
    PrincipalPasada,  // map_ventaspasadas
    ExoticasPasada,   // maex_ventaspasadas
};

struct DatosTablaBoleto {
    QLatin1StringView tabla;
    QLatin1StringView clave;  // clave propia de la fila
    bool exotico;
    bool pasado;
};

const DatosTablaBoleto& DatosTabla(TablaBoleto tabla);
