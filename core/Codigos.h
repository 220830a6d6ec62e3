#pragma once

#include "core/Enumeraciones.h"

#include <QLatin1StringView>

#include <optional>

// Códigos compartidos de la base central y de la ventana de venta: estatus de los boletos,
// juegos y modos de apuesta, y el estado de un caballo.

// ---------------------------------------------------------------------------------------
// Estatus de un boleto: columna `estatus` de ma_principal, ma_exoticas y sus históricos.

enum class EstatusBoleto {
    SinPremio = 0,         // vendido, sin premio
    PremioPorPagar = 1,    // ganador, premio por pagar (también devoluciones que da el resultado)
    PremioPagado = 2,      // ganador, pagado
    DevolucionPagada = 3,  // devolución de un caballo retirado, pagada
    DevolucionPorPagar = 4,
    Anulado = 5,           // sólo en bitacora y bitacora_exoticas
};

std::optional<EstatusBoleto> estatusBoletoDesdeEntero(int valor);

// Pagado es 2 o 3; por pagar es 1 o 4, en todo total, lista y filtro.
constexpr bool esPagado(EstatusBoleto estatus)
{
    return estatus == EstatusBoleto::PremioPagado || estatus == EstatusBoleto::DevolucionPagada;
}

constexpr bool esPorPagar(EstatusBoleto estatus)
{
    return estatus == EstatusBoleto::PremioPorPagar ||
           estatus == EstatusBoleto::DevolucionPorPagar;
}

// El número de caballo más alto que muestran las rejillas de la venta (casillas de los
// exóticos y de los picks, números de la ventana): un corredor inscrito con un número mayor
// no se podría vender.
inline constexpr int kNumeroCaballoMaximo = 22;

// ---------------------------------------------------------------------------------------
// Juego de un boleto exótico o pick: columna `id_juego`. Los boletos de
// ganador/place/show no llevan código de juego.

enum class CodigoJuego {
    Exacta = 2,
    Trifecta = 3,
    Superfecta = 4,
    Pick2 = 5,
    Pick3 = 6,
    Pick4 = 7,
    Pick5 = 8,
    Pick6 = 9,
};

std::optional<CodigoJuego> codigoJuegoDesdeEntero(int valor);

// Tabla de detalle (una fila por combinación) del juego: ma_exactas_det, ..., ma_pks6.
// Es el único origen de esos nombres cuando una sentencia elige la tabla en ejecución.
QLatin1StringView tablaDetalleJuego(CodigoJuego juego);

constexpr bool esPick(CodigoJuego juego)
{
    return aEntero(juego) >= aEntero(CodigoJuego::Pick2);
}

// Carreras que abarca un pick (2 a 6); 0 para Exacta, Trifecta y Superfecta.
constexpr int carrerasDelPick(CodigoJuego juego)
{
    return esPick(juego) ? aEntero(juego) - 3 : 0;
}

// El código guardado de cada juego es su modo de apuesta + 1; ganador/place/show no tiene
// código.
inline constexpr int kCodigoMenosModo = 1;

// Modo de apuesta de la ventana de venta (no se guarda): ganador/place/show y los juegos con
// código, numerados desde el de éstos.
enum class ModoApuesta {
    GanadorPlaceShow = 0,
    Exacta = aEntero(CodigoJuego::Exacta) - kCodigoMenosModo,
    Trifecta = aEntero(CodigoJuego::Trifecta) - kCodigoMenosModo,
    Superfecta = aEntero(CodigoJuego::Superfecta) - kCodigoMenosModo,
    Pick2 = aEntero(CodigoJuego::Pick2) - kCodigoMenosModo,
    Pick3 = aEntero(CodigoJuego::Pick3) - kCodigoMenosModo,
    Pick4 = aEntero(CodigoJuego::Pick4) - kCodigoMenosModo,
    Pick5 = aEntero(CodigoJuego::Pick5) - kCodigoMenosModo,
    Pick6 = aEntero(CodigoJuego::Pick6) - kCodigoMenosModo,
};

std::optional<ModoApuesta> modoApuestaDesdeEntero(int valor);

std::optional<CodigoJuego> codigoJuegoDeModo(ModoApuesta modo);
ModoApuesta modoDeCodigoJuego(CodigoJuego juego);

// Columna `estado` de carreras.
enum class EstadoCaballo {
    Normal = 0,
    Bloqueado = 1,
    CupoLleno = 2,
};
