// Las líneas impresas del cobro: el recibo de pago con sus dividendos, el resumen de ventas y
// el de retirados, byte a byte en crudo y texto a texto por la impresora de Qt; y los sellos
// rehechos con las claves de la venta.

#include "core/Cifrado.h"
#include "core/HojaImpresion.h"
#include "sale/payment/ReciboCobro.h"
#include "sale/payment/ResumenTaquilla.h"
#include "sale/payment/SellosCobro.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// With std::string on one side, EXPECT_EQ compares contents against a literal and prints readable
// text when it fails.
std::string u8(const QString& s) { return s.toStdString(); }

// ESC, 0x19, CR and LF close each raw line. The tests use this both to build the expected bytes
// and to count lines.
QByteArray finDeLinea() { return QByteArray("\x1b\x19\r\n", 4); }

// An empty string still gets its line ending, so QString() in a list stands for a blank line on
// paper.
QByteArray crudo(const QStringList& lineas)
{
    QByteArray b;
    for (const QString& l : lineas)
        b += l.toLatin1() + finDeLinea();
    return b;
}

// Keeps only the text steps, in order; font size changes are dropped, so these comparisons look at
// wording alone.
QStringList textos(const LineasBoleto& l)
{
    QStringList t;
    for (const PasoImpresora& p : l.impresora)
        if (p.tipo == PasoImpresora::Tipo::Texto)
            t << p.texto;
    return t;
}

// Los textos con el tamaño de letra que les toca: "12|PREMIO : ..."; 0 es el de los ajustes.
QStringList textosConTamano(const LineasBoleto& l)
{
    QStringList t;
    // The size carries over from one text to the next until another size step arrives, just as it
    // does when printing.
    int puntos = 0;
    for (const PasoImpresora& p : l.impresora) {
        if (p.tipo == PasoImpresora::Tipo::TamanoLetra)
            puntos = p.puntos;
        else if (p.tipo == PasoImpresora::Tipo::Texto)
            t << QString::number(puntos) + u'|' + p.texto;
    }
    return t;
}

// Hasta dónde baja la hoja (en twips) al pintar los pasos con la letra de los ajustes.
double altoPintado(const QList<PasoImpresora>& pasos, int tamanoAjustes)
{
    QImage imagen(900, 3000, QImage::Format_RGB32);
    // 11811 dots per metre is about 300 dpi, which makes the image 3 by 10 inches. Fixing it keeps
    // the measured heights independent of the screen's resolution.
    imagen.setDotsPerMeterX(11811);
    imagen.setDotsPerMeterY(11811);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    HojaImpresion hoja(pintor, tamanoAjustes);
    PintarBoleto(hoja, pasos, QString(), false);
    return hoja.posicionTwips();
}

// The horses go in pairs by place: 4 and 9 tie for first, 2 and 6 for second, 7 and 11 for third.
// No two dividends are equal, so taking one from the wrong slot changes the text.
LlegadaCarrera llegadaConEmpates()
{
    LlegadaCarrera l;
    l.caballos = {4, 9, 2, 6, 7, 11};
    l.divWin1a = 2.1;
    l.divPlace1a = 1.5;
    l.divShow1a = 1.05;
    l.divWin1b = 3;
    l.divPlace1b = 2;
    l.divShow1b = 1.25;
    l.divPlace2a = 4.4;
    l.divShow2a = 2.2;
    l.divPlace2b = 3.3;
    l.divShow2b = 1.6;
    l.divShow3a = 1.1;
    l.divShow3b = 0.9;
    l.divExacta = 12.35;
    l.divTrifecta = 100.5;
    l.divSuperfecta = 1000;
    return l;
}

TEST(DividendosReciboTest, ElLugarDelCaballoDecideElTexto)
{
    // The text shows twice the stored dividend, without trailing zeros: horse 4 has 2.1, 1.5 and
    // 1.05, which give "G: 4.2 P: 3 S: 2.1". First place gets all three parts, second only P and
    // S, third only S, and a horse that did not place gets an empty text.
    const LlegadaCarrera l = llegadaConEmpates();
    const struct {
        qint64 caballo;
        const char* texto;
    } casos[] = {
        {4, "G: 4.2 P: 3 S: 2.1"}, {9, "G: 6 P: 4 S: 2.5"}, {2, "P: 8.8 S: 4.4"}, {6, "P: 6.6 S: 3.2"},
        {7, "S: 2.2"},             {11, "S: 1.8"},          {5, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(u8(TextoDividendosDirecta(l, c.caballo)), c.texto) << c.caballo;

    // Sin empate el caballo "b" es 0: nunca coincide con un caballo vendido.
    LlegadaCarrera sinEmpate = l;
    // Horse 0 is asked for on purpose: it equals the three empty slots, and the answer must still
    // be an empty text.
    sinEmpate.caballos = {4, 0, 2, 0, 7, 0};
    EXPECT_EQ(u8(TextoDividendosDirecta(sinEmpate, 0)), "");
}

TEST(DividendosReciboTest, LaLineaDelDividendoPorJuego)
{
    // Game 0 looks up the horse's own text, while 2, 3 and 4 double the exacta, trifecta and
    // superfecta dividends and are asked with horse 0: 12.35 gives 24.7 and 100.5 gives 201.
    const std::optional<LlegadaCarrera> l = llegadaConEmpates();
    EXPECT_EQ(u8(*LineaDividendoRecibo(l, 0, 2)), "Dividendos: P: 8.8 S: 4.4");
    EXPECT_EQ(u8(*LineaDividendoRecibo(l, 0, 5)), "Dividendos: ");  // un retirado no llegó
    // With no arrival at all the label is still returned, with nothing after it.
    EXPECT_EQ(u8(*LineaDividendoRecibo(std::nullopt, 0, 2)), "Dividendos: ");
    EXPECT_EQ(u8(*LineaDividendoRecibo(l, 2, 0)), "Dividendo: 24.7");
    EXPECT_EQ(u8(*LineaDividendoRecibo(l, 3, 0)), "Dividendo: 201");
    EXPECT_EQ(u8(*LineaDividendoRecibo(l, 4, 0)), "Dividendo: 2000");
    // Games 5 to 9 return no value rather than an empty label, which is what makes the receipt
    // leave the whole line out.
    for (qint64 pick = 5; pick <= 9; ++pick)
        EXPECT_FALSE(LineaDividendoRecibo(l, pick, 0)) << pick;
}

// The hour has one-digit parts so that zero padding shows in the output (09:05:07). The dividend
// line and the prize arrive already formatted, and the receipt prints them as they are.
Recibo reciboDePrueba()
{
    Recibo r;
    r.nombreCentro = QStringLiteral("LAS MERCEDES");
    r.juego = QStringLiteral("DIRECTA");
    r.nombreUsuario = QStringLiteral("PEDRO LUGO");
    r.fecha = QDate(2026, 12, 21);
    r.hora = QTime(9, 5, 7);
    r.hipodromo = QStringLiteral("GULFSTREAM PARK");
    r.carrera = 3;
    r.nuBoleto = QStringLiteral("1122157");
    r.lineaDividendo = QStringLiteral("Dividendos: G: 4.2 P: 3 S: 2.1");
    r.premio = QStringLiteral("$1,234.50");
    return r;
}

TEST(ReciboTest, LosBytesEnCrudo)
{
    // Fifteen lines, blanks included, followed by the closing bytes. The literal is split after
    // "\x1b" because d is a hexadecimal digit and would otherwise be read as part of the escape.
    const QByteArray esperado =
        crudo({QStringLiteral("            ----- RECIBO DE PAGO -----"), QString(), "LAS MERCEDES",
               "Juego: DIRECTA", "Taquilla: PEDRO LUGO", "F: 21-12-2026 H: 09:05:07", "H: GULFSTREAM PARK C: 3",
               "BOLETO: 1122157", "Dividendos: G: 4.2 P: 3 S: 2.1", QString(37, QLatin1Char('-')), "PREMIO : $1,234.50",
               QString(37, QLatin1Char('-')), QString(), QString(), QString()}) +
        QByteArray("\x1b" "d\x01\r\n\x1bm\r\n");
    EXPECT_EQ(BytesCrudos(LineasRecibo(reciboDePrueba()).crudo), esperado);

    Recibo pick = reciboDePrueba();
    // An absent line, unlike an empty one, takes up no paper: the full receipt has 15 line endings
    // and this one must have 14.
    pick.lineaDividendo.reset();
    const QByteArray sinDividendo = BytesCrudos(LineasRecibo(pick).crudo);
    EXPECT_FALSE(sinDividendo.contains("Dividend"));
    EXPECT_EQ(sinDividendo.count(finDeLinea()), 14);
}

TEST(ReciboTest, LosTextosDeLaImpresora)
{
    // The printer route has its own layout: the heading loses its left padding and the gaps are
    // printed as "." instead of as empty lines.
    EXPECT_EQ(textos(LineasRecibo(reciboDePrueba())),
              QStringList({"----- RECIBO DE PAGO -----", "LAS MERCEDES", ".", "Juego: DIRECTA", ".",
                           "Taquilla: PEDRO LUGO", "F: 21-12-2026 H: 09:05:07", "H: GULFSTREAM PARK C: 3",
                           "BOLETO: 1122157", "Dividendos: G: 4.2 P: 3 S: 2.1", QString(37, QLatin1Char('-')),
                           "PREMIO : $1,234.50", QString(37, QLatin1Char('-')), ".", "."}));
}

TEST(TamanoLetraTest, ElCambioValeHastaElSiguienteYElAltoSigueALaLetra)
{
    const QString linea = QStringLiteral("PREMIO : $1,234.50");
    LineasBoleto base;
    base.texto(linea);
    base.texto(linea);
    const double alto8 = altoPintado(base.impresora, 8);

    LineasBoleto grande;
    grande.tamanoLetra(16);
    grande.texto(linea);
    grande.texto(linea);
    // Twice the font size should give nearly twice the height; the 1.6 factor leaves room for
    // whatever does not grow exactly with the letter.
    EXPECT_GT(altoPintado(grande.impresora, 8), alto8 * 1.6);
    // El tamaño elegido no depende del de los ajustes.
    EXPECT_NEAR(altoPintado(grande.impresora, 8), altoPintado(grande.impresora, 12), 0.5);

    // Volver a los ajustes: la segunda línea mide lo que una de la letra de la hoja.
    LineasBoleto vuelta;
    vuelta.tamanoLetra(16);
    vuelta.texto(linea);
    vuelta.tamanoLetraDeAjustes();
    vuelta.texto(linea);
    // Subtracting one printed line from two leaves the height of a single line, free of any fixed
    // offset. For size 16, mid(0, 2) takes the size step together with the first text, since the
    // text alone would be painted at the settings' size.
    const double unaDe8 = alto8 - altoPintado({base.impresora.first()}, 8);
    const double unaDe16 = altoPintado(grande.impresora, 8) - altoPintado(grande.impresora.mid(0, 2), 8);
    // One line of 16 plus one of 8, plus the 10 twips that belong to neither line. If the return
    // to the settings' size failed, the second line would measure as a 16 too.
    EXPECT_NEAR(altoPintado(vuelta.impresora, 8), 10 + unaDe16 + unaDe8, 1.0);

    // El camino en crudo no tiene tamaños: los mismos bytes con o sin cambios.
    for (LineasBoleto* l : {&base, &grande, &vuelta}) {
        // The same raw lines are added to all three after their size changes, so a size step that
        // leaked into the raw route would show up as different bytes.
        l->conE(linea);
        l->plana(linea);
    }
    EXPECT_EQ(BytesCrudos(grande.crudo), BytesCrudos(base.crudo));
    EXPECT_EQ(BytesCrudos(vuelta.crudo), BytesCrudos(base.crudo));
}

TEST(ReciboTest, ElPremioVaConLetraDe12)
{
    const QStringList t = textosConTamano(LineasRecibo(reciboDePrueba()));
    // Comparing the two conditions checks both directions: the prize line is printed at 12 and no
    // other line is.
    for (const QString& texto : t)
        EXPECT_EQ(texto.startsWith(QStringLiteral("12|")), texto.contains(QStringLiteral("PREMIO"))) << u8(texto);
    // Needed besides the loop, which would also pass if the prize line were not there at all.
    EXPECT_TRUE(t.contains(QStringLiteral("12|PREMIO : $1,234.50")));
    // Con los ajustes a 8 el recibo pintado baja más que si todo fuera a 8.
    const LineasBoleto recibo = LineasRecibo(reciboDePrueba());
    // The same texts without their size steps, so everything is painted at 8 and the extra height
    // can only come from the size changes. The margin of 20 twips is one point.
    QList<PasoImpresora> sinCambios;
    for (const PasoImpresora& p : recibo.impresora)
        if (p.tipo == PasoImpresora::Tipo::Texto)
            sinCambios << p;
    EXPECT_GT(altoPintado(recibo.impresora, 8), altoPintado(sinCambios, 8) + 20);
}

// The figures are filled by position and agree with each other: 39 - 23 = 16 in cash, and 16 - 63
// = -47 of balance once the unpaid prizes are taken off. The report date and fechaPC differ so
// that a mix-up shows, and the empty race must print as "todas".
ResumenVentas resumenDePrueba()
{
    ResumenVentas r;
    r.nombreCentro = QStringLiteral("LAS MERCEDES");
    r.nombreUsuario = QStringLiteral("PEDRO LUGO");
    r.fecha = QDate(2026, 12, 19);
    r.hora = QTime(18, 0, 1);
    r.fechaPC = QDate(2026, 12, 21);
    r.hipodromo = QStringLiteral("GULFSTREAM PARK");
    r.carrera = QString();
    r.cifras = {"$39.00", "$23.00", "$63.00", "-$47.00", "$16.00", "8", "3", "3", "5"};
    return r;
}

TEST(ResumenVentasTest, EnCrudoConElPulsoDeLaGaveta)
{
    // The drawer pulse contains a zero byte, so its length, 7, has to be given; without it the
    // array would end at that zero. The pulse comes after the last blank line and before three
    // more line endings, ahead of the closing bytes.
    const QString guiones(39, QLatin1Char('-'));
    const QByteArray esperado =
        crudo({"              QUIREL HIPISMO ", QString(), "             RESUMEN DE VENTAS", QString(), QString(),
               "LAS MERCEDES", "TAQUILLA PEDRO LUGO", "FECHA: 19-12-2026", "HORA: 18:00:01",
               "H.: GULFSTREAM PARK C.: todas", "VENTA : $39.00", "PREMIOS PAGADOS : $23.00", "POR PAGAR : $63.00",
               "SALDO : -$47.00", guiones, "MONTO EN CAJA : $16.00", guiones, "BOLETOS VENDIDOS : 8",
               "BOLETOS PAGADOS  : 3", "BOLETOS POR PAGAR: 3", "BOLETOS ANULADOS : 5", QString()}) +
        QByteArray("\x1bp\x00\x19\xfa\r\n", 7) + finDeLinea() + finDeLinea() + finDeLinea() +
        QByteArray("\x1b" "d\x01\r\n\x1bm\r\n");
    EXPECT_EQ(BytesCrudos(LineasResumenVentas(resumenDePrueba()).crudo), esperado);
}

TEST(ResumenVentasTest, PorLaImpresoraYLaLineaDelHipodromo)
{
    ResumenVentas r = resumenDePrueba();
    r.carrera = QStringLiteral("05");
    const QString g38(38, QLatin1Char('-'));
    // Only this route adds fechaPC, after "FI.:" on the hour line. The race "05" keeps its leading
    // zero because it is handled as text, and the last rule has 39 dashes where the others have
    // 38.
    EXPECT_EQ(textos(LineasResumenVentas(r)),
              QStringList({"    QUIREL HIPISMO ", "  RESUMEN DE VENTAS", ".", "LAS MERCEDES", ".",
                           "Taq:: PEDRO LUGO", "Fecha: 19-12-2026", "Hora: 18:00:01 FI.:21-12-2026",
                           "H.: GULFSTREAM PARK C.: 05", g38, "Venta : $39.00", "Pagado : $23.00",
                           "Por Pagar : $63.00", "Saldo : -$47.00", g38, "Monto Caja : $16.00",
                           QString(39, QLatin1Char('-')), "Boletos Vendidos : 8", "Boletos Pagados  : 3",
                           "Boletos por Pagar: 3", "Boletos Anulados : 5"}));
    for (const char* todos : {"TODOS", ""}) {
        r.hipodromo = QString::fromUtf8(todos);
        EXPECT_FALSE(textos(LineasResumenVentas(r)).join(QLatin1Char('|')).contains(QStringLiteral("H.: "))) << todos;
        EXPECT_FALSE(BytesCrudos(LineasResumenVentas(r).crudo).contains("H.: ")) << todos;
    }
    EXPECT_EQ(u8(TextoCarreraResumen(QStringLiteral("TODAS"))), "todas");
    EXPECT_EQ(u8(TextoCarreraResumen(QStringLiteral("201"))), "201");
}

TEST(ResumenRetiradosTest, LasCarrerasConSusCaballos)
{
    ResumenRetirados r;
    r.nombreCentro = QStringLiteral("LAS MERCEDES");
    r.nombreUsuario = QStringLiteral("PEDRO LUGO");
    r.fecha = QDate(2026, 12, 21);
    r.hora = QTime(9, 30, 0);
    r.hipodromo = QStringLiteral("GULFSTREAM PARK");
    r.carreras = {{5, {3, 7}}, {8, {1}}};
    const QString g38(38, QLatin1Char('-'));
    EXPECT_EQ(textos(LineasResumenRetirados(r)),
              QStringList({"QUIREL HIPISMO ", "RESUMEN DE RETIRADOS", ".", "LAS MERCEDES", ".",
                           "Taq:: PEDRO LUGO", "Fecha: 2026-12-21Hora: 09:30:00", "H.: GULFSTREAM PARK", g38,
                           "C(5) : 3,7", "C(8) : 1", g38}));
    // Each size change lasts one line: the title goes at 14 and the racetrack at 10, and the text
    // that follows each is back to 0, the settings' size.
    EXPECT_EQ(textosConTamano(LineasResumenRetirados(r)),
              QStringList({"14|QUIREL HIPISMO ", "0|RESUMEN DE RETIRADOS", "0|.", "0|LAS MERCEDES", "0|.",
                           "0|Taq:: PEDRO LUGO", "0|Fecha: 2026-12-21Hora: 09:30:00", "10|H.: GULFSTREAM PARK",
                           "0|" + g38, "0|C(5) : 3,7", "0|C(8) : 1", "0|" + g38}));
    for (const PasoImpresora& p : LineasResumenVentas(resumenDePrueba()).impresora)
        EXPECT_NE(p.tipo, PasoImpresora::Tipo::TamanoLetra);  // el de ventas va todo con la letra de los ajustes
    const QByteArray bytes = BytesCrudos(LineasResumenRetirados(r).crudo);
    EXPECT_TRUE(bytes.contains(QByteArray("C(5) : 3,7") + finDeLinea()));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x1b" "d\x01\r\n\x1bm\r\n")));

    r.carreras.clear();
    // Without races the two "C(...)" lines go and the other 10 of the 12 stay, including both
    // rules of dashes.
    EXPECT_EQ(textos(LineasResumenRetirados(r)).size(), 10);
}

TEST(SellosCobroTest, LasClavesSonLasDeLaVenta)
{
    // Each key joins a value, the centre and the ticket number with no separator: horse 5, centre
    // 14 and 1122157 give "5141122157". The amount is the sum of the three bets, 2 + 0.25 + 0.5 =
    // 2.75. The prize text is the race followed by the ISO date.
    DatosSello d;
    d.nuBoleto = QStringLiteral("1122157");
    d.caballo = 5;
    d.apuesta = ApuestaGanadorPlaceShow(2, 0.25, 0.5);
    d.carrera = 12;
    d.fecha = QDate(2026, 3, 2);
    const ClavesSello c = ClavesDeSello(d, 14);
    EXPECT_EQ(u8(c.clave1), "5141122157");
    EXPECT_EQ(u8(c.clave2), "2.75141122157");
    EXPECT_EQ(u8(c.clave5), "12141122157");
    EXPECT_EQ(u8(TextoSelloPremio(d, 14)), "122026-03-02");

    // In an exotic the game takes the horse's place in the first key, although the horse is still
    // set to 5, and the prize text ends in the centre instead of the date: race 12 and centre 14
    // give "1214".
    d.exotico = true;
    d.idJuego = 7;
    d.apuesta = 1.5;
    EXPECT_EQ(u8(ClavesDeSello(d, 14).clave1), "7141122157");
    EXPECT_EQ(u8(ClavesDeSello(d, 14).clave2), "1.5141122157");
    EXPECT_EQ(u8(TextoSelloPremio(d, 14)), "1214");
}

TEST(SellosCobroTest, ElMontoSeAceptaConPuntoOConComa)
{
    DatosSello d;
    d.nuBoleto = QStringLiteral("1122157");
    d.caballo = 5;
    d.apuesta = 2.5;
    d.carrera = 3;
    // The seals are built by hand for centre 1, so the key prefix "51" is horse 5 plus the centre
    // and "31" is race 3 plus the centre.
    d.selloJuego = Encriptar(d.nuBoleto, QStringLiteral("51") + d.nuBoleto);
    d.selloCarrera = Encriptar(d.nuBoleto, QStringLiteral("31") + d.nuBoleto);
    for (const char* apuesta : {"2.5", "2,5"}) {
        d.selloMonto = Encriptar(d.nuBoleto, QString::fromUtf8(apuesta) + QStringLiteral("1") + d.nuBoleto);
        EXPECT_EQ(VerificarSellos(d, 1, QStringLiteral("K"), true), FallaSello::Ninguna) << apuesta;
    }
    // This seal was made for 25, not 2.5: tolerating either decimal mark must not become ignoring
    // the mark altogether.
    d.selloMonto = Encriptar(d.nuBoleto, QStringLiteral("251") + d.nuBoleto);
    EXPECT_EQ(VerificarSellos(d, 1, QStringLiteral("K"), true), FallaSello::Monto);
    // The last argument decides whether the amount seal counts: the same mismatched seal goes
    // through when it is false.
    EXPECT_EQ(VerificarSellos(d, 1, QStringLiteral("K"), false), FallaSello::Ninguna);
}

}  // namespace
