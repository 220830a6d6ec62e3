/*
 * Holds the arithmetic of the balance reports, with no database access. Ticket sums pass through
 * CifrasDeTabla, are added up with +=, and become lines through LineaCentro or LineaDeTaquilla.
 * Conversion to the taquilla's currency is a last, separate step on a finished line.
 */
#include "reports/datos/Balances.h"

#include <algorithm>

Cifras& Cifras::operator+=(const Cifras& otras)
{
    venta += otras.venta;
    cobrado += otras.cobrado;
    porPagar += otras.porPagar;
    return *this;
}

Cifras CifrasDeTabla(double venta, double cobrado, double porPagar)
{
    return {venta, std::max(cobrado, 0.0), std::max(porPagar, 0.0)};
}

// The percentages are applied to the balance, not to sales: 1000 sold, 600 paid and 100 payable
// leave 300, so 30 and 70 percent give 90 and 210. The two percentages are not required to add up
// to 100.
LineaBalanceCentro LineaCentro(qint64 idCentro, const QString& ch, QDate fecha, const Cifras& cifras,
                               double porCentro, double porCasa)
{
    LineaBalanceCentro l;
    l.idCentro = idCentro;
    l.ch = ch;
    l.fecha = fecha;
    l.cifras = cifras;
    l.saldo = cifras.venta - cifras.cobrado - cifras.porPagar;
    l.parteCentro = l.saldo * porCentro / 100;
    l.parteCasa = l.saldo * porCasa / 100;
    return l;
}

// caja ignores what is still payable: 1000 sold, 600 paid and 100 payable give a saldo of 300 and
// a caja of 400.
LineaTaquilla LineaDeTaquilla(qint64 idUsuario, const QString& usuario, int mascara, const Cifras& cifras)
{
    LineaTaquilla l;
    l.idUsuario = idUsuario;
    l.usuario = usuario;
    l.mascara = mascara;
    l.cifras = cifras;
    l.saldo = cifras.venta - cifras.cobrado - cifras.porPagar;
    l.caja = cifras.venta - cifras.cobrado;
    return l;
}

// With mascara 1 the factor is 1. Any other value multiplies by the rate: at 40, a sale of 10 is
// stored as 400.
FilaReporteTaquilla EnMonedaDeTaquilla(const LineaTaquilla& l, double valorDolar)
{
    const bool dolares = l.mascara == 1;
    const double factor = dolares ? 1.0 : valorDolar;
    return {l.cifras.venta * factor,   l.cifras.cobrado * factor, l.cifras.porPagar * factor,
            l.saldo * factor,          l.caja * factor,
            TextoTipoMoneda(dolares ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional)};
}

QString TextoTipoMoneda(ModoMoneda moneda)
{
    return moneda == ModoMoneda::Dolar ? QStringLiteral("En Dolares") : QStringLiteral("En Bs");
}

ModoMoneda MonedaDeTipo(const QString& tipoMoneda)
{
    // Compares with the same text that TextoTipoMoneda writes, so the two cannot drift apart.
    return tipoMoneda == TextoTipoMoneda(ModoMoneda::MonedaNacional) ? ModoMoneda::MonedaNacional : ModoMoneda::Dolar;
}

TotalesTaquillas SumarTaquillas(const std::vector<LineaTaquilla>& lineas)
{
    TotalesTaquillas t;
    for (const LineaTaquilla& l : lineas) {
        t.venta += l.cifras.venta;
        t.cobrado += l.cifras.cobrado;
        t.porPagar += l.cifras.porPagar;
        t.saldo += l.saldo;
        t.caja += l.caja;
    }
    return t;
}
