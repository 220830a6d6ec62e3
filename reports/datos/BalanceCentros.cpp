/*
 * Computes one balance line per centre and date from the central database and stores the lines in
 * the local rpt_diario table. CalcularBalanceCentros gathers archived totals and the day's ticket
 * sums into one map keyed by centre and date, then turns each entry into a line through
 * LineaCentro. GuardarBalanceCentros takes that result and replaces the table's contents on
 * another connection.
 */
#include "reports/datos/BalanceCentros.h"

#include "core/db/Conexion.h"
#include "reports/datos/ConsultasReporte.h"

#include <map>
#include <utility>

namespace {

using Clave = std::pair<qint64, QDate>;

// Suma las filas (id_ch, fecha, vendido, pagado, por pagar) de una sentencia agrupada.
void sumar(std::map<Clave, Cifras>& cifras, const Resultado& r, bool comoTabla)
{
    // Columns are read by position, so each SELECT must keep this order. A missing key starts at
    // zero and later rows add to it. With comoTabla, sums of 100, -5 and 20 go in as 100, 0 and
    // 20; without it they go in unchanged.
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const double venta = r.valor(i, 2).toDouble();
        const double cobrado = r.valor(i, 3).toDouble();
        const double porPagar = r.valor(i, 4).toDouble();
        cifras[{r.valor(i, 0).toLongLong(), r.valor(i, 1).toDate()}] +=
            comoTabla ? CifrasDeTabla(venta, cobrado, porPagar) : Cifras{venta, cobrado, porPagar};
    }
}

}  // namespace

BalanceCentros CalcularBalanceCentros(Conexion& central, const std::vector<CentroReporte>& centros, QDate desde,
                                      QDate hasta)
{
    BalanceCentros balance;
    // Without centres the IN list would be empty, which is not valid SQL; fechaNegocio stays unset
    // in this case.
    if (centros.empty())
        return balance;
    std::vector<qint64> ids;
    for (const CentroReporte& c : centros)
        ids.push_back(c.id);
    const QString enCentros = QStringLiteral("id_ch IN (%1)").arg(Marcadores(ids.size()));

    std::map<Clave, Cifras> cifras;
    Transaccion lectura(central);  // una sola instantánea desde la primera lectura
    balance.fechaNegocio = LeerFechaNegocio(central);
    const QDate b = balance.fechaNegocio;

    // Días archivados: cada fecha del rango menos la propia fecha de negocio.
    QVariantList p = Claves(ids);
    // Values must follow the placeholders: the centre ids, the two ends of the range, then the
    // excluded business date. That exclusion keeps the business date from being counted here and
    // again from the tickets.
    p << desde << hasta << b;
    sumar(cifras,
          central.consultar(QStringLiteral("SELECT id_ch, fecha, SUM(venta), SUM(cobrado), SUM(monto_porpagar) "
                                           "FROM ventas_general WHERE %1 AND fecha BETWEEN ? AND ? AND fecha <> ? "
                                           "GROUP BY id_ch, fecha")
                                .arg(enCentros),
                            p),
          false);

    // La fecha de negocio, de los boletos del día, cuando el rango la incluye.
    if (b.isValid() && desde <= b && b <= hasta) {
        QVariantList q = Claves(ids);
        q << b;
        // Each ticket table adds to the same centre and date, and negative paid or payable sums
        // are cut to 0 per table, before adding.
        for (const TablaBoletos& tabla : kBoletosDelDia)
            sumar(cifras,
                  central.consultar(QStringLiteral("SELECT id_ch, fecha, %1 FROM %2 WHERE %3 AND fecha = ? "
                                                   "GROUP BY id_ch, fecha")
                                        .arg(SumasBalance(tabla.venta), QLatin1String(tabla.tabla), enCentros),
                                    q),
                  true);
    }
    lectura.confirmar();

    // The map is sorted by centre and then date. A null QDate sorts before any valid one, so
    // lower_bound lands on the centre's first date and the walk stops at the next centre. Centres
    // without figures give no line; the lines follow the order of centros.
    for (const CentroReporte& c : centros)
        for (auto it = cifras.lower_bound({c.id, QDate()}); it != cifras.end() && it->first.first == c.id; ++it)
            balance.lineas.push_back(LineaCentro(c.id, c.ch, it->first.second, it->second, c.porCentro, c.porCasa));
    return balance;
}

void GuardarBalanceCentros(Conexion& local, const BalanceCentros& balance, QDate desde, QDate hasta)
{
    const QString inicio = desde.toString(QLatin1String(kFechaRangoGuardada));
    const QString final = hasta.toString(QLatin1String(kFechaRangoGuardada));
    // Every name is checked before the transaction starts, so a rejected one leaves rpt_diario
    // untouched.
    for (const LineaBalanceCentro& l : balance.lineas)
        ExigirCentroEnReporte(l.ch);
    Transaccion t(local);
    local.ejecutar(QStringLiteral("DELETE FROM rpt_diario"));
    // An INSERT with no rows is invalid SQL; with no lines the old rows are still deleted and the
    // table ends up empty.
    if (!balance.lineas.empty()) {
        QStringList filas;
        QVariantList valores;
        for (const LineaBalanceCentro& l : balance.lineas) {
            filas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            // Ten values per row, in the order of the column list below; a new column needs a
            // change in the placeholders, here and in that list.
            valores << l.ch << l.cifras.venta << l.fecha << inicio << final << l.saldo << l.cifras.cobrado
                    << l.parteCentro << l.parteCasa << l.cifras.porPagar;
        }
        local.ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch, venta, fecha, fecha_inicio, fecha_final, saldo, "
                                      "cobrado, por_ch, por_casa, monto_porpagar) VALUES ") +
                           filas.join(QStringLiteral(", ")),
                       valores);
    }
    t.confirmar();
}
