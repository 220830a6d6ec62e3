/*
 * Turns a text into the bars of a Code 128, Code 39, Interleaved 2 of 5 or Codabar symbol and
 * paints them. The encoders build a string of width digits, and the later steps rely on the
 * position in it: even indices are bars and odd ones are spaces. DibujarCodigoBarras gets the
 * string through AnchosCodigoBarras and walks it with recorrer, the same walk that AnchoDibujado
 * uses to measure, so with equal module and factor both widths agree. No state is kept between
 * calls.
 */
#include "core/CodigoBarras.h"

#include <QPainter>

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// Patrones de Code 128 por valor (0 a 105: datos e inicios A, B y C).
constexpr std::array<std::string_view, 106> kPatrones128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
// Index of the start pattern in kPatrones128, and also the initial value of the check sum.
constexpr int kInicioB = 104;
// Seven elements where the other patterns have six, so the symbol closes with a bar.
constexpr std::string_view kParada128 = "2331112";

struct Simbolo {
    char caracter;
    std::string_view patron;
};

// Nine elements per pattern, an odd count: each begins and ends with a bar and needs a separating
// space before the next. The asterisk has its own constant, so one found in the text is dropped
// like an unknown character.
constexpr std::array<Simbolo, 43> kTabla39 = {{
    {'0', "111221211"}, {'1', "211211112"}, {'2', "112211112"}, {'3', "212211111"},
    {'4', "111221112"}, {'5', "211221111"}, {'6', "112221111"}, {'7', "111211212"},
    {'8', "211211211"}, {'9', "112211211"}, {'A', "211112112"}, {'B', "112112112"},
    {'C', "212112111"}, {'D', "111122112"}, {'E', "211122111"}, {'F', "112122111"},
    {'G', "111112212"}, {'H', "211112211"}, {'I', "112112211"}, {'J', "111122211"},
    {'K', "211111122"}, {'L', "112111122"}, {'M', "212111121"}, {'N', "111121122"},
    {'O', "211121121"}, {'P', "112121121"}, {'Q', "111111222"}, {'R', "211111221"},
    {'S', "112111221"}, {'T', "111121221"}, {'U', "221111112"}, {'V', "122111112"},
    {'W', "222111111"}, {'X', "121121112"}, {'Y', "221121111"}, {'Z', "122121111"},
    {'-', "121111212"}, {'.', "221111211"}, {' ', "122111211"}, {'$', "121212111"},
    {'/', "121211121"}, {'+', "121112121"}, {'%', "111212121"},
}};
constexpr std::string_view kAsterisco39 = "121121211";

constexpr std::array<Simbolo, 16> kTablaCodabar = {{
    {'0', "1111122"}, {'1', "1111221"}, {'2', "1112112"}, {'3', "2211111"},
    {'4', "1121121"}, {'5', "2111121"}, {'6', "1211112"}, {'7', "1211211"},
    {'8', "1221111"}, {'9', "2112111"}, {'-', "1112211"}, {'$', "1122111"},
    {':', "2111212"}, {'/', "2121112"}, {'.', "2121211"}, {'+', "1121212"},
}};
constexpr std::string_view kInicioCodabar = "1122121";  // "A"

// Patrones de Interleaved 2 of 5 por cifra (0 a 9).
constexpr std::array<std::string_view, 10> kPatrones2de5 = {
    "11331", "31113", "13113", "33111", "11313", "31311", "13311", "11133", "31131", "13131",
};
// An even limit: an odd text within it has at most 19 digits, so the added zero can't exceed it.
constexpr qsizetype kMaximoCifras2de5 = 20;

constexpr char kEspacioEstrecho = '1';

void agregar(QString& anchos, std::string_view patron)
{
    anchos.append(QLatin1StringView(patron.data(), static_cast<qsizetype>(patron.size())));
}

template <std::size_t N>
const Simbolo* buscar(const std::array<Simbolo, N>& tabla, QChar c)
{
    // The result points into a constant table and stays valid after the return; null means the
    // character can't be encoded, and the caller skips it.
    for (const Simbolo& simbolo : tabla) {
        if (c == QLatin1Char(simbolo.caracter))
            return &simbolo;
    }
    return nullptr;
}

QChar mayusculaAscii(QChar c)
{
    // Only a to z change, whatever the locale; a letter such as ñ passes intact, isn't found in
    // the tables and is omitted.
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// Inicio, cada carácter de la tabla seguido de un espacio estrecho, y parada.
template <std::size_t N>
QString codificarConSeparador(const QString& texto, const std::array<Simbolo, N>& tabla,
                              std::string_view inicioYParada)
{
    QString anchos;
    agregar(anchos, inicioYParada);
    // The space makes each group even in length (9 + 1 in Code 39, 7 + 1 in Codabar), so the next
    // pattern starts at an even index again. Without it, bars and spaces would swap.
    anchos.append(QLatin1Char(kEspacioEstrecho));
    for (const QChar c : texto) {
        if (const Simbolo* simbolo = buscar(tabla, mayusculaAscii(c))) {
            agregar(anchos, simbolo->patron);
            anchos.append(QLatin1Char(kEspacioEstrecho));
        }
    }
    agregar(anchos, inicioYParada);
    return anchos;
}

}  // namespace

QString Codigo128(const QString& texto)
{
    QString anchos;
    agregar(anchos, kPatrones128[kInicioB]);
    qint64 suma = kInicioB;
    qint64 posicion = 0;
    for (const QChar c : texto) {
        if (c.unicode() < 32 || c.unicode() > 126)
            continue;
        const int valor = c.unicode() - 32;
        agregar(anchos, kPatrones128[static_cast<std::size_t>(valor)]);
        ++posicion;
        // The weight is the position counted from 1. For "A1": 104 + 33 × 1 + 17 × 2 = 171, and
        // 171 % 103 = 68 is the check value.
        suma += valor * posicion;
    }
    // The remainder is at most 102, so it can't select a start pattern. An empty text still gives
    // a symbol, with check value 104 % 103 = 1.
    agregar(anchos, kPatrones128[static_cast<std::size_t>(suma % 103)]);
    agregar(anchos, kParada128);
    return anchos;
}

QString Codigo39(const QString& texto)
{
    return codificarConSeparador(texto, kTabla39, kAsterisco39);
}

QString CodigoCodabar(const QString& texto)
{
    return codificarConSeparador(texto, kTablaCodabar, kInicioCodabar);
}

QString Codigo2de5(const QString& texto)
{
    // The whole text is checked first because the digits index kPatrones2de5 below without another
    // range check.
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            throw std::invalid_argument("El código 2 de 5 sólo admite cifras");
    }
    if (texto.size() > kMaximoCifras2de5)
        throw std::invalid_argument("El código 2 de 5 admite a lo sumo 20 cifras");
    const QString cifras = texto.size() % 2 == 0 ? texto : texto + QLatin1Char('0');

    QString anchos = QStringLiteral("1111");
    for (qsizetype i = 0; i < cifras.size(); i += 2) {
        const std::string_view barras = kPatrones2de5[cifras[i].unicode() - u'0'];
        const std::string_view espacios = kPatrones2de5[cifras[i + 1].unicode() - u'0'];
        // One digit goes in the bars and the next in the spaces between them. For "12", 31113 and
        // 13113 interleave as 3113111133. Ten elements per pair keep the following pair starting
        // on a bar.
        for (std::size_t j = 0; j < barras.size(); ++j) {
            anchos.append(QLatin1Char(barras[j]));
            anchos.append(QLatin1Char(espacios[j]));
        }
    }
    anchos.append(QStringLiteral("311"));
    return anchos;
}

QString AnchosCodigoBarras(const QString& tipo, const QString& texto)
{
    if (tipo == u"128")
        return Codigo128(texto);
    if (tipo == u"39")
        return Codigo39(texto);
    if (tipo == u"2/5")
        return Codigo2de5(texto);
    if (tipo == u"Codabar")
        return CodigoCodabar(texto);
    throw std::invalid_argument("Tipo de código de barras desconocido");
}

namespace {

template <typename Accion>
double recorrer(const QString& anchos, double ancho, double factorEspacio, Accion&& barra)
{
    // Advances x by the exact width of a bar and by the enlarged width of a space. With "211",
    // module 2 and factor 1.3: a bar at 0 of width 4, a space of 2.6, a bar at 6.6 of width 2, and
    // 8.6 is returned.
    double x = 0;
    for (qsizetype i = 0; i < anchos.size(); ++i) {
        const double w = (anchos[i].unicode() - u'0') * ancho;
        if (i % 2 == 0) {
            barra(x, w);
            x += w;
        } else {
            x += factorEspacio * w;
        }
    }
    return x;
}

}  // namespace

double AnchoDibujado(const QString& anchos, double ancho, double factorEspacio)
{
    return recorrer(anchos, ancho, factorEspacio, [](double, double) {});
}

void DibujarCodigoBarras(QPainter& superficie, const QString& tipo, const QString& texto,
                         double x, double y, double ancho, double alto, double factorEspacio)
{
    // Encoding comes before painting, so an unknown type or an invalid text throws with the
    // surface untouched.
    const QString anchos = AnchosCodigoBarras(tipo, texto);
    recorrer(anchos, ancho, factorEspacio, [&](double desde, double w) {
        superficie.fillRect(QRectF(x + desde, y, w, alto), Qt::black);
    });
}
