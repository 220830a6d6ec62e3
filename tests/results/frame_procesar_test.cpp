// El panel de resultados hecho de verdad dentro de una ventana de prueba, con un contexto de
// administración propio: sus controles, la navegación con Enter y Retroceso, la lista de
// centros, y cada botón con sus rechazos, su pregunta y sus mensajes.

#include "core/Cifrado.h"
#include "core/Conexiones.h"
#include "core/PanelesAdmin.h"
#include "results/Frame_Procesar.h"
#include "results/resultados_datos.h"
#include "support/DialogosGuion.h"
#include "support/RatonListas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace res;

namespace {

// Stands in for the administration window that hosts the panel. Race and date are fixed constants,
// while hipodromo is a plain public field so a test can change it between clicks: 0 means that no
// racetrack is selected, and kSinReglas gives one whose class has no payout limits.
// RecargarCarrera only counts its calls, which lets a test see that the panel asked its host to
// refresh.
class ContextoPrueba : public ContextoAdmin {
public:
    qint64 hipodromo = kHipodromo;
    int recargas = 0;
    qint64 IdHipodromo() const override { return hipodromo; }
    int Carrera() const override { return kCarrera; }
    QDate Fecha() const override { return kHoy; }
    void RecargarCarrera() override { ++recargas; }
    void ElegirBoleto(const BoletoElegido&) override {}
};

// Builds a fresh database, window and panel for each test and drives them as an operator would:
// fill the fields by index, click a button by object name, then read the recorded dialogs and the
// database rows. Among the Text_Datos indexes, 0 is the race, 1, 5, 8 and 10 are the first four
// places, 11, 18 and 20 are ties for first, third and fourth, and 21 is the remate winner.
class FrameProcesarTest : public ::testing::Test {
protected:
    // The order matters. The database and the centres snapshot are prepared before the panel that
    // uses them, and the window is shown and activated before the panel opens, because
    // QApplication::focusWidget() reports nothing unless a window of the application is active. A
    // fatal assertion here makes GoogleTest skip the test body, so no test goes on with a null
    // panel.
    void SetUp() override
    {
        prepararBase();
        AbrirCentrosHipicos();
        ventana = std::make_unique<QWidget>();
        panel = qobject_cast<Frame_Procesar*>(
            CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Resultados), contexto, ventana.get()));
        ASSERT_NE(panel, nullptr);
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        panel->Bton_Procesar_Click();
    }

    // Looks the field up by its object name on each call and gives nullptr when it is not there.
    // Renaming a control in the panel therefore breaks these tests at run time and not when
    // compiling.
    QLineEdit* dato(int i) const { return panel->findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i)); }
    QLineEdit* divExotica(int i) const
    {
        return panel->findChild<QLineEdit*>(QStringLiteral("Text_divExoticas(%1)").arg(i));
    }
    QComboBox* combo(const char* nombre) const { return panel->findChild<QComboBox*>(QString::fromLatin1(nombre)); }
    QPushButton* boton(const char* nombre) const
    {
        return panel->findChild<QPushButton*>(QString::fromLatin1(nombre));
    }

    // Hands the key press straight to the widget, synchronously and whether or not it has focus.
    // Tests that care where focus starts must call setFocus first. A character is typed through
    // texto, with Qt::Key_unknown as the key, since QLineEdit inserts the text of the event.
    void tecla(QWidget* w, Qt::Key k, const QString& texto = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &e);
    }

    using Valores = std::vector<std::pair<int, const char*>>;
    // Empties the 22 fields first, so an index left out of the list is blank and does not keep the
    // value of the previous case. It leaves alone the exotic dividends, the combos and the
    // context, which keep what the test last gave them. If an index appears twice, the later text
    // wins.
    void llenar(const Valores& valores)
    {
        for (int i = 0; i < 22; ++i)
            dato(i)->clear();
        for (const auto& [i, t] : valores)
            dato(i)->setText(QString::fromUtf8(t));
    }

    // Llena los campos, pulsa el botón y da los mensajes que mostró.
    QStringList pulsar(const char* nombre, const Valores& valores)
    {
        llenar(valores);
        // Cleared after filling and just before the click, so the returned list holds only the
        // messages of this click and can be compared whole.
        guion->limpiar();
        boton(nombre)->click();
        return guion->textos();
    }

    // Members are destroyed in reverse order of declaration, so the context declared first
    // outlives the window and the panel built on it. Moving it below ventana would leave the panel
    // with a dead context while it is being torn down.
    ContextoPrueba contexto;
    std::unique_ptr<QWidget> ventana;
    Frame_Procesar* panel = nullptr;
    GuionDeDialogos guion;
};

TEST_F(FrameProcesarTest, AlAbrirseMuestraSusControlesConElFocoEnElGanador)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->objectName(), QStringLiteral("Frame_Procesar"));
    EXPECT_EQ(QApplication::focusWidget(), dato(1));
    EXPECT_EQ(combo("Combo_Hipicos")->currentText(), QStringLiteral("TODOS"));
    for (int i = 0; i < 22; ++i)
        ASSERT_NE(dato(i), nullptr) << i;
    // These are the horse number fields, limited to two digits. The keyboard test relies on this
    // limit when it types a third digit.
    for (int i : {1, 5, 8, 10, 11, 15, 18, 20})
        EXPECT_EQ(dato(i)->maxLength(), 2) << i;
    auto* limpiar = panel->findChild<QCheckBox*>(QStringLiteral("Check_Limpiar"));
    ASSERT_NE(limpiar, nullptr);
    EXPECT_TRUE(limpiar->isChecked());
    // Ticked but disabled: the operator sees the option and cannot turn it off.
    EXPECT_FALSE(limpiar->isEnabled());
    for (int i = 0; i < 3; ++i) {
        auto* f = panel->findChild<QComboBox*>(QStringLiteral("Combo_Factor(%1)").arg(i));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->currentText(), QStringLiteral("1"));
        EXPECT_EQ(f->count(), 5);
        EXPECT_EQ(f->itemText(0), QStringLiteral("0,5"));
    }
    for (const char* b : {"Boton_procesar", "Btn_Exacta", "Btn_Trifecta", "Btn_Superfecta", "BtnLimpiar", "Command8",
                          "Btn_SalirProcesar"})
        EXPECT_NE(boton(b), nullptr) << b;
    // Los paneles de picks y de remate tienen su lugar aunque nadie los haya registrado.
    EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(PanelesAdmin::Picks)), nullptr);
    EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(PanelesAdmin::ProcesarRemate)), nullptr);
    // La ventana y los paneles de dentro leen y ponen la llegada por OperacionesResultados; los
    // de dentro lo tienen por panel de resultados.
    OperacionesResultados& resultados = *panel;
    // The same object plays both roles: it is the ContextoAdmin given to the inner panels and the
    // OperacionesResultados they get back from it. Comparing addresses proves that no separate
    // object answers for it.
    EXPECT_EQ(static_cast<ContextoAdmin&>(*panel).PanelResultados(), &resultados);
    EXPECT_EQ(panel->IdHipodromo(), kHipodromo);
    resultados.PonerCarrera(6);
    EXPECT_EQ(dato(0)->text(), QStringLiteral("6"));
    dato(1)->setText(QStringLiteral("4"));
    dato(5)->setText(QStringLiteral("2"));
    combo("Combo_Hipicos")->setEditText(QStringLiteral("LAS MERCEDES"));
    const LlegadaResultados llegada = resultados.Llegada();
    EXPECT_EQ(llegada.carrera, QStringLiteral("6"));
    EXPECT_EQ(llegada.primero, QStringLiteral("4"));
    EXPECT_EQ(llegada.segundo, QStringLiteral("2"));
    EXPECT_EQ(llegada.centro, QStringLiteral("LAS MERCEDES"));
    // Besides writing field 21, this call moves the focus to field 2, so the operator can go on
    // with the dividend of the winner after the remate has supplied the horse.
    resultados.AnotarGanadorRemate(4);
    EXPECT_EQ(dato(21)->text(), QStringLiteral("4"));
    EXPECT_EQ(QApplication::focusWidget(), dato(2)) << "el dividendo del ganador sigue";
    for (int i : {0, 1, 5, 21})
        dato(i)->clear();

    // Leaving only hides the panel. The same pointer stays valid, and the text typed in field 3
    // must survive until the panel is opened again.
    boton("Btn_SalirProcesar")->click();
    EXPECT_FALSE(panel->isVisible());
    dato(3)->setText(QStringLiteral("7"));
    panel->Bton_Procesar_Click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(dato(3)->text(), QStringLiteral("7"));
}

// Follows the keyboard path through the fields. Enter goes forward and Backspace in an empty field
// goes back; in both cases the text of the field reached is selected, so typing replaces it. The
// ends of the path stay where they are and do not wrap around.
TEST_F(FrameProcesarTest, EnterYRetrocesoRecorrenLosCampos)
{
    dato(1)->setText(QStringLiteral("7"));
    dato(2)->setText(QStringLiteral("5.60"));
    tecla(dato(1), Qt::Key_Return);
    EXPECT_EQ(dato(21)->text(), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), dato(2));
    EXPECT_EQ(dato(2)->selectedText(), QStringLiteral("5.60"));
    // Enter on the winner copies it again over whatever field 21 holds. A different remate winner
    // therefore has to be typed after passing through field 1, or it is lost: here 9 goes back to
    // 7.
    dato(21)->setText(QStringLiteral("9"));
    tecla(dato(1), Qt::Key_Return);
    EXPECT_EQ(dato(21)->text(), QStringLiteral("7"));

    // Field 20 is the last one in the Enter path and leads to the process button. Field 21 is
    // outside that path, so Enter leaves the focus on it.
    dato(20)->setFocus();
    tecla(dato(20), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), boton("Boton_procesar"));
    dato(21)->setFocus();
    tecla(dato(21), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dato(21));

    dato(4)->setText(QStringLiteral("2.40"));
    dato(5)->clear();
    dato(5)->setFocus();
    tecla(dato(5), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), dato(4));
    EXPECT_EQ(dato(4)->selectedText(), QStringLiteral("2.40"));
    dato(0)->clear();
    dato(0)->setFocus();
    tecla(dato(0), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), dato(0));
    // The field with focus is painted yellow and returns to white when it loses it. The check
    // looks for the colour inside the style sheet, so other style rules may be present.
    EXPECT_NE(dato(0)->styleSheet().indexOf(QStringLiteral("#FFFF00")), -1);
    dato(1)->setFocus();
    EXPECT_NE(dato(0)->styleSheet().indexOf(QStringLiteral("#FFFFFF")), -1);

    // La carrera y los caballos sólo toman cifras; los dividendos, cualquier carácter.
    dato(8)->clear();
    dato(8)->setFocus();
    // Two different rules act here. The letter is dropped by the digit filter, 1 and 2 go in, and
    // 3 is refused because the field already has its two characters, which leaves "12".
    for (const QString& t : {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        tecla(dato(8), Qt::Key_unknown, t);
    EXPECT_EQ(dato(8)->text(), QStringLiteral("12"));
    dato(9)->clear();
    dato(9)->setFocus();
    tecla(dato(9), Qt::Key_unknown, QStringLiteral("x"));
    // The letter is accepted while typing because a dividend is validated only when the race is
    // processed. A later test leaves this same "x" in field 9 and expects a message that names it.
    EXPECT_EQ(dato(9)->text(), QStringLiteral("x"));

    // Los dividendos exóticos sólo aceptan cifras, "." y ",".
    divExotica(0)->clear();
    divExotica(0)->setFocus();
    for (const QString& t : {QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("-"), QStringLiteral(","),
                             QStringLiteral("5")})
        tecla(divExotica(0), Qt::Key_unknown, t);
    EXPECT_EQ(divExotica(0)->text(), QStringLiteral("1,5"));
    tecla(divExotica(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), divExotica(1));
    divExotica(2)->setFocus();
    tecla(divExotica(2), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), divExotica(2));
    tecla(divExotica(2), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), divExotica(1));
}

TEST_F(FrameProcesarTest, LaListaDeCentrosSeRehaceAlRecibirElFoco)
{
    QComboBox* centros = combo("Combo_Hipicos");
    centros->setFocus();
    EXPECT_EQ(centros->currentText(), QString());
    ASSERT_EQ(centros->count(), 3);
    EXPECT_EQ(centros->itemText(0), QStringLiteral("BOLIVAR"));
    EXPECT_EQ(centros->itemText(1), QStringLiteral("LAS MERCEDES"));
    EXPECT_EQ(centros->itemText(2), QStringLiteral("TODOS"));

    // Otra ventana dejó la instantánea pasada su última fila.
    dato(1)->setFocus();
    while (!RsCentrosHipicos().eof())
        RsCentrosHipicos().siguiente();
    centros->setFocus();
    ASSERT_EQ(centros->count(), 1);
    EXPECT_EQ(centros->itemText(0), QStringLiteral("TODOS"));
}

TEST_F(FrameProcesarTest, ElCentroElegidoConElRatonSeQueda)
{
    QComboBox* centros = combo("Combo_Hipicos");
    // The mouse needs the combo to be really inside the window. The 1 is added because QRect
    // counts its last pixel: a panel at 0 that is 100 wide has its right edge at 99 and needs a
    // window of 100.
    ventana->resize(panel->geometry().bottomRight().x() + 1, panel->geometry().bottomRight().y() + 1);
    QApplication::processEvents();
    dato(1)->setFocus();
    ASSERT_TRUE(ElegirConRaton(*centros, QStringLiteral("TODOS")));
    EXPECT_EQ(centros->currentText(), QStringLiteral("TODOS"));
    ASSERT_EQ(centros->count(), 3) << "cerrar la lista no la rellena";
    // Closing the popup gives the focus back to the combo. If that return were treated like any
    // other arrival of focus, the refill would erase the choice just made, so the panel must tell
    // them apart.
    ASSERT_TRUE(ElegirConRaton(*centros, centros->itemText(0)));
    EXPECT_EQ(centros->currentText(), centros->itemText(0));
}

// Presses the process button with one case per rejection and expects a single critical message
// each time. Then it repeats with good data on a race still open for sale.
TEST_F(FrameProcesarTest, ProcesarDividendosRechazaEnSuOrdenSinEscribirNada)
{
    struct Caso {
        const char* nombre;
        Valores campos;
        qint64 hipodromo;
        const char* centro;
        QString mensaje;
    };
    // Some cases carry more than one mistake on purpose, to fix the order of the checks. The first
    // two also lack the place dividend, yet the message is about the race or the racetrack, so
    // those are checked earlier. The case without a winner has valid dividends and an existing
    // centre, so that only the missing horse is left to report.
    const std::vector<Caso> casos = {
        {"sin carrera", {{1, "5"}, {2, "4"}}, kHipodromo, "TODOS", QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA")},
        {"sin hipódromo", {{0, "3"}, {1, "5"}, {2, "4"}}, 0, "TODOS", QStringLiteral("DEBE SELECCIONAR UN HIPODROMO")},
        {"dividendo de ganador en 0", {{0, "3"}, {1, "5"}, {2, "0"}, {3, "0"}, {4, "0"}}, kHipodromo, "TODOS",
         QStringLiteral("DEBE COLOCAR UN DIVIDENDO MAYOR A CERO")},
        {"dividendo vacío", {{0, "3"}, {1, "5"}, {2, "4"}}, kHipodromo, "TODOS",
         QStringLiteral("DEBE COLOCAR EL DIVIDENDO PLACE DEL 1ER LUGAR")},
        {"clase sin reglas", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}}, kSinReglas, "TODOS",
         QStringLiteral("LA CLASE DEL HIPODROMO NO TIENE SUS LIMITES DE PAGO, REVISE EL HIPODROMO")},
        {"centro inexistente", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}}, kHipodromo, "OTRO",
         QStringLiteral("EL CENTRO HIPICO \"OTRO\" NO EXISTE, ELIJALO DE LA LISTA")},
        {"sin ganador", {{0, "3"}, {2, "4"}, {3, "0"}, {4, "0"}}, kHipodromo, "TODOS",
         QStringLiteral("DEBE COLOCAR UN Nº CABALLO VALIDO")},
    };
    // A sold ticket on the winning horse gives the process something to change. Without it, the
    // estatus check after the loop would prove nothing.
    const Vendido v = vender({5, 10});
    for (const Caso& c : casos) {
        llenar(c.campos);
        contexto.hipodromo = c.hipodromo;
        combo("Combo_Hipicos")->setEditText(QString::fromUtf8(c.centro));
        guion->limpiar();
        boton("Boton_procesar")->click();
        ASSERT_EQ(guion->mostrados.size(), 1) << c.nombre;
        EXPECT_EQ(guion->ultimo(), c.mensaje) << c.nombre;
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico) << c.nombre;
    }
    EXPECT_EQ(estadoDirecta(v).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0")), 0);

    // Abierta a la venta: se rechaza con un mensaje claro.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 1 WHERE id_hipodromo = 1"));
    contexto.hipodromo = kHipodromo;
    combo("Combo_Hipicos")->setEditText(QStringLiteral("TODOS"));
    llenar({{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}});
    guion->limpiar();
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(), QStringList{kMensajeCarreraAbierta});
    EXPECT_EQ(estadoDirecta(v).estatus, 0);
}

// Each horse named in the result must be an entry of the race and not scratched, in main places,
// ties and the remate winner alike. The message tells the two failures apart and names the place.
TEST_F(FrameProcesarTest, LaLlegadaSoloTomaCorredoresDeLaCarreraSinRetirar)
{
    // La carrera 3 tiene los caballos 1 a 8; el 2 está retirado.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 1 AND nu_caballo = 2"));
    struct Caso {
        const char* nombre;
        Valores campos;
        const char* boton;
        const char* mensaje;
    };
    const Valores dividendos = {{0, "3"}, {2, "5.60"}, {3, "0"}, {4, "0"}};
    // Joins a valid race and its dividends with the horses of the case, so the horse is the only
    // thing wrong. The two lists use different indexes, so nothing is overwritten when they are
    // loaded.
    const auto con = [&](const Valores& caballos) {
        Valores v = dividendos;
        v.insert(v.end(), caballos.begin(), caballos.end());
        return v;
    };
    // The case with no winner and remate horse 12 matters most: a missing winner still lets the
    // remate winner be stored, as SinGanadorGuardaSoloElGanadorDelRemate shows. Field 21 must
    // therefore be checked before that write, or horse 12 would be saved.
    const std::vector<Caso> casos = {
        {"ganador que no corre", con({{1, "15"}}), "Boton_procesar", "EL CABALLO 15 DEL 1ER LUGAR NO CORRE EN LA CARRERA 3"},
        {"segundo retirado", con({{1, "5"}, {5, "2"}, {6, "0"}, {7, "0"}}), "Boton_procesar",
         "EL CABALLO 2 DEL 2DO LUGAR ESTA RETIRADO"},
        {"empate del tercero", con({{1, "5"}, {8, "3"}, {18, "9"}, {19, "1"}}), "Boton_procesar",
         "EL CABALLO 9 DEL EMPATE DEL 3ER LUGAR NO CORRE EN LA CARRERA 3"},
        {"ganador del remate", con({{1, "5"}, {21, "12"}}), "Boton_procesar",
         "EL CABALLO 12 DEL GANADOR DEL REMATE NO CORRE EN LA CARRERA 3"},
        {"sin ganador, remate que no corre", con({{21, "12"}}), "Boton_procesar",
         "EL CABALLO 12 DEL GANADOR DEL REMATE NO CORRE EN LA CARRERA 3"},
        {"segundo de la exacta", {{0, "3"}, {1, "5"}, {5, "10"}}, "Btn_Exacta",
         "EL CABALLO 10 DEL 2DO LUGAR NO CORRE EN LA CARRERA 3"},
        {"tercero de la trifecta retirado", {{0, "3"}, {1, "5"}, {5, "4"}, {8, "2"}}, "Btn_Trifecta",
         "EL CABALLO 2 DEL 3ER LUGAR ESTA RETIRADO"},
        {"empate del cuarto de la superfecta", {{0, "3"}, {1, "5"}, {5, "4"}, {8, "3"}, {10, "6"}, {20, "44"}},
         "Btn_Superfecta", "EL CABALLO 44 DEL EMPATE DEL 4TO LUGAR NO CORRE EN LA CARRERA 3"},
    };
    // Gives the remate table a row to update. With an empty table, the final count of rows with
    // win other than 0 would be zero even if the rejected horse had been written.
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, id_ch, id_hipodromo) "
                                          "VALUES (?, 3, 5, 1, 1)"),
                           {kHoy});
    const Vendido v = vender({5, 10});
    const Vendido exacta = venderExotica(JuegoResultado::Exacta, {{5, 4, 0, 0}});
    // Valid dividends for the three exotic buttons, so their cases get as far as the check of the
    // horses. They are set once because llenar does not touch these fields.
    for (int i = 0; i < 3; ++i)
        divExotica(i)->setText(QStringLiteral("20"));
    for (const Caso& c : casos) {
        EXPECT_EQ(pulsar(c.boton, c.campos), QStringList{QString::fromUtf8(c.mensaje)}) << c.nombre;
        ASSERT_FALSE(guion->mostrados.isEmpty()) << c.nombre;
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico) << c.nombre;
    }
    EXPECT_EQ(estadoDirecta(v).estatus, 0);
    EXPECT_EQ(estadoExotica(exacta).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0 OR div_exacta > 0 OR "
                                           "div_trifecta > 0 OR div_superfecta > 0 OR win <> 0")),
              0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE win <> 0")), 0);

    // Vacío o 0 sigue siendo ningún caballo, y un caballo en dos lugares se acepta.
    llenar(con({{1, "5"}, {5, "5"}, {6, "0"}, {7, "0"}, {8, "0"}, {15, ""}}));
    guion->limpiar();
    boton("Boton_procesar")->click();
    // Only the first message is compared, since processing adds a second one about refunds.
    // value(0) gives an empty string if nothing was shown, so the test fails cleanly and does not
    // read outside the list.
    EXPECT_EQ(guion->textos().value(0), QStringLiteral("CARRERA PROCESADA CON EXITO"));
    EXPECT_EQ(estadoDirecta(v).estatus, 1);
}

TEST_F(FrameProcesarTest, UnDividendoQueNoEsUnNumeroSeNombra)
{
    struct Caso {
        const char* nombre;
        Valores campos;
        const char* boton;
        const char* mensaje;
        QString titulo;
    };
    // A dividend must be a number from its first to its last character: "3,2x" is refused and not
    // read as 3,2. It must also be storable after the split per unit, which halves it. For the
    // place of 999999999999999, fifteen digits, the half is 499999999999999.5, which needs sixteen
    // and is refused although the typed value itself fits.
    const std::vector<Caso> casos = {
        {"letras en el win", {{0, "3"}, {1, "5"}, {2, "abc"}, {3, "0"}, {4, "0"}}, "Boton_procesar",
         "EL DIVIDENDO WIN DEL 1ER LUGAR NO ES VALIDO: \"abc\"", kTituloAdministracion},
        {"negativo en el place", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "-5"}, {4, "0"}}, "Boton_procesar",
         "EL DIVIDENDO PLACE DEL 1ER LUGAR NO ES VALIDO: \"-5\"", kTituloAdministracion},
        {"show del segundo con letras al final",
         {{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}, {5, "4"}, {6, "2"}, {7, "3,2x"}}, "Boton_procesar",
         "EL DIVIDENDO SHOW DEL 2DO LUGAR NO ES VALIDO: \"3,2x\"", kTituloAdministracion},
        {"show del tercero que no es número", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}, {8, "3"}, {9, "x"}},
         "Boton_procesar", "EL DIVIDENDO SHOW DEL 3ER LUGAR NO ES VALIDO: \"x\"", kTituloAdministracion},
        {"win del empate vacío", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "0"}, {4, "0"}, {11, "6"}}, "Boton_procesar",
         "DEBE COLOCAR EL DIVIDENDO WIN DEL EMPATE DEL 1ER LUGAR", kTituloAdministracion},
        // Un número que su forma mostrada no guarda se rechaza escrito entero como con exponente
        // (se guardaba 5e19 en div_win1a); también el que se guardaría por unidad (la mitad).
        {"win de 20 cifras", {{0, "3"}, {1, "5"}, {2, "99999999999999999999"}, {3, "0"}, {4, "0"}}, "Boton_procesar",
         "El campo \"DIVIDENDO WIN DEL 1ER LUGAR\" admite números de a lo sumo 15 cifras significativas, menores que "
         "1000000000000000 en valor absoluto. No se guardó ningún cambio.",
         kTituloAdministracion},
        {"win con tres decimales", {{0, "3"}, {1, "5"}, {2, "5.605"}, {3, "0"}, {4, "0"}}, "Boton_procesar",
         "El campo \"DIVIDENDO WIN DEL 1ER LUGAR\" admite a lo sumo dos decimales: \"5.605\" tiene más. No se guardó "
         "ningún cambio.",
         kTituloAdministracion},
        {"win con exponente", {{0, "3"}, {1, "5"}, {2, "1e20"}, {3, "0"}, {4, "0"}}, "Boton_procesar",
         "EL DIVIDENDO WIN DEL 1ER LUGAR NO ES VALIDO: \"1e20\"", kTituloAdministracion},
        {"place cuya mitad no se muestra", {{0, "3"}, {1, "5"}, {2, "4"}, {3, "999999999999999"}, {4, "0"}},
         "Boton_procesar",
         "El campo \"DIVIDENDO PLACE DEL 1ER LUGAR\" admite números de a lo sumo 15 cifras significativas, menores que "
         "1000000000000000 en valor absoluto. No se guardó ningún cambio.",
         kTituloAdministracion},
        {"exacta", {{0, "3"}, {1, "5"}, {5, "4"}}, "Btn_Exacta", "EL DIVIDENDO DE LA EXACTA NO ES VALIDO: \"3,2x\"",
         kTituloValidacion},
    };
    // Stays in place during the whole loop because llenar leaves the exotic fields alone. The
    // cases of the main button ignore it, and only the exacta case reads it.
    divExotica(0)->setText(QStringLiteral("3,2x"));
    const Vendido v = vender({5, 10});
    for (const Caso& c : casos) {
        EXPECT_EQ(pulsar(c.boton, c.campos), QStringList{QString::fromUtf8(c.mensaje)}) << c.nombre;
        ASSERT_FALSE(guion->mostrados.isEmpty()) << c.nombre;
        // The title depends on the button: the main process uses the administration title and the
        // exotic ones use the validation title.
        EXPECT_EQ(guion->mostrados.back().titulo, c.titulo) << c.nombre;
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico) << c.nombre;
    }
    EXPECT_EQ(estadoDirecta(v).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0 OR div_exacta > 0")), 0);

    // La exacta de 20 cifras, igual: nada guardado.
    divExotica(0)->setText(QStringLiteral("99999999999999999999"));
    EXPECT_EQ(pulsar("Btn_Exacta", {{0, "3"}, {1, "5"}, {5, "4"}}),
              QStringList{QStringLiteral("El campo \"DIVIDENDO DE LA EXACTA\" admite números de a lo sumo 15 cifras "
                                         "significativas, menores que 1000000000000000 en valor absoluto. No se guardó "
                                         "ningún cambio.")});
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0 OR div_exacta > 0 OR "
                                           "div_place1a > 0")),
              0);
}

// The one rejection here that does write something. The message about the missing horse appears
// and no dividend is saved, but the remate winner is stored.
TEST_F(FrameProcesarTest, SinGanadorGuardaSoloElGanadorDelRemate)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, id_ch, id_hipodromo) "
                                          "VALUES (?, 3, 5, 1, 1), (?, 3, 5, 2, 1)"),
                           {kHoy, kHoy});
    llenar({{0, "3"}, {2, "4"}, {3, "0"}, {4, "0"}, {21, "6"}});
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("DEBE COLOCAR UN Nº CABALLO VALIDO")});
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate WHERE win = 6")), 2);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0")), 0);
}

// Follows one race through its whole life: processed, one ticket paid, repetition refused,
// repetition accepted and finally cleaned. Each stage starts from the rows left by the one before,
// so the blocks cannot be reordered.
TEST_F(FrameProcesarTest, ProcesarDividendosConfirmaDevuelveYPreguntaAlRepetir)
{
    const Vendido ganador = vender({5, 10});
    // The fifth value is what makes this losing ticket refundable. In SinCentrosQueDevuelvanLoDice
    // the same bet without it gets no refund.
    const Vendido perdedor = vender({4, 10, 0, 0, kBolivares});
    llenar({{0, "3"}, {1, "5"}, {2, "5.60"}, {3, "3,20"}, {4, "2.40"}, {5, "2"}, {6, "4"}, {7, "3"}, {8, "3"}});
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("CARRERA PROCESADA CON EXITO"), QStringLiteral("Se hicieron devoluciones con exito")}));
    EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("CONFIRMACION DE CARRERA"));
    EXPECT_EQ(guion->mostrados[1].titulo, QStringLiteral("Devoluciones Listas"));
    EXPECT_EQ(estadoDirecta(ganador).estatus, 1);
    // The refunded loser ends with the same estatus as the winner, 1, because both have money to
    // collect. 0 is a ticket not yet settled and 2 one already paid.
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 1);
    // Los sellos que guardó el proceso: el dividendo de ganador por unidad y la carrera con la
    // fecha de negocio, en el ganador y en la devolución.
    for (const Vendido& v : {ganador, perdedor}) {
        // The typed 5.60 is halved to 2.8 per unit and stored encrypted. The other seal is race 3
        // joined to the ISO date with no separator, which is why it starts with 32.
        EXPECT_EQ(Desencriptar(estadoDirecta(v).llave3, kt::claveCifrado()), QStringLiteral("2.8"));
        EXPECT_EQ(Desencriptar(estadoDirecta(v).llave6, kt::claveCifrado()), QStringLiteral("32026-12-21"));
    }
    EXPECT_GT(contexto.recargas, 0);
    // Los campos quedan para el siguiente proceso.
    EXPECT_EQ(dato(2)->text(), QStringLiteral("5.60"));

    // Ya procesada: "No" no escribe nada.
    ASSERT_TRUE(cobrar(kt::central(), ganador).pagado);
    // Changing the winner from 5 to 4 makes both answers visible: after "No" the stored arrival is
    // still 5, and after "Sí" the ticket on horse 4 becomes the winner.
    dato(1)->setText(QStringLiteral("4"));
    guion->limpiar();
    guion->responder(false);
    boton("Boton_procesar")->click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->mostrados[0].texto, QStringLiteral("Esta carrera ya fue procesada, ¿Desea hacerlo de nuevo?"));
    EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("VERIFIQUE EL PROCESO"));
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT llegada1a FROM carreras WHERE nu_caballo = 1 AND id_hipodromo = 1")), 5);

    // "Sí" lo repite: el pagado queda, el que perdía ahora gana y no hay perdedores que devolver.
    guion->limpiar();
    guion->responder(true);
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("Esta carrera ya fue procesada, ¿Desea hacerlo de nuevo?"),
                           QStringLiteral("CARRERA PROCESADA CON EXITO\n1 boleto(s) ya pagado(s) quedaron como estaban."),
                           QStringLiteral("No se hicieron devoluciones")}));
    EXPECT_EQ(estadoDirecta(ganador).estatus, 2);
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 1);
    // The former loser bet 10 and now wins 10 × (0.2 + 2.8) = 30. The amount is already in cobrado
    // while the ticket is at estatus 1, so that column alone does not mean it was paid.
    EXPECT_NEAR(estadoDirecta(perdedor).cobrado, 10 * (0.2 + 2.8), 1e-9);

    // Limpiar la carrera, con cuántos boletos limpió.
    guion->limpiar();
    boton("BtnLimpiar")->click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral(
                                   "SE HA LIMPIADO LA CARRERA  CON EXITO\n1 boleto(s) limpiado(s).\n1 boleto(s) ya "
                                   "pagado(s) quedaron como estaban.")});
    EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("DIVIDENDOS"));
    // Cleaning takes the unpaid winner back to 0, while the paid ticket is only counted in the
    // message. That is why the text gives one ticket cleaned and one left alone.
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 0);
}

// Prizes and refunds must be saved together or not at all. A trigger makes the refund insert fail,
// and the expected result is that the prizes and the dividends of the race are undone too.
TEST_F(FrameProcesarTest, UnaFallaEnLasDevolucionesNoDejaPremiosSinDevolver)
{
    const Vendido ganador = vender({5, 10});
    const Vendido perdedor = vender({4, 10, 0, 0, kBolivares});
    // La devolución del perdedor no se puede registrar: los premios ya están marcados.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_devolucion BEFORE INSERT ON boletosdevueltos FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'"));
    llenar({{0, "3"}, {1, "5"}, {2, "5.60"}, {3, "0"}, {4, "0"}});
    boton("Boton_procesar")->click();
    // Removed before the checks and the second click, which needs the refund to be accepted. The
    // trigger belongs to the database and not to this test object, so it would otherwise stay
    // active.
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_devolucion"));
    EXPECT_EQ(guion->textos(), QStringList{kIntenteNuevamente});
    EXPECT_EQ(guion->mostrados.back().titulo, kTituloAdministracion);
    EXPECT_EQ(estadoDirecta(ganador).estatus, 0);
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 0);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_win1a > 0")), 0);

    // Sin la falla, el mismo clic liquida todo de una vez.
    guion->limpiar();
    // No question about repeating appears this time. That confirms the failed attempt did not
    // leave the race marked as processed.
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("CARRERA PROCESADA CON EXITO"), QStringLiteral("Se hicieron devoluciones con exito")}));
    EXPECT_EQ(estadoDirecta(ganador).estatus, 1);
    EXPECT_EQ(estadoDirecta(perdedor).estatus, 1);
}

TEST_F(FrameProcesarTest, LimpiarRechazaSinCarreraOSinHipodromo)
{
    const Vendido v = vender({5, 10});
    // Puts the ticket at estatus 1 so there is something to clean. If either rejected click went
    // ahead, it would fall to 0 and the last check would fail.
    cobro::premiarDirecta(v, 30);
    llenar({});
    boton("BtnLimpiar")->click();
    llenar({{0, "3"}});
    contexto.hipodromo = 0;
    boton("BtnLimpiar")->click();
    EXPECT_EQ(guion->textos(), (QStringList{QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"),
                                            QStringLiteral("DEBE SELECCIONAR UN HIPODROMO")}));
    EXPECT_EQ(estadoDirecta(v).estatus, 1);
}

// There is a losing ticket, but nothing to give back for it. The race is still processed; only the
// second dialog changes, with its own title and the critical icon.
TEST_F(FrameProcesarTest, SinCentrosQueDevuelvanLoDice)
{
    vender({4, 10});
    vender({5, 10});
    llenar({{0, "3"}, {1, "5"}, {2, "5.60"}, {3, "0"}, {4, "0"}});
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("CARRERA PROCESADA CON EXITO"), QStringLiteral("No se hicieron devoluciones")}));
    EXPECT_EQ(guion->mostrados[1].titulo, QStringLiteral("Devoluciones no Encontradas"));
    EXPECT_EQ(guion->mostrados[1].icono, Icono::Critico);
}

TEST_F(FrameProcesarTest, LosBotonesExoticosRechazanYConfirman)
{
    const Vendido exacta = venderExotica(JuegoResultado::Exacta, {{5, 2, 0, 0}});
    const Vendido trifecta = venderExotica(JuegoResultado::Trifecta, {{5, 2, 3, 0}});
    llenar({{0, "3"}, {1, "5"}, {5, "2"}, {8, "3"}});
    guion->limpiar();
    // The fourth place is empty in both clicks. The first complains about the dividend and the
    // second, with 100 typed, about the horse, so the dividend is checked first.
    boton("Btn_Superfecta")->click();
    divExotica(2)->setText(QStringLiteral("100"));
    boton("Btn_Superfecta")->click();
    EXPECT_EQ(guion->textos(), (QStringList{QStringLiteral("DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"),
                                            QStringLiteral("DEBE COLOCAR UN Nº CABALLO VALIDO PARA LA SUPERFECTA")}));
    EXPECT_EQ(guion->mostrados[0].titulo, kTituloValidacion);

    divExotica(0)->setText(QStringLiteral("13"));
    divExotica(1)->setText(QStringLiteral("40"));
    // Un factor pegado que no es un monto se rechaza nombrando su casilla y no procesa nada.
    QComboBox* factor = panel->findChild<QComboBox*>(QStringLiteral("Combo_Factor(0)"));
    // The combo is editable, so this text is accepted although the list does not offer it. The
    // value has three decimals, one more than allowed.
    factor->setCurrentText(QStringLiteral("0.125"));
    guion->limpiar();
    boton("Btn_Exacta")->click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("El campo \"FACTOR DE LA EXACTA\" admite a lo sumo dos decimales: "
                                                          "\"0.125\" tiene más. No se guardó ningún cambio.")});
    EXPECT_DOUBLE_EQ(estadoExotica(exacta).cobrado, 0);
    factor->setCurrentText(QStringLiteral("0.5"));  // el punto es el decimal, como la coma
    guion->limpiar();
    boton("Btn_Exacta")->click();
    boton("Btn_Trifecta")->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("EXACTA PROCESADA CON EXITO"), QStringLiteral("TRIFECTA PROCESADA CON EXITO")}));
    EXPECT_EQ(guion->mostrados[1].titulo, QStringLiteral("CONFIRMACION DE LA EXACTA"));
    // The dividend is divided by the factor: 13 / 0.5 = 26 for the exacta, and 40 / 1 = 40 for the
    // trifecta, whose factor was not changed. Each ticket then collects twice its figure, 52 and
    // 80.
    EXPECT_DOUBLE_EQ(estadoExotica(exacta).cobrado, 2 * 26);
    EXPECT_DOUBLE_EQ(estadoExotica(trifecta).cobrado, 2 * 40);

    guion->limpiar();
    guion->responder(false);
    boton("Btn_Exacta")->click();
    // The warning depends on each exotic game and not on the race as a whole: the trifecta was
    // processed right after the exacta without being asked, and only repeating the exacta brings
    // up the question.
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("Esta carrera ya fue procesada, ¿Desea hacerlo de nuevo?")});
}

}  // namespace
