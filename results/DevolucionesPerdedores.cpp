/*
 * Refunds part of the stake on losing tickets with two statements that share one filter, built by
 * candidatos. The INSERT logs the refunds first, because the UPDATE sets estatus to 1 and the
 * tickets then no longer match the filter. The two row counts are compared at the end, and a
 * difference throws.
 */
#include "results/DevolucionesPerdedores.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

#include <stdexcept>

namespace {

// El boleto primero: así el servidor cambia cada fila al leerla, sin pasar por una tabla temporal.
const QString kBoletosYCentros = QStringLiteral("ma_principal m STRAIGHT_JOIN centroshipicos c ON c.id_ch = m.id_ch");

// Los boletos perdedores de la carrera de un centro que devuelve, en el alcance liquidado.
QString candidatos(const EstadoCarrera& estado, QVariantList& parametros)
{
    // Values are appended in the order of the placeholders in the returned text, so anything
    // already in the list must belong to placeholders that come earlier in the statement.
    parametros.append(ParametrosCarrera(estado.carrera));
    QString sql = QStringLiteral("WHERE %1 AND m.estatus = 0 AND c.activar_dev = 1")
                      .arg(CondicionCarrera(QStringLiteral("m")));
    if (estado.centro) {
        sql += QStringLiteral(" AND m.id_ch = ?");
        parametros.append(*estado.centro);
    }
    return sql;
}

// A ticket with win 10, place 5 and showj 5 has a stake of 20; with por_dev 10 it gets 20 * 10 /
// 100 = 2 back.
const QString kApuesta = QStringLiteral("(m.win + m.place + m.showj)");

}  // namespace

qint64 DevolverPerdedores(Conexion& conexion, const EstadoCarrera& estado, const SellosCarrera& sellos)
{
    if (!conexion.enTransaccion())
        throw std::logic_error("Las devoluciones van dentro de la transacción del procesamiento");
    // La cuenta de DevolucionPerdedor.
    const QString devuelto = QStringLiteral("GREATEST(0, %1 * c.por_dev / 100)").arg(kApuesta);

    QVariantList pLog;
    const QString desde = candidatos(estado, pLog);
    const qint64 devueltos =
        conexion
            .ejecutar(QStringLiteral("INSERT INTO boletosdevueltos SELECT NULL, m.nu_boleto, m.fecha, m.id_ch, "
                                     "m.id_hipodromo, m.carrera, %1, %2, c.por_dev, 1 FROM %3 %4")
                          .arg(kApuesta, devuelto, kBoletosYCentros, desde),
                      pLog)
            .filas;

    // The two seals go in first because their placeholders, in SET, precede those of WHERE. The
    // refund is an SQL expression and takes no parameter.
    QVariantList pBoletos = {sellos.dividendo, sellos.carrera};
    const QString mismos = candidatos(estado, pBoletos);
    const qint64 cambiados =
        conexion
            .ejecutar(QStringLiteral("UPDATE %1 SET m.cobrado = %2, m.estatus = 1, m.llave3 = ?, m.llave6 = ? %3")
                          .arg(kBoletosYCentros, devuelto, mismos),
                      pBoletos)
            .filas;
    // Each updated ticket goes from estatus 0 to 1, a real change, so the count must equal the
    // rows logged. The exception leaves the transaction uncommitted here, so neither statement
    // stands alone.
    if (cambiados != devueltos)
        throw ErrorBD(QStringLiteral("Las devoluciones no coinciden con su registro"));
    return devueltos;
}
