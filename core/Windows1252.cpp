/*
 * Converts between Unicode and one-byte codes through one shared table, so both directions agree.
 * Codes outside 0x80 to 0x9F equal their code point and skip it. Encoding replaces an unmappable
 * character with "?" and reports no error.
 */
#include "core/Windows1252.h"

#include <QList>

#include <array>

namespace {

constexpr int kInterrogacion = 63;

// Caracteres de los códigos 0x80 a 0x9F; el resto de la tabla coincide con Latin-1.
constexpr std::array<char16_t, 32> kTabla80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int codigoDeUnicode(char32_t unicode)
{
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return static_cast<int>(unicode);
    // U+0160 sits at index 10, so it gives 0x8A.
    for (std::size_t i = 0; i < kTabla80a9F.size(); ++i) {
        if (kTabla80a9F[i] == unicode)
            return 0x80 + static_cast<int>(i);
    }
    return kInterrogacion;
}

}  // namespace

bool enWindows1252(char32_t unicode)
{
    // A real "?" also yields 63, so it is accepted before 63 is taken as the failure mark.
    return unicode == kInterrogacion || codigoDeUnicode(unicode) != kInterrogacion;
}

int codigoWindows1252(QChar caracter)
{
    return codigoDeUnicode(caracter.unicode());
}

QChar caracterWindows1252(int codigo)
{
    if (codigo < 0 || codigo > 0xFF)
        return QChar(kInterrogacion);
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(kTabla80a9F[static_cast<std::size_t>(codigo - 0x80)]);
    return QChar(static_cast<char16_t>(codigo));
}

QByteArray aWindows1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    // Going by code points makes a surrogate pair one "?" instead of two.
    for (const uint unicode : texto.toUcs4()) {
        const int codigo = codigoDeUnicode(unicode);
        bytes.append(static_cast<char>(static_cast<unsigned char>(codigo)));
    }
    return bytes;
}

QString desdeWindows1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    // Without the unsigned cast, a signed char 0x80 would arrive as -128 and decode to "?".
    for (const char byte : bytes)
        texto.append(caracterWindows1252(static_cast<unsigned char>(byte)));
    return texto;
}
