/*
 * Merges the sums of both ticket tables into one balance, raising negative figures to 0 table by
 * table, so one table's negative cannot reduce the other's total.
 */
#include "sale/payment/CuadreTaquilla.h"

namespace {

template <typename T>
T positivo(T valor)
{
    return valor > 0 ? valor : T{};
}

void sumar(CuadreTaquilla& c, const SumasTabla& s, CuentaVentaSinMonto regla)
{
    const double venta = positivo(s.venta);
    c.venta += venta;
    // For venta 0 and cantVenta 3, SinCantidad adds 0 tickets and ConCantidad adds 3.
    c.cantVenta += (venta > 0 || regla == CuentaVentaSinMonto::ConCantidad) ? positivo(s.cantVenta) : 0;
    c.pagado += positivo(s.pagado);
    c.cantPagado += positivo(s.cantPagado);
    c.porPagar += positivo(s.porPagar);
    c.cantPorPagar += positivo(s.cantPorPagar);
}

}  // namespace

CuadreTaquilla CombinarCuadre(const SumasTabla& directas, const SumasTabla& exoticas, qint64 anuladosDirectas,
                              qint64 anuladosExoticas, CuentaVentaSinMonto regla)
{
    CuadreTaquilla c;
    sumar(c, directas, regla);
    sumar(c, exoticas, regla);
    c.anulados = positivo(anuladosDirectas) + positivo(anuladosExoticas);
    return c;
}
