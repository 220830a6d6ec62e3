/*
 * Computes the balance of each taquilla of one centre on one date and stores it in the local
 * rpt_resultadostaqs table. CalcularBalanceTaquillas sums the tickets per user, then matches those
 * sums with the centre's users and keeps the ones with sales. The lines stay unconverted;
 * GuardarBalanceTaquillas applies the centre's rate while writing.
 */
#include "reports/datos/BalanceTaquillas.h"

#include "core/db/Conexion.h"
#include "reports/datos/ConsultasReporte.h"

#include <algorithm>
#include <map>

namespace {
// rpt_resultadostaqs.taquilla admite 15 caracteres.
constexpr qsizetype kLargoTaquilla = 15;
}  // namespace

BalanceTaquillas CalcularBalanceTaquillas(Conexion& central, const CentroReporte& centro, QDate fecha)
{
    BalanceTaquillas balance;
    balance.centro = centro;
    balance.fecha = fecha;
    Transaccion lectura(central);
    balance.fechaNegocio = LeerFechaNegocio(central);
    // Both choices are sets of ticket tables, so one loop serves past and current dates. The
    // business date itself, and any later date, reads the day's tables.
    const auto& tablas = fecha < balance.fechaNegocio ? kBoletosHistoricos : kBoletosDelDia;

    std::map<qint64, Cifras> porTaquilla;
    for (const TablaBoletos& tabla : tablas) {
        const Resultado r = central.consultar(QStringLiteral("SELECT id_usuario, %1 FROM %2 WHERE fecha = ? AND id_ch = ? "
                                                             "GROUP BY id_usuario")
                                                  .arg(SumasBalance(tabla.venta), QLatin1String(tabla.tabla)),
                                              {fecha, centro.id});
        // A user found in several tables gets one running total. Sales are also cut at 0 per table
        // here, unlike in the centre balance: sums of 100 and -20 from two tables count as 100,
        // not 80.
        for (qsizetype i = 0; i < r.filas(); ++i)
            porTaquilla[r.valor(i, 0).toLongLong()] +=
                CifrasDeTabla(std::max(r.valor(i, 1).toDouble(), 0.0), r.valor(i, 2).toDouble(), r.valor(i, 3).toDouble());
    }
    // Read inside the same transaction as the sums, so names and figures belong to the same
    // moment.
    const Resultado taquillas = central.consultar(
        QStringLiteral("SELECT id_usuario, usuario, mascara FROM usuarios WHERE id_ch = ? ORDER BY id_usuario"), {centro.id});
    lectura.confirmar();

    // Going through the users gives the id_usuario order. Ticket sums whose user is not listed
    // under this centre produce no line.
    for (qsizetype i = 0; i < taquillas.filas(); ++i) {
        const auto it = porTaquilla.find(taquillas.valor(i, 0).toLongLong());
        if (it == porTaquilla.end() || it->second.venta <= 0)
            continue;
        balance.lineas.push_back(LineaDeTaquilla(it->first, taquillas.valor(i, 1).toString(),
                                                 static_cast<int>(taquillas.valor(i, 2).toLongLong()), it->second));
    }
    return balance;
}

void GuardarBalanceTaquillas(Conexion& local, const BalanceTaquillas& balance)
{
    const QString fecha = balance.fecha.toString(QLatin1String(kFechaTextoGuardada));
    // Runs before the transaction, so a rejected centre name leaves the previous rows in place.
    ExigirCentroEnReporte(balance.centro.ch);
    Transaccion t(local);
    local.ejecutar(QStringLiteral("DELETE FROM rpt_resultadostaqs"));
    // With no lines only the DELETE takes effect, and the report table is left empty.
    if (!balance.lineas.empty()) {
        QStringList filas;
        QVariantList valores;
        for (const LineaTaquilla& l : balance.lineas) {
            // Conversion happens on a separate row, so balance keeps the figures that
            // SumarTaquillas adds up.
            const FilaReporteTaquilla f = EnMonedaDeTaquilla(l, balance.centro.valorDolar);
            filas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
            valores << balance.centro.ch << fecha << f.venta << f.cobrado << f.porPagar << f.saldo << l.usuario.left(kLargoTaquilla)
                    << f.caja << f.tipoMoneda;
        }
        local.ejecutar(QStringLiteral("INSERT INTO rpt_resultadostaqs (ch, fecha, venta, monto_cobrado, monto_porpagar, "
                                      "saldo, taquilla, monto_caja, tipomoneda) VALUES ") +
                           filas.join(QStringLiteral(", ")),
                       valores);
    }
    t.confirmar();
}
