/*
 * Builds one LineasBoleto that carries two layouts of the same ticket, first the lines for the Qt
 * printer and then those for raw output. Race, bets, ticket number and cost are formatted once
 * before either layout starts, so a change to those texts reaches both. The two sequences are
 * otherwise written out separately, and a line added to one does not appear in the other.
 */
#include "sale/exotic/ImpresoExotico.h"

#include "sale/wps/BoletoWps.h"

#include <QStringList>

namespace {

const QString kGuiones37(37, QLatin1Char('-'));

struct Prefijos {
    QString impresora;
    QString crudo;
};

Prefijos prefijos(CodigoJuego juego)
{
    switch (juego) {
    case CodigoJuego::Exacta:
        return {QStringLiteral("EX.: "), QStringLiteral("EX: ")};
    case CodigoJuego::Trifecta:
        return {QStringLiteral("TF.: "), QStringLiteral("TF: ")};
    case CodigoJuego::Superfecta:
        return {QStringLiteral("SF.: "), QStringLiteral("SF: ")};
    // Whatever is not one of the three exotics is taken as a pick, and both layouts share its
    // text: a pick of three races gives "P3: ".
    default: {
        const QString codigo = QStringLiteral("P%1: ").arg(carrerasDelPick(juego));
        return {codigo, codigo};
    }
    }
}

QStringList cabecera(const DatosImpresoExotico& d)
{
    QStringList lineas = LineasEmpresa(d);
    // An empty list stays empty here, and the raw layout relies on that to leave out its heading
    // block.
    for (QString& l : lineas)
        l.prepend(QLatin1Char(' '));
    return lineas;
}

}  // namespace

QString TextoCostoExotico(double monto, ModoMoneda moneda, double valorDolar)
{
    // The amount arrives in dollars and is converted only for national currency: 2.50 with a
    // dollar value of 40 becomes 100, while in dollars valorDolar is not used.
    return TextoMonedaTaquilla(moneda == ModoMoneda::Dolar ? monto : monto * valorDolar, moneda);
}

LineasBoleto LineasBoletoExotico(const DatosImpresoExotico& d)
{
    const Prefijos p = prefijos(d.juego);
    const bool pick = esPick(d.juego);
    const QString fecha = d.fecha.toString(QStringLiteral("dd-MM-yyyy"));
    // The factor keeps a fixed "$" whatever the ticket's currency is; the cost line is the one
    // that follows d.moneda.
    const QString carrera = QStringLiteral("H: ") + d.nombreHipodromo + QStringLiteral(" C: ") +
                            QString::number(d.carrera) + QStringLiteral(" F: $") + TextoNumeroSello(d.factor);
    const QString apuestas = QStringLiteral("Apuestas: ") + QString::number(d.aptas);
    const QString cantidad = QString::number(d.cantidad);
    const QString boleto = QStringLiteral("Boleto: ") + d.nuBoleto;
    const QString costo = QStringLiteral("Costo: ") + TextoCostoExotico(d.monto, d.moneda, d.valorDolar);
    const QString dias = QString::number(d.dias);
    const QString autorizado = QStringLiteral("Autorizado por Apuestas Vantor");
    const QStringList encabezado = cabecera(d);

    LineasBoleto l;

    // Por la impresora de Qt.
    l.texto(QString(38, QLatin1Char('-')));
    l.texto(QStringLiteral("       QUIREL HIPISMO"));
    l.texto(kGuiones37);
    for (const QString& c : encabezado)
        l.texto(c);
    l.texto(QStringLiteral("Ch. ") + d.nombreCentro);
    l.texto(QStringLiteral("Taq.: ") + d.nombreUsuario);
    l.texto(QStringLiteral("F: ") + fecha + QStringLiteral(" H: ") + d.hora);
    l.texto(carrera);
    l.texto(p.impresora + d.jugada);
    if (pick) {
        l.texto(QStringLiteral("Aptas.: ") + QString::number(d.aptas) + QStringLiteral(" Cant.: ") + cantidad);
    } else {
        l.texto(apuestas);
        l.texto(QStringLiteral("Cant.: ") + cantidad);
    }
    l.texto(boleto);
    l.texto(costo);
    l.texto(QStringLiteral("."));
    l.codigoBarras();
    l.texto(QStringLiteral("."));
    l.texto(QStringLiteral("Boleto caduca a los  ") + dias + QStringLiteral(" Días"));
    l.texto(autorizado);
    l.texto(QStringLiteral("."));
    l.texto(QStringLiteral("."));

    // En crudo (los bytes de avance y corte los pone BytesCrudos al final).
    l.soloE();
    l.conE(kGuiones37 + QStringLiteral("    QUIREL HIPISMO"));
    l.conE(kGuiones37);
    // The separating soloE belongs to the heading, so it is left out together with it when there
    // are no company lines.
    if (!encabezado.isEmpty()) {
        l.soloE();
        for (const QString& c : encabezado)
            l.conE(c);
    }
    l.soloE();
    l.conE(QStringLiteral("CH:") + d.nombreCentro);
    l.conE(QStringLiteral("TAQ: ") + d.nombreUsuario);
    l.conE(QStringLiteral("F: ") + fecha + QStringLiteral("H: ") + d.hora);
    l.conE(carrera);
    l.conE(p.crudo + d.jugada);
    l.conE(apuestas);
    l.plana(QStringLiteral("Cant: ") + cantidad + QLatin1Char(' '));
    l.soloE();
    l.conE(boleto);
    l.conE(costo);
    l.soloE();
    l.conE(QStringLiteral("Boleto caduca a los: ") + dias + QStringLiteral("días"));
    // Exacta and Trifecta get this extra soloE. A new game code that is not a pick would get it
    // too unless it is excluded here.
    if (!pick && d.juego != CodigoJuego::Superfecta)
        l.soloE();
    l.plana(autorizado);
    l.soloE();
    return l;
}
