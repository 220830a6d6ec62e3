/*
 * Turns sales and day sums that were already read into the lines of the sales monitor and the
 * day's summary, and decides whether the summary's two balances agree. Units become money by
 * multiplying them by valorGanador. Amounts travel as optionals through the small helpers, so one
 * missing operand leaves the result missing and its line without digits.
 */
#include "admin/resumen/TextosResumen.h"

#include "core/Montos.h"

namespace admin {
namespace {

QString montoOpcional(const std::optional<double>& monto)
{
    return monto ? FormatoDolar(*monto) : QString();
}

std::optional<double> menos(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

std::optional<double> ventas(const ResumenDia& r, double valorGanador)
{
    if (!r.unidades)
        return std::nullopt;
    return *r.unidades * valorGanador;
}

}  // namespace

QStringList LineasMonitor(const QList<VentaCaballo>& ventasCaballo)
{
    QStringList lineas{QStringLiteral("        CABALLO          VENTA"), QString()};
    for (const VentaCaballo& v : ventasCaballo) {
        // Horse 7 gets 12 spaces before it and horse 12 gets 11, so both numbers end at the 13th
        // character.
        const bool unaCifra = v.caballo >= 0 && v.caballo <= 9;
        lineas << QString(unaCifra ? 12 : 11, QLatin1Char(' ')) + QString::number(v.caballo) +
                      QString(unaCifra ? 20 : 19, QLatin1Char(' ')) + TextoNumeroSello(v.venta);
    }
    return lineas;
}

QStringList TotalesMonitor(const QList<VentaCaballo>& ventasCaballo, double valorGanador)
{
    double unidades = 0;
    for (const VentaCaballo& v : ventasCaballo)
        unidades += v.venta;
    QString enteras = FormatoMonto(unidades, "#,##0");
    // The test is on the formatted text, so a fraction that formats as 0 is blanked as well.
    if (enteras == QLatin1String("0") || enteras == QLatin1String("-0"))
        enteras.clear();
    return {QStringLiteral("Venta en Gand:     ") + QStringLiteral("  ") + enteras,
            QStringLiteral("Venta en Bsf:     ") + FormatoDolar(unidades * valorGanador)};
}

QStringList LineasResumen(const ResumenDia& r, double valorGanador, bool real)
{
    const std::optional<double> venta = ventas(r, valorGanador);
    const std::optional<double> cobrado = real ? r.premios : r.pagado;
    return {QString(), QStringLiteral("Venta del Día:    ") + montoOpcional(venta),
            QStringLiteral(" Monto Cobrado: ") + montoOpcional(cobrado),
            QStringLiteral("Saldo del Día:    ") + montoOpcional(menos(venta, cobrado))};
}

bool ResumenCuadra(const ResumenDia& r, double valorGanador)
{
    const std::optional<double> venta = ventas(r, valorGanador);
    const std::optional<double> previa = menos(venta, r.pagado);
    const std::optional<double> real = menos(venta, r.premios);
    // Exact comparison: with sales of 200 and 50 paid, prizes of 50 give 150 on both sides and
    // true, while prizes of 80 give 120 and false.
    return previa && real && *previa == *real;
}

}  // namespace admin
