/*
 * Assembles one query over a log of cancelled tickets: the type picks the table and its columns,
 * while the joins, filter and order are shared.
 */
#include "reports/datos/BoletosEliminados.h"

#include "core/db/Conexion.h"

Resultado BuscarBoletosEliminados(Conexion& central, TipoEliminados tipo, qint64 idCentro, QDate fecha)
{
    // Both branches give their table the alias b, which the shared tail relies on. The column
    // order also matters, since the window puts the values under its headings by position.
    const QString columnas =
        tipo == TipoEliminados::Directa
            ? QStringLiteral("h.hipodromo, b.carrera, b.caballo, b.win, b.place, b.showj, u.usuario, b.hora, "
                             "b.nu_boleto, b.motivo, b.hora_operacion, b.id_usuariointo FROM bitacora b")
            : QStringLiteral("h.hipodromo, b.carrera, b.monto, b.jugada, b.factor, u.usuario, b.hora, b.nu_boleto, "
                             "b.motivo, b.hora_operacion, b.cantidad, b.id_usuariointo FROM bitacora_exoticas b");
    return central.consultar(QStringLiteral("SELECT ") + columnas +
                                 QStringLiteral(" JOIN hipodromos h ON h.id_hipodromo = b.id_hipodromo "
                                                "JOIN usuarios u ON u.id_usuario = b.id_usuario "
                                                "WHERE b.id_ch = ? AND b.fecha = ? AND b.carrera > 0 ORDER BY b.hora"),
                             {idCentro, fecha});
}
