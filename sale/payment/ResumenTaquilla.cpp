/*
 * Lays out the cashier's two day sheets, the sales summary and the withdrawn horses, as lines for
 * both print paths. Each sheet is composed twice from the same data, because wording, spacing and
 * letter sizes differ between the texto lines and the conE lines. A change to the content
 * therefore usually has to be made in both lists. Only the sales summary ends with the cash drawer
 * pulse.
 */
#include "sale/payment/ResumenTaquilla.h"

#include "sale/payment/LineasImpresas.h"

#include <QStringList>

namespace {

// ESC "p" 0 25 250: el pulso que abre la gaveta de dinero.
QString pulsoGaveta()
{
    // The sequence contains a zero code, so it is appended one character at a time; building it
    // from a null-terminated string would stop after "p" and lose the last three codes.
    QString pulso;
    for (const char16_t codigo : {u'\x1B', u'p', u'\0', u'\x19', u'\xFA'})
        pulso += QChar(codigo);
    return pulso;
}

QString fechaCorta(QDate fecha)
{
    return fecha.toString(QStringLiteral("dd-MM-yyyy"));
}

QString hora(QTime t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

// An empty race and "TODAS" both mean no race filter and print as "todas"; other text passes
// unchanged. The comparison is case-sensitive.
QString TextoCarreraResumen(const QString& carrera)
{
    if (carrera.isEmpty() || carrera == QLatin1String("TODAS"))
        return QStringLiteral("todas");
    return carrera;
}

bool ResumenConHipodromo(const ResumenVentas& r)
{
    return !r.hipodromo.isEmpty() && r.hipodromo != QLatin1String("TODOS");
}

LineasBoleto LineasResumenVentas(const ResumenVentas& r)
{
    // The figures arrive as finished text and are picked by position: 0 to 4 are sales, paid,
    // payable, balance and cash, 5 to 8 the tickets sold, paid, payable and voided. Reordering
    // them would print values under the wrong labels without any error.
    const auto& c = r.cifras;
    const QString lineaHipodromo =
        QStringLiteral("H.: ") + r.hipodromo + QStringLiteral(" C.: ") + TextoCarreraResumen(r.carrera);
    const QString guiones38 = Guiones(38);
    const QString guiones39 = Guiones(39);

    LineasBoleto l;
    // Blank rows are written as "." on this path. It is also the one that carries the PC date,
    // after "FI.:", next to the business date.
    QStringList impresora{QStringLiteral("    QUIREL HIPISMO "),
                          QStringLiteral("  RESUMEN DE VENTAS"),
                          QStringLiteral("."),
                          r.nombreCentro,
                          QStringLiteral("."),
                          QStringLiteral("Taq:: ") + r.nombreUsuario,
                          QStringLiteral("Fecha: ") + fechaCorta(r.fecha),
                          QStringLiteral("Hora: ") + hora(r.hora) + QStringLiteral(" FI.:") + fechaCorta(r.fechaPC)};
    if (ResumenConHipodromo(r))
        impresora << lineaHipodromo;
    impresora << guiones38 << QStringLiteral("Venta : ") + c[0] << QStringLiteral("Pagado : ") + c[1]
              << QStringLiteral("Por Pagar : ") + c[2] << QStringLiteral("Saldo : ") + c[3] << guiones38
              << QStringLiteral("Monto Caja : ") + c[4] << guiones39 << QStringLiteral("Boletos Vendidos : ") + c[5]
              << QStringLiteral("Boletos Pagados  : ") + c[6] << QStringLiteral("Boletos por Pagar: ") + c[7]
              << QStringLiteral("Boletos Anulados : ") + c[8];
    for (const QString& texto : impresora)
        l.texto(texto);

    // Empty strings serve as spacing here. The racecourse line must be added before the figures,
    // as in the other list, to stay in the heading.
    QStringList crudo{TituloColumna13(QStringLiteral("  QUIREL HIPISMO ")),
                      QString(),
                      TituloColumna13(QStringLiteral(" RESUMEN DE VENTAS")),
                      QString(),
                      QString(),
                      r.nombreCentro,
                      QStringLiteral("TAQUILLA ") + r.nombreUsuario,
                      QStringLiteral("FECHA: ") + fechaCorta(r.fecha),
                      QStringLiteral("HORA: ") + hora(r.hora)};
    if (ResumenConHipodromo(r))
        crudo << lineaHipodromo;
    crudo << QStringLiteral("VENTA : ") + c[0] << QStringLiteral("PREMIOS PAGADOS : ") + c[1]
          << QStringLiteral("POR PAGAR : ") + c[2] << QStringLiteral("SALDO : ") + c[3] << guiones39
          << QStringLiteral("MONTO EN CAJA : ") + c[4] << guiones39 << QStringLiteral("BOLETOS VENDIDOS : ") + c[5]
          << QStringLiteral("BOLETOS PAGADOS  : ") + c[6] << QStringLiteral("BOLETOS POR PAGAR: ") + c[7]
          << QStringLiteral("BOLETOS ANULADOS : ") + c[8] << QString();
    for (const QString& linea : crudo)
        l.conE(linea);
    // Queued after all the text, so the drawer pulse follows the summary, and the three closing
    // soloE calls come after it.
    l.plana(pulsoGaveta());
    for (int i = 0; i < 3; ++i)
        l.soloE();
    return l;
}

// Joins the horses in stored order with commas and no blanks: 3, 7 and 10 give "3,7,10", and an
// empty list gives an empty string.
QString RetiradosCarrera::textoCaballos() const
{
    QStringList textos;
    for (const qint64 caballo : caballos)
        textos << QString::number(caballo);
    return textos.join(QLatin1Char(','));
}

// Race 4 with horses 3 and 7 gives "C(4) : 3,7".
QString LineaRetirados(const RetiradosCarrera& carrera)
{
    return QStringLiteral("C(%1) : ").arg(carrera.carrera) + carrera.textoCaballos();
}

LineasBoleto LineasResumenRetirados(const ResumenRetirados& r)
{
    // This sheet writes the date year first, unlike the sales summary, which goes through
    // fechaCorta.
    const QString fecha = r.fecha.toString(QStringLiteral("yyyy-MM-dd"));
    const QString guiones = Guiones(38);
    // The race lines are built once and placed between dash rules in both layouts, so both list
    // the same withdrawals.
    QStringList lineas;
    for (const RetiradosCarrera& carrera : r.carreras)
        lineas << LineaRetirados(carrera);

    LineasBoleto l;
    // Letter size stays in force for the lines that follow, so each change, 14 for the title and
    // 10 for the racecourse, is paired with a return to the configured size.
    l.tamanoLetra(14);
    l.texto(QStringLiteral("QUIREL HIPISMO "));
    l.tamanoLetraDeAjustes();
    for (const QString& texto : {QStringLiteral("RESUMEN DE RETIRADOS"), QStringLiteral("."), r.nombreCentro,
                                 QStringLiteral("."), QStringLiteral("Taq:: ") + r.nombreUsuario,
                                 QStringLiteral("Fecha: ") + fecha + QStringLiteral("Hora: ") + hora(r.hora)})
        l.texto(texto);
    l.tamanoLetra(10);
    l.texto(QStringLiteral("H.: ") + r.hipodromo);
    l.tamanoLetraDeAjustes();
    // With no withdrawals the two rules print one right after the other, and the sheet still comes
    // out.
    for (const QString& texto : QStringList{guiones} + lineas + QStringList{guiones})
        l.texto(texto);

    QStringList crudo{TituloColumna13(QStringLiteral("QUIREL HIPISMO ")),
                      QString(),
                      TituloColumna13(QStringLiteral("RESUMEN DE RETIRADOS")),
                      QString(),
                      r.nombreCentro,
                      QStringLiteral("TAQUILLA ") + r.nombreUsuario,
                      QStringLiteral("FECHA: ") + fecha,
                      QStringLiteral("HORA: ") + hora(r.hora),
                      QStringLiteral("H.: ") + r.hipodromo,
                      guiones};
    // The trailing empty string leaves a blank line after the closing rule.
    crudo << lineas << guiones << QString();
    for (const QString& linea : crudo)
        l.conE(linea);
    return l;
}
