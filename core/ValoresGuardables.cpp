/*
 * Decides whether a text or number can be stored unchanged and, if not, writes the message for the
 * user. The Rechazo functions return an empty string for an accepted value and the full
 * explanation otherwise. RechazoTexto first refuses control characters and then hands over to
 * RechazoTextoCopiado, which checks the character set and the width. NumeroGuardable tests a
 * number by showing it as text and reading it back.
 */
#include "core/ValoresGuardables.h"

#include "core/Montos.h"
#include "core/Windows1252.h"

#include <QList>

#include <cmath>

namespace {

// Starts with a space because it is appended to a finished sentence. Since it says nothing was
// saved, callers must validate before writing.
const QString kNadaGuardado = QStringLiteral(" No se guardó ningún cambio.");

QString rotulo(QStringView campo) { return campo.trimmed().toString(); }

// Pads to at least four hexadecimal digits: a tab gives "0009", while U+1F600 keeps its five.
QString codigoUnicode(char32_t unicode)
{
    return QStringLiteral("%1").arg(static_cast<uint>(unicode), 4, 16, QLatin1Char('0')).toUpper();
}

// Cómo nombra el mensaje un carácter de control.
QString nombreControl(QChar c)
{
    switch (c.unicode()) {
    case 0x09:
        return QStringLiteral("el tabulador");
    case 0x0A:
        return QStringLiteral("el salto de línea");
    case 0x0D:
        return QStringLiteral("el retorno de carro");
    default:
        return QStringLiteral("el carácter de control");
    }
}

}  // namespace

std::optional<QString> CaracterNoGuardable(QStringView texto)
{
    // toUcs4 da un solo carácter por cada par de suplentes (un emoji) y U+FFFD por un
    // suplente suelto, que tampoco se guarda.
    for (const char32_t unicode : texto.toUcs4()) {
        if (!enWindows1252(unicode))
            return QString::fromUcs4(&unicode, 1);
    }
    return std::nullopt;
}

// Covers codes below 0x20 and DEL (0x7F), and returns the first one found so the message can name
// it.
std::optional<QChar> CaracterDeControl(QStringView texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return c;
    }
    return std::nullopt;
}

// Built on the rejection message so that both always agree; the empty field name goes unseen.
bool TextoGuardable(QStringView texto, int ancho) { return RechazoTextoCopiado(u"", texto, ancho).isEmpty(); }

QString RechazoTextoCopiado(QStringView campo, QStringView texto, int ancho)
{
    if (const std::optional<QString> malo = CaracterNoGuardable(texto)) {
        const char32_t unicode = malo->toUcs4().value(0);
        return QStringLiteral("El campo \"%1\" no admite el carácter \"%2\" (U+%3): sólo se guardan letras, cifras y "
                              "signos de Windows-1252 (á, ñ, €, comillas “ ”), sin emojis.")
                   .arg(rotulo(campo), *malo, codigoUnicode(unicode)) +
               kNadaGuardado;
    }
    // Runs after the character check, so what remains is Windows-1252 text, where each character
    // takes one QChar and size() is the number of characters. A text of exactly ancho characters
    // passes.
    if (texto.size() > ancho) {
        return QStringLiteral("El campo \"%1\" admite a lo sumo %2 caracteres (tiene %3).")
                   .arg(rotulo(campo))
                   .arg(ancho)
                   .arg(texto.size()) +
               kNadaGuardado;
    }
    return {};
}

QString RechazoTexto(QStringView campo, QStringView texto, int ancho)
{
    if (const std::optional<QChar> control = CaracterDeControl(texto)) {
        return QStringLiteral("El campo \"%1\" no admite %2 (U+%3) ni otros caracteres de control: escríbalo en una "
                              "sola línea, sin tabuladores.")
                   .arg(rotulo(campo), nombreControl(*control), codigoUnicode(control->unicode())) +
               kNadaGuardado;
    }
    return RechazoTextoCopiado(campo, texto, ancho);
}

// Unlike the other two, these messages never quote the offending character or give the length, so
// nothing of the typed text is shown.
QString RechazoTextoOculto(QStringView campo, QStringView texto, int ancho)
{
    if (CaracterDeControl(texto)) {
        return QStringLiteral("El campo \"%1\" no admite tabuladores, saltos de línea ni otros caracteres de control.")
                   .arg(rotulo(campo)) +
               kNadaGuardado;
    }
    if (TextoGuardable(texto, ancho))
        return {};
    return QStringLiteral("El campo \"%1\" admite a lo sumo %2 caracteres, letras, cifras y signos de Windows-1252 "
                          "(á, ñ, €, comillas “ ”), sin emojis.")
               .arg(rotulo(campo))
               .arg(ancho) +
           kNadaGuardado;
}

bool NumeroGuardable(double valor)
{
    if (!std::isfinite(valor))
        return false;
    // The number passes if its displayed text reads back as exactly the same double. Should 0.1 +
    // 0.2 be shown as 0.3, the value read differs from 0.30000000000000004 and is refused.
    const QString mostrado = TextoNumeroSello(valor);
    // Exponent notation is refused before trying to read the text back.
    if (mostrado.contains(QLatin1Char('E')))
        return false;
    const std::optional<double> leido = LeerMonto(mostrado, MontoVacio::Rechazar);
    return leido && *leido == valor;
}

QString RechazoNumero(QStringView campo, double valor)
{
    if (NumeroGuardable(valor))
        return {};
    return QStringLiteral("El campo \"%1\" admite números de a lo sumo 15 cifras significativas, menores que "
                          "1000000000000000 en valor absoluto.")
               .arg(rotulo(campo)) +
           kNadaGuardado;
}

QString RechazoEntero(QStringView campo, double valor)
{
    // Both limits are included; infinities and NaN are refused.
    if (std::isfinite(valor) && valor >= kMinimoEnteroColumna && valor <= kMaximoEnteroColumna)
        return {};
    return QStringLiteral("El campo \"%1\" admite números enteros de %2 a %3.")
               .arg(rotulo(campo))
               .arg(static_cast<qint64>(kMinimoEnteroColumna))
               .arg(static_cast<qint64>(kMaximoEnteroColumna)) +
           kNadaGuardado;
}
