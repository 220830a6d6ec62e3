/*
 * Builds the payment receipt and the dividend texts on it. LineaDividendoRecibo chooses the line
 * by game, using TextoDividendosDirecta for game 0, and its result travels in Recibo to
 * LineasRecibo, which writes the same data twice, once for each print path. Stored dividends are
 * per unit and are doubled just when turned into text.
 */
#include "sale/payment/ReciboCobro.h"

#include "core/Codigos.h"
#include "core/Montos.h"
#include "sale/payment/LineasImpresas.h"

QString DividendoDoble(double porUnidad)
{
    return TextoNumeroSello(porUnidad * 2);
}

QString TextoDividendosDirecta(const LlegadaCarrera& l, qint64 caballo)
{
    const auto g = [](double d) { return QStringLiteral("G: ") + DividendoDoble(d); };
    const auto p = [](double d) { return QStringLiteral("P: ") + DividendoDoble(d); };
    const auto s = [](double d) { return QStringLiteral("S: ") + DividendoDoble(d); };
    const auto& c = l.caballos;
    // Finishing places without a horse hold 0 by default, so a horse number of 0 would otherwise
    // match an empty place and print its dividends.
    if (caballo <= 0)
        return QString();
    // The first matching place decides the text. First place, tied or not, shows win, place and
    // show; second shows place and show; third shows show. With dividends 2.1, 1.6 and 1.1 the
    // winner reads "G: 4.2 P: 3.2 S: 2.2".
    if (caballo == c[0])
        return g(l.divWin1a) + u' ' + p(l.divPlace1a) + u' ' + s(l.divShow1a);
    if (caballo == c[1])
        return g(l.divWin1b) + u' ' + p(l.divPlace1b) + u' ' + s(l.divShow1b);
    if (caballo == c[2])
        return p(l.divPlace2a) + u' ' + s(l.divShow2a);
    if (caballo == c[3])
        return p(l.divPlace2b) + u' ' + s(l.divShow2b);
    if (caballo == c[4])
        return s(l.divShow3a);
    if (caballo == c[5])
        return s(l.divShow3b);
    return QString();
}

std::optional<QString> LineaDividendoRecibo(const std::optional<LlegadaCarrera>& llegada, qint64 idJuego,
                                            qint64 caballo)
{
    if (idJuego == 0) {
        return QStringLiteral("Dividendos: ") + (llegada ? TextoDividendosDirecta(*llegada, caballo) : QString());
    }
    double dividendo = 0;
    // An unknown game code is treated as Pick2, which lands in the default branch and so yields no
    // dividend line, the same as the picks.
    switch (codigoJuegoDesdeEntero(static_cast<int>(idJuego)).value_or(CodigoJuego::Pick2)) {
    case CodigoJuego::Exacta:
        dividendo = llegada ? llegada->divExacta : 0;
        break;
    case CodigoJuego::Trifecta:
        dividendo = llegada ? llegada->divTrifecta : 0;
        break;
    case CodigoJuego::Superfecta:
        dividendo = llegada ? llegada->divSuperfecta : 0;
        break;
    default:
        return std::nullopt;
    }
    // Without a race row the label stays with nothing after it, whereas a stored dividend of 0 is
    // still printed as a number.
    return QStringLiteral("Dividendo: ") + (llegada ? DividendoDoble(dividendo) : QString());
}

LineasBoleto LineasRecibo(const Recibo& r)
{
    const QString fechaHora = QStringLiteral("F: ") + r.fecha.toString(QStringLiteral("dd-MM-yyyy")) +
                              QStringLiteral(" H: ") + r.hora.toString(QStringLiteral("HH:mm:ss"));
    const QString carrera = QStringLiteral("H: ") + r.hipodromo + QStringLiteral(" C: ") + QString::number(r.carrera);
    const QString juego = QStringLiteral("Juego: ") + r.juego;
    const QString taquilla = QStringLiteral("Taquilla: ") + r.nombreUsuario;
    const QString boleto = QStringLiteral("BOLETO: ") + r.nuBoleto;
    const QString premio = QStringLiteral("PREMIO : ") + r.premio;
    const QString raya = Guiones(37);

    LineasBoleto l;
    // This path takes empty strings as blank lines; the texto path below needs "." in their place,
    // so the two lists cannot be merged.
    for (const QString& linea : {TituloColumna13(QStringLiteral("----- RECIBO DE PAGO -----")), QString(),
                                 r.nombreCentro, juego, taquilla, fechaHora, carrera, boleto})
        l.conE(linea);
    // A missing value drops the line altogether, while an empty dividend text still prints its
    // label. The texto path repeats the same test.
    if (r.lineaDividendo)
        l.conE(*r.lineaDividendo);
    for (const QString& linea : {raya, premio, raya, QString(), QString(), QString()})
        l.conE(linea);

    // La impresora de Qt no imprime textos vacíos: los "." separan.
    const QString punto = QStringLiteral(".");
    for (const QString& linea : {QStringLiteral("----- RECIBO DE PAGO -----"), r.nombreCentro, punto, juego, punto,
                                 taquilla, fechaHora, carrera, boleto})
        l.texto(linea);
    if (r.lineaDividendo)
        l.texto(*r.lineaDividendo);
    l.texto(raya);
    // Size 12 applies to the prize line alone; the configured size must be restored before the
    // closing rule.
    l.tamanoLetra(12);
    l.texto(premio);
    l.tamanoLetraDeAjustes();
    for (const QString& linea : {raya, punto, punto})
        l.texto(linea);
    return l;
}
