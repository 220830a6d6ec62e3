/*
 * Audits the win/place/show tickets of one race and date. A run either copies the tickets from
 * ma_principal into ventas_auditoria, or compares that copy with the current tickets and resets
 * the ones that differ. The stage is chosen from the modificar setting and the row counts of both
 * tables, and all of it happens in one transaction inside a retry wrapper.
 */
#include "admin/boletos/Auditoria.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

namespace admin {
namespace {

// Las filas de la foto de la carrera que ningún boleto de hoy iguala.
const QString kAlteradas = QStringLiteral(
    "FROM ventas_auditoria a WHERE a.carrera = ? AND a.fecha = ? AND NOT EXISTS (SELECT 1 FROM ma_principal m "
    "WHERE m.nu_boleto = a.nu_boleto AND m.fecha = a.fecha AND m.carrera = a.carrera AND m.caballo = a.caballo "
    "AND m.win + m.place + m.showj = a.monto AND CAST(m.id_usuario AS CHAR) = a.taquilla "
    "AND CAST(m.id_ch AS CHAR) = a.grupo)");

}  // namespace

ResultadoAuditoria AuditarCarrera(Conexion& con, qint64 carrera, const QDate& fecha)
{
    // The result is created inside the lambda, so a repeated attempt starts from zero counts.
    return ReintentarTransaccion([&] {
        ResultadoAuditoria r;
        Transaccion t(con);
        const qint64 modificar =
            con.consultar(QStringLiteral("SELECT modificar FROM configuracion ORDER BY id_configuracion LIMIT 1"))
                .valor(0, 0)
                .toLongLong();
        const qint64 fotos =
            con.consultar(QStringLiteral("SELECT COUNT(*) FROM ventas_auditoria WHERE carrera = ? AND fecha = ?"),
                          {carrera, fecha})
                .valor(0, 0)
                .toLongLong();
        const qint64 boletos =
            con.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE carrera = ? AND fecha = ?"),
                          {carrera, fecha})
                .valor(0, 0)
                .toLongLong();
        // With modificar at 0, no stored rows against 12 tickets takes the snapshot; 12 against 12
        // compares, and so does any nonzero modificar. A race with neither tickets nor snapshot
        // also goes to the comparison, which finds nothing.
        if (modificar == 0 && fotos != boletos) {
            r.paso = ResultadoAuditoria::Paso::Foto;
            r.fotografiados =
                con.ejecutar(QStringLiteral("INSERT INTO ventas_auditoria (numero, carrera, caballo, monto, taquilla, "
                                            "grupo, hora, fecha, estatus, nu_boleto, cobrado, fecha_cobro, id_juego, "
                                            "id_moneda, tablas, puesto) SELECT numero, carrera, caballo, "
                                            "win + place + showj, id_usuario, id_ch, hora, fecha, estatus, nu_boleto, "
                                            "cobrado, fecha_cobro, 0, 0, 0, 0 FROM ma_principal "
                                            "WHERE carrera = ? AND fecha = ? ORDER BY numero"),
                             {carrera, fecha})
                    .filas;
        } else {
            r.alterados = con.consultar(QStringLiteral("SELECT COUNT(*) ") + kAlteradas, {carrera, fecha})
                              .valor(0, 0)
                              .toLongLong();
            // Race and date are bound twice: first for ma_principal, then for the subquery in
            // kAlteradas. A ticket that no longer exists counts in alterados but has no row to
            // reset, so reiniciados can be lower.
            if (r.alterados > 0)
                r.reiniciados = con.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 0, cobrado = 0 "
                                                            "WHERE carrera = ? AND fecha = ? AND estatus IN (0, 1, 4) "
                                                            "AND nu_boleto IN (SELECT a.nu_boleto ") +
                                                 kAlteradas + QStringLiteral(")"),
                                             {carrera, fecha, carrera, fecha})
                                    .filas;
        }
        t.confirmar();
        return r;
    });
}

}  // namespace admin
