#include "core/CodigoBarras.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Une los trozos de una cadena de anchos.
QString unir(std::initializer_list<const char*> trozos)
{
    QString texto;
    for (const char* trozo : trozos)
        texto.append(QLatin1StringView(trozo));
    return texto;
}

int sumaDeModulos(const QString& anchos)
{
    int suma = 0;
    for (const QChar c : anchos)
        suma += c.unicode() - u'0';
    return suma;
}

// Patrón de Code 128 del valor v, tomado del símbolo de un solo carácter.
QString patron128(int valor)
{
    return Codigo128(QString(QChar(static_cast<char16_t>(32 + valor)))).mid(6, 6);
}

TEST(Codigo128, CadenasDeAnchos)
{
    const char* inicio = "211214";
    const char* parada = "2331112";
    // "1" es el valor 17; control 104 + 17 = 121, 121 mod 103 = 18.
    EXPECT_EQ(Codigo128(QStringLiteral("1")), unir({inicio, "123221", "223211", parada}));
    // "l" minúscula es el valor 76; control 180 mod 103 = 77.
    EXPECT_EQ(Codigo128(QStringLiteral("l")), unir({inicio, "221114", "413111", parada}));
    // Vacío: inicio, control 104 mod 103 = 1 y parada.
    EXPECT_EQ(Codigo128(QString()), unir({inicio, "222122", parada}));
    // Un carácter fuera del juego B no entra ni ocupa posición.
    EXPECT_EQ(Codigo128(QStringLiteral("é1")), Codigo128(QStringLiteral("1")));
    EXPECT_EQ(Codigo128(QStringLiteral("1\t2\u20AC")), Codigo128(QStringLiteral("12")));
    // Cada llamada arma su símbolo desde el principio.
    const QString primero = Codigo128(QStringLiteral("1120537"));
    Codigo128(QStringLiteral("99"));
    EXPECT_EQ(Codigo128(QStringLiteral("1120537")), primero);
    // n cifras dan 11 (n + 2) + 13 módulos.
    EXPECT_EQ(sumaDeModulos(primero), 11 * (7 + 2) + 13);
    EXPECT_EQ(primero.size(), 6 * (7 + 2) + 7);
}

TEST(Codigo128, CadaValorTieneOnceModulosYElControlUsaSumasDe64Bits)
{
    for (int valor = 0; valor <= 94; ++valor) {
        const QString patron = patron128(valor);
        EXPECT_EQ(sumaDeModulos(patron), 11) << valor;
        for (int otro = 0; otro < valor; ++otro)
            EXPECT_NE(patron, patron128(otro)) << valor << " " << otro;
    }
    // 400 caracteres "~" (valor 94): la suma ponderada pasa de 32767 mucho antes del final.
    const QString largo(400, QChar(u'~'));
    qint64 suma = 104;
    for (qint64 posicion = 1; posicion <= 400; ++posicion)
        suma += 94 * posicion;
    const QString anchos = Codigo128(largo);
    EXPECT_EQ(anchos.mid(6 + 400 * 6, 6), patron128(static_cast<int>(suma % 103)));
}

TEST(Codigo39, CadenasDeAnchos)
{
    const char* asterisco = "121121211";
    EXPECT_EQ(Codigo39(QStringLiteral("ab")),
              unir({asterisco, "1", "211112112", "1", "112112112", "1", asterisco}));
    EXPECT_EQ(Codigo39(QStringLiteral("ab")), Codigo39(QStringLiteral("AB")));
    EXPECT_EQ(Codigo39(QStringLiteral("0")), unir({asterisco, "1", "111221211", "1", asterisco}));
    EXPECT_EQ(Codigo39(QStringLiteral("1")), unir({asterisco, "1", "211211112", "1", asterisco}));
    // Fuera del juego: se omiten; "*" es inicio y parada, nunca dato.
    EXPECT_EQ(Codigo39(QStringLiteral("A*ñ_B")), Codigo39(QStringLiteral("AB")));
    EXPECT_EQ(Codigo39(QString()), unir({asterisco, "1", asterisco}));
}

TEST(Codabar, CadenasDeAnchos)
{
    const char* a = "1122121";
    EXPECT_EQ(CodigoCodabar(QStringLiteral("10")),
              unir({a, "1", "1111221", "1", "1111122", "1", a}));
    // A, B, C y D son inicio y parada; las letras y lo demás se omiten.
    EXPECT_EQ(CodigoCodabar(QStringLiteral("1aBx0")), CodigoCodabar(QStringLiteral("10")));
    EXPECT_EQ(CodigoCodabar(QString()), unir({a, "1", a}));
}

TEST(Codigo2de5, CadenasDeAnchos)
{
    // "1" = 31113 en barras con "2" = 13113 en espacios.
    EXPECT_EQ(Codigo2de5(QStringLiteral("12")), QStringLiteral("1111" "3113111133" "311"));
    // Largo impar: se agrega un "0" ("0" = 11331).
    EXPECT_EQ(Codigo2de5(QStringLiteral("1")), QStringLiteral("1111" "3111131331" "311"));
    EXPECT_EQ(Codigo2de5(QString()), QStringLiteral("1111311"));
    EXPECT_NO_THROW(Codigo2de5(QStringLiteral("12345678901234567890")));
    EXPECT_THROW(Codigo2de5(QStringLiteral("123456789012345678901")), std::invalid_argument);
    EXPECT_THROW(Codigo2de5(QStringLiteral("12a4")), std::invalid_argument);
    EXPECT_THROW(Codigo2de5(QStringLiteral("12 4")), std::invalid_argument);
}

TEST(CodigoBarras, TipoDesconocido)
{
    EXPECT_EQ(AnchosCodigoBarras(QStringLiteral("128"), QStringLiteral("7")),
              Codigo128(QStringLiteral("7")));
    EXPECT_EQ(AnchosCodigoBarras(QStringLiteral("2/5"), QStringLiteral("7")),
              Codigo2de5(QStringLiteral("7")));
    EXPECT_THROW(AnchosCodigoBarras(QStringLiteral("EAN"), QStringLiteral("7")),
                 std::invalid_argument);
    QImage imagen(10, 10, QImage::Format_Grayscale8);
    QPainter pintor(&imagen);
    EXPECT_THROW(DibujarCodigoBarras(pintor, QStringLiteral("codabar"), QStringLiteral("1"), 0, 0,
                                     1, 1),
                 std::invalid_argument);
}

// --- Dibujo y lectura con ZBar -----------------------------------------------------------

constexpr int kZonaMuda = 30;
constexpr int kMargenVertical = 10;

QImage dibujar(const QString& tipo, const QString& texto, double modulo, double alto,
               double factorEspacio = kFactorEspacioCodigoBarras)
{
    const double ancho = AnchoDibujado(AnchosCodigoBarras(tipo, texto), modulo, factorEspacio);
    QImage imagen(2 * kZonaMuda + static_cast<int>(std::ceil(ancho)),
                  2 * kMargenVertical + static_cast<int>(alto), QImage::Format_Grayscale8);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    DibujarCodigoBarras(pintor, tipo, texto, kZonaMuda, kMargenVertical, modulo, alto,
                        factorEspacio);
    return imagen;
}

std::vector<std::string> leer(const QImage& imagen, zbar::zbar_symbol_type_t simbologia)
{
    std::vector<unsigned char> y800;
    for (int fila = 0; fila < imagen.height(); ++fila) {
        const uchar* linea = imagen.constScanLine(fila);
        y800.insert(y800.end(), linea, linea + imagen.width());
    }
    zbar::ImageScanner lector;
    lector.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    lector.set_config(simbologia, zbar::ZBAR_CFG_ENABLE, 1);
    lector.set_config(simbologia, zbar::ZBAR_CFG_MIN_LEN, 1);
    zbar::Image imagenZbar(static_cast<unsigned>(imagen.width()),
                           static_cast<unsigned>(imagen.height()), "Y800", y800.data(),
                           static_cast<unsigned long>(y800.size()));
    lector.scan(imagenZbar);
    std::vector<std::string> leidos;
    for (auto simbolo = imagenZbar.symbol_begin(); simbolo != imagenZbar.symbol_end(); ++simbolo) {
        if (simbolo->get_type() == simbologia)
            leidos.push_back(simbolo->get_data());
    }
    imagenZbar.set_data(nullptr, 0);
    return leidos;
}

QString imprimiblesAscii()
{
    QString texto;
    for (char16_t c = 32; c <= 126; ++c)
        texto.append(QChar(c));
    return texto;
}

struct CasoLectura {
    const char* tipo;
    zbar::zbar_symbol_type_t simbologia;
    QString texto;
    std::string leido;  // ZBar entrega el Codabar con su inicio y parada
};

void esperarLectura(const CasoLectura& caso, double modulo,
                    double factorEspacio = kFactorEspacioCodigoBarras)
{
    SCOPED_TRACE(std::string(caso.tipo) + " " + caso.texto.left(20).toStdString() + " módulo " +
                 std::to_string(modulo) + " espacios " + std::to_string(factorEspacio));
    const QImage imagen =
        dibujar(QString::fromLatin1(caso.tipo), caso.texto, modulo, 80, factorEspacio);
    EXPECT_EQ(leer(imagen, caso.simbologia), std::vector<std::string>{caso.leido});
}

TEST(DibujarCodigoBarras, ZBarLeeLoQueSeDibuja)
{
    const CasoLectura casos[] = {
        {"128", zbar::ZBAR_CODE128, QStringLiteral("1120537"), "1120537"},
        {"128", zbar::ZBAR_CODE128, QStringLiteral("20131100200"), "20131100200"},
        {"128", zbar::ZBAR_CODE128, imprimiblesAscii(), imprimiblesAscii().toStdString()},
        // 253 caracteres es lo más largo que ZBar lee.
        {"128", zbar::ZBAR_CODE128, QString(253, QChar(u'~')), std::string(253, '~')},
        {"39", zbar::ZBAR_CODE39, QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"),
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
        {"39", zbar::ZBAR_CODE39, QStringLiteral("boleto-7"), "BOLETO-7"},
        {"2/5", zbar::ZBAR_I25, QStringLiteral("11205370"), "11205370"},
        {"2/5", zbar::ZBAR_I25, QStringLiteral("1234567"), "12345670"},
        {"2/5", zbar::ZBAR_I25, QStringLiteral("12345678901234567890"), "12345678901234567890"},
        {"Codabar", zbar::ZBAR_CODABAR, QStringLiteral("0123456789-$:/.+"),
         "A0123456789-$:/.+A"},
        {"Codabar", zbar::ZBAR_CODABAR, QStringLiteral("1120537"), "A1120537A"},
    };
    // Con los espacios un 30% más anchos ZBar lee todo desde un módulo de 3.5 píxeles; con
    // 3 píxeles algunos símbolos ya no se leen (p. ej. "w" y "|" en Code 128).
    for (const double modulo : {4.0, 6.0}) {
        for (const CasoLectura& caso : casos)
            esperarLectura(caso, modulo);
    }
    // Las tablas, sin el ensanche de los espacios, se leen aun con módulos de 2 píxeles.
    for (const CasoLectura& caso : casos)
        esperarLectura(caso, 2.0, 1.0);
}

TEST(DibujarCodigoBarras, NumerosDeBoletoConModuloDeTresPixeles)
{
    for (const char* numero : {"1120537", "103071", "20131100200", "1010", "2123199999"}) {
        esperarLectura({"128", zbar::ZBAR_CODE128, QString::fromLatin1(numero), numero}, 3.0);
    }
}

TEST(DibujarCodigoBarras, BarrasNegrasYEspaciosMasAnchos)
{
    // Code 128 de "1": barras y espacios 2,1,1,2,1,4 | 1,2,3,2,2,1 | ...
    const double modulo = 10;
    const QImage imagen = dibujar(QStringLiteral("128"), QStringLiteral("1"), modulo, 40);
    const int fila = kMargenVertical + 20;
    auto negro = [&](double x) { return qGray(imagen.pixel(static_cast<int>(x), fila)) < 128; };
    // Primera barra: 2 módulos = 20 unidades desde x = 30.
    EXPECT_FALSE(negro(kZonaMuda - 1));
    EXPECT_TRUE(negro(kZonaMuda));
    EXPECT_TRUE(negro(kZonaMuda + 19));
    // Primer espacio: 1 módulo dibujado 1.3 veces, de 50 a 63.
    EXPECT_FALSE(negro(kZonaMuda + 20));
    EXPECT_FALSE(negro(kZonaMuda + 32));
    // Segunda barra: 1 módulo, de 63 a 73.
    EXPECT_TRUE(negro(kZonaMuda + 33.5));
    EXPECT_TRUE(negro(kZonaMuda + 42));
    EXPECT_FALSE(negro(kZonaMuda + 43.5));
    // Las barras tienen la altura pedida y el símbolo ocupa lo calculado.
    EXPECT_TRUE(qGray(imagen.pixel(kZonaMuda, kMargenVertical)) < 128);
    EXPECT_TRUE(qGray(imagen.pixel(kZonaMuda, kMargenVertical + 39)) < 128);
    EXPECT_FALSE(qGray(imagen.pixel(kZonaMuda, kMargenVertical + 40)) < 128);
    EXPECT_FALSE(qGray(imagen.pixel(kZonaMuda, kMargenVertical - 1)) < 128);
    const QString anchos = Codigo128(QStringLiteral("1"));
    double esperado = 0;
    for (qsizetype i = 0; i < anchos.size(); ++i)
        esperado += (anchos[i].unicode() - u'0') * modulo * (i % 2 == 0 ? 1.0 : 1.3);
    EXPECT_DOUBLE_EQ(AnchoDibujado(anchos, modulo), esperado);
    EXPECT_TRUE(negro(kZonaMuda + esperado - 1));
    EXPECT_FALSE(negro(kZonaMuda + esperado + 1));
}

}  // namespace
