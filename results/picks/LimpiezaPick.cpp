/*
 * Locks the pick's races, resets marks and unpaid tickets, then counts the paid ones before
 * committing, all inside a transaction that ReintentarTransaccion can repeat; std::nullopt extends
 * both steps to all centres.
 */
#include "results/picks/LimpiezaPick.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

LimpiezaPickHecha LimpiarPick(Conexion& con, const TramoPick& tramo)
{
    return ReintentarTransaccion([&] {
        Transaccion transaccion(con);
        const DiaNegocio dia = LeerDiaNegocio(con);
        BloquearTramoPick(con, tramo, dia.fecha);
        LimpiezaPickHecha hecho;
        hecho.reinicio = ReiniciarPick(con, tramo, dia.fecha, std::nullopt);
        hecho.pagadosIntactos = ContarPagadosPick(con, tramo, dia.fecha, std::nullopt);
        transaccion.confirmar();
        return hecho;
    });
}
