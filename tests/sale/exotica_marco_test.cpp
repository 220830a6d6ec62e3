// Los marcos de Exacta, Trifecta y Superfecta dentro de la ventana de venta: sus controles,
// las casillas de los corredores por número, marcar, combinar, limpiar, la cantidad y el
// costo, y la venta desde el botón con su boleto impreso, sus mensajes y el marco limpio.

#include "sale/exotic/FramesExoticos.h"
#include "support/ControlesPorNombre.h"

#include "core/AjustesImpresion.h"
#include "core/Impresion.h"
#include "sale/Form_Venta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/exotic/ImpresoExotico.h"
#include "sale/exotica_datos.h"
#include "support/DialogosGuion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace exotica_datos;
using ColoresVenta::Fondo;

// Drives the real sale window against the test database. Each test starts with a loaded window and
// racecourse 1 chosen, opens a frame through the window's own game button, marks boxes, and calls
// the handlers by name or sends real clicks and keys. The outcome is then read in four places: the
// frame's controls, the recorded dialogs, the rows in the database and the printed file. Printer
// settings are global, so they are saved on entry and put back on exit, along with what a test
// left in the database.
class MarcoExotico : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data and the session have to be ready before the window is built and loaded below.
        preparar();
        sesion(true);
        ajustesAntes = AjustesImpresora();
        // Sends tickets to a file in the temporary folder, so a sale leaves bytes that impreso()
        // can read back.
        AjustesImpresora() = AjustesImpresion{carpeta.filePath(QStringLiteral("boleto.prn")), 1, 1, 9, QString()};
        venta = std::make_unique<Form_Venta>();
        venta->Form_Load();
        // Goes after Form_Load because choosing a racecourse clicks a button whose Tag must
        // already hold its id.
        elegirHipodromo(1);
    }
    void TearDown() override
    {
        // The window goes first, while the settings it worked with are still those of the test.
        venta.reset();
        AjustesImpresora() = ajustesAntes;
        // Clears the PDF path that the printer sale test sets, so it does not carry over to the
        // next test.
        FijarSalidaPdf(QString());
        // Done here and not in the test that creates the trigger, because a failed ASSERT leaves
        // the test body early but TearDown still runs. IF EXISTS covers the tests that never
        // create it.
        kt::central().ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS prueba_falla_marco"));
        // Removes the race that the test with skipped numbers creates, number 30.
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE carrera >= 30"));
    }

    // Finds the button by the id in its Tag, not by position, so the tests do not depend on the
    // order of the racecourses on screen.
    void elegirHipodromo(qint64 id)
    {
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(*venta, "Bton_Hipodromos", i)->property("Tag").toString() == QString::number(id))
                venta->Bton_Hipodromos_Click(i);
        // In a helper, ASSERT only leaves the helper; the calling test is marked as failed but
        // goes on.
        ASSERT_EQ(venta->hipodromo().id, id);
    }

    // Abre el marco del juego (0 Exacta, 1 Trifecta, 2 Superfecta) y carga la carrera.
    template <typename Marco>
    Marco& abrir(int boton, qint64 carrera = 1)
    {
        // The game button comes first, so that the race is typed with its frame already chosen.
        venta->Bton_Juegos_Click(boton);
        // Race fields 5, 6 and 7 belong to Exacta, Trifecta and Superfecta in that order. Setting
        // the text is what loads the runners into the frame.
        ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 5 + boton)->setText(QString::number(carrera));
        auto* m = dynamic_cast<Marco*>(venta->frame(QString::fromLatin1(
            boton == 0 ? FramesVenta::Exacta : boton == 1 ? FramesVenta::Trifecta : FramesVenta::Superfecta)));
        // An EXPECT, because ASSERT macros can be used only in functions that return void and this
        // one returns a reference.
        EXPECT_NE(m, nullptr);
        return *m;
    }

    // A file that does not exist gives an empty array, so an empty result means that nothing was
    // sent to print.
    QByteArray impreso() const
    {
        QFile f(carpeta.filePath(QStringLiteral("boleto.prn")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Adds marks and does not clear those already there: marking {4} after {1,2,3} leaves four
    // horses. Horse n is in position n - 1. Changing a box emits its signals, so colour and cost
    // are updated as with a click.
    static void marcar(FrameExotico::Rejilla& r, std::initializer_list<int> caballos)
    {
        for (const int c : caballos)
            r[static_cast<std::size_t>(c - 1)]->setChecked(true);
    }

    // Returns horse numbers, not positions, in ascending order whatever the order in which they
    // were marked. Disabled boxes are read too.
    static QList<int> marcados(const FrameExotico::Rejilla& r)
    {
        QList<int> m;
        for (int i = 0; i < 22; ++i)
            if (r[static_cast<std::size_t>(i)]->isChecked())
                m.append(i + 1);
        return m;
    }

    QTemporaryDir carpeta;
    AjustesImpresion ajustesAntes;
    std::unique_ptr<Form_Venta> venta;
    // Built with the fixture, before SetUp creates the window. It records the dialogs instead of
    // stopping the test on them, and it can be given answers in advance.
    GuionDeDialogos guion;
};

// The names are a contract: ControlPorNombre and findChild look controls up by them, index in
// brackets included, so renaming one breaks the lookup without a compile error.
TEST_F(MarcoExotico, CadaMarcoTraeSusControlesConSusNombres)
{
    const struct {
        const char* marco;
        QStringList controles;
        QStringList rejillas;
    } marcos[] = {
        {FramesVenta::Exacta,
         {"Text_CanExacta", "Text_ME", "Command2", "Command3", "bt_Eliminar(0)", "bt_Eliminar(1)", "Btn_Combinar",
          "Bt_Salirexacta", "Bt_ImprimirExacta"},
         {"Check_CE1", "Check_CE2"}},
        {FramesVenta::Trifecta,
         {"Text_CantidadTF", "Text_MontoTF", "Btn_IncrementarTF", "Btn_RestarTF", "bt_EliminarTF(0)",
          "bt_EliminarTF(2)", "Btn_CombinarTF", "Btn_SalirTf", "Bton_ProcesarTrifecta"},
         {"Check_CT1", "Check_CT2", "Check_CT3"}},
        {FramesVenta::Superfecta,
         {"Text_CantidadSF", "Text_MontoSF", "Btn_IncrementarSF", "Btn_RestarSF", "bt_EliminarSF(0)",
          "bt_EliminarSF(3)", "Btn_CombinarSF", "Btn_SalirSF", "Bton_ProcesarSF"},
         {"Check_CSF1", "Check_CSF2", "Check_CSF3", "Check_CSF4"}},
    };
    for (const auto& m : marcos) {
        QFrame* marco = venta->frame(QString::fromLatin1(m.marco));
        // Also covers a frame that was not found, since casting a null pointer gives null, and
        // stops before marco is used.
        ASSERT_NE(dynamic_cast<FrameExotico*>(marco), nullptr) << m.marco;
        for (const QString& c : m.controles)
            EXPECT_NE(marco->findChild<QWidget*>(c), nullptr) << c.toStdString();
        for (const QString& r : m.rejillas)
            for (int i : {0, 21})
                EXPECT_NE(marco->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(r).arg(i)), nullptr)
                    << r.toStdString() << i;
        // The boxes run from 0 to 21, one for each number from 1 to 22; index 22 must not exist.
        EXPECT_EQ(marco->findChild<QCheckBox*>(m.rejillas.front() + QStringLiteral("(22)")), nullptr);
    }
}

TEST_F(MarcoExotico, LasCasillasSeHabilitanSoloParaLosNumerosQueCorren)
{
    // Carrera con números salteados: 1, 2, 5 y 7 (el 2 retirado).
    QList<esc::Corredor> corredores;
    // The last value marks a scratched runner: it is 1 for number 2 and 0 for the others. Numbers
    // 3, 4 and 6 are left out of the race on purpose, so that matching boxes by position instead
    // of by number would fail.
    for (const int n : {1, 2, 5, 7})
        corredores.append({n, QStringLiteral("TREINTA %1").arg(n), n == 2 ? 1 : 0});
    esc::crearCarrera({.fecha = kFecha, .numero = 30, .corredores = corredores, .venta = 1});
    FrameTrifecta& t = abrir<FrameTrifecta>(1, 30);
    // The scratched runner counts too: 1, 2, 5 and 7 are four, although only three can be marked.
    EXPECT_EQ(venta->corredores().cantidad, 4);
    // The three arrivals must agree, as any horse in the race can be chosen for any of them.
    for (FrameExotico::Rejilla* r : {&t.Check_CT1, &t.Check_CT2, &t.Check_CT3}) {
        for (int i = 0; i < 22; ++i) {
            QCheckBox& c = *(*r)[static_cast<std::size_t>(i)];
            const int numero = i + 1;
            // There are three states: running is enabled and grey, scratched is disabled and red,
            // and a number outside the race is disabled and dark purple. The colour is the only
            // thing that tells the last two apart.
            if (numero == 1 || numero == 5 || numero == 7) {
                EXPECT_TRUE(c.isEnabled()) << numero;
                EXPECT_EQ(Fondo(c), ColoresVenta::Gris) << numero;
            } else if (numero == 2) {
                EXPECT_FALSE(c.isEnabled());
                EXPECT_EQ(Fondo(c), ColoresVenta::Rojo);
            } else {
                EXPECT_FALSE(c.isEnabled()) << numero;
                EXPECT_EQ(Fondo(c), ColoresVenta::MoradoOscuro) << numero;
            }
        }
    }
    // Otra carrera vuelve a marcar todo: la 1 tiene del 1 al 10.
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 6)->setText(QStringLiteral("1"));
    // Position 9 is horse 10 and position 10 is horse 11, the two sides of the end of race 1. The
    // next check is horse 2, which was scratched in race 30 and must be enabled again.
    EXPECT_TRUE(t.Check_CT2[9]->isEnabled());
    EXPECT_FALSE(t.Check_CT2[10]->isEnabled());
    EXPECT_TRUE(t.Check_CT2[1]->isEnabled());
}

TEST_F(MarcoExotico, MarcarCombinarLimpiarYElCosto)
{
    FrameExacta& e = abrir<FrameExacta>(0);
    e.Check_CE1[0]->setChecked(true);
    EXPECT_EQ(Fondo(*e.Check_CE1[0]), ColoresVenta::Amarillo);
    marcar(e.Check_CE2, {4, 5});
    // One horse by two, at quantity 1 and factor 1, gives $2.00.
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$2.00"));
    e.Check_CE1[0]->setChecked(false);
    EXPECT_EQ(Fondo(*e.Check_CE1[0]), ColoresVenta::Gris);
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$0.00"));

    // Combinar: la 2.ª llegada queda igual a la 1.ª.
    marcar(e.Check_CE1, {2, 5, 7});
    // The second arrival still has 4 and 5 from before, so it holds 4, 5 and 9 when combining. The
    // copy must replace them, not add to them.
    marcar(e.Check_CE2, {9});
    e.Btn_Combinar_Click();
    EXPECT_EQ(marcados(e.Check_CE2), (QList<int>{2, 5, 7}));
    EXPECT_EQ(Fondo(*e.Check_CE2[8]), ColoresVenta::Gris);
    EXPECT_EQ(Fondo(*e.Check_CE2[4]), ColoresVenta::Amarillo);
    // Three equal horses in both arrivals show 6 combinations, hence $6.00.
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$6.00"));

    // La cantidad tecleada cambia el costo al momento.
    e.Text_CanExacta->setText(QStringLiteral("3"));
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$18.00"));
    e.Text_CanExacta->setText(QStringLiteral("2,5"));
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$0.00"));
    // Command2 is the plus button. It starts from the whole part of "2,5", so the box goes to 3
    // and the cost returns to 6 x 3 = $18.00.
    e.Command2_Click();
    EXPECT_EQ(e.Text_CanExacta->text(), QStringLiteral("3"));
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$18.00"));

    // Limpiar la 2.ª llegada no toca la 1.ª ni la cantidad.
    e.bt_Eliminar_Click(1);
    EXPECT_TRUE(marcados(e.Check_CE2).isEmpty());
    EXPECT_EQ(marcados(e.Check_CE1), (QList<int>{2, 5, 7}));
    EXPECT_EQ(e.Text_CanExacta->text(), QStringLiteral("3"));
    // Clearing must not enable what cannot be marked: the box of a horse that does not run keeps
    // its disabled state and its colour.
    EXPECT_FALSE(e.Check_CE2[10]->isEnabled());  // el 11 no corre
    EXPECT_EQ(Fondo(*e.Check_CE2[10]), ColoresVenta::MoradoOscuro);

    // El factor de la etiqueta elegida.
    e.Btn_Combinar_Click();
    // The second label carries the factor 0.5, and the cost follows at once: 6 x 3 x 0.5 = $9.00.
    venta->Label_Factor_Click(1);
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$9.00"));
    // A quantity that is not valid while typing only puts the cost at zero; it does not raise a
    // message.
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// Un clic de verdad en cada botón llega a su manejador por su nombre.
TEST_F(MarcoExotico, LosClicsLleganASusManejadores)
{
    // Qt takes a plain function pointer as message handler, so it cannot capture anything and the
    // texts go to a static list.
    struct Avisos {
        static void guardar(QtMsgType, const QMessageLogContext&, const QString& texto) { lista() << texto; }
        static QStringList& lista()
        {
            static QStringList l;
            return l;
        }
    };
    // The static list outlives the test, so it is emptied before listening.
    Avisos::lista().clear();
    const QtMessageHandler anterior = qInstallMessageHandler(&Avisos::guardar);
    venta->show();
    // Chosen again because showing the window loads it, and that starts without a racecourse.
    elegirHipodromo(1);
    for (int b = 0; b < 3; ++b) {
        FrameExotico& m = abrir<FrameExotico>(b);
        const auto boton = [&](const QString& nombre) { return m.findChild<QPushButton*>(nombre); };
        // Trifecta and Superfecta names mostly take a TF or SF suffix, while the Exacta has names
        // of its own. That is why most lookups below treat button 0 apart.
        const QString fin = b == 0 ? QString() : b == 1 ? QStringLiteral("TF") : QStringLiteral("SF");
        // Only the first box is used, to take its name and change (0) to (1). That is horse 2 in
        // the first arrival, whatever the array is called in that frame.
        const QList<QCheckBox*> primera = m.findChildren<QCheckBox*>();
        m.findChild<QCheckBox*>(primera.front()->objectName().replace(QStringLiteral("(0)"), QStringLiteral("(1)")))
            ->click();
        ASSERT_EQ(m.seleccion().front(), (QList<int>{2}));
        auto* cantidad = m.findChild<QLineEdit*>(b == 0 ? QStringLiteral("Text_CanExacta")
                                                        : QStringLiteral("Text_Cantidad") + fin);
        boton(b == 0 ? QStringLiteral("Command2") : QStringLiteral("Btn_Incrementar") + fin)->click();
        EXPECT_EQ(cantidad->text(), QStringLiteral("2"));
        boton(b == 0 ? QStringLiteral("Command3") : QStringLiteral("Btn_Restar") + fin)->click();
        EXPECT_EQ(cantidad->text(), QStringLiteral("1"));
        // The Superfecta is left out because combining there needs four horses; with a single one
        // it would raise the refusal instead of copying.
        if (b != 2) {
            boton(QStringLiteral("Btn_Combinar") + fin)->click();
            EXPECT_EQ(m.seleccion().back(), (QList<int>{2}));
        }
        boton(QStringLiteral("bt_Eliminar%1(0)").arg(fin))->click();
        EXPECT_TRUE(m.seleccion().front().isEmpty());
        // The exit buttons do not follow the suffix rule, Btn_SalirTf has a small f, so their
        // names are written out in full.
        boton(b == 0 ? QStringLiteral("Bt_Salirexacta") : b == 1 ? QStringLiteral("Btn_SalirTf")
                                                                 : QStringLiteral("Btn_SalirSF"))
            ->click();
        EXPECT_FALSE(m.isVisible());
    }
    // The handler is global to the program, so the previous one is put back before checking what
    // was collected.
    qInstallMessageHandler(anterior);
    // A warning containing this word while the clicks ran would mean that a control was not tied
    // to its handler.
    EXPECT_TRUE(Avisos::lista().filter(QStringLiteral("manejador")).isEmpty()) << Avisos::lista().join(u'\n').toStdString();
    // Los mínimos de corredores de cada juego vienen de su columna de configuracion.
    EXPECT_EQ(venta->taquilla().minCaballosExacta, 3);
    EXPECT_EQ(venta->taquilla().minCaballosTrifecta, 4);
    EXPECT_EQ(venta->taquilla().minCaballosSuperfecta, 5);
}

TEST_F(MarcoExotico, ElMenosNuncaBajaDeUno)
{
    FrameTrifecta& t = abrir<FrameTrifecta>(1);
    // With the box at 1, minus leaves it there. Further down, an empty box also ends at 1 and not
    // at 0 or blank.
    t.Btn_RestarTF_Click();
    EXPECT_EQ(t.Text_CantidadTF->text(), QStringLiteral("1"));
    t.Btn_IncrementarTF_Click();
    t.Btn_IncrementarTF_Click();
    EXPECT_EQ(t.Text_CantidadTF->text(), QStringLiteral("3"));
    t.Btn_RestarTF_Click();
    EXPECT_EQ(t.Text_CantidadTF->text(), QStringLiteral("2"));
    t.Text_CantidadTF->clear();
    t.Btn_RestarTF_Click();
    EXPECT_EQ(t.Text_CantidadTF->text(), QStringLiteral("1"));
}

// The review comes before the copy, so a refusal leaves the other arrivals exactly as they were,
// even when they hold something different.
TEST_F(MarcoExotico, CombinarRechazadoNoCambiaNada)
{
    FrameTrifecta& t = abrir<FrameTrifecta>(1);
    marcar(t.Check_CT1, {1, 2, 3, 4});
    marcar(t.Check_CT3, {9});
    t.Btn_CombinarTF_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(),
              QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA TRIFECTA COMBINADA"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Validación del Sistema"));
    // The second arrival was empty and stays empty, and the third keeps its 9: neither was cleared
    // in preparation for the copy.
    EXPECT_TRUE(marcados(t.Check_CT2).isEmpty());
    EXPECT_EQ(marcados(t.Check_CT3), (QList<int>{9}));

    FrameSuperfecta& s = abrir<FrameSuperfecta>(2);
    marcar(s.Check_CSF1, {1, 2, 3});
    s.Btn_CombinarSF_Click();
    EXPECT_EQ(guion->ultimo(),
              QStringLiteral("NO SE PUEDE SELECCIONAR MAS DE 3 EJEMPLARES PARA LA SUPERFECTA COMBINADA"));
    // Adds the fourth horse to the three still marked after the refusal; with 1, 2, 3 and 4 the
    // copy goes ahead.
    marcar(s.Check_CSF1, {4});
    s.Btn_CombinarSF_Click();
    for (FrameExotico::Rejilla* r : {&s.Check_CSF2, &s.Check_CSF3, &s.Check_CSF4})
        EXPECT_EQ(marcados(*r), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.Text_MontoSF->text(), QStringLiteral("$24.00"));
}

TEST_F(MarcoExotico, ElCostoDeUnaTaquillaEnMonedaNacional)
{
    // The session changes with the window already open, so the window has to read its currency
    // again before the cost makes sense.
    sesion(false);
    // Returns the previous rate, which is kept to restore it at the end of the test.
    const double antes = esc::fijarValorDolar(2, 40);
    venta->Timer2_Timer();  // la ventana vuelve a leer la divisa de su centro
    FrameSuperfecta& s = abrir<FrameSuperfecta>(2);
    marcar(s.Check_CSF1, {1, 2, 3, 4});
    s.Btn_CombinarSF_Click();
    // Four combined horses are 24 combinations, and at a rate of 40 that is Bs 960.00.
    EXPECT_EQ(s.Text_MontoSF->text(), QStringLiteral("Bs 960.00"));
    esc::fijarValorDolar(2, antes);  // la demostración se carga una vez por programa
}

// Follows one sale from end to end: the ticket data held by the window, the rows saved, the bytes
// printed and the state in which the frame is left.
TEST_F(MarcoExotico, VentaDeLaExactaGuardaImprimeYDejaElMarcoListo)
{
    FrameExacta& e = abrir<FrameExacta>(0, 2);
    venta->Label_Factor_Click(1);  // el segundo factor, 0.5
    // Stops here if the factor was not taken, since the amounts and the print below depend on it.
    ASSERT_DOUBLE_EQ(venta->jugada().factor, 0.5);
    marcar(e.Check_CE1, {2, 6});
    e.Btn_Combinar_Click();
    e.Text_CanExacta->setText(QStringLiteral("3"));
    e.Bt_ImprimirExacta_Click();
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();

    EXPECT_EQ(venta->boleto().numeroRegistro, 1);
    EXPECT_EQ(venta->boleto().nuBoleto, QStringLiteral("212211"));
    EXPECT_EQ(venta->boleto().ClaveSello2, QStringLiteral("31212211"));
    // Two combinations x 3 x 0.5 = 3.
    EXPECT_DOUBLE_EQ(venta->boleto().monto, 3);
    EXPECT_EQ(contarFilas("ma_exoticas"), 1);
    // One row for the ticket and one for each combination in the detail: 2-6 and 6-2.
    EXPECT_EQ(contarFilas("ma_exactas_det"), 2);

    // The expected ticket is filled in by hand and goes through the same function that lays out
    // its lines. What is tested is that the sale hands over the right data; a change in the layout
    // moves both sides at once.
    DatosImpresoExotico d;
    d.juego = CodigoJuego::Exacta;
    d.jugada = QStringLiteral("+ 2+ 6-> Comb.");
    d.aptas = 2;
    d.cantidad = 3;
    d.carrera = 2;
    d.factor = 0.5;
    d.monto = 3;
    d.nuBoleto = QStringLiteral("212211");
    d.nombreHipodromo = QStringLiteral("GULFSTREAM PARK");
    d.fecha = kFecha;
    d.hora = QStringLiteral("09:00:00");
    d.dias = 30;
    d.impresionDatos = 1;
    d.empresa = QStringLiteral("KESTO LANE INT");
    d.rif = QStringLiteral("J-40123456-7");
    d.nombreCentro = QStringLiteral("LAS MERCEDES");
    d.nombreUsuario = QStringLiteral("PEDRO LUGO");
    // Compares the bytes of the whole file, so an extra print or a missing control byte would also
    // show.
    EXPECT_EQ(impreso(), BytesCrudos(LineasBoletoExotico(d).crudo));

    // El marco queda limpio, con cantidad 1 y el primer factor, aunque se usaba el segundo.
    EXPECT_TRUE(marcados(e.Check_CE1).isEmpty());
    EXPECT_TRUE(marcados(e.Check_CE2).isEmpty());
    EXPECT_EQ(Fondo(*e.Check_CE1[1]), ColoresVenta::Gris);
    // Horse 16 does not run in this race. Cleaning the frame returns the marked boxes to grey but
    // must not repaint the disabled ones.
    EXPECT_EQ(Fondo(*e.Check_CE1[15]), ColoresVenta::MoradoOscuro);
    EXPECT_EQ(e.Text_CanExacta->text(), QStringLiteral("1"));
    EXPECT_EQ(e.Text_ME->text(), QStringLiteral("$0.00"));
    EXPECT_DOUBLE_EQ(venta->jugada().factor, 1);
    // The highlighted label must agree with the factor in use; otherwise the seller would see 0.5
    // while selling at 1.
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(*venta, "Label_Factor", 0)), ColoresVenta::Amarillo);
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(*venta, "Label_Factor", 1)), ColoresVenta::Gris);
    // Qt reports a child as visible only if its window is shown, and this test does not show it,
    // so a hidden window is accepted too.
    EXPECT_TRUE(e.isVisible() || !venta->isVisible());
}

TEST_F(MarcoExotico, VentasDeTrifectaYSuperfectaPorLaImpresoraYSinImprimir)
{
    // Changes only the destination, over the settings made in SetUp; from here printing goes
    // through the printer, which writes to the PDF path set below.
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    const QString pdf = carpeta.filePath(QStringLiteral("boleto.pdf"));
    FijarSalidaPdf(pdf);
    FrameTrifecta& t = abrir<FrameTrifecta>(1);
    marcar(t.Check_CT1, {1, 3});
    marcar(t.Check_CT2, {5});
    marcar(t.Check_CT3, {2, 8});
    t.Bton_ProcesarTrifecta_Click();
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    // Two horses by one by two give 4 rows in the detail.
    EXPECT_EQ(contarFilas("ma_trifecta_det"), 4);
    EXPECT_TRUE(marcados(t.Check_CT1).isEmpty());

    AjustesImpresora().ImprimirBoletos = 0;
    // Deletes the first ticket, so that a PDF found after the second sale could only come from
    // that sale.
    QFile::remove(pdf);
    FrameSuperfecta& s = abrir<FrameSuperfecta>(2);
    marcar(s.Check_CSF1, {3});
    marcar(s.Check_CSF2, {5});
    marcar(s.Check_CSF3, {1});
    marcar(s.Check_CSF4, {7});
    s.Text_CantidadSF->setText(QStringLiteral("2"));
    s.Bton_ProcesarSF_Click();
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // With ImprimirBoletos at 0 the sale is saved just the same, as the rows below show, but
    // nothing is printed.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(contarFilas("ma_sf_det"), 1);
    EXPECT_EQ(s.Text_CantidadSF->text(), QStringLiteral("1"));
    // The filter by game leaves out the Trifecta sold earlier in this test, which is in the same
    // table.
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT jugada FROM ma_exoticas WHERE id_juego = 4")).valor(0, 0),
              QVariant(QStringLiteral("3 / 5 / 1 / 7")));
}

// Las dos órdenes alternas de la Exacta están ocultas (nada las muestra ni las alcanza por
// teclado) y venden con la misma venta: la segunda sin la revisión de caballos contra
// exacta_cantcab, que la orden del marco sí hace.
TEST_F(MarcoExotico, LasOrdenesAlternasDeLaExactaEstanOcultasYVendenConLaMismaVenta)
{
    FrameExacta& e = abrir<FrameExacta>(0, 2);  // la carrera 2 tiene 8 corredores
    // Being hidden is not enough: a default or auto-default button can answer the Enter key, so
    // focus and both of those properties are checked as well.
    for (QPushButton* b : {e.Bt_ImprimirExactav2, e.Command6}) {
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    EXPECT_EQ(e.Command6->text(), QStringLiteral("Command6"));
    EXPECT_EQ(e.Bt_ImprimirExactav2->toolTip(), QStringLiteral("Imprimir Exacta"));

    marcar(e.Check_CE1, {3});
    marcar(e.Check_CE2, {5});
    e.Bt_ImprimirExactav2_Click();
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(contarFilas("ma_exoticas"), 1);
    EXPECT_EQ(contarFilas("ma_exactas_det"), 1);

    // Set to the 8 runners of the race in use, so the frame's own order must refuse to sell it.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET exacta_cantcab = 8"));
    // The previous sale left the frame clean, so the play has to be marked again.
    marcar(e.Check_CE1, {3});
    marcar(e.Check_CE2, {5});
    e.Bt_ImprimirExacta_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE VENDE CON 8 CABALLOS"));
    // Emptied so that the next check speaks only of Command6. The refusal kept the selection,
    // which is why the same play can be sold without marking it again.
    guion->limpiar();
    e.Command6_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // The first sale and the one from Command6; the refused attempt added nothing.
    EXPECT_EQ(contarFilas("ma_exoticas"), 2);
    EXPECT_EQ(contarFilas("ma_exactas_det"), 2);
}

TEST_F(MarcoExotico, UnRechazoSeDiceYDejaLaSeleccion)
{
    FrameSuperfecta& s = abrir<FrameSuperfecta>(2);
    marcar(s.Check_CSF1, {2, 4, 6, 8});
    s.Btn_CombinarSF_Click();
    // The third arrival already has 2, 4, 6 and 8 from combining, so this makes five there and
    // breaks the equality between arrivals.
    marcar(s.Check_CSF3, {10});
    s.Bton_ProcesarSF_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("LA SUPERFECTA COMBINADA ES DE 4 CABALLOS MARCADOS EN LAS CUATRO "
                                              "LLEGADAS, SIN NINGUN OTRO CABALLO MARCADO"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    // The seller can correct the play from where it was; a refusal clears nothing, not even the
    // horse that caused it.
    EXPECT_EQ(marcados(s.Check_CSF3), (QList<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(filasDeBoletos(), 0);
    EXPECT_TRUE(impreso().isEmpty());
}

TEST_F(MarcoExotico, UnaFallaDeLaBaseSeDiceYNoDejaNada)
{
    // The trigger makes the insert into the detail fail. The main ticket row must not survive
    // without its combinations, so the whole sale has to be undone.
    kt::central().ejecutar(QStringLiteral("CREATE TRIGGER prueba_falla_marco BEFORE INSERT ON ma_exactas_det FOR EACH "
                                          "ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'detalle rechazado'"));
    FrameExacta& e = abrir<FrameExacta>(0);
    marcar(e.Check_CE1, {3});
    marcar(e.Check_CE2, {5});
    e.Bt_ImprimirExacta_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    // Only the beginning is fixed, because what follows comes from the database error.
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El boleto no se guardó: "))) << guion->ultimo().toStdString();
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(filasDeBoletos(), 0);
    EXPECT_EQ(marcados(e.Check_CE1), (QList<int>{3}));  // se puede volver a intentar
    EXPECT_TRUE(impreso().isEmpty());
}

// The counterpart of the previous test: here the sale is already saved when the failure comes, so
// the ticket stays and the frame is cleaned.
TEST_F(MarcoExotico, SiNoSePuedeImprimirSeDiceQueElBoletoQuedoGuardado)
{
    AjustesImpresora().DestinoImpresion = carpeta.path();  // una carpeta: no se puede escribir
    FrameExacta& e = abrir<FrameExacta>(0);
    marcar(e.Check_CE1, {3});
    marcar(e.Check_CE2, {5});
    // The answer is queued before the click because the question appears inside the sale itself.
    guion->responder(false);
    e.Bt_ImprimirExacta_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    // It has to be a question and not a plain notice, since it waits for the seller's answer; here
    // the answer is no.
    EXPECT_EQ(guion->mostrados.back().tipo, DialogosGuion::Mostrado::Tipo::Pregunta);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El boleto 212211 quedó guardado, pero no se pudo imprimir")));
    EXPECT_EQ(contarFilas("ma_exoticas"), 1);
    EXPECT_TRUE(marcados(e.Check_CE1).isEmpty());  // guardado: no se vuelve a vender igual
}

TEST_F(MarcoExotico, SalirOcultaElMarcoYConservaLaSeleccion)
{
    venta->show();  // la carga de la ventana empieza sin hipódromo
    elegirHipodromo(1);
    FrameExacta& e = abrir<FrameExacta>(0);
    ASSERT_TRUE(e.isVisible());
    marcar(e.Check_CE1, {4});
    e.Bt_Salirexacta_Click();
    EXPECT_FALSE(e.isVisible());
    // Leaving only hides the frame. The marks stay, so the play is still there afterwards.
    EXPECT_EQ(marcados(e.Check_CE1), (QList<int>{4}));
    // The game button goes back to its normal colour, so it no longer looks chosen.
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(*venta, "Bton_Juegos", 0)), ColoresVenta::GrisBoton);

    // The print button stops being flat while it is pressed and is flat again on release. The
    // handlers are called directly, so no sale is made here.
    e.Bt_ImprimirExacta_MouseDown();
    EXPECT_FALSE(e.Bt_ImprimirExacta->isFlat());
    e.Bt_ImprimirExacta_MouseUp();
    EXPECT_TRUE(e.Bt_ImprimirExacta->isFlat());
}

TEST_F(MarcoExotico, ElTabuladorPasaDelCampoDeCarreraPorLasCasillasEnOrden)
{
    venta->show();
    // Keyboard focus exists only in the active window; without this, focusWidget() would not be
    // reliable in a test.
    QApplication::setActiveWindow(venta.get());
    elegirHipodromo(1);
    const struct {
        int boton;
        const char* primera;
        const char* segunda;
    } marcos[] = {{0, "Check_CE1", "Check_CE2"}, {1, "Check_CT1", "Check_CT2"}, {2, "Check_CSF1", "Check_CSF2"}};
    for (const auto& m : marcos) {
        abrir<FrameExotico>(m.boton);  // la carrera 1 corre del 1 al 10
        QLineEdit& campo = *ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 5 + m.boton);
        campo.setFocus();
        // The walk starts from this field. If it did not take the focus, the checks below would
        // compare the wrong steps.
        ASSERT_EQ(QApplication::focusWidget(), &campo) << m.primera;
        // Las diez casillas de la primera llegada y luego la primera de la segunda.
        QStringList esperadas;
        // Only the ten boxes of the horses that run appear, because Tab skips disabled controls:
        // after position 9 comes the first box of the second arrival, not position 10.
        for (int i = 0; i < 10; ++i)
            esperadas << QStringLiteral("%1(%2)").arg(QLatin1String(m.primera)).arg(i);
        esperadas << QStringLiteral("%1(0)").arg(QLatin1String(m.segunda));
        for (const QString& nombre : esperadas) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // Sent to whichever control has the focus at that moment, so each step depends on the
            // one before and one out of order shifts the rest.
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), nombre);
        }
    }
}

TEST_F(MarcoExotico, PorTecladoSeMarcaSeEscribeLaCantidadYSeVende)
{
    venta->show();
    QApplication::setActiveWindow(venta.get());
    elegirHipodromo(1);
    FrameTrifecta& t = abrir<FrameTrifecta>(1);
    // Sends press and release, since boxes and buttons take the space bar as a click only when it
    // is released.
    const auto tecla = [](QWidget& w, int codigo, const QString& texto = {}) {
        QKeyEvent abajo(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QKeyEvent arriba(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
        QApplication::sendEvent(&w, &abajo);
        QApplication::sendEvent(&w, &arriba);
    };
    // Pairs of arrival and horse number. One horse in each gives a direct play, 4 / 7 / 1.
    for (auto [rejilla, caballo] : {std::pair{&t.Check_CT1, 4}, std::pair{&t.Check_CT2, 7}, std::pair{&t.Check_CT3, 1}}) {
        QCheckBox& c = *(*rejilla)[static_cast<std::size_t>(caballo - 1)];
        c.setFocus();
        tecla(c, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_TRUE(c.isChecked());
    }
    t.Text_CantidadTF->setFocus();
    // With the text selected, the first digit accepted replaces the 1. The letter is refused and
    // leaves the selection alone, so the result is "2" and not "12".
    t.Text_CantidadTF->selectAll();
    tecla(*t.Text_CantidadTF, Qt::Key_A, QStringLiteral("a"));  // sólo cifras
    tecla(*t.Text_CantidadTF, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(t.Text_CantidadTF->text(), QStringLiteral("2"));
    // One combination at quantity 2 is $2.00; the cost follows the keyboard as it does the
    // buttons.
    EXPECT_EQ(t.Text_MontoTF->text(), QStringLiteral("$2.00"));
    // Enter in the quantity does not sell. It only moves the focus to the process button, and the
    // sale needs a second key there.
    tecla(*t.Text_CantidadTF, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), t.Bton_ProcesarTrifecta);
    tecla(*t.Bton_ProcesarTrifecta, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT jugada, cantidad FROM ma_exoticas")).valor(0, 0),
              QVariant(QStringLiteral("4 / 7 / 1")));
}

}  // namespace
