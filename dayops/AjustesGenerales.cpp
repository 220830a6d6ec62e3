/*
 * Converts the general settings between typed text and stored values, driven by a single table. A
 * setting's position in kDefiniciones is its index everywhere: LeerAjustesDeTextos() takes the
 * reading rule from it, TextoAjuste() the way back to text, and AjustesCambiados() the kind of
 * comparison. Reading stops at the first rejected field and returns its message, so the caller
 * gets a complete set of values or none.
 */
#include "dayops/AjustesGenerales.h"

#include "core/AnchosColumnas.h"
#include "core/Montos.h"
#include "core/NumerosTecleados.h"
#include "core/ValoresGuardables.h"

#include <cmath>

namespace {

using L = LecturaAjuste;

// The order is a contract: element i describes value i of Ajustes and, after the date at 0, entry
// i - 1 of the texts. Moving or inserting a row shifts those indices for every caller. Only the
// L::Texto rows carry a maximum length; the others hold 0.
const std::array<DefinicionAjuste, kAjustes> kDefiniciones = {{
    {QLatin1StringView("fecha"), QStringView(u"Fecha de la Jugada"), L::Fecha, 0},
    {QLatin1StringView("dias"), QStringView(u"Duración de los Boletos "), L::Plano, 0},
    {QLatin1StringView("valor_ganador"), QStringView(u"Valor Ganador "), L::Decimal, 0},
    {QLatin1StringView("cab_max"), QStringView(u"Cab Max"), L::Entero, 0},
    {QLatin1StringView("nu_administrador"), QStringView(u"Telf. Administración"), L::Texto,
     AnchoDeColumna("configuracion", "nu_administrador")},
    {QLatin1StringView("nu_tecnico"), QStringView(u"Telf. Técnicos"), L::Texto, AnchoDeColumna("configuracion", "nu_tecnico")},
    {QLatin1StringView("exacta_cantcab"), QStringView(u"Min Caballos Exacta"), L::Plano, 0},
    {QLatin1StringView("trifecta_cantcab"), QStringView(u"Min Caballos Trifecta"), L::Plano, 0},
    {QLatin1StringView("super_cantcab"), QStringView(u"Min Caballos Superfecta"), L::Plano, 0},
    {QLatin1StringView("factor"), QStringView(u"Factor 1"), L::Decimal, 0},
    {QLatin1StringView("factor2"), QStringView(u"Factor 2"), L::Decimal, 0},
    {QLatin1StringView("factorpk1"), QStringView(u"Factor 1 PKS"), L::Decimal, 0},
    {QLatin1StringView("factorpk2"), QStringView(u"Factor 2 PKS"), L::Decimal, 0},
    {QLatin1StringView("topeboleto"), QStringView(u"Tope por boleto"), L::Decimal, 0},
}};

bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString errorDe(const DefinicionAjuste& d, const QString& motivo)
{
    // Some titles end in a space, such as "Valor Ganador ", which would otherwise show inside the
    // quotes.
    return QStringLiteral("El campo \"%1\" %2. No se guardó ningún cambio.").arg(d.titulo.trimmed().toString(), motivo);
}

// El valor leído, si su columna lo guarda tal cual; si no, el mensaje en la lectura.
bool guardable(LecturaAjustes& r, const QString& rechazo)
{
    // An empty text means no objection; any other becomes the error of the whole reading.
    if (rechazo.isEmpty())
        return true;
    r.error = rechazo;
    return false;
}

}  // namespace

const std::array<DefinicionAjuste, kAjustes>& DefinicionesAjustes() { return kDefiniciones; }

// Reads the number at the start of the text and ignores what follows it, giving 0 if there is
// none. Spaces and tabs are dropped wherever they stand, so "1 2.5x" reads as 12.5, "-3abc" as -3
// and "abc" as 0.
double LeerNumeroPlano(QStringView texto)
{
    QString limpio;
    for (QChar c : texto)
        if (!esBlanco(c))
            limpio.append(c);
    qsizetype fin = 0;
    if (fin < limpio.size() && (limpio[fin] == QLatin1Char('-') || limpio[fin] == QLatin1Char('+')))
        ++fin;
    bool punto = false;
    bool cifra = false;
    while (fin < limpio.size()) {
        const QChar c = limpio[fin];
        // isDigit() also accepts the digits of other scripts; the limit of 128 leaves only 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            cifra = true;
        } else if (c == QLatin1Char('.') && !punto) {
            // A second point ends the number, so "1.2.3" reads as 1.2.
            punto = true;
        } else {
            break;
        }
        ++fin;
    }
    // A sign or a point with no digit, such as "-" or ".", counts as no number.
    if (!cifra)
        return 0;
    QString numero = limpio.left(fin);
    if (numero.endsWith(QLatin1Char('.')))
        numero.chop(1);
    return numero.toDouble();
}

LecturaAjustes LeerAjustesDeTextos(QDate fecha, const QStringList& textos)
{
    LecturaAjustes r;
    // The date arrives as its own argument, so there is one text fewer than there are settings.
    if (textos.size() != kAjustes - 1) {
        r.error = QStringLiteral("Faltan campos de la configuración.");
        return r;
    }
    if (!fecha.isValid()) {
        r.error = QStringLiteral("La fecha de la jugada no es válida. No se guardó ningún cambio.");
        return r;
    }
    Ajustes a;
    a[0] = fecha;
    for (int i = 1; i < kAjustes; ++i) {
        const DefinicionAjuste& d = kDefiniciones[static_cast<std::size_t>(i)];
        const QString& texto = textos[i - 1];
        switch (d.lectura) {
        // The only date is element 0, stored before the loop, so there is nothing to read here.
        case L::Fecha:
            break;
        case L::Plano: {
            // La lectura del número inicial queda como está ("abc" vale 0); sólo se niega
            // lo que la columna entera no guarda.
            const double v = std::round(LeerNumeroPlano(texto));
            // v is already rounded, halves away from zero, so "2.5" is checked and stored as 3.
            // The check must precede the cast, because converting a double outside the range of
            // qint64 is undefined.
            if (!guardable(r, RechazoEntero(d.titulo, v)))
                return r;
            a[static_cast<std::size_t>(i)] = static_cast<qint64>(v);
            break;
        }
        case L::Entero: {
            bool ok = false;
            // Unlike L::Plano, the whole text must be an integer: "12a", "1.5" and an empty box
            // are refused.
            const qint64 v = texto.trimmed().toLongLong(&ok);
            if (!ok) {
                r.error = errorDe(d, QStringLiteral("debe ser un número entero"));
                return r;
            }
            if (!guardable(r, RechazoEntero(d.titulo, static_cast<double>(v))))
                return r;
            a[static_cast<std::size_t>(i)] = v;
            break;
        }
        case L::Decimal: {
            // Como toda caja de montos ("." o "," decimal, a lo sumo dos decimales, un número
            // que se muestra como es), con el "-" inicial que estos ajustes admiten.
            const NumeroTecleado v =
                LeerNumeroTecleado(d.titulo, texto, CajaNumero::MontoConSigno, MontoVacio::Rechazar);
            // An empty box gets its message here, while a badly typed number brings its own in
            // v.rechazo.
            if (!v.leido()) {
                r.error = v.vacio ? errorDe(d, QStringLiteral("no puede quedar vacío")) : v.rechazo;
                return r;
            }
            a[static_cast<std::size_t>(i)] = *v.valor;
            break;
        }
        case L::Texto:
            if (!guardable(r, RechazoTexto(d.titulo, texto, d.largoMaximo)))
                return r;
            // Kept as typed, with any spaces at the ends, unlike the integer fields, which are
            // trimmed.
            a[static_cast<std::size_t>(i)] = texto;
            break;
        }
    }
    // Assigned only once every field has passed, so a partly filled set never leaves the function.
    r.ajustes = a;
    return r;
}

QString TextoAjuste(int indice, const QVariant& valor)
{
    // at() throws on an index outside the table, a negative one included, since the cast turns it
    // into a huge number.
    switch (kDefiniciones.at(static_cast<std::size_t>(indice)).lectura) {
    case L::Fecha:
        // This format differs from the dd/MM/yyyy that ModeloResultado::textoDeValor() gives for
        // dates.
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case L::Plano:
    case L::Entero:
        return QString::number(valor.toLongLong());
    case L::Decimal:
        return TextoNumeroCaja(valor.toDouble());
    case L::Texto:
        return valor.toString();
    }
    return valor.toString();
}

// Returns the indices of the settings that differ, in table order, and an empty list if none do.
// Both sides are converted to the field's own type first, so a difference in how the QVariant
// holds the value is not a change: in an L::Entero field the number 5 equals the text "5".
QList<int> AjustesCambiados(const Ajustes& antes, const Ajustes& despues)
{
    QList<int> cambiados;
    for (int i = 0; i < kAjustes; ++i) {
        const QVariant& a = antes[static_cast<std::size_t>(i)];
        const QVariant& b = despues[static_cast<std::size_t>(i)];
        bool igual = false;
        switch (kDefiniciones[static_cast<std::size_t>(i)].lectura) {
        case L::Fecha:
            igual = a.toDate() == b.toDate();
            break;
        case L::Plano:
        case L::Entero:
            igual = a.toLongLong() == b.toLongLong();
            break;
        case L::Decimal:
            // The comparison is exact, with no tolerance, so the smallest difference between the
            // two doubles marks the setting as changed.
            igual = a.toDouble() == b.toDouble();
            break;
        case L::Texto:
            igual = a.toString() == b.toString();
            break;
        }
        if (!igual)
            cambiados.append(i);
    }
    return cambiados;
}
