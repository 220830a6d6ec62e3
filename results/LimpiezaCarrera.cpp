/*
 * Undoes the win, place and show prizes of one race in a single retried transaction that locks the
 * race, counts its tickets and then resets them.
 */
#include "results/LimpiezaCarrera.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

ResultadoLimpieza LimpiarCarrera(Conexion& conexion, qint64 hipodromo, int carrera)
{
    return ReintentarTransaccion([&] {
        Transaccion t(conexion);
        // The business date is read inside the retried block, so each attempt reads it again.
        const CarreraProceso c{FechaNegocio(conexion), hipodromo, carrera};
        BloquearCarrera(conexion, c);
        ResultadoLimpieza r;
        // The count must come before the UPDATE, which turns every 1 into 0. SUM over no rows
        // gives NULL, so COALESCE makes an empty race count as 0.
        const Resultado cuenta =
            conexion.consultar(QStringLiteral("SELECT COALESCE(SUM(estatus = 1), 0), COALESCE(SUM(estatus IN (2, 3)), 0) "
                                              "FROM ma_principal WHERE %1")
                                   .arg(CondicionCarrera(QString())),
                               ParametrosCarrera(c));
        r.limpiados = cuenta.valor(0, 0).toLongLong();
        r.pagadosIntactos = cuenta.valor(0, 1).toLongLong();
        conexion.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 0, cobrado = 0, llave3 = '0', "
                                                   "llave4 = '0', llave6 = '0' WHERE %1 AND estatus IN (0, 1)")
                                        .arg(CondicionCarrera(QString())),
                                    ParametrosCarrera(c));
        t.confirmar();
        return r;
    });
}
