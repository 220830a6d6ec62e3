#pragma once

#include <QtGlobal>

// Las cifras del cuadre de una taquilla: lo vendido, lo pagado, lo que queda por pagar y
// los boletos anulados, de un usuario en una fecha.

// Lo que suman y cuentan las consultas de una tabla de boletos (tal como vienen: una suma
// sin filas es 0).
struct SumasTabla {
    double venta = 0;
    qint64 cantVenta = 0;
    double pagado = 0;  // estatus 2 y 3
    qint64 cantPagado = 0;
    double porPagar = 0;  // estatus 1 y 4
    qint64 cantPorPagar = 0;
};

struct CuadreTaquilla {
    double venta = 0;
    qint64 cantVenta = 0;
    double pagado = 0;
    qint64 cantPagado = 0;
    double porPagar = 0;
    qint64 cantPorPagar = 0;
    qint64 anulados = 0;

    double saldo() const { return venta - pagado - porPagar; }
    double caja() const { return venta - pagado; }
};

// Cómo se cuenta una venta de suma 0: el cuadre del día la cuenta como ninguna venta; la
// búsqueda por fecha, hipódromo y carrera deja la cantidad como se contó.
enum class CuentaVentaSinMonto {
    SinCantidad,
    ConCantidad,
};

// Suma las tablas: cada suma y cada cantidad que no pasa de 0 cuenta 0.
CuadreTaquilla CombinarCuadre(const SumasTabla& directas, const SumasTabla& exoticas, qint64 anuladosDirectas,
                              qint64 anuladosExoticas, CuentaVentaSinMonto regla);
