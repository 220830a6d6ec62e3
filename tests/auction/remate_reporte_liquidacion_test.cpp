// Reportes de liquidación del tablero (Completo, Resumido, REPORTE REMATE) desde sus paneles en
// una ventana de prueba: bytes en crudo, impresora de Qt, guardado y mensajes.
#include "auction/printouts/ImprimirRemate.h"
#include "auction/printouts/LineasLiquidacion.h"
#include "auction/printouts/ReportesRemate.h"
#include "auction/printouts/ReportesTablero.h"
#include "auction/settlement/LiquidacionRemate.h"
#include "remate_reporte_datos.h"
#include "support/DialogosGuion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace remate;

namespace {

// Settles one small sample race and checks that the money printed, the amounts stored and the
// messages shown all agree. The helpers build the expected report text by hand from that race, and
// the fixture drives the real panels by object name in a hidden-dialog setup. Control runs from a
// panel choice, through a button click that settles, stores and prints, to the captured bytes, the
// race rows and the dialog script. The last settlement test compares the line list for the Qt
// printer path instead of raw bytes. Tests share the database rows and the global printer
// settings, so each loads its race before choosing it in the panel.
const QByteArray kFin("\x1b\x19\r\n", 4);
// The literal is split after \x1b because a hex escape takes every hex digit that follows, so
// "\x1bd" would be read as one oversized character. The length 9 counts ESC d 1 CR LF ESC m CR LF.
const QByteArray kFinDocumento("\x1b" "d" "\x01\r\n\x1b" "m\r\n", 9);

// Builds the exact byte stream expected from the raw printer: each line in Latin-1 followed by ESC
// 0x19 CR LF, then one document ending. An empty string still yields its four ending bytes, which
// is how blank lines are expected.
QByteArray crudo(const QStringList& lineas)
{
    QByteArray b;
    for (const QString& l : lineas)
        b += l.toLatin1() + kFin;
    return b + kFinDocumento;
}

// The rule widths differ by output: 40 dashes close the debtors in the raw report, 34 do so on the
// Qt printer, and 30 are used by the summary in both.
const QString k40(40, QLatin1Char('-'));
const QString k34(34, QLatin1Char('-'));
const QString k30(30, QLatin1Char('-'));

// La carrera 1 de GULFSTREAM: la casa tiene el ganador (2) en la tanda 1; una jugada sin
// comprador; un comprador de 11 letras.
void carreraDeEjemplo(int win = 2)
{
    // Round 1 adds up to 200 + 300 + 150.5 = 650.5 and round 2 to 50 + 100 + 0 = 150. With win = 0
    // the race has no result yet. Changing any amount here means recalculating every expected
    // figure in this group of tests.
    cargarCarrera(1, 1,
                  {{1, 200, QStringLiteral("PEDRO"), 50, QString()},
                   {2, 300, QStringLiteral("casa"), 100, QStringLiteral("JUANCARLOS1")},
                   {3, 150.5, QStringLiteral("PEDRO"), 0, QStringLiteral("casa")}},
                  100, 10, win);
    cerrarRemate(1, 1);
}

// Amounts in the horse section keep their natural decimals (150.5, 0), unlike the two-decimal
// summary. A play without a buyer keeps the spaces on both sides of the empty name, hence the wide
// gap before 50.
const QStringList kCaballos{
    QStringLiteral("CABALLO : (1)TRUENO DEL NORTE"), QStringLiteral("T1 :   PEDRO   200"),
    QStringLiteral("T2 :      50"),                   QStringLiteral("CABALLO : (2)SULTAN DEL VALLE"),
    QStringLiteral("T1 :   casa   300"),             QStringLiteral("T2 :   JUANCARLOS1   100"),
    QStringLiteral("CABALLO : (3)CENTELLA DE PLATA"), QStringLiteral("T1 :   PEDRO   150.5"),
    QStringLiteral("T2 :   casa   0"),
};

// Only the title varies: the panel reports print REPORTE REMATE TG and the board's own report
// prints REPORTE REMATE. The date and time are literals, so the comparison holds only while the
// reports see 2026-12-21 14:05:09.
QStringList encabezado(const QString& titulo)
{
    return {QString(12, QLatin1Char(' ')) + titulo, QStringLiteral("CENTRO HIPICO LAS MERCEDES"),
            QStringLiteral("FECHA: 2026-12-21"), QStringLiteral("HORA: 14:05:09"), QStringLiteral("CARRERA: 1")};
}

// The three parameters are the figures that depend on the winner; debts, totals and prize stay the
// same without one. The house wins 585.45 for round 1 plus half of the pot, 50, which gives
// 635.45.
QStringList deudoresYResumen(const QString& ganador = QStringLiteral("2"), const QString& montoCasa = QStringLiteral("$635.45"),
                             const QString& ganancia = QStringLiteral("$315.50"))
{
    // PEDRO owes 200 + 150.5 = 350.5 and JUANCARLOS1 owes 100, so the total is 450.5; the house's
    // plays and the 50 without a buyer are nobody's debt. An 11-letter name fills the name column,
    // so its debt moves to a second line inside the same element, with a plain CR LF. The prize is
    // 585.45 + 135 + 100 = 820.45.
    return {QString(), QString(), QString(),
            QStringLiteral("PEDRO      Debe          350.5 "),
            QStringLiteral("JUANCARLOS1\r\n           Debe          100 "),
            QString(), k40,
            QStringLiteral("Total:                   450.5 "),
            QString(), QStringLiteral("MONTO JUGADO"), QStringLiteral("CABALLO GANADOR: ") + ganador,
            QStringLiteral("T1 : $650.50"), QStringLiteral("T2 : $150.00"), QStringLiteral("MONTO A REPARTIR"),
            QStringLiteral("T1 : $585.45"), QStringLiteral("T2 : $135.00"), QStringLiteral("PREMIO : $820.45"),
            QStringLiteral("CAB CASA : $300.00"), QStringLiteral("MONTO CASA : ") + montoCasa,
            QStringLiteral("POTE: $100.00"), QStringLiteral("GANANCIA: ") + ganancia, k30,
            QString(), QString(), QString()};
}

// Un tablero de prueba: ventana principal con Frame_Principal, la etiqueta del hipódromo del
// tablero y los reportes instalados.
class ReportesLiquidacion : public BaseRemate {
protected:
    void SetUp() override
    {
        // The base goes first because the window and the reports are built on what it prepares.
        BaseRemate::SetUp();
        ventana = std::make_unique<QMainWindow>();
        auto* principal = new QWidget(ventana.get());
        principal->setObjectName(QStringLiteral("Frame_Principal"));
        principal->resize(900, 600);
        ventana->setCentralWidget(principal);
        // The label starts on a different racetrack from the one the tests choose, so a report
        // that overwrote the board's racetrack would be noticed. Its parent owns it, and the
        // pointer is valid only while the window lives.
        etiqueta = new QLabel(QStringLiteral("AQUEDUCT"), principal);
        etiqueta->setObjectName(QStringLiteral("Label_Hipodromo"));
        // The panels look to the board object for the current race and tell it about settlements,
        // so it must outlive the window. Declaring it before the window in the fixture keeps that
        // order on destruction too.
        InstalarReportesRemate(*ventana, *principal, tablero);
        // Without a visible window, isVisible would be false for every panel and the combos could
        // not take the focus that fills their lists.
        ventana->show();
    }
    void TearDown() override
    {
        // The window goes before the base teardown so that no panel outlives the data it works on.
        ventana.reset();
        BaseRemate::TearDown();
    }
    template <class T>
    T* control(const char* nombre)
    {
        // Looks the control up by type and object name, so renaming a control in the panels breaks
        // these tests. The name is logged when nothing matches, and the null pointer is still
        // returned.
        T* c = ventana->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    QAction* accion(const char* nombre) { return ventana->findChild<QAction*>(QString::fromLatin1(nombre)); }
    // Elige en el panel la fecha, el hipódromo (de su lista) y la carrera tecleada.
    void elegir(const QString& hipodromo, const QString& carrera, const QDate& fecha = kFecha)
    {
        // The order matters: open the panel, set the date, then focus the racetrack combo, since
        // its list is filled on focus for that date. An unknown or empty name gives index -1,
        // which leaves no racetrack selected; one of the refusal cases relies on this.
        accion("reporte_menu")->trigger();
        control<QDateEdit>("DTPicker1")->setDate(fecha);
        auto* hipo = control<QComboBox>("Combo_Hipo2");
        hipo->setFocus();
        QApplication::processEvents();
        hipo->setCurrentIndex(hipo->findText(hipodromo));
        control<QComboBox>("Combo_Carreras")->setCurrentText(carrera);
    }
    void pulsar(const char* boton) { control<QPushButton>(boton)->click(); }

    GuionDeDialogos guion;
    TableroDePrueba tablero;
    std::unique_ptr<QMainWindow> ventana;
    QLabel* etiqueta = nullptr;
};

TEST_F(ReportesLiquidacion, CompletoEnCrudoByteAByteYGuardaElMontoDeLaCasa)
{
    carreraDeEjemplo();
    // The race is typed as "01 " on purpose: the leading zero and the trailing space must still
    // lead to race 1.
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("01 "));
    pulsar("Command6");
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(impreso(), crudo(encabezado(QStringLiteral("REPORTE REMATE TG")) + kCaballos + deudoresYResumen()));
    // The house amount is a figure of the whole race, so all three horse rows carry the same
    // 635.45.
    EXPECT_EQ(montos(1, 1), (QList<QVariantList>{{635.45, 100.0}, {635.45, 100.0}, {635.45, 100.0}}));
    // The board must be told exactly once, with the date, racetrack and race that were settled.
    EXPECT_EQ(tablero.liquidadas, (QList<QVariantList>{{kFecha, qint64{1}, 1}}));
    // El hipódromo del tablero no cambia.
    EXPECT_EQ(etiqueta->text(), QStringLiteral("AQUEDUCT"));
}

TEST_F(ReportesLiquidacion, ResumidoYReporteDelTableroDanLasMismasCifras)
{
    carreraDeEjemplo();
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command_rpt_resumido");
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // The short report is the full one without the horse section; header, debts and summary are
    // identical.
    EXPECT_EQ(impreso(), crudo(encabezado(QStringLiteral("REPORTE REMATE TG")) + deudoresYResumen()));

    // Clears the captured output so that the next comparison sees only the board's report.
    borrarImpreso();
    // The board report takes its race and racetrack from the board, not from the panel's combos.
    tablero.carrera = 1;
    tablero.hipodromo = 1;
    ImprimirReporteTablero(tablero);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(impreso(), crudo(encabezado(QStringLiteral("REPORTE REMATE")) + kCaballos + deudoresYResumen()));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 635.45);
}

TEST_F(ReportesLiquidacion, ElResumenDelDiaLeeLoQueGuardoLaLiquidacion)
{
    // Antes de liquidar, la casa no tiene monto guardado; después, el resumen del día lo
    // muestra tal como lo imprimieron Completo y Resumido.
    carreraDeEjemplo();
    accion("rpt_dia")->trigger();
    pulsar("Command4");
    // The bytes after the 0 are part of the match, so a value such as 0.5 would not pass.
    EXPECT_TRUE(impreso().contains("Casa Ganado: 0\x1b\x19"));
    borrarImpreso();

    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command_rpt_resumido");
    ASSERT_TRUE(impreso().contains("MONTO CASA : $635.45"));
    borrarImpreso();
    // Choosing the race has hidden the daily panel, but click() works on a hidden button as long
    // as it is enabled, so there is no need to reopen it.
    pulsar("Command4");
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    const QByteArray dia = impreso();
    // Venta 800.5, comisión 80.05, la casa jugó 300 ("casa" en las dos tandas), ganó 635.45 y
    // el pote es 100: premios 820.45 (el PREMIO) y ganancia 80.05 − 300 + 635.45 − 100 = 315.5,
    // la misma GANANCIA del reporte.
    for (const char* linea : {"Venta: 800.5", "Porcentaje: 80.05", "Casa Jugado: 300", "Casa Ganado: 635.45",
                              "Premios: 820.45", "Monto para la Casa: 635.45", "Ganancia: 315.5"})
        EXPECT_TRUE(dia.contains(QByteArray(linea) + "\x1b\x19")) << linea;
}

TEST_F(ReportesLiquidacion, ElReporteDelTableroTieneElEmpate)
{
    // Empate 1 y 2: 4 jugadas ganadoras de (180 + 90 + 100) / 4 = 92.5; la casa tiene una.
    cargarCarrera(1, 1, {{1, 100, QStringLiteral("casa"), 100, QStringLiteral("ANA")},
                         {2, 100, QStringLiteral("ANA"), 0, QStringLiteral("ANA")}},
                  100, 10, 1, 1, 0, 2);
    cerrarRemate(1, 1);
    tablero.carrera = 1;
    tablero.hipodromo = 1;
    ImprimirReporteTablero(tablero);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // The net rounds are 200 less 10 % = 180 and 100 less 10 % = 90. ANA's play of 0 still counts
    // as a winning one: 370 / 4 = 92.5, whereas three plays would give 123.33.
    EXPECT_TRUE(impreso().contains("MONTO CASA : $92.50"));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 92.5);
}

TEST_F(ReportesLiquidacion, AntesDelResultadoImprimeLasCifrasPeroNoGuarda)
{
    carreraDeEjemplo(0);
    // 9 is a marker value: the report prints $0.00 for the house, so a mistaken save of 0 can be
    // told apart from no save at all.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 9"));
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command6");
    // Without a winner the house recovers nothing: 80.05 − 300 + 0 − 100 = −319.95.
    EXPECT_EQ(impreso(), crudo(encabezado(QStringLiteral("REPORTE REMATE TG")) + kCaballos +
                               deudoresYResumen(QStringLiteral("0"), QStringLiteral("$0.00"),
                                                QStringLiteral("-$319.95"))));
    // The paper comes out and the reason for not saving is still shown, so the user does not take
    // the printed figures for stored ones.
    EXPECT_EQ(guion->ultimo(), MotivoNoGuardada(GuardadoLiquidacion::SinResultado));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 9);
    EXPECT_TRUE(tablero.liquidadas.isEmpty());
}

TEST_F(ReportesLiquidacion, LoQueDetieneElReporteAntesDeImprimir)
{
    struct Caso {
        const char* caso;
        QString hipodromo;
        QString carrera;
        QString mensaje;
    };
    carreraDeEjemplo();
    // La carrera 2 tiene un caballo que corre sin monto.
    cargarCarrera(2, 1, {{1, 100, QStringLiteral("ANA")}, {2, 0, QString()}}, 0, 10, 1);
    cerrarRemate(2, 1);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 9"));
    const Caso casos[] = {
        {"sin hipódromo", QString(), QStringLiteral("1"), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO")},
        {"carrera sin filas", QStringLiteral("GULFSTREAM PARK"), QStringLiteral("7"),
         QStringLiteral("No se encontro Ningun registro")},
        {"carrera vacía", QStringLiteral("GULFSTREAM PARK"), QString(), QStringLiteral("No se encontro Ningun registro")},
        {"otro hipódromo", QStringLiteral("AQUEDUCT"), QStringLiteral("1"), QStringLiteral("No se encontro Ningun registro")},
        {"caballo en blanco", QStringLiteral("GULFSTREAM PARK"), QStringLiteral("2"),
         QStringLiteral("No se puede dejar caballos en blanco en la tabla grande,verifique la informacion\n\nLA "
                        "LIQUIDACION NO SE GUARDO Y NO SE IMPRIMIO NADA.")},
    };
    // Each case runs with both buttons, and the script is cleared every time, so the list
    // comparison demands exactly one message per click.
    for (const Caso& c : casos) {
        for (const char* boton : {"Command6", "Command_rpt_resumido"}) {
            guion->limpiar();
            elegir(c.hipodromo, c.carrera);
            pulsar(boton);
            EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.caso << " " << boton;
            EXPECT_TRUE(impreso().isEmpty()) << c.caso << " " << boton;
        }
    }
    // Both races hold 9 beforehand. Settling only one of them would leave two different values, so
    // a single distinct row shows that neither was touched.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT DISTINCT monto_casa FROM carreras_remate"));
    EXPECT_EQ(r.filas(), 1);
    // El tablero sin carrera abierta tampoco termina en silencio.
    guion->limpiar();
    ImprimirReporteTablero(tablero);
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("No se encontro Ningun registro")});
}

TEST_F(ReportesLiquidacion, SiNoSePuedeImprimirDiceQueLaLiquidacionQuedoGuardada)
{
    carreraDeEjemplo();
    // The path points into a folder that does not exist, so opening the output fails. The
    // settlement is stored before printing starts, which is why the message must say that it was
    // kept.
    AjustesImpresora().DestinoImpresion = carpeta_.filePath(QStringLiteral("no/existe/lpt"));
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command6");
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("No se pudo imprimir el reporte: ")));
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("LA LIQUIDACION QUEDO GUARDADA")));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 635.45);
}

TEST_F(ReportesLiquidacion, WindowsVaALaColaPredeterminadaSinCambiarElDestino)
{
    carreraDeEjemplo();
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS:");
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command6");
    // The second click checks that the first one left the shared destination usable and unchanged.
    pulsar("Command6");
    // Con o sin impresora predeterminada en este equipo, el destino compartido sigue igual y la
    // liquidación quedó guardada (si no se pudo imprimir, el mensaje lo dice).
    EXPECT_EQ(AjustesImpresora().DestinoImpresion, QStringLiteral("WINDOWS:"));
    // With a working default printer the list is empty and the loop checks nothing; otherwise
    // every failure message must say that the settlement was saved.
    for (const QString& t : guion->textos())
        EXPECT_TRUE(t.contains(QStringLiteral("LA LIQUIDACION QUEDO GUARDADA"))) << t.toStdString();
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 635.45);
}

TEST_F(ReportesLiquidacion, ConLaImpresionDesactivadaNoLiquidaNiImprime)
{
    carreraDeEjemplo();
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 9"));
    AjustesImpresora().ImprimirBoletos = 0;
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS:");
    // The board gets a valid race so that its refusal comes from printing being disabled and not
    // from having no race open.
    tablero.carrera = 1;
    tablero.hipodromo = 1;
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command6");
    pulsar("Command_rpt_resumido");
    ImprimirReporteTablero(tablero);
    pulsar("Command7");
    accion("rpt_dia")->trigger();
    pulsar("Command4");
    // Five messages for five print attempts, in click order. The first three are settlement
    // reports and use the true wording; Command7 and the daily summary settle nothing and use the
    // false one.
    EXPECT_EQ(guion->textos(), (QStringList{MensajeImpresionDesactivada(true), MensajeImpresionDesactivada(true),
                                            MensajeImpresionDesactivada(true), MensajeImpresionDesactivada(false),
                                            MensajeImpresionDesactivada(false)}));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 9);
    // "WINDOWS:" no se reescribe.
    EXPECT_EQ(AjustesImpresora().DestinoImpresion, QStringLiteral("WINDOWS:"));
}

TEST_F(ReportesLiquidacion, PorLaImpresoraDeQtSaleUnPdfConLasLineasDelReporte)
{
    carreraDeEjemplo();
    const QString pdf = carpeta_.filePath(QStringLiteral("reporte.pdf"));
    // The PDF path must be set before the click, because this destination prints through Qt and
    // the file is its only visible result.
    FijarSalidaPdf(pdf);
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    elegir(QStringLiteral("GULFSTREAM PARK"), QStringLiteral("1"));
    pulsar("Command6");
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Only the file signature is checked here; the text is compared below on the list of printer
    // steps, which does not depend on how the PDF encodes it.
    EXPECT_TRUE(archivo.readAll().startsWith("%PDF"));
    EXPECT_DOUBLE_EQ(montos(1, 1)[0][0].toDouble(), 635.45);

    // Los textos de la impresora de Qt, en orden, sin los cambios de letra.
    const auto hecho = LiquidarRemate(kt::central(), {kFecha, 1, 1, 1}, false);
    const DocumentoRemate d = LineasReporteCompleto({QStringLiteral("LAS MERCEDES"), kFecha, QTime(14, 5, 9), 1},
                                                    hecho.filas, hecho.resultado.liquidacion);
    QStringList textos;
    int bloques = 0;
    // A font-size step marks the start of a block and carries no report text, so it is counted;
    // every other step adds its text in order.
    for (const PasoImpresora& p : d.impresora) {
        if (p.tipo == PasoImpresora::Tipo::TamanoLetra)
            ++bloques;
        else
            textos.append(p.texto);
    }
    EXPECT_EQ(bloques, 6);  // encabezado, tres caballos, deudores y resumen
    // This layout differs from the raw one: a dot stands where the raw report has an empty line,
    // debts are not padded into columns, section titles carry bars and the title has no TG. The
    // amounts must be the same.
    const QStringList esperado =
        QStringList{QStringLiteral("  REPORTE REMATE"), QStringLiteral("CENTRO HIPICO LAS MERCEDES"),
                    QStringLiteral("FECHA: 2026-12-21"), QStringLiteral("HORA: 14:05:09"), QStringLiteral("CARRERA: 1")} +
        kCaballos +
        QStringList{QStringLiteral("."), QStringLiteral("."), QStringLiteral("."),
                    QStringLiteral("PEDRO   Debe   350.5"), QStringLiteral("JUANCARLOS1   Debe   100"), k34,
                    QStringLiteral("Total:  450.5"), QStringLiteral("."), QStringLiteral("."), k30,
                    QStringLiteral("||| MONTO JUGADO |||"), k30, QStringLiteral("CABALLO GANADOR: 2"),
                    QStringLiteral("T1 : $650.50"), QStringLiteral("T2 : $150.00"),
                    QStringLiteral("||| MONTO A REPARTIR |||"), QStringLiteral("T1 : $585.45"),
                    QStringLiteral("T2 : $135.00"), k30, QStringLiteral("PREMIO : $820.45"), k30,
                    QStringLiteral("CAB CASA : $300.00"), QStringLiteral("MONTO CASA : $635.45"),
                    QStringLiteral("POTE: $100.00"), k30, QStringLiteral("GANANCIA: $315.50"), k30};
    EXPECT_EQ(textos, esperado);
}

TEST_F(ReportesLiquidacion, PanelesDelMenuYListasDeLaFechaDeNegocio)
{
    ASSERT_NE(ventana->menuBar()->findChild<QMenu*>(QStringLiteral("reportes_menu")), nullptr);
    auto* panel = control<QFrame>("Frame_ReporteCarrera");
    auto* diario = control<QFrame>("Frame_Diario");
    EXPECT_FALSE(panel->isVisible());
    accion("reporte_menu")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(449, 209));
    EXPECT_EQ(control<QDateEdit>("DTPicker1")->date(), kFecha);

    // Sólo los hipódromos activos con carreras en la fecha de negocio.
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET estatus = 0 WHERE id_hipodromo = 2"));
    auto* hipo = control<QComboBox>("Combo_Hipo2");
    hipo->setFocus();
    QApplication::processEvents();
    QStringList nombres;
    for (int i = 0; i < hipo->count(); ++i)
        nombres.append(hipo->itemText(i));
    EXPECT_EQ(nombres, QStringList{QStringLiteral("GULFSTREAM PARK")});
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET estatus = 1 WHERE id_hipodromo = 2"));

    hipo->setCurrentIndex(0);
    // The handler is called by name through the meta-object, so it must stay invokable under this
    // exact name; otherwise the call does nothing and the race count below fails.
    QMetaObject::invokeMethod(panel, "Combo_Hipo2_Click");
    auto* carreras = control<QComboBox>("Combo_Carreras");
    EXPECT_EQ(carreras->count(), 8);
    EXPECT_EQ(carreras->itemText(0), QStringLiteral("1"));
    // Choosing in the panel must not move the board to another date.
    EXPECT_EQ(tablero.fecha, kFecha);

    // Un panel de reportes a la vez: el del día tapa el lugar del de la carrera, que se oculta.
    accion("rpt_dia")->trigger();
    EXPECT_TRUE(diario->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(control<QDateEdit>("DTPicker2")->date(), kFecha);
    accion("reporte_menu")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(diario->isVisible());

    // Each panel has its own close control: Image7 hides the race panel and Image3 the daily one.
    pulsar("Image7");
    EXPECT_FALSE(panel->isVisible());
    accion("rpt_dia")->trigger();
    pulsar("Image3");
    EXPECT_FALSE(diario->isVisible());
    // Vuelven con lo último elegido.
    accion("reporte_menu")->trigger();
    // Closing only hides the panel, so the chosen racetrack is still there when it opens again.
    EXPECT_EQ(hipo->currentText(), QStringLiteral("GULFSTREAM PARK"));
}

TEST(ReportesRemateTexto, NumeroDeCarrera)
{
    // Reading stops at the first character that is not a digit, so "12abc" gives 12, while text
    // with no leading digit gives 0. All the pairs deduce to the same type, const char* and int,
    // which the braced list needs.
    for (const auto& [texto, numero] : {std::pair{"3", 3}, std::pair{"3 ", 3}, std::pair{"03", 3},
                                        std::pair{"", 0}, std::pair{"x5", 0}, std::pair{"12abc", 12}})
        EXPECT_EQ(NumeroCarreraDeTexto(QString::fromLatin1(texto)), numero) << texto;
}

}  // namespace
