/*
 * Builds the lines of the win/place/show ticket twice in one LineasBoleto, first for the Qt
 * printer and then for raw printing. Amounts arrive in dollars and are converted to the ticket
 * office's currency only when they become text. The two layouts share the computed texts but
 * differ in labels, spacing and order, so a change to the ticket's content usually has to be made
 * in both blocks.
 */
#include "sale/wps/BoletoWps.h"

namespace {

double enMonedaTaquilla(double dolares, ModoMoneda moneda, double valorDolar)
{
    // At a rate of 40, 2 dollars stay 2 in a dollar office and become 80 in a national currency
    // one.
    return moneda == ModoMoneda::Dolar ? dolares : dolares * valorDolar;
}

struct LineaMonto {
    const char* rotulo;
    double dolares;
};

}  // namespace

QString TextoMontoBoleto(double dolares, ModoMoneda moneda, double valorDolar)
{
    return TextoNumeroSello(enMonedaTaquilla(dolares, moneda, valorDolar));
}

LineasBoleto LineasBoletoWps(const DatosBoletoWps& d)
{
    const QString carrera = QString::number(d.carrera);
    const QString caballo = QString::number(d.caballo);
    const QString fecha = d.fecha.toString(QStringLiteral("dd-MM-yyyy"));
    const QString hora = d.hora.toString(QStringLiteral("HH:mm:ss"));
    // The three stakes are added in dollars and converted once: win 2 and show 1 at a rate of 40
    // cost 120.
    const QString costo =
        TextoMonedaTaquilla(enMonedaTaquilla(d.montos.win + d.montos.place + d.montos.show, d.moneda, d.valorDolar),
                            d.moneda);
    const QString caduca = QStringLiteral("Boleto caduca a los %1 días").arg(d.dias);
    const QString autorizado = QStringLiteral("Autorizado por Apuestas Vantor");

    const QStringList cabecera = LineasEmpresa(d);

    // The amounts stay in dollars here; both loops below convert them through TextoMontoBoleto, so
    // converting them in this table would apply the rate twice.
    const LineaMonto montos[] = {{"Monto Win: ", d.montos.win},
                                 {"Monto Place: ", d.montos.place},
                                 {"Monto Show: ", d.montos.show}};

    LineasBoleto l;

    // Por la impresora de Qt.
    l.texto(QStringLiteral("   QUIREL HIPISMO"));
    for (const QString& c : cabecera)
        l.texto(QLatin1Char(' ') + c);
    l.texto(QStringLiteral("Ch. ") + d.nombreCentro);
    l.texto(QStringLiteral("Taq.: ") + d.nombreUsuario);
    l.texto(QStringLiteral("F: ") + fecha + QStringLiteral(" H: ") + hora);
    l.texto(QStringLiteral("H: ") + d.nombreHipodromo + QStringLiteral(" C: ") + carrera);
    // Only stakes above zero get a line, so a win-only ticket shows no place or show line, while
    // the cost line is printed regardless.
    for (const LineaMonto& m : montos)
        if (m.dolares > 0)
            l.texto(QString::fromLatin1(m.rotulo) + TextoMontoBoleto(m.dolares, d.moneda, d.valorDolar));
    l.texto(QStringLiteral("CAB.: (") + caballo + QStringLiteral(") ") + d.nombreCaballo);
    l.texto(QStringLiteral("Boleto: ") + d.numeroBoleto);
    l.texto(QStringLiteral("Costo: ") + costo);
    l.texto(QStringLiteral("."));
    l.texto(QStringLiteral("."));
    l.codigoBarras();
    l.texto(QStringLiteral("."));
    l.texto(caduca);
    l.texto(autorizado);
    l.texto(QStringLiteral("."));

    // En crudo.
    l.conE(QStringLiteral("    QUIREL HIPISMO"));
    // Without company lines the extra soloE is skipped along with them, leaving just the one that
    // follows this block.
    if (!cabecera.isEmpty()) {
        l.soloE();
        for (const QString& c : cabecera)
            l.conE(QLatin1Char(' ') + c);
    }
    l.soloE();
    l.conE(QStringLiteral("CH:") + d.nombreCentro);
    l.conE(QStringLiteral("TAQ: ") + d.nombreUsuario);
    l.conE(QStringLiteral("F: ") + fecha + QStringLiteral("H: ") + hora);
    l.conE(QStringLiteral("Boleto: ") + d.numeroBoleto);
    l.conE(QStringLiteral("H: ") + d.nombreHipodromo + QStringLiteral(" C: ") + carrera);
    l.conE(QStringLiteral("Cab.: (") + caballo + QStringLiteral(") ") + d.nombreCaballo);
    // Same filter and order as in the Qt block, but each amount ends in a space and is followed by
    // its own soloE.
    for (const LineaMonto& m : montos) {
        if (m.dolares > 0) {
            l.plana(QString::fromLatin1(m.rotulo) + TextoMontoBoleto(m.dolares, d.moneda, d.valorDolar) +
                    QLatin1Char(' '));
            l.soloE();
        }
    }
    l.conE(QStringLiteral("Costo: ") + costo);
    l.soloE();
    l.conE(caduca);
    l.soloE();
    l.plana(autorizado);
    l.soloE();
    l.soloE();
    return l;
}
