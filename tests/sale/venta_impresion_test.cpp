// El boleto impreso de ganador/place/show: las líneas de los dos caminos, los bytes en
// crudo uno por uno, el código de barras leído con ZBar sobre la misma pintura que va a la
// impresora, y la impresión real a un archivo y a un PDF.

#include "sale/ImpresionBoleto.h"
#include "sale/wps/BoletoWps.h"

#include "core/AjustesImpresion.h"
#include "core/Impresion.h"
#include "core/Montos.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Base ticket that the tests copy and then alter one field at a time. The place amount is 0 on
// purpose, so its line must be missing from the output, and 10 + 0 + 2.5 gives the cost of 12.50.
// The Ñ in the horse's name exercises the conversion of accented letters in the raw bytes.
DatosBoletoWps boletoDeEjemplo()
{
    DatosBoletoWps d;
    d.carrera = 2;
    d.caballo = 7;
    d.montos = {10, 0, 2.5};
    d.numeroBoleto = QStringLiteral("112201");
    d.nombreCaballo = QStringLiteral("PEÑA DORADA");
    d.nombreHipodromo = QStringLiteral("GULFSTREAM PARK");
    d.fecha = QDate(2026, 12, 20);
    d.hora = QTime(13, 47, 30);
    d.dias = 30;
    d.impresionDatos = 1;
    d.empresa = QStringLiteral("KESTO LANE");
    d.rif = QStringLiteral("J-40123456-7");
    d.nombreEmpresa = QStringLiteral("EMPRESA UNO C.A.");
    d.rifEmpresa = QStringLiteral("J-1");
    d.direccionEmpresa = QStringLiteral("AV. UNO");
    d.telefonoEmpresa = QStringLiteral("0212-1");
    d.nombreCentro = QStringLiteral("CENTRO UNO");
    d.nombreUsuario = QStringLiteral("PEDRO LUGO");
    return d;
}

// Flattens the printer steps into plain strings, with a step that is not text shown as <CODIGO>,
// so one list comparison checks both the wording and where the barcode falls among the lines.
QStringList textosImpresora(const LineasBoleto& l)
{
    QStringList textos;
    for (const PasoImpresora& p : l.impresora)
        textos.append(p.tipo == PasoImpresora::Tipo::Texto ? p.texto : QStringLiteral("<CODIGO>"));
    return textos;
}

// Lee los Code 128 de la imagen con ZBar.
QStringList leerCodigos(const QImage& imagen)
{
    using namespace zbar;
    const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
    QByteArray datos;
    // QImage may pad each scan line to a multiple of four bytes, while ZBar expects rows with no
    // gaps, so exactly width bytes are copied from each row.
    for (int y = 0; y < gris.height(); ++y)
        datos.append(reinterpret_cast<const char*>(gris.constScanLine(y)), gris.width());
    zbar_image_scanner_t* lector = zbar_image_scanner_create();
    // Switching everything off has to come first: ZBAR_NONE applies to all symbologies, so in the
    // opposite order it would turn Code 128 off again.
    zbar_image_scanner_set_config(lector, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(lector, ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, static_cast<unsigned>(gris.width()), static_cast<unsigned>(gris.height()));
    // With no cleanup handler ZBar does not free the pixels. They stay owned by datos, which must
    // live until the image is destroyed below.
    zbar_image_set_data(img, datos.constData(), static_cast<unsigned long>(datos.size()), nullptr);
    zbar_scan_image(lector, img);
    QStringList leidos;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s))
        leidos.append(QString::fromLatin1(zbar_symbol_get_data(s)));
    // The symbols belong to the image, so their text has already been copied into QStrings before
    // this point.
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(lector);
    return leidos;
}

// Una hoja de boleto de 3 × 5 pulgadas a 300 puntos por pulgada.
QImage hojaEnBlanco()
{
    QImage imagen(900, 1500, QImage::Format_RGB32);
    // 300 dots per inch divided by 0.0254 metres per inch is about 11811 dots per metre, so 900 ×
    // 1500 pixels measure 3 × 5 inches.
    imagen.setDotsPerMeterX(11811);
    imagen.setDotsPerMeterY(11811);
    // A new QImage holds uninitialised pixels; without the fill the barcode would have no clean
    // background.
    imagen.fill(Qt::white);
    return imagen;
}

TEST(BoletoWps, LineasDeLaImpresoraEnSuOrden)
{
    const LineasBoleto l = LineasBoletoWps(boletoDeEjemplo());
    EXPECT_EQ(textosImpresora(l),
              (QStringList{QStringLiteral("   QUIREL HIPISMO"), QStringLiteral(" KESTO LANE"), QStringLiteral(" J-40123456-7"),
                           QStringLiteral("Ch. CENTRO UNO"), QStringLiteral("Taq.: PEDRO LUGO"),
                           QStringLiteral("F: 20-12-2026 H: 13:47:30"), QStringLiteral("H: GULFSTREAM PARK C: 2"),
                           QStringLiteral("Monto Win: 10"), QStringLiteral("Monto Show: 2.5"),
                           QStringLiteral("CAB.: (7) PEÑA DORADA"), QStringLiteral("Boleto: 112201"),
                           QStringLiteral("Costo: $12.50"), QStringLiteral("."), QStringLiteral("."),
                           QStringLiteral("<CODIGO>"), QStringLiteral("."), QStringLiteral("Boleto caduca a los 30 días"),
                           QStringLiteral("Autorizado por Apuestas Vantor"), QStringLiteral(".")}));
}

TEST(BoletoWps, CabeceraSegunImpresionDatos)
{
    // The value 7 stands for a number outside the known ones and must give no company header, the
    // same as 0.
    const struct {
        int impresionDatos;
        QStringList cabecera;
    } casos[] = {
        {0, {}},
        {1, {QStringLiteral(" KESTO LANE"), QStringLiteral(" J-40123456-7")}},
        {2, {QStringLiteral(" EMPRESA UNO C.A."), QStringLiteral(" J-1"), QStringLiteral(" AV. UNO"), QStringLiteral(" 0212-1")}},
        {7, {}},
    };
    for (const auto& caso : casos) {
        DatosBoletoWps d = boletoDeEjemplo();
        d.impresionDatos = caso.impresionDatos;
        const QStringList textos = textosImpresora(LineasBoletoWps(d));
        EXPECT_EQ(textos.mid(1, caso.cabecera.size()), caso.cabecera) << caso.impresionDatos;
        // For 0 and 7 the previous check compares two empty lists, so this one does the real work:
        // the centre line must come straight after the title and header, which also rules out
        // extra header lines in the other cases.
        EXPECT_EQ(textos.at(1 + caso.cabecera.size()), QStringLiteral("Ch. CENTRO UNO")) << caso.impresionDatos;
    }
}

TEST(BoletoWps, SoloLaLineaDelMontoJugado)
{
    DatosBoletoWps d = boletoDeEjemplo();
    d.montos = {0, 4, 0};
    const QStringList textos = textosImpresora(LineasBoletoWps(d));
    EXPECT_EQ(textos.filter(QStringLiteral("Monto ")), QStringList{QStringLiteral("Monto Place: 4")});
}

TEST(BoletoWps, MonedaNacionalImprimeMontosPorElValorDelDolar)
{
    DatosBoletoWps d = boletoDeEjemplo();
    d.moneda = ModoMoneda::MonedaNacional;
    d.valorDolar = 40;
    // Amounts are held in dollars and multiplied on printing: 2.5 × 40 = 100, shown without
    // decimals on the amount line and with two in the cost.
    d.montos = {2.5, 0, 0};  // 100 tecleados a 40
    const QStringList textos = textosImpresora(LineasBoletoWps(d));
    EXPECT_TRUE(textos.contains(QStringLiteral("Monto Win: 100")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Costo: Bs 100.00")));
}

TEST(BoletoWps, BytesEnCrudoUnoPorUno)
{
    const QByteArray E("\x1b\x19\r\n", 4);
    const QByteArray crlf("\r\n", 2);
    // The raw route has its own wording, spacing and order, so it cannot be derived from the
    // printer lines: here the ticket number comes before the racetrack. Accented letters take one
    // Latin-1 byte each, Ñ as D1 and í as ED. Literals are split after a hex escape because a
    // following A, a or d would be read as another hex digit.
    const QByteArray esperado = QByteArray("    QUIREL HIPISMO") + E + E + " KESTO LANE" + E + " J-40123456-7" + E + E +
                                "CH:CENTRO UNO" + E + "TAQ: PEDRO LUGO" + E + "F: 20-12-2026H: 13:47:30" + E +
                                "Boleto: 112201" + E + "H: GULFSTREAM PARK C: 2" + E + "Cab.: (7) PE\xd1" "A DORADA" + E +
                                "Monto Win: 10 " + crlf + E + "Monto Show: 2.5 " + crlf + E + "Costo: $12.50" + E + E +
                                "Boleto caduca a los 30 d\xed" "as" + E + E + "Autorizado por Apuestas Vantor" + crlf +
                                E + E + QByteArray("\x1b" "d" "\x01" "\r\n" "\x1b" "m" "\r\n", 9);
    EXPECT_EQ(BytesCrudos(LineasBoletoWps(boletoDeEjemplo()).crudo), esperado);
}

TEST(HojaImpresion, TextoVacioNoMueveYCadaCrLfEsUnaLinea)
{
    QImage imagen = hojaEnBlanco();
    QPainter pintor(&imagen);
    HojaImpresion hoja(pintor, 10);
    hoja.ImprimirTexto(QStringLiteral("uno"), 10, 10);
    const double trasUna = hoja.posicionTwips();
    hoja.ImprimirTexto(QString(), 10, 10);
    EXPECT_DOUBLE_EQ(hoja.posicionTwips(), trasUna);
    hoja.ImprimirTexto(QStringLiteral("a\r\n\r\nb"), 10, 10);
    // The first line began at 10, so trasUna - 10 is the height of one line. If trasUna were 250,
    // one line would be 240 and this text would have to advance 720.
    EXPECT_NEAR(hoja.posicionTwips() - trasUna, 3 * (trasUna - 10), 1.0);  // tres líneas, una en blanco
}

TEST(HojaImpresion, ElCodigoVaEnSuSitioOBajoLasLineasNuncaEncima)
{
    for (int lineas : {2, 40}) {
        QImage imagen = hojaEnBlanco();
        QPainter pintor(&imagen);
        HojaImpresion hoja(pintor, 10);
        for (int i = 0; i < lineas; ++i)
            hoja.ImprimirTexto(QStringLiteral("LINEA %1").arg(i), 10, 10);
        const double antes = hoja.posicionTwips();
        hoja.DibujarCodigo(QStringLiteral("112201"));
        // The barcode starts at its fixed place or where the text ended, whichever is lower on the
        // page, and then moves the position to its own bottom edge so that later text cannot
        // overlap it.
        const double arriba = std::max(HojaBoleto::kCodigoY, antes);
        EXPECT_NEAR(hoja.posicionTwips(), arriba + HojaBoleto::kCodigoAlto, 0.5) << lineas;
        hoja.ImprimirTexto(QStringLiteral("despues"), 10, 10);
        EXPECT_GT(hoja.posicionTwips(), arriba + HojaBoleto::kCodigoAlto) << lineas;
    }
}

TEST(HojaImpresion, ElCodigoDelBoletoSeLeeConZbar)
{
    for (int impresionDatos : {0, 2}) {
        DatosBoletoWps d = boletoDeEjemplo();
        d.impresionDatos = impresionDatos;  // con 4 líneas de cabecera el código baja bajo las líneas
        d.montos = {10, 5, 2.5};
        QImage imagen = hojaEnBlanco();
        {
            // The inner block ends the painter before the image is read, so painting is finished
            // by then.
            QPainter pintor(&imagen);
            PintarBoleto(pintor, LineasBoletoWps(d).impresora, d.numeroBoleto, true, 12);
        }
        EXPECT_EQ(leerCodigos(imagen), QStringList{QStringLiteral("112201")}) << impresionDatos;
    }
}

TEST(HojaImpresion, SinCodigoSiLosAjustesNoLoPiden)
{
    QImage imagen = hojaEnBlanco();
    {
        QPainter pintor(&imagen);
        // The lines still carry the barcode step and the number is still passed; the false flag
        // alone must suppress the drawing.
        PintarBoleto(pintor, LineasBoletoWps(boletoDeEjemplo()).impresora, QStringLiteral("112201"), false, 10);
    }
    EXPECT_TRUE(leerCodigos(imagen).isEmpty());
}

// The printer settings and the PDF output path are shared by the whole process, so the fixture
// saves the settings before changing them and puts both back afterwards. Otherwise one test's
// destination would leak into the next.
class ImprimirBoletoEnDestino : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        guardados = AjustesImpresora();
        AjustesImpresora().ImprimirBoletos = 1;
        AjustesImpresora().ImprimirCodigoBarras = 1;
        AjustesImpresora().TamanoLetra = 10;
    }
    void TearDown() override
    {
        AjustesImpresora() = guardados;
        FijarSalidaPdf(QString());
    }
    // GoogleTest builds a new fixture for each test, so each gets its own directory, deleted with
    // its contents at the end.
    QTemporaryDir dir;
    AjustesImpresion guardados;
};

TEST_F(ImprimirBoletoEnDestino, EnCrudoEscribeLosBytesDelBoleto)
{
    const QString ruta = dir.filePath(QStringLiteral("lpt.txt"));
    // A file path as destination selects the raw route. It must be set before printing, because
    // ImprimirBoleto receives no destination as an argument.
    AjustesImpresora().DestinoImpresion = ruta;
    const LineasBoleto l = LineasBoletoWps(boletoDeEjemplo());
    ImprimirBoleto(l, QStringLiteral("112201"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), BytesCrudos(l.crudo));
}

TEST_F(ImprimirBoletoEnDestino, PorLaImpresoraDeQtSaleUnPdf)
{
    const QString pdf = dir.filePath(QStringLiteral("boleto.pdf"));
    FijarSalidaPdf(pdf);
    // This destination takes the Qt printer route, and the path fixed above makes it write a PDF
    // file instead of using a device.
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    ImprimirBoleto(LineasBoletoWps(boletoDeEjemplo()), QStringLiteral("112201"));
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray contenido = archivo.readAll();
    EXPECT_TRUE(contenido.startsWith("%PDF"));
    // The signature alone would also match a file cut short after its header, so a minimum size is
    // required too.
    EXPECT_GT(contenido.size(), 1000);
}

TEST_F(ImprimirBoletoEnDestino, UnDestinoQueNoSePuedeAbrirEsUnErrorDeImpresion)
{
    // The intermediate directories are never created, so the file cannot be opened, and the
    // failure must reach the caller as ErrorImpresion.
    AjustesImpresora().DestinoImpresion = dir.filePath(QStringLiteral("no/existe/lpt"));
    EXPECT_THROW(ImprimirBoleto(LineasBoletoWps(boletoDeEjemplo()), QStringLiteral("112201")), ErrorImpresion);
}

}  // namespace
