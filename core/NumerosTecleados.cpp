/*
 * Turns the text of a numeric box into a value or a message naming the box, and writes numbers
 * back without an exponent. Reading checks blanks, then characters, then decimals, then whether
 * the value can be stored, and the first failure decides the message.
 */
#include "core/NumerosTecleados.h"

#include "core/ValoresGuardables.h"

#include <cmath>

namespace {

// La misma cola que los demás rechazos de lo que no se guarda tal cual: quien lo muestra no
// vende ni guarda.
const QString kNadaHecho = QStringLiteral(" No se guardó ningún cambio.");

bool esCifra(QChar c) { return c >= u'0' && c <= u'9'; }

NumeroTecleado rechazo(QString mensaje) { return {std::nullopt, mensaje + kNadaHecho, false}; }

}  // namespace

NumeroTecleado LeerNumeroTecleado(QStringView campo, QStringView texto, CajaNumero caja, MontoVacio vacio)
{
    const QString rotulo = campo.trimmed().toString();
    const QStringView limpio = texto.trimmed();
    if (limpio.isEmpty())
        return {vacio == MontoVacio::Cero ? std::optional<double>(0.0) : std::nullopt, {}, true};

    // In the other boxes a leading "-" stays in cuerpo and fails the digit check; a lone "-"
    // leaves cuerpo empty and is rejected too.
    const QStringView cuerpo =
        caja == CajaNumero::MontoConSigno && limpio.front() == u'-' ? limpio.mid(1) : limpio;
    qsizetype separador = -1;
    qsizetype cifras = 0;
    bool soloNumero = !cuerpo.isEmpty();
    for (qsizetype i = 0; i < cuerpo.size() && soloNumero; ++i) {
        const QChar c = cuerpo[i];
        if (esCifra(c))
            ++cifras;
        else if ((c == u'.' || c == u',') && separador < 0)
            separador = i;
        else
            soloNumero = false;
    }
    if (!soloNumero || cifras == 0) {
        const QString admite = caja == CajaNumero::Entero
                                   ? QStringLiteral("sólo cifras")
                                   : caja == CajaNumero::MontoConSigno
                                         ? QStringLiteral("sólo cifras, un \"-\" inicial y un punto decimal (\".\" o \",\")")
                                         : QStringLiteral("sólo cifras y un punto decimal (\".\" o \",\")");
        return rechazo(QStringLiteral("El campo \"%1\" admite %2: \"%3\" no es un número válido.")
                           .arg(rotulo, admite, limpio.toString()));
    }
    // The loop accepts a separator in every kind of box, so "1.5" in an integer box gets this more
    // precise message.
    if (caja == CajaNumero::Entero && separador >= 0)
        return rechazo(QStringLiteral("El campo \"%1\" admite sólo números enteros: \"%2\" lleva decimales.")
                           .arg(rotulo, limpio.toString()));
    // For "12.345" this is 6 - 2 - 1 = 3, rejected; "5." gives 0 and passes.
    if (separador >= 0 && cuerpo.size() - separador - 1 > 2)
        return rechazo(QStringLiteral("El campo \"%1\" admite a lo sumo dos decimales: \"%2\" tiene más.")
                           .arg(rotulo, limpio.toString()));

    // Parses limpio rather than cuerpo, so the sign is kept.
    const std::optional<double> valor = LeerMonto(limpio, MontoVacio::Rechazar);
    if (!valor || !NumeroGuardable(*valor))
        return {std::nullopt, RechazoNumero(rotulo, valor.value_or(HUGE_VAL)), false};
    return {valor, {}, false};
}

QString TextoNumeroCaja(double valor)
{
    const QString sello = TextoNumeroSello(valor);
    if (!sello.contains(QLatin1Char('E')))
        return sello;
    // The exponent appears at both extremes, so the magnitude tells them apart: 1.5E-16 becomes
    // "0".
    if (std::fabs(valor) < 1)
        return QStringLiteral("0");
    QString fijo = TextoDecimal(valor, 2);
    // The decimal point stops this loop, protecting the integer part's zeros:
    // "1000000000000000.00" becomes "1000000000000000.", and then the point is dropped.
    while (fijo.endsWith(QLatin1Char('0')))
        fijo.chop(1);
    if (fijo.endsWith(QLatin1Char('.')))
        fijo.chop(1);
    return fijo;
}
