// El boleto impreso de los exóticos (y lo que comparten los picks): los bytes en crudo con
// sus bytes de control, las líneas de la impresora de Qt y su código de barras, que ZBar
// debe leer como el número del boleto.

#include "sale/exotic/ImpresoExotico.h"

#include "core/AjustesImpresion.h"
#include "core/Impresion.h"
#include "core/Montos.h"
#include "sale/ImpresionBoleto.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Builds one sample exotic ticket and follows it through both output paths: raw bytes for a direct
// printer and drawing steps for a Qt printer. LineasBoletoExotico yields both sets of lines;
// BytesCrudos encodes the raw ones and PintarBoleto draws the others. The tests start from
// exacta() and change only the fields they examine, so a new value there alters several expected
// texts, including the bytes in crudoExacta(). The last tests write real output through
// ImprimirBoleto and read the painted barcode back with ZBar.
DatosImpresoExotico exacta()
{
    DatosImpresoExotico d;
    d.juego = CodigoJuego::Exacta;
    d.jugada = QStringLiteral("+ 2+ 6-> Comb.");
    d.aptas = 2;
    d.cantidad = 3;
    d.carrera = 2;
    d.factor = 0.5;
    // Agrees with the other fields: 2 apuestas x 3 tickets x factor 0.5 = 3, printed as $3.00.
    d.monto = 3;
    d.nuBoleto = QStringLiteral("212211");
    d.nombreHipodromo = QStringLiteral("GULFSTREAM PARK");
    d.fecha = QDate(2026, 12, 21);
    d.hora = QStringLiteral("09:00:00");
    d.dias = 30;
    // Selects the header: 1 prints empresa and rif, 2 prints the company's name, RIF, address and
    // phone, and 0 prints none.
    d.impresionDatos = 1;
    d.empresa = QStringLiteral("KESTO LANE INT");
    d.rif = QStringLiteral("J-40123456-7");
    d.nombreEmpresa = QStringLiteral("KESTO LANE PRINCIPAL C.A.");
    d.rifEmpresa = QStringLiteral("J-40123456-7");
    d.direccionEmpresa = QStringLiteral("AV. PRINCIPAL, LOCAL 1");
    d.telefonoEmpresa = QStringLiteral("0212-555-0110");
    d.nombreCentro = QStringLiteral("LAS MERCEDES");
    d.nombreUsuario = QStringLiteral("PEDRO LUGO");
    return d;
}

// Ending of most raw lines: ESC, byte 25, CR, LF. Used alone it is an empty line.
const QByteArray E("\x1b\x19\r\n", 4);
const QByteArray kGuiones(37, '-');

// El boleto en crudo de la Exacta de exacta(), byte por byte.
QByteArray crudoExacta()
{
    QByteArray b;
    b += E;
    // In raw form the dashes and the title share one line; the Qt printer path gives them separate
    // lines.
    b += kGuiones + "    QUIREL HIPISMO" + E;
    b += kGuiones + E;
    // The leading E is an empty line before the company header, and the E added next is another
    // one after it.
    b += E + " KESTO LANE INT" + E + " J-40123456-7" + E;
    b += E;
    b += "CH:LAS MERCEDES" + E;
    b += "TAQ: PEDRO LUGO" + E;
    b += "F: 21-12-2026H: 09:00:00" + E;
    b += "H: GULFSTREAM PARK C: 2 F: $0.5" + E;
    b += "EX: + 2+ 6-> Comb." + E;
    b += "Apuestas: 2" + E;
    // This line ends in plain CR LF without ESC 25, and the space after the number is part of the
    // expected bytes.
    b += "Cant: 3 \r\n";
    b += E;
    b += "Boleto: 212211" + E;
    b += "Costo: $3.00" + E;
    b += E;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "as" would be read as part of \xED.
    b += "Boleto caduca a los: 30d\xED" "as" + E;  // "días" en Windows-1252
    b += E;
    b += "Autorizado por Apuestas Vantor\r\n";
    b += E;
    // Split for the same reason: "d" is a hex digit and would be absorbed by \x1b.
    b += QByteArray("\x1b" "d" "\x01" "\r\n", 5);
    b += QByteArray("\x1b" "m" "\r\n", 4);
    return b;
}

QStringList textosImpresora(const LineasBoleto& l)
{
    QStringList t;
    // The barcode step is replaced by a marker, so tests can check its position among the texts.
    for (const PasoImpresora& p : l.impresora)
        t << (p.tipo == PasoImpresora::Tipo::CodigoBarras ? QStringLiteral("<codigo>") : p.texto);
    return t;
}

TEST(ImpresoExotico, CrudoDeLaExactaByteAByte)
{
    EXPECT_EQ(BytesCrudos(LineasBoletoExotico(exacta()).crudo), crudoExacta());
}

TEST(ImpresoExotico, LineasDeLaImpresoraConElCodigoEntreLosPuntos)
{
    // The order is checked too, and the texts differ slightly from the raw ones: a space before
    // "H:", "Cant.:" with a dot, and a first row of 38 dashes instead of 37.
    const QStringList esperadas = {
        QString(38, QLatin1Char('-')),
        QStringLiteral("       QUIREL HIPISMO"),
        QString(37, QLatin1Char('-')),
        QStringLiteral(" KESTO LANE INT"),
        QStringLiteral(" J-40123456-7"),
        QStringLiteral("Ch. LAS MERCEDES"),
        QStringLiteral("Taq.: PEDRO LUGO"),
        QStringLiteral("F: 21-12-2026 H: 09:00:00"),
        QStringLiteral("H: GULFSTREAM PARK C: 2 F: $0.5"),
        QStringLiteral("EX.: + 2+ 6-> Comb."),
        QStringLiteral("Apuestas: 2"),
        QStringLiteral("Cant.: 3"),
        QStringLiteral("Boleto: 212211"),
        QStringLiteral("Costo: $3.00"),
        QStringLiteral("."),
        QStringLiteral("<codigo>"),
        QStringLiteral("."),
        QStringLiteral("Boleto caduca a los  30 Días"),
        QStringLiteral("Autorizado por Apuestas Vantor"),
        QStringLiteral("."),
        QStringLiteral("."),
    };
    EXPECT_EQ(textosImpresora(LineasBoletoExotico(exacta())), esperadas);
}

// Lo que cambia con el juego: el prefijo de la jugada en cada camino, la línea de apuestas
// y cantidad de la impresora, y las líneas vacías en crudo tras la caducidad.
struct CasoJuego {
    CodigoJuego juego;
    const char* prefijoImpresora;
    const char* prefijoCrudo;
    bool unaLinea;    // apuestas y cantidad en una línea de la impresora
    int vaciasTrasCaducidad;  // líneas vacías (ESC 25 solo) entre la caducidad y "Autorizado"
};

class PorJuego : public ::testing::TestWithParam<CasoJuego> {};

TEST_P(PorJuego, LineasQueCambian)
{
    const CasoJuego& c = GetParam();
    DatosImpresoExotico d = exacta();
    // The play, aptas and cantidad all differ from those in exacta(), so a match cannot come from
    // its original values.
    d.juego = c.juego;
    d.jugada = QStringLiteral("4 / 7");
    d.aptas = 6;
    d.cantidad = 2;
    const LineasBoleto l = LineasBoletoExotico(d);
    const QStringList impresora = textosImpresora(l);
    EXPECT_TRUE(impresora.contains(QLatin1String(c.prefijoImpresora) + QStringLiteral("4 / 7")));
    // The two layouts exclude each other: either the joined line appears or the two separate ones
    // do, never both.
    EXPECT_EQ(impresora.contains(QStringLiteral("Aptas.: 6 Cant.: 2")), c.unaLinea);
    EXPECT_EQ(impresora.contains(QStringLiteral("Apuestas: 6")), !c.unaLinea);
    EXPECT_EQ(impresora.contains(QStringLiteral("Cant.: 2")), !c.unaLinea);

    // -1 marks a line not found; the ASSERT_GE checks stop the test before that value is used to
    // index the list.
    qsizetype jugada = -1;
    qsizetype caducidad = -1;
    for (qsizetype i = 0; i < l.crudo.size(); ++i) {
        if (l.crudo[i].texto == QLatin1String(c.prefijoCrudo) + QStringLiteral("4 / 7"))
            jugada = i;
        if (l.crudo[i].texto.startsWith(QStringLiteral("Boleto caduca a los: ")))
            caducidad = i;
    }
    ASSERT_GE(jugada, 0);
    // In raw form bets and quantity stay on two lines for every game tested, even when the printer
    // joins them. The flag says whether the line ends with ESC 25.
    EXPECT_EQ(l.crudo[jugada + 1], (LineaCruda{QStringLiteral("Apuestas: 6"), true}));
    EXPECT_EQ(l.crudo[jugada + 2], (LineaCruda{QStringLiteral("Cant: 2 "), false}));
    ASSERT_GE(caducidad, 0);
    for (int i = 1; i <= c.vaciasTrasCaducidad; ++i)
        EXPECT_EQ(l.crudo[caducidad + i], (LineaCruda{QString(), true}));
    // Fixes the exact number of empty lines: with 1, "Autorizado" must be at caducidad + 2; with
    // 0, right after the expiry line.
    EXPECT_EQ(l.crudo[caducidad + c.vaciasTrasCaducidad + 1],
              (LineaCruda{QStringLiteral("Autorizado por Apuestas Vantor"), false}));
}

INSTANTIATE_TEST_SUITE_P(Juegos, PorJuego,
                         ::testing::Values(CasoJuego{CodigoJuego::Exacta, "EX.: ", "EX: ", false, 1},
                                           CasoJuego{CodigoJuego::Trifecta, "TF.: ", "TF: ", false, 1},
                                           CasoJuego{CodigoJuego::Superfecta, "SF.: ", "SF: ", false, 0},
                                           CasoJuego{CodigoJuego::Pick2, "P2: ", "P2: ", true, 0},
                                           CasoJuego{CodigoJuego::Pick6, "P6: ", "P6: ", true, 0}));

TEST(ImpresoExotico, CabecerasYMonedas)
{
    DatosImpresoExotico d = exacta();
    d.impresionDatos = 2;
    d.direccionEmpresa.clear();
    LineasBoleto l = LineasBoletoExotico(d);
    QStringList t = textosImpresora(l);
    // Index 3 is the first line after dashes, title and dashes. An empty address still takes up a
    // line holding one space, so the phone does not move up.
    EXPECT_EQ(t.mid(3, 4), (QStringList{QStringLiteral(" KESTO LANE PRINCIPAL C.A."), QStringLiteral(" J-40123456-7"),
                                        QStringLiteral(" "), QStringLiteral(" 0212-555-0110")}));

    d.impresionDatos = 0;
    l = LineasBoletoExotico(d);
    EXPECT_EQ(textosImpresora(l)[3], QStringLiteral("Ch. LAS MERCEDES"));
    // Sin cabecera, en crudo: los guiones, una sola línea vacía y el centro.
    EXPECT_EQ(l.crudo[2], (LineaCruda{QString(37, QLatin1Char('-')), true}));
    // With a header this index is also empty, but the company lines would follow it; here the
    // centre comes next.
    EXPECT_EQ(l.crudo[3], (LineaCruda{QString(), true}));
    EXPECT_EQ(l.crudo[4].texto, QStringLiteral("CH:LAS MERCEDES"));

    // Moneda nacional: el monto guardado en dólares por el valor del dólar.
    d.juego = CodigoJuego::Superfecta;
    // 24 dollars x 40 = 960.00.
    d.monto = 24;
    d.moneda = ModoMoneda::MonedaNacional;
    d.valorDolar = 40;
    EXPECT_TRUE(textosImpresora(LineasBoletoExotico(d)).contains(QStringLiteral("Costo: Bs 960.00")));
    // 1500 x 45.5 = 68,250.00, which also checks the thousands separator.
    d.monto = 1500;
    d.valorDolar = 45.5;
    EXPECT_TRUE(textosImpresora(LineasBoletoExotico(d)).contains(QStringLiteral("Costo: Bs 68,250.00")));
    // valorDolar is still 45.5, but in dollar mode it must not be applied.
    d.moneda = ModoMoneda::Dolar;
    EXPECT_TRUE(textosImpresora(LineasBoletoExotico(d)).contains(QStringLiteral("Costo: $1,500.00")));
}

// The print settings are shared by the whole program, so they are saved before each test and put
// back after it. The PDF path is cleared as well, since it points into a temporary folder that is
// deleted with the fixture.
class ImpresionReal : public ::testing::Test {
protected:
    void SetUp() override { anteriores = AjustesImpresora(); }
    void TearDown() override
    {
        AjustesImpresora() = anteriores;
        FijarSalidaPdf(QString());
    }
    AjustesImpresion anteriores;
    QTemporaryDir carpeta;
};

TEST_F(ImpresionReal, EnCrudoAUnArchivoLlegaCadaByte)
{
    const QString ruta = carpeta.filePath(QStringLiteral("boleto.prn"));
    // A file path as destination takes the raw route, while "WINDOWS2:" in the next test goes
    // through the Qt printer.
    AjustesImpresora().DestinoImpresion = ruta;
    AjustesImpresora().ImprimirCodigoBarras = 1;  // en crudo no hay código de barras
    ImprimirBoleto(LineasBoletoExotico(exacta()), QStringLiteral("212211"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared with the same bytes as the in-memory test, so writing to the file must not add,
    // drop or translate any, line endings included.
    EXPECT_EQ(f.readAll(), crudoExacta());
}

TEST_F(ImpresionReal, PorLaImpresoraSaleUnPdf)
{
    const QString pdf = carpeta.filePath(QStringLiteral("boleto.pdf"));
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    AjustesImpresora().ImprimirCodigoBarras = 1;
    AjustesImpresora().TamanoLetra = 9;
    FijarSalidaPdf(pdf);
    ImprimirBoleto(LineasBoletoExotico(exacta()), QStringLiteral("212211"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked; the contents of the drawing are covered by the barcode
    // test.
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

std::vector<std::string> leerCodigos(const QImage& pagina)
{
    const QImage gris = pagina.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> y800;
    // Rows are copied one by one because QImage may pad each scan line to a multiple of four
    // bytes, while Y800 expects width x height bytes with no gaps.
    for (int fila = 0; fila < gris.height(); ++fila) {
        const uchar* linea = gris.constScanLine(fila);
        y800.insert(y800.end(), linea, linea + gris.width());
    }
    zbar::ImageScanner lector;
    // Turns off every symbology first and then enables Code 128 alone; in the opposite order
    // nothing would be read.
    lector.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    lector.set_config(zbar::ZBAR_CODE128, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image imagen(static_cast<unsigned>(gris.width()), static_cast<unsigned>(gris.height()), "Y800", y800.data(),
                       static_cast<unsigned long>(y800.size()));
    lector.scan(imagen);
    std::vector<std::string> leidos;
    for (auto s = imagen.symbol_begin(); s != imagen.symbol_end(); ++s)
        leidos.push_back(s->get_data());
    // The image only points at y800, so it is detached once the texts have been copied into
    // leidos.
    imagen.set_data(nullptr, 0);
    return leidos;
}

// La hoja del boleto a 300 puntos por pulgada.
QImage hoja(const LineasBoleto& l, const QString& numero, bool conCodigo)
{
    // At 300 dots per inch this is a 4 x 8 inch sheet; 300 / 0.0254 gives the 11811 dots per metre
    // set below. The resolution is set before painting starts because point-sized fonts scale with
    // it.
    QImage pagina(1200, 2400, QImage::Format_RGB32);
    pagina.setDotsPerMeterX(11811);
    pagina.setDotsPerMeterY(11811);
    // A new QImage has undefined contents, so the background must be filled before drawing.
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    PintarBoleto(pintor, l.impresora, numero, conCodigo, 9);
    pintor.end();
    return pagina;
}

TEST(ImpresoExotico, ElCodigoDeBarrasSeLeeComoElNumeroDelBoleto)
{
    // Numbers of six, seven and nine digits, so both even and odd lengths are tried. Comparing
    // whole vectors also requires exactly one code on the page.
    for (const char* numero : {"212211", "2010940", "212319999"}) {
        DatosImpresoExotico d = exacta();
        d.nuBoleto = QString::fromLatin1(numero);
        EXPECT_EQ(leerCodigos(hoja(LineasBoletoExotico(d), d.nuBoleto, true)), std::vector<std::string>{numero});
    }
    // The same sheet without the barcode must give no reading, which shows that the earlier
    // results come from the bars and not from the text.
    EXPECT_TRUE(leerCodigos(hoja(LineasBoletoExotico(exacta()), QStringLiteral("212211"), false)).empty());
}

}  // namespace
