/*
 * Checks a cipher that works character by character on Windows-1252 codes, together with the table
 * that turns characters into those codes and back. Encriptar adds the text code, a key code and
 * 64, taking off 256 when the sum passes 255, and Desencriptar undoes it. The table tests come
 * first because the small helpers below build and print the cipher's strings through that same
 * table. After them come fixed examples, the order in which key characters are used, the limits,
 * and finally each pair of codes.
 */
#include "core/Cifrado.h"
#include "core/Windows1252.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <initializer_list>
#include <string>

namespace {

// Goes through the table instead of a literal, so control codes and the undefined ones can be
// written as plain numbers. A number outside 0 to 255 would become "?".
QString deCodigos(std::initializer_list<int> codigos)
{
    QString texto;
    for (const int c : codigos)
        texto.append(caracterWindows1252(c));
    return texto;
}

// Reverse of deCodigos for characters in the table; one without a code comes out as 63, the same
// as a real "?".
QList<int> codigosDe(const QString& texto)
{
    QList<int> codigos;
    for (const QChar c : texto)
        codigos.append(codigoWindows1252(c));
    return codigos;
}

// Ciphered text may hold control characters that don't print, so a failure message shows the codes
// instead, for example "2 4 6 ".
std::string mostrar(const QString& texto)
{
    std::string s;
    for (const int c : codigosDe(texto))
        s += std::to_string(c) + " ";
    return s;
}

// --- Tabla Windows-1252 -------------------------------------------------------------

TEST(Windows1252, TablaDeCaracteres)
{
    struct Caso {
        char16_t unicode;
        int codigo;
    };
    const Caso casos[] = {
        {u'A', 65},       {0x0000, 0},      {u'~', 126},      {0x007F, 127},
        {0x20AC, 0x80},   {0x201A, 0x82},   {0x0192, 0x83},   {0x2026, 0x85},
        {0x0160, 0x8A},   {0x017D, 0x8E},   {0x2018, 0x91},   {0x2122, 0x99},
        {0x0161, 0x9A},   {0x0178, 0x9F},   {0x0081, 0x81},   {0x008D, 0x8D},
        {0x008F, 0x8F},   {0x0090, 0x90},   {0x009D, 0x9D},   {0x00A0, 0xA0},
        {u'ñ', 241},      {u'Ñ', 209},      {u'á', 225},      {u'ÿ', 255},
        // Sin código: los controles C1 que Windows-1252 reemplaza, y lo que no es Latin-1.
        {0x0080, 63},     {0x0085, 63},     {0x009F, 63},     {0x0100, 63},
        {0x4E2D, 63},     {0xFFFD, 63},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(codigoWindows1252(QChar(caso.unicode)), caso.codigo)
            << "U+" << std::hex << static_cast<int>(caso.unicode);
        // 63 is the code of "?", so turning it back gives "?" and not the character that had no
        // code. None of the rows holds a real "?", so skipping 63 loses no valid case.
        if (caso.codigo != 63) {
            EXPECT_EQ(caracterWindows1252(caso.codigo), QChar(caso.unicode));
        }
    }
}

TEST(Windows1252, LosDoscientosCincuentaYSeisCodigosVanYVuelven)
{
    QSet<char16_t> vistos;
    QByteArray todos;
    for (int codigo = 0; codigo <= 255; ++codigo) {
        const QChar c = caracterWindows1252(codigo);
        EXPECT_EQ(codigoWindows1252(c), codigo);
        vistos.insert(c.unicode());
        todos.append(static_cast<char>(static_cast<unsigned char>(codigo)));
    }
    // Two codes sharing a character would leave fewer than 256 entries in the set.
    EXPECT_EQ(vistos.size(), 256);
    EXPECT_EQ(aWindows1252(desdeWindows1252(todos)), todos);
}

TEST(Windows1252, TextoABytes)
{
    // The literal is split after \x80 because the 5 that follows would otherwise be read as part
    // of the hexadecimal escape.
    EXPECT_EQ(aWindows1252(QStringLiteral("Año €5 ñá")), QByteArray("A\xF1o \x80" "5 \xF1\xE1"));
    // Un carácter fuera del plano básico es un solo "?".
    EXPECT_EQ(aWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80z")), QByteArray("a?z"));
    EXPECT_EQ(desdeWindows1252(QByteArray("\x80\x81\xF1", 3)), QStringLiteral("€\u0081ñ"));
    EXPECT_EQ(caracterWindows1252(-1), QChar(u'?'));
    EXPECT_EQ(caracterWindows1252(256), QChar(u'?'));
}

// --- Cifrado --------------------------------------------------------------------------

struct CasoCifrado {
    const char* nombre;
    QString texto;
    QString clave;
    // Expected result of Encriptar and also the input given to Desencriptar, so each direction is
    // checked without relying on the other.
    QString cifrado;
};

TEST(Cifrado, CasosCalculadosAMano)
{
    const CasoCifrado casos[] = {
        // 'A' 65 + 'a' 97 = 162 -> 226; + 'b' 98 -> 227; + 'c' 99 -> 228. Pasado el final de
        // la clave las posiciones 4 a 7 usan b, c, a, b ((i mod 3) + 1).
        {"clave mas corta", QStringLiteral("AAAAAAA"), QStringLiteral("abc"),
         deCodigos({226, 227, 228, 227, 228, 226, 227})},
        // 72+65+64 = 201, 79+66+64 = 209, posición 3 -> clave 2: 76+66+64 = 206,
        // posición 4 -> clave 1: 65+65+64 = 194.
        {"clave de dos", QStringLiteral("HOLA"), QStringLiteral("AB"), QStringLiteral("ÉÑÎÂ")},
        // Mismo largo: 97+97 = 194 pasa de 191 -> 194-192 = 2; 196 -> 4; 198 -> 6.
        {"mismo largo, controles", QStringLiteral("abc"), QStringLiteral("abc"),
         deCodigos({2, 4, 6})},
        // Clave más larga: sólo se usan sus dos primeros caracteres.
        {"clave mas larga", QStringLiteral("AB"), QStringLiteral("ABCDEFGHIJ"),
         deCodigos({194, 196})},
        // 126 + 66 = 192 -> código 0; con clave de un carácter toda posición usa ese.
        {"codigo cero", QStringLiteral("~~"), QStringLiteral("B"), deCodigos({0, 0})},
        // 'ñ' 241 + '1' 49 = 290 -> 98 'b'; '€' 128 + '1' 49 = 177 -> 241 'ñ'.
        {"ñ y euro", QStringLiteral("ñ€"), QStringLiteral("11"), QStringLiteral("bñ")},
        // 255 + 192 = 447: el último código posible, 255.
        {"limite", QStringLiteral("ÿ"), QStringLiteral("À"), QStringLiteral("ÿ")},
        // Resultados en 0x80-0x9F, incluidos dos de los códigos sin definir: 17+48+64 = 129,
        // 28+49+64 = 141.
        {"codigos 0x81 y 0x8D", deCodigos({17, 28}), QStringLiteral("01"),
         deCodigos({0x81, 0x8D})},
    };
    for (const CasoCifrado& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString cifrado = Encriptar(caso.texto, caso.clave);
        EXPECT_EQ(cifrado, caso.cifrado) << mostrar(cifrado);
        // One character comes out for each one that goes in, even when the result is code 0, which
        // must not cut the text short.
        EXPECT_EQ(cifrado.size(), caso.texto.size());
        EXPECT_EQ(Desencriptar(caso.cifrado, caso.clave), caso.texto);
    }
}

TEST(Cifrado, SecuenciaDeLaClaveDeDiezCaracteres)
{
    // Posiciones 1 a 10 usan la clave 1 a 10; 11 a 19 la 2 a 10; 20 la 1; 21 la 2.
    const int posiciones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    // Ten different digits over a text of equal characters: each resulting code reveals which key
    // character was used.
    const QString clave = QStringLiteral("0123456789");
    const QString texto(21, QChar(u'!'));
    const QString cifrado = Encriptar(texto, clave);
    ASSERT_EQ(cifrado.size(), 21);
    for (int i = 0; i < 21; ++i) {
        // Runs from 33 + 48 + 64 = 145 for key "0" to 154 for key "9", so no sum passes 255 and no
        // wrap hides a wrong position.
        const int esperado = '!' + ('0' + posiciones[i] - 1) + 64;
        EXPECT_EQ(codigoWindows1252(cifrado[i]), esperado) << "posición " << i + 1;
    }
    EXPECT_EQ(Desencriptar(cifrado, clave), texto);
}

TEST(Cifrado, ClaveVaciaYTextoVacio)
{
    const QString texto = QStringLiteral("ÿÿ clave");
    // With no key the text passes through unchanged, even code 255, which a large key code would
    // push out of range.
    EXPECT_EQ(Encriptar(texto, QString()), texto);
    EXPECT_EQ(Desencriptar(texto, QString()), texto);
    EXPECT_EQ(Encriptar(QString(), QStringLiteral("clave")), QString());
    EXPECT_EQ(Desencriptar(QString(), QStringLiteral("clave")), QString());
}

TEST(Cifrado, CaracterSinCodigoCuentaComoInterrogacion)
{
    // '中' es 63: 63 + 65 + 64 = 192 'À'; al descifrar vuelve "?".
    EXPECT_EQ(Encriptar(QStringLiteral("中"), QStringLiteral("A")), QStringLiteral("À"));
    // Gives the same cipher as the character without a code above, which is why decrypting can't
    // tell them apart.
    EXPECT_EQ(Encriptar(QStringLiteral("?"), QStringLiteral("A")), QStringLiteral("À"));
    EXPECT_EQ(Desencriptar(QStringLiteral("À"), QStringLiteral("A")), QStringLiteral("?"));
}

TEST(Cifrado, FallasFueraDeLaTabla)
{
    // 255 + 193 = 448 en la posición 2.
    try {
        // The first character is valid, 97 + 65 + 64 = 226, so the failure has to come from the
        // second, and the message counts positions from 1.
        Encriptar(QStringLiteral("aÿ"), QStringLiteral("AÁ"));
        FAIL() << "debía fallar";
    } catch (const ErrorCifrado& e) {
        EXPECT_NE(std::string(e.what()).find("posición 2"), std::string::npos) << e.what();
    }
    // 0 - 193 = -193 baja de -192; 0 - 192 todavía descifra (código 0).
    EXPECT_THROW(Desencriptar(deCodigos({0}), QStringLiteral("Á")), ErrorCifrado);
    EXPECT_EQ(Desencriptar(deCodigos({0}), QStringLiteral("À")), deCodigos({0}));
    // Position 1 still decrypts, 65 - 255 = -190 and then 2; position 2 gives -255 and fails.
    // Catching std::runtime_error also works for this failure.
    EXPECT_THROW(Desencriptar(deCodigos({65, 0}), QStringLiteral("ÿÿ")), std::runtime_error);
}

// Text and key have one character each, so only the arithmetic is tested, over all 65536 pairs.
TEST(Cifrado, TodoParDeCodigosVaYVuelve)
{
    for (int a = 0; a <= 255; ++a) {
        for (int b = 0; b <= 255; ++b) {
            const QString texto = deCodigos({a});
            const QString clave = deCodigos({b});
            // 447 - 192 = 255 is the last code that fits; from 448 on the result would be 256 or
            // more.
            if (a + b >= 448) {
                EXPECT_THROW(Encriptar(texto, clave), ErrorCifrado) << a << " " << b;
                continue;
            }
            const QString cifrado = Encriptar(texto, clave);
            // The change of branch is at 192: 191 + 64 = 255 stays as it is, while 192 wraps to 0.
            const int esperado = a + b + 64 <= 255 ? a + b + 64 : a + b - 192;
            ASSERT_EQ(codigoWindows1252(cifrado[0]), esperado) << a << " " << b;
            ASSERT_EQ(Desencriptar(cifrado, clave), texto) << a << " " << b;
        }
    }
}

}  // namespace
