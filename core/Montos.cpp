/*
 * Converts amounts between double and text, independently of the locale. On the way out, a value
 * becomes a Decimal of at most 15 digits, is rounded on those decimal digits where the format asks
 * for it, and is then put together from its integer and fraction parts. On the way in, LeerMonto
 * demands that the whole text be a number, while lecturaInicial takes just the number at its
 * start; both pass cleaned characters to convertir. The formatters throw std::invalid_argument for
 * values that are not finite, and the rounding to an integer throws ErrorMonto.
 */
#include "core/Montos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

// --- Textos de números ----------------------------------------------------------------

namespace {

// A double holds any decimal of 15 significant digits faithfully, so cutting there hides binary
// noise: 0.1 + 0.2 comes out as 0.3.
constexpr int kCifrasSignificativas = 15;

// Valor decimal: signo, cifras sin ceros a la izquierda ni a la derecha y la posición
// del punto: el valor es 0.<cifras> × 10^punto. El cero tiene cifras vacías.
struct Decimal {
    bool negativo = false;
    std::string cifras;
    // For 1234.5 the digits are "12345" and this is 4; for 0.05 they are "5" and this is -1.
    int punto = 0;
};

void exigirFinito(double valor)
{
    if (!std::isfinite(valor))
        throw std::invalid_argument("El número no es finito");
}

Decimal decimalDe15Cifras(double valor)
{
    exigirFinito(valor);
    Decimal d;
    if (valor == 0.0)
        return d;
    d.negativo = valor < 0;
    char texto[64];
    const auto fin = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::scientific, kCifrasSignificativas - 1);
    // Forma "d.dddddddddddddde±XX".
    const std::string escrito(texto, fin.ptr);
    const auto posE = escrito.find('e');
    // 1234.5 is written "1.23450000000000e+03": the first digit and the 14 after the point are
    // joined, and exponent 3 gives punto 4 because the point here stands before the first digit.
    d.cifras = escrito.substr(0, 1) + escrito.substr(2, posE - 2);
    d.punto = std::stoi(escrito.substr(posE + 1)) + 1;
    while (!d.cifras.empty() && d.cifras.back() == '0')
        d.cifras.pop_back();
    return d;
}

// Cifra de la posición i contando desde el punto (0 es la primera tras el punto si
// punto = 0); fuera de las cifras es '0'.
char cifraEn(const Decimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.cifras.size()) ? d.cifras[static_cast<std::size_t>(i)]
                                                           : '0';
}

// Redondea a 'decimales' cifras tras el punto, la mitad hacia fuera del cero.
Decimal redondear(Decimal d, int decimales)
{
    // Index of the first digit to drop. It is negative when the value lies more than one place
    // below the last decimal kept, as 0.0009 to two decimals, and then nothing can round up.
    const int conservar = d.punto + decimales;
    if (conservar >= static_cast<int>(d.cifras.size()))
        return d;
    // Works on decimal digits, not on the binary value: 1.005 is "1005" with punto 1, so to two
    // decimals the digit at index 3 is a 5 and the result is 1.01.
    const bool subir = conservar >= 0 && cifraEn(d, conservar) >= '5';
    d.cifras.resize(static_cast<std::size_t>(std::max(conservar, 0)));
    if (subir) {
        int i = static_cast<int>(d.cifras.size()) - 1;
        while (i >= 0 && d.cifras[static_cast<std::size_t>(i)] == '9') {
            d.cifras[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.cifras[static_cast<std::size_t>(i)];
        } else {
            // The carry went past the first digit, or no digit was kept. 9.995 to two decimals
            // turns "999" into "1000" with punto 2, that is 10; 0.005 turns "" into "1" with punto
            // -1, that is 0.01.
            d.cifras.insert(d.cifras.begin(), '1');
            ++d.punto;
        }
    }
    while (!d.cifras.empty() && d.cifras.back() == '0')
        d.cifras.pop_back();
    // Resetting also clears the sign, so -0.001 to two decimals is written without a minus.
    if (d.cifras.empty())
        d = Decimal{};
    return d;
}

std::string parteEntera(const Decimal& d)
{
    if (d.punto <= 0)
        return "0";
    std::string entera;
    // Positions beyond the stored digits read as zeros: "12" with punto 5 gives "12000".
    for (int i = 0; i < d.punto; ++i)
        entera += cifraEn(d, i);
    return entera;
}

std::string parteDecimal(const Decimal& d, int decimales)
{
    std::string fraccion;
    // A negative index supplies the zeros after the point: 0.05 with punto -1 gives "05".
    for (int i = 0; i < decimales; ++i)
        fraccion += cifraEn(d, d.punto + i);
    return fraccion;
}

std::string agruparMiles(const std::string& entera)
{
    std::string agrupada;
    const auto largo = entera.size();
    for (std::size_t i = 0; i < largo; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (largo - i) % 3 == 0)
            agrupada += ',';
        agrupada += entera[i];
    }
    return agrupada;
}

struct Patron {
    bool dolar = false;
    bool miles = false;
    int decimales = 0;
};

// Accepts an optional "$", then "#,##0" or "0", then optionally a point with at least one zero.
// The text is consumed from the left, and anything left over throws.
Patron leerPatron(std::string_view texto)
{
    Patron patron;
    if (texto.starts_with('$')) {
        patron.dolar = true;
        texto.remove_prefix(1);
    }
    if (texto.starts_with("#,##0")) {
        patron.miles = true;
        texto.remove_prefix(5);
    } else if (texto.starts_with('0')) {
        texto.remove_prefix(1);
    } else {
        throw std::invalid_argument("Formato de monto no admitido");
    }
    if (texto.starts_with('.')) {
        texto.remove_prefix(1);
        while (texto.starts_with('0')) {
            ++patron.decimales;
            texto.remove_prefix(1);
        }
        if (patron.decimales == 0)
            throw std::invalid_argument("Formato de monto no admitido");
    }
    if (!texto.empty())
        throw std::invalid_argument("Formato de monto no admitido");
    return patron;
}

bool esCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool esBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Lee un número ya validado (cifras, a lo sumo un "." y quizá un "-" inicial).
double convertir(const std::string& validado)
{
    double valor = 0;
    const auto resultado =
        std::from_chars(validado.data(), validado.data() + validado.size(), valor);
    if (resultado.ec == std::errc::result_out_of_range) {
        // Demasiadas cifras enteras exceden el double; demasiados ceros decimales dejan
        // un valor que es prácticamente cero.
        const bool negativo = validado.starts_with('-');
        const std::string sinSigno = validado.substr(negativo ? 1 : 0);
        const std::string entera = sinSigno.substr(0, sinSigno.find('.'));
        // from_chars gives the same error for too large and too small, leaving valor untouched. An
        // integer part with no digit other than zero means too small.
        if (entera.find_first_not_of('0') == std::string::npos)
            return 0.0;
        return negativo ? -HUGE_VAL : HUGE_VAL;
    }
    return valor + 0.0;  // sin "-0"
}

// Stops at the first character that does not fit: "12abc" gives 12, and "1,234.5" gives 1, or
// 1.234 with comaDecimal because the point is then a second separator. Text without digits gives
// 0.
double lecturaInicial(QStringView texto, bool comaDecimal)
{
    qsizetype i = 0;
    while (i < texto.size() && esBlanco(texto[i]))
        ++i;
    std::string numero;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        if (texto[i] == u'-')
            numero += '-';
        // A plus sign is skipped without being copied, since from_chars does not accept it.
        ++i;
    }
    bool hayCifras = false;
    bool hayPunto = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (esCifra(c)) {
            numero += static_cast<char>(c.unicode());
            hayCifras = true;
        } else if (!hayPunto && (c == u'.' || (comaDecimal && c == u','))) {
            numero += '.';
            hayPunto = true;
        } else {
            break;
        }
    }
    return hayCifras ? convertir(numero) : 0.0;
}

}  // namespace

QString TextoNumeroSello(double valor)
{
    const Decimal d = decimalDe15Cifras(valor);
    if (d.cifras.empty())
        return QStringLiteral("0");
    const int exponente = d.punto - 1;
    const auto cifras = static_cast<int>(d.cifras.size());
    std::string texto = d.negativo ? "-" : "";
    // Scientific form starts at 1E+15 and below 1E-15; 1E-15 itself is still written out in full.
    if (exponente >= kCifrasSignificativas || exponente < -kCifrasSignificativas) {
        texto += d.cifras.substr(0, 1);
        if (cifras > 1)
            texto += "." + d.cifras.substr(1);
        const int magnitud = std::abs(exponente);
        texto += exponente < 0 ? "E-" : "E+";
        texto += (magnitud < 10 ? "0" : "") + std::to_string(magnitud);
    } else {
        texto += parteEntera(d);
        const int decimales = std::max(cifras - d.punto, 0);
        if (decimales > 0)
            texto += "." + parteDecimal(d, decimales);
    }
    return QString::fromStdString(texto);
}

QString TextoDecimal(double valor, int decimales)
{
    if (decimales < 0)
        throw std::invalid_argument("La cantidad de decimales no puede ser negativa");
    const Decimal d = redondear(decimalDe15Cifras(valor), decimales);
    std::string texto = d.negativo && !d.cifras.empty() ? "-" : "";
    texto += parteEntera(d);
    if (decimales > 0)
        texto += "." + parteDecimal(d, decimales);
    return QString::fromStdString(texto);
}

QString FormatoMonto(double valor, const char* patron)
{
    const Patron p = leerPatron(patron == nullptr ? std::string_view() : std::string_view(patron));
    const Decimal d = redondear(decimalDe15Cifras(valor), p.decimales);
    // The minus goes before the dollar sign: -1234.5 with "$#,##0.00" gives "-$1,234.50".
    std::string texto = d.negativo && !d.cifras.empty() ? "-" : "";
    if (p.dolar)
        texto += '$';
    texto += p.miles ? agruparMiles(parteEntera(d)) : parteEntera(d);
    if (p.decimales > 0)
        texto += "." + parteDecimal(d, p.decimales);
    return QString::fromStdString(texto);
}

QString FormatoDolar(double valor)
{
    return FormatoMonto(valor, "$#,##0.00");
}

QString TextoMonedaTaquilla(double monto, ModoMoneda moneda)
{
    if (moneda == ModoMoneda::Dolar)
        return FormatoDolar(monto);
    return QStringLiteral("Bs ") + FormatoMonto(monto, "#,##0.00");
}

qint64 CentavosDeMonto(double valor)
{
    // Removing the point from the rounded text avoids multiplying by 100 in binary: 12.34 becomes
    // "1234", and -0.05 becomes "-005", read as -5.
    QString cifras = TextoDecimal(valor, 2);
    cifras.remove(QLatin1Char('.'));
    bool bien = false;
    const qint64 centavos = cifras.toLongLong(&bien);
    if (!bien)
        throw std::invalid_argument("El monto no cabe en centavos de 64 bits");
    return centavos;
}

std::optional<double> LeerMonto(QStringView texto, MontoVacio vacio)
{
    const QStringView limpio = texto.trimmed();
    if (limpio.isEmpty()) {
        if (vacio == MontoVacio::Cero)
            return 0.0;
        return std::nullopt;
    }
    std::string numero;
    qsizetype i = 0;
    if (limpio.front() == u'-') {
        numero += '-';
        ++i;
    }
    bool hayCifras = false;
    bool haySeparador = false;
    for (; i < limpio.size(); ++i) {
        const QChar c = limpio[i];
        if (esCifra(c)) {
            numero += static_cast<char>(c.unicode());
            // Point and comma both mark decimals and only one may appear, so "1,5" is 1.5 but
            // "1,234.50" is rejected, as are a plus sign and an exponent.
            hayCifras = true;
        } else if ((c == u'.' || c == u',') && !haySeparador) {
            numero += '.';
            haySeparador = true;
        } else {
            return std::nullopt;
        }
    }
    if (!hayCifras)
        return std::nullopt;
    const double valor = convertir(numero);
    if (!std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<double> LeerMontoApuesta(QStringView texto)
{
    const QStringView limpio = texto.trimmed();
    // indexOf gives -1 for the separator that is absent, so the larger index is the one present.
    // "1.505" has three characters after it and is refused rather than rounded.
    const qsizetype separador = std::max(limpio.indexOf(u'.'), limpio.indexOf(u','));
    if (separador >= 0 && limpio.size() - separador - 1 > 2)
        return std::nullopt;
    return LeerMonto(limpio);
}

bool MontoADosDecimales(double monto)
{
    if (!std::isfinite(monto))
        return false;
    // Judged on the 15-digit text, so 0.1 + 0.2 passes as "0.3" while 1.005 does not.
    const QString texto = TextoNumeroSello(monto);
    const qsizetype exponente = texto.indexOf(u'E');
    if (exponente >= 0)
        return texto.at(exponente + 1) != u'-';  // "1E+20" es entero; "1.5E-16", una fracción
    const qsizetype punto = texto.indexOf(u'.');
    return punto < 0 || texto.size() - punto - 1 <= 2;
}

double LecturaNumeroInicial(QStringView texto)
{
    return lecturaInicial(texto, false);
}

double LecturaNumeroInicialComa(QStringView texto)
{
    return lecturaInicial(texto, true);
}

// --- Redondeo a entero -----------------------------------------------------------------

qint64 RedondearMontoEntero(double monto)
{
    // Checked before TextoDecimal, which would throw std::invalid_argument instead of ErrorMonto.
    if (!std::isfinite(monto))
        throw ErrorMonto("El monto no es un número válido");
    bool cabe = false;
    // Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
    const qint64 entero = TextoDecimal(monto, 0).toLongLong(&cabe);
    if (!cabe)
        throw ErrorMonto("El monto es demasiado grande para redondearlo");
    return entero;
}

QString RedondearMonto(double monto)
{
    return QString::number(RedondearMontoEntero(monto));
}

QString RedondearMonto(QStringView monto)
{
    // The text follows the rules of LeerMonto, so "1,5" ends as "2" and "1.2.3" throws.
    const std::optional<double> valor = LeerMonto(monto);
    if (!valor) {
        throw ErrorMonto(
            QStringLiteral("El monto \"%1\" no es un número válido").arg(monto).toStdString());
    }
    return RedondearMonto(*valor);
}

QString RedondearMonto(const QString& monto)
{
    return RedondearMonto(QStringView(monto));
}
