/*
 * Checks the keyboard filters at two levels. First they run as plain functions that take a
 * Windows-1252 code and return the code to type, or 0 to swallow it; the digit filters share one
 * table, and the upper-case ones are compared with fixed codes and ranges. Then a filter is
 * installed on a real QLineEdit through FiltroTeclas and fed key events, to see what text remains
 * and which keys reach the field untouched.
 */
#include "core/FiltrosTeclado.h"
#include "core/Windows1252.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Turns a character into its Windows-1252 code, so the tables can name letters instead of byte
// values.
int codigo(char16_t c)
{
    return codigoWindows1252(QChar(c));
}

struct FiltroNumerico {
    const char* nombre;
    FiltroCodigo filtro;
    const char* extra;  // caracteres admitidos además de las cifras
};

const FiltroNumerico kNumericos[] = {
    {"SoloNumeros", SoloNumeros, ""},
    {"SoloNumerosComa", SoloNumerosComa, ","},
    {"SoloNumerosPuntoComa", SoloNumerosPuntoComa, ".,"},
    {"SoloNumerosComaGuion", SoloNumerosComaGuion, ",-"},
    {"SoloNumerosPuntoComaGuion", SoloNumerosPuntoComaGuion, ".,-"},
};

TEST(FiltrosNumericos, DejanPasarSoloSuConjunto)
{
    for (const FiltroNumerico& f : kNumericos) {
        SCOPED_TRACE(f.nombre);
        const std::string extra = f.extra;
        // Starts one below and ends one above the byte range, so codes that are no character at
        // all must also give 0.
        for (int c = -1; c <= 256; ++c) {
            // The expected set is worked out here apart from the filters: Enter (13), Backspace
            // (8), the digits and the extras. The bounds on c keep the cast to char from changing
            // its value. With ",-" as extras, 44 and 45 return themselves and 46 returns 0.
            const bool admitido = c == 13 || c == 8 || (c >= '0' && c <= '9') ||
                                  (c > 0 && c < 128 && extra.find(static_cast<char>(c)) !=
                                                           std::string::npos);
            EXPECT_EQ(f.filtro(c), admitido ? c : 0) << "código " << c;
        }
    }
}

// Repeats key cases with literal codes, so they don't depend on the condition computed in the
// sweep.
TEST(FiltrosNumericos, CasosSenalados)
{
    EXPECT_EQ(SoloNumeros(','), 0);
    EXPECT_EQ(SoloNumerosComa(','), 44);
    EXPECT_EQ(SoloNumerosPuntoComa('.'), 46);
    EXPECT_EQ(SoloNumerosComaGuion('-'), 45);
    EXPECT_EQ(SoloNumerosComa('.'), 0);
    EXPECT_EQ(SoloNumerosComaGuion('.'), 0);
    for (const FiltroNumerico& f : kNumericos) {
        EXPECT_EQ(f.filtro(13), 13) << f.nombre;
        EXPECT_EQ(f.filtro(8), 8) << f.nombre;
        EXPECT_EQ(f.filtro(9), 0) << f.nombre;   // Tab
        EXPECT_EQ(f.filtro(27), 0) << f.nombre;  // Esc
        EXPECT_EQ(f.filtro(22), 0) << f.nombre;  // Ctrl+V
        EXPECT_EQ(f.filtro(0), 0) << f.nombre;
    }
}

// Upper case can't be had by subtracting 32: ÿ is 255 and 223 is ß, while its capital sits at
// 0x9F; ÷ (0xF7) would turn into ×. Codes with no single capital in the table come back unchanged.
TEST(Mayusculas, TablaWindows1252)
{
    struct Caso {
        int entrada;
        int salida;
    };
    const Caso casos[] = {
        {'a', 'A'},           {'z', 'Z'},           {'A', 'A'},           {'5', '5'},
        {codigo(u'ñ'), codigo(u'Ñ')}, {codigo(u'á'), codigo(u'Á')}, {codigo(u'ü'), codigo(u'Ü')},
        {codigo(u'ÿ'), 0x9F}, {0x9A, 0x8A},         {0x9C, 0x8C},         {0x9E, 0x8E},
        {codigo(u'÷'), codigo(u'÷')},  // sin mayúscula
        {codigo(u'ß'), codigo(u'ß')},  // su mayúscula son dos letras
        {codigo(u'µ'), codigo(u'µ')},  // su mayúscula no está en la tabla
        {0x83, 0x83},         {8, 8},               {13, 13},             {0, 0},
        {' ', ' '},           {'@', '@'},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Mayusculas(caso.entrada), caso.salida) << "código " << caso.entrada;
    // A 0 means "swallowed", so changing case must not produce it from a real code.
    for (int c = 1; c <= 255; ++c)
        EXPECT_NE(Mayusculas(c), 0) << "código " << c;
}

TEST(SoloLetrasNumeros, RangosYMayusculas)
{
    for (int c = 0; c <= 255; ++c) {
        // The ranges are tested on the typed code, before upper case is applied. Code 255 is
        // outside them and passes as 159, although 159 itself lies within 123 to 163; ñ (241)
        // falls in the last range and is lost.
        const bool tragado = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) ||
                             (c >= 91 && c <= 95) || (c >= 123 && c <= 163) ||
                             (c >= 166 && c <= 254);
        if (tragado)
            EXPECT_EQ(SoloLetrasNumeros(c), 0) << "código " << c;
        else
            EXPECT_EQ(SoloLetrasNumeros(c), Mayusculas(c)) << "código " << c;
    }
    EXPECT_EQ(SoloLetrasNumeros('a'), 65);
    EXPECT_EQ(SoloLetrasNumeros(codigo(u'ñ')), 0);
    EXPECT_EQ(SoloLetrasNumeros(' '), 32);
    EXPECT_EQ(SoloLetrasNumeros('@'), 0);
    EXPECT_EQ(SoloLetrasNumeros('`'), 96);
    EXPECT_EQ(SoloLetrasNumeros(164), 164);
    EXPECT_EQ(SoloLetrasNumeros(255), 159);
    EXPECT_EQ(SoloLetrasNumeros(8), 8);
}

// --- Filtro instalado en un campo ------------------------------------------------------

void teclear(QWidget& campo, const QString& texto)
{
    for (const QChar c : texto) {
        // Qt numbers its letter keys by the capital, so 'a' goes out as Qt::Key_A while the event
        // text keeps the lower case that the filter has to convert.
        const int tecla = c.toUpper().unicode();
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&campo, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&campo, &soltada);
    }
}

bool pulsar(QWidget& campo, int tecla, const QString& texto = QString(),
            Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    // Sends the press alone, which is enough for QLineEdit to move the cursor or delete.
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    return QCoreApplication::sendEvent(&campo, &pulsada);
}

TEST(FiltroTeclas, AplicaElFiltroALoTecleado)
{
    struct Caso {
        const char* nombre;
        FiltroCodigo filtro;
        QString tecleado;
        QString queda;
    };
    // In the last case "año 2, b-c" loses ñ, the comma and the hyphen, keeps both spaces and
    // raises the rest, leaving "AO 2 BC".
    const Caso casos[] = {
        {"SoloNumeros", SoloNumeros, QStringLiteral("1a2,3.-4 "), QStringLiteral("1234")},
        {"SoloNumerosComa", SoloNumerosComa, QStringLiteral("12,5.0"), QStringLiteral("12,50")},
        {"SoloNumerosPuntoComa", SoloNumerosPuntoComa, QStringLiteral("1.5,x"),
         QStringLiteral("1.5,")},
        {"SoloNumerosComaGuion", SoloNumerosComaGuion, QStringLiteral("1-3,5+"),
         QStringLiteral("1-3,5")},
        {"Mayusculas", Mayusculas, QStringLiteral("peña ÿ 1!"), QStringLiteral("PEÑA Ÿ 1!")},
        {"SoloLetrasNumeros", SoloLetrasNumeros, QStringLiteral("año 2, b-c"),
         QStringLiteral("AO 2 BC")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new field for each case keeps filters from piling up on one widget.
        QLineEdit campo;
        FiltroTeclas::instalar(campo, caso.filtro);
        teclear(campo, caso.tecleado);
        EXPECT_EQ(campo.text(), caso.queda);
    }
}

TEST(FiltroTeclas, TeclasDeNavegacionYControlPasan)
{
    QLineEdit campo;
    FiltroTeclas::instalar(campo, SoloNumeros);
    teclear(campo, QStringLiteral("123"));
    ASSERT_EQ(campo.cursorPosition(), 3);

    // From "123" with the cursor at 3, Left gives 2 and Home 0; Delete leaves "23", and End plus
    // Backspace leaves "2".
    pulsar(campo, Qt::Key_Left);
    EXPECT_EQ(campo.cursorPosition(), 2);
    pulsar(campo, Qt::Key_Home);
    EXPECT_EQ(campo.cursorPosition(), 0);
    pulsar(campo, Qt::Key_Delete);
    EXPECT_EQ(campo.text(), QStringLiteral("23"));
    pulsar(campo, Qt::Key_End);
    pulsar(campo, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(campo.text(), QStringLiteral("2"));

    // Tab, Enter y los atajos no se tragan: el filtro los deja al campo.
    auto& filtro = *campo.findChild<FiltroTeclas*>();
    const std::pair<int, QString> teclas[] = {{Qt::Key_Tab, QStringLiteral("\t")},
                                              {Qt::Key_Return, QStringLiteral("\r")},
                                              {Qt::Key_Escape, QStringLiteral("\x1b")},
                                              {Qt::Key_Right, QString()}};
    for (const auto& [tecla, texto] : teclas) {
        // The filter is called directly because its return value is the point: false leaves the
        // key to the field, true swallows it. Tab and Esc get false here although SoloNumeros
        // gives 0 for codes 9 and 27, so these keys are let through apart from the code table.
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        EXPECT_FALSE(filtro.eventFilter(&campo, &evento)) << tecla;
    }
    // Ctrl+A carries a control character as text, and it must pass as a shortcut; the same key
    // without the modifier is a letter and is swallowed.
    QKeyEvent seleccionar(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_FALSE(filtro.eventFilter(&campo, &seleccionar));
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(filtro.eventFilter(&campo, &letra));
}

}  // namespace
