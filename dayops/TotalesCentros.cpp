/*
 * Computes the daily totals of each centre and stores them in ventas_general. Grouped queries over
 * tickets and auction rows fill one map of sums keyed by centre id, a pure calculation turns each
 * entry plus the centre's percentages into totals, and the result is inserted or updated. The
 * writing routine expects its caller to hold the transaction and the configuration lock; the
 * saving routine supplies both itself.
 */
#include "dayops/TotalesCentros.h"

#include "auction/settlement/Casa.h"
#include "core/db/Conexion.h"
#include "dayops/CandadoDia.h"
#include "core/ReintentarTransaccion.h"

#include <map>

namespace {

// Ventas, premios y premios por pagar de una tabla de boletos, por centro.
void sumarBoletos(Conexion& c, std::map<qint64, SumasCentro>& sumas, QDate fecha, bool exoticas)
{
    // Both queries return the same four columns in the same order, so one loop can read either by
    // position. Prizes of tickets in status 1 or 4 are counted twice on purpose: in the full prize
    // sum and in the part still to be paid.
    const QString sql = exoticas
                            ? QStringLiteral("SELECT id_ch, SUM(monto), SUM(cobrado), "
                                             "SUM(CASE WHEN estatus IN (1, 4) THEN cobrado ELSE 0 END) "
                                             "FROM ma_exoticas WHERE fecha = ? GROUP BY id_ch")
                            : QStringLiteral("SELECT id_ch, SUM(win + place + showj), SUM(cobrado), "
                                             "SUM(CASE WHEN estatus IN (1, 4) THEN cobrado ELSE 0 END) "
                                             "FROM ma_principal WHERE fecha = ? GROUP BY id_ch");
    const Resultado r = c.consultar(sql, {fecha});
    for (qsizetype i = 0; i < r.filas(); ++i) {
        // The index operator creates a zeroed entry the first time a centre appears, and later
        // queries fill other fields of that entry. Plain assignment is enough because GROUP BY
        // id_ch yields one row per centre.
        SumasCentro& s = sumas[r.valor(i, 0).toLongLong()];
        (exoticas ? s.ventaExoticas : s.ventaWps) = r.valor(i, 1).toDouble();
        (exoticas ? s.premiosExoticas : s.premiosWps) = r.valor(i, 2).toDouble();
        (exoticas ? s.porPagarExoticas : s.porPagarWps) = r.valor(i, 3).toDouble();
    }
}

void sumarRemate(Conexion& c, std::map<qint64, SumasCentro>& sumas, QDate fecha)
{
    const Resultado total = c.consultar(
        QStringLiteral("SELECT id_ch, SUM(tabla1 + tabla2) FROM carreras_remate WHERE fecha = ? GROUP BY id_ch"),
        {fecha});
    for (qsizetype i = 0; i < total.filas(); ++i)
        sumas[total.valor(i, 0).toLongLong()].remate = total.valor(i, 1).toDouble();

    // Compradores agrupados byte a byte, para que decida la prueba compartida de la casa y no
    // la intercalación de la columna, que no distingue mayúsculas.
    for (int tanda = 1; tanda <= 2; ++tanda) {
        // The round number is put into every %1, so round 1 reads mesa1 with tabla1 and round 2
        // reads mesa2 with tabla2.
        const Resultado compras = c.consultar(
            QStringLiteral("SELECT id_ch, mesa%1, SUM(tabla%1) FROM carreras_remate WHERE fecha = ? "
                           "GROUP BY id_ch, BINARY mesa%1")
                .arg(tanda),
            {fecha});
        for (qsizetype i = 0; i < compras.filas(); ++i) {
            if (!EsCompradorCasa(compras.valor(i, 1).toString()))
                continue;
            // This one adds instead of assigning: grouping by bytes can give a centre several
            // groups that all pass the house test, for example two spellings that differ in case.
            SumasCentro& s = sumas[compras.valor(i, 0).toLongLong()];
            (tanda == 1 ? s.casaTanda1 : s.casaTanda2) += compras.valor(i, 2).toDouble();
        }
    }

    // El pote y el monto de la casa son valores de la carrera, iguales en cada fila de la carrera.
    const Resultado carreras = c.consultar(
        QStringLiteral("SELECT id_ch, SUM(pote), SUM(monto_casa) FROM (SELECT id_ch, MAX(pote) AS pote, "
                       "MAX(monto_casa) AS monto_casa FROM carreras_remate WHERE fecha = ? "
                       "GROUP BY id_ch, id_hipodromo, carrera) AS r GROUP BY id_ch"),
        {fecha});
    // The inner MAX reduces each race to one row before the outer sum. Three rows of one race with
    // a pot of 50 add 50, not 150; a second race with a pot of 30 brings the centre to 80.
    for (qsizetype i = 0; i < carreras.filas(); ++i) {
        SumasCentro& s = sumas[carreras.valor(i, 0).toLongLong()];
        s.potes = carreras.valor(i, 1).toDouble();
        s.montosCasa = carreras.valor(i, 2).toDouble();
    }
}

}  // namespace

TotalesCentro CalcularTotalesCentro(const SumasCentro& s, const PorcentajesCentro& p)
{
    // Adds one kind of ticket to the totals, so WPS and exotics share the same rules. With sales
    // 1000, prizes 600, 100 of them unpaid, and rates of 10 and 5, it adds a balance of 400, 500
    // collected, 100 payable, and commissions of 40 and 20. Prizes above sales make the balance
    // negative, and the commissions with it, which lowers what the other kind contributed.
    const auto parte = [&](double venta, double premios, double porPagar, TotalesCentro& t) {
        const double saldo = venta - premios;
        t.venta += venta;
        t.saldo += saldo;
        if (venta > 0) {
            t.cobrado += premios - porPagar;
            t.montoPorPagar += porPagar;
            t.comisionCh += saldo * p.porCh / 100;
            t.comisionCasa += saldo * p.porCasa / 100;
        } else {
            // Without sales no commission arises and nothing goes to montoPorPagar; the whole
            // prize sum counts as collected and the balance drops by it.
            t.cobrado += premios;
        }
    };
    TotalesCentro t;
    parte(s.ventaWps, s.premiosWps, s.porPagarWps, t);
    parte(s.ventaExoticas, s.premiosExoticas, s.porPagarExoticas, t);
    // With auction sales of 2000 at 30 percent the commission is 600; house purchases of 200 and
    // 100, house amounts of 150 and pots of 50 leave 600 - 300 + 150 - 50 = 400. Without auction
    // sales the amount stays at zero, whatever the other sums hold.
    if (s.remate > 0) {
        const double comision = s.remate * p.porRemate / 100;
        t.montoRemate = comision - (s.casaTanda1 + s.casaTanda2) + s.montosCasa - s.potes;
    }
    return t;
}

qint64 EscribirTotalesCentros(Conexion& conexion, QDate fecha)
{
    std::map<qint64, SumasCentro> sumas;
    sumarBoletos(conexion, sumas, fecha, false);
    sumarBoletos(conexion, sumas, fecha, true);
    sumarRemate(conexion, sumas, fecha);
    const Resultado centros =
        conexion.consultar(QStringLiteral("SELECT id_ch, por_ch, por_casa, por_remate FROM centroshipicos"));
    qint64 escritas = 0;
    for (qsizetype i = 0; i < centros.filas(); ++i) {
        // Looked up with find rather than the index operator, so a centre with no activity that
        // day is skipped instead of gaining an empty entry.
        const auto s = sumas.find(centros.valor(i, 0).toLongLong());
        if (s == sumas.end())
            continue;
        const TotalesCentro tc = CalcularTotalesCentro(
            s->second, {centros.valor(i, 1).toDouble(), centros.valor(i, 2).toDouble(),
                        centros.valor(i, 3).toDouble()});
        // Un centro sin ventas de boletos ese día no recibe fila, sea cual sea su remate.
        if (!(tc.venta > 0))
            continue;
        // La fila de configuración está bloqueada: ninguna otra operación del día escribe estas
        // filas mientras tanto.
        const Resultado existente = conexion.consultar(
            QStringLiteral("SELECT id FROM ventas_general WHERE id_ch = ? AND fecha = ? ORDER BY id LIMIT 1"),
            {s->first, fecha});
        // This order must match the column lists of both statements below. INSERT puts centre and
        // date in front of it, UPDATE appends the row id for its WHERE.
        const QVariantList valores{tc.venta,        tc.cobrado,      tc.saldo,     tc.montoPorPagar,
                                   tc.montoRemate, tc.comisionCasa, tc.comisionCh};
        if (existente.vacio()) {
            conexion.ejecutar(QStringLiteral("INSERT INTO ventas_general (id, id_ch, fecha, venta, cobrado, saldo, "
                                             "monto_porpagar, monto_remate, comision_casa, comision_ch) VALUES "
                                             "(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              QVariantList{s->first, fecha} + valores);
        } else {
            // Overwrites the stored figures instead of adding to them, so running the same date
            // again does not double anything.
            conexion.ejecutar(QStringLiteral("UPDATE ventas_general SET venta = ?, cobrado = ?, saldo = ?, "
                                             "monto_porpagar = ?, monto_remate = ?, comision_casa = ?, "
                                             "comision_ch = ? WHERE id = ?"),
                              valores + QVariantList{existente.valor(0, 0)});
        }
        ++escritas;
    }
    return escritas;
}

qint64 GuardarTotalesCentros(Conexion& conexion, QDate fecha)
{
    // Everything happens inside the lambda, so each run of it opens its own transaction, takes the
    // lock before reading, and computes the sums afresh.
    return ReintentarTransaccion([&] {
        Transaccion t(conexion);
        BloquearConfiguracion(conexion);
        const qint64 escritas = EscribirTotalesCentros(conexion, fecha);
        t.confirmar();
        return escritas;
    });
}
