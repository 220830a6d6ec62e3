// El panel de picks: abrirlo y cerrarlo, la lista de juegos, la elección del juego con el
// tramo que propone, el orden de Enter y de Retroceso de cada marco, las casillas que sólo
// aceptan cifras, y los mensajes del procesamiento que da el panel.

#include "tests/results/pick_resultados_datos.h"
#include "tests/results/pick_resultados_panel.h"

#include "core/widgets/ColoresVenta.h"

#include <gtest/gtest.h>

using namespace panel_picks;
using namespace pick_resultados;

namespace {

const QString kValidacion = QString::fromUtf8("VALIDACIÓN DE DATOS");

class PanelPicks : public ::testing::Test {
protected:
    // Fixture members are built before SetUp, so the panel already exists when the data is
    // prepared.
    void SetUp() override { preparar(); }
    // Declared before p so that the dialog script is in place before the panel is built and
    // outlives it.
    GuionDeDialogos guion;
    Panel p;
};

TEST_F(PanelPicks, ElBotonLoAbreYLaXLoCierraConSusCasillas)
{
    ASSERT_NE(p.picks, nullptr);
    ASSERT_NE(p.picks->Btn_Picks2, nullptr);
    // The button belongs to the results panel, not to the picks panel it opens, so it stays
    // reachable while that one is hidden.
    EXPECT_EQ(p.picks->Btn_Picks2->parentWidget(), p.resultados.get());
    EXPECT_FALSE(p.picks->isVisible());
    p.picks->Btn_Picks2->click();
    EXPECT_TRUE(p.picks->isVisible());
    // At 15 twips per pixel, 6610 gives 440.67, which is cut to 440.
    EXPECT_EQ(p.picks->geometry(), QRect(16, 160, 440, 377));  // 240, 2400, 6610 × 5655 twips

    p.elegir("PICK3", QStringLiteral("5"));
    p.entrada("PICK3").casillas[2]->setText(QStringLiteral("7"));
    p.picks->Btn_SalirFramePIcks->click();
    EXPECT_FALSE(p.picks->isVisible());
    p.picks->Btn_Picks2->click();
    // Checked only after reopening, because a child of a hidden panel reports itself as not
    // visible whatever its own state. Closing puts the game frames away but keeps what was typed
    // in them.
    for (const Frame_Picks2::Entrada& e : p.picks->entradas)
        EXPECT_FALSE(e.frame->isVisible()) << e.marco->marco.data();
    EXPECT_EQ(p.entrada("PICK3").casillas[2]->text(), QStringLiteral("7"));
    EXPECT_FALSE(p.picks->Btn_PremiarPks->isVisible());
}

TEST_F(PanelPicks, LaListaDeJuegosSeLlenaDeLaBaseAlTomarElFoco)
{
    // A game that the base does not have; it must be gone after the refill, which shows that the
    // list is replaced and not added to.
    p.picks->Combo_Juego2->addItem(QStringLiteral("VIEJO"));
    p.picks->Btn_Picks2->click();
    // Focus events reach a widget only in the active window. Focus then goes to another button
    // first, so that entering the list is a real change and fires its handler.
    QApplication::setActiveWindow(p.resultados.get());
    p.picks->Btn_ConfPicks->setFocus();
    p.picks->Combo_Juego2->setFocus(Qt::TabFocusReason);  // el foco que entra en la lista la vuelve a llenar
    QStringList juegos;
    for (int i = 0; i < p.picks->Combo_Juego2->count(); ++i)
        juegos << p.picks->Combo_Juego2->itemText(i);
    EXPECT_EQ(juegos, (QStringList{"PICK2", "PICK3", "PICK4", "PICK5", "PICK6"}));
    EXPECT_EQ(ColoresVenta::Fondo(*p.picks->Combo_Juego2), QColor(255, 255, 128));
}

TEST_F(PanelPicks, ElegirElJuegoProponeElTramoYPoneElFoco)
{
    // The race typed in the results panel is taken as the last of the span, and the first is last
    // - legs + 1: PICK3 at race 8 proposes 6. The box that receives it is 6 in PICK2 and 1 in the
    // others. foco is the frame's starting box, which for PICK5 is the first race itself.
    struct Caso {
        const char* juego;
        const char* carrera;
        int ultima;
        const char* primera;
        int foco;
    } casos[] = {
        {"PICK2", "2", 6, "1", 1}, {"PICK3", "8", 1, "6", 2}, {"PICK4", "4", 1, "1", 2},
        {"PICK5", "5", 1, "1", 0}, {"PICK6", "6", 1, "1", 2}, {"PICK6", "8", 1, "3", 2},
    };
    p.picks->Btn_Picks2->click();
    for (const Caso& c : casos) {
        p.elegir(c.juego, QString::fromLatin1(c.carrera));
        const Frame_Picks2::Entrada& e = p.entrada(c.juego);
        EXPECT_TRUE(e.frame->isVisible()) << c.juego;
        EXPECT_EQ(e.frame->geometry(), QRect(16, 48, 409, 329)) << c.juego;
        // Each choice must also hide the frame left open by the previous row.
        for (const Frame_Picks2::Entrada& otra : p.picks->entradas)
            if (otra.frame != e.frame) {
                EXPECT_FALSE(otra.frame->isVisible()) << c.juego;
            }
        EXPECT_EQ(e.casillas[0]->text(), QString::fromLatin1(c.primera)) << c.juego;
        EXPECT_EQ(e.casillas[c.ultima]->text(), QString::fromLatin1(c.carrera)) << c.juego;
        EXPECT_EQ(p.foco(), e.casillas[c.foco]) << c.juego;
    }
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(PanelPicks, UnaCarreraMuyBajaParaElPickSeRechaza)
{
    p.picks->Btn_Picks2->click();
    // A span ending in race 1 would have to start in race 0 for a PICK2, so it is refused; blank
    // text and letters are refused in the same way.
    for (const char* carrera : {"", "0", "1", "abc"}) {
        // The script accumulates dialogs, so it is emptied before each row for the count of one to
        // hold.
        guion->limpiar();
        p.elegir("PICK2", QString::fromLatin1(carrera));
        ASSERT_EQ(guion->mostrados.size(), 1) << carrera;
        EXPECT_EQ(guion->ultimo(), QStringLiteral("Esta carrera no se puede procesar un PICK 2"));
        EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Verifique e Intente Nuevamente"));
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
        EXPECT_FALSE(p.entrada("PICK2").frame->isVisible());
    }
    guion->limpiar();
    p.elegir("PICK5", QStringLiteral("4"));
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Esta carrera no se puede procesar un PICK 5"));
    // Elegir otra vez el mismo juego propone el tramo de nuevo y no toca lo demás.
    p.elegir("PICK4", QStringLiteral("6"));
    // A winner typed by hand, used to see that a new proposal rewrites only the span: with race 7
    // the first race becomes 7 - 4 + 1 = 4 and this 9 stays.
    p.entrada("PICK4").casillas[2]->setText(QStringLiteral("9"));
    p.elegir("PICK4", QStringLiteral("7"));
    EXPECT_EQ(p.entrada("PICK4").casillas[0]->text(), QStringLiteral("4"));
    EXPECT_EQ(p.entrada("PICK4").casillas[2]->text(), QStringLiteral("9"));
}

TEST_F(PanelPicks, EnterRecorreCadaMarcoHastaProcesarYRetrocesoVuelve)
{
    p.picks->Btn_Picks2->click();
    for (const MarcoPick& m : MarcosPick()) {
        const char* nombre = m.juego.nombre.data();
        // One race more than the legs is high enough for every game, and the proposed span then
        // starts in race 2.
        p.elegir(nombre, QString::number(m.patas() + 1));
        const Frame_Picks2::Entrada& e = p.entrada(nombre);
        for (int i = 0; i < m.totalCasillas(); ++i) {
            e.casillas[i]->setFocus();
            tecla(*e.casillas[i], Qt::Key_Return);
            // ultimaCasilla() is the highest box index of the frame, not to be confused with
            // casillaUltima(), the box that holds the last race. Enter follows the index order,
            // and from the highest box it goes to the process button.
            QWidget* esperado = i < m.ultimaCasilla() ? static_cast<QWidget*>(e.casillas[i + 1]) : e.procesar;
            EXPECT_EQ(p.foco(), esperado) << nombre << " casilla " << i;
        }
        // Retroceso en una casilla vacía vuelve a la anterior con su texto elegido; en una con
        // texto borra; en la casilla 0 no hace nada.
        e.casillas[m.casillaDividendo()]->clear();
        // The box was emptied just before, so Backspace has nothing to delete and moves back one
        // index: from 14 to 13 in PICK3, from 5 to 4 in PICK2.
        e.casillas[m.casillaDividendo()]->setFocus();
        tecla(*e.casillas[m.casillaDividendo()], Qt::Key_Backspace);
        EXPECT_EQ(p.foco(), e.casillas[m.casillaDividendo() - 1]) << nombre;
        e.casillas[0]->setText(QStringLiteral("3"));
        e.casillas[0]->setFocus();
        // Cursor at the end and nothing selected: the first Backspace deletes the 3, and the
        // second finds box 0 empty with no earlier box to go to.
        e.casillas[0]->end(false);
        tecla(*e.casillas[0], Qt::Key_Backspace);
        EXPECT_EQ(e.casillas[0]->text(), QString()) << nombre;
        tecla(*e.casillas[0], Qt::Key_Backspace);
        EXPECT_EQ(p.foco(), e.casillas[0]) << nombre;
    }
}

TEST_F(PanelPicks, EnterEnLaPrimeraCarreraCompletaLaUltima)
{
    p.picks->Btn_Picks2->click();
    // Enter in box 0 writes first + legs - 1 in box 1: 7 + 3 - 1 = 9 for PICK3 and 3 + 6 - 1 = 8
    // for PICK6. With box 0 blank there is nothing to compute, so PICK4 keeps the 6 proposed when
    // the game was chosen.
    struct Caso {
        const char* juego;
        const char* primera;
        const char* ultima;  // lo que queda en la casilla 1
    } casos[] = {{"PICK3", "7", "9"}, {"PICK6", "3", "8"}, {"PICK4", "", "6"}};
    for (const Caso& c : casos) {
        p.elegir(c.juego, QStringLiteral("6"));
        const Frame_Picks2::Entrada& e = p.entrada(c.juego);
        e.casillas[0]->setText(QString::fromLatin1(c.primera));
        e.casillas[0]->setFocus();
        tecla(*e.casillas[0], Qt::Key_Return);
        EXPECT_EQ(e.casillas[1]->text(), QString::fromLatin1(c.ultima)) << c.juego;
        EXPECT_EQ(p.foco(), e.casillas[1]) << c.juego;
        // The text arrives fully selected, so typing replaces the computed race instead of adding
        // digits to it.
        EXPECT_EQ(e.casillas[1]->selectedText(), e.casillas[1]->text()) << c.juego;
    }
}

TEST_F(PanelPicks, LasCasillasSoloAceptanCifrasYElDividendoSuComa)
{
    p.picks->Btn_Picks2->click();
    p.elegir("PICK3", QStringLiteral("3"));
    const Frame_Picks2::Entrada& e = p.entrada("PICK3");
    QLineEdit& ganador = *e.casillas[2];
    ganador.clear();
    ganador.setFocus();
    // The keys are sent with code 0 and only their text, so the filter has to judge the character
    // and not the key code.
    for (const char* t : {"a", "1", ",", "2", "3"})
        tecla(ganador, 0, QString::fromLatin1(t));
    EXPECT_EQ(ganador.text(), QStringLiteral("12"));  // la letra y la coma no entran; el tercer carácter tampoco
    QLineEdit& dividendo = *e.casillas[14];
    dividendo.clear();
    for (const char* t : {"1", "2", ",", "5", "x"})
        tecla(dividendo, 0, QString::fromLatin1(t));
    EXPECT_EQ(dividendo.text(), QStringLiteral("12,5"));
    EXPECT_EQ(e.factor->currentText(), QStringLiteral("1"));
    QStringList factores;
    for (int i = 0; i < e.factor->count(); ++i)
        factores << e.factor->itemText(i);
    // The order matters as well as the content, since the whole list is compared.
    EXPECT_EQ(factores, (QStringList{"0,5", "1", "2", "0,1", "0,2"}));
    EXPECT_EQ(e.factor->objectName(), QStringLiteral("Combo_Factor(4)"));
    EXPECT_EQ(e.casillas[14]->objectName(), QStringLiteral("Text_DatosP3(14)"));
}

TEST_F(PanelPicks, ProcesarDaCadaRechazoConSuTituloYElExito)
{
    // The ticket is sold and the sale closed beforehand, so that the last part of the test can
    // reach a prize; the rows before it must fail on the typed data alone.
    vender(3, "1|3|4", 1, "2");
    cerrar(3, 1);
    p.picks->Btn_Picks2->click();
    p.elegir("PICK3", QStringLiteral("3"));
    const Frame_Picks2::Entrada& e = p.entrada("PICK3");
    // teclear clears the boxes that a row does not list, so an absent index is a blank box: the
    // first row lacks the first race (0) and the second lacks the dividend (14).
    struct Caso {
        QList<std::pair<int, QString>> casillas;
        const char* factor;
        qint64 hipodromo;
        const char* mensaje;
    } casos[] = {
        {{{1, "3"}, {2, "1"}}, "1", 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK3"},
        {{{0, "1"}, {1, "3"}, {2, "1"}}, "1", 1, "DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"},
        {{{0, "1"}, {1, "3"}, {2, "1"}, {14, "10"}}, "", 1, "DEBE COLOCAR UN FACTOR MAYOR A CERO"},
        {{{0, "1"}, {1, "3"}, {2, "1"}, {14, "10"}}, "1", 0, "DEBE SELECCIONAR UN HIPODROMO"},
        {{{0, "1"}, {1, "4"}, {2, "1"}, {14, "10"}}, "1", 1,
         "EL PICK3 QUE EMPIEZA EN LA CARRERA 1 TERMINA EN LA CARRERA 3: VERIFIQUE LA ULTIMA CARRERA"},
    };
    for (const Caso& c : casos) {
        guion->limpiar();
        p.teclear("PICK3", c.casillas);
        e.factor->setCurrentText(QString::fromLatin1(c.factor));
        p.admin.hipodromo = c.hipodromo;
        p.picks->BtnPick3_Click();
        ASSERT_EQ(guion->mostrados.size(), 1) << c.mensaje;
        EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(guion->mostrados.back().titulo, kValidacion);
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    }
    // None of the refusals may have left a row in the record.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 0);

    // Todo bien, con el factor "2" y la coma: D = 12,5 / 2.
    guion->limpiar();
    p.admin.hipodromo = 1;
    // Boxes 2, 6 and 10 are the first winner of legs 1, 2 and 3, and 14 is the dividend.
    p.teclear("PICK3", {{0, "1"}, {1, "3"}, {2, "1"}, {6, "3"}, {10, "4"}, {14, "12,5"}});
    e.factor->setCurrentText(QStringLiteral("2"));
    // Written in mixed case on purpose of the check: it must still mean all centres, not a centre
    // with that name.
    p.centros->setCurrentText(QStringLiteral("Todos"));
    p.picks->BtnPick3_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 PROCESADA CON EXITO"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("CONFIRMACION DE LA EXACTA"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);
    // The ticket bets 2 on a single combination, so the prize is 2 × 6.25 = 12.5.
    EXPECT_DOUBLE_EQ(kt::central().consultar(QStringLiteral("SELECT cobrado FROM ma_exoticas")).valor(0, 0).toDouble(),
                     2.0 * 6.25);
    // Las casillas quedan como estaban.
    EXPECT_EQ(e.casillas[14]->text(), QStringLiteral("12,5"));
}

TEST_F(PanelPicks, CadaPataSoloTomaCorredoresDeSuCarreraYElDividendoEsUnNumero)
{
    // GULFSTREAM PARK: la carrera 2 tiene 8 caballos; en la 3 se retira el 4.
    vender(3, "1|3|5", 1, "2");
    cerrar(3, 1);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE fecha = ? AND id_hipodromo = 1 "
                                          "AND carrera = 3 AND nu_caballo = 4"),
                           {kFecha});
    p.picks->Btn_Picks2->click();
    p.elegir("PICK3", QStringLiteral("3"));
    // Each row adds its boxes to a shared start of races 1 to 3 with horse 1 in leg 1. Box 7 is
    // the second winner of leg 2, so one bad horse in a tie is enough to refuse the whole entry,
    // even though horse 3 beside it is valid.
    const struct {
        const char* caso;
        QList<std::pair<int, QString>> casillas;
        const char* mensaje;
    } casos[] = {
        {"pata 2 con un caballo que no corre", {{6, "3"}, {7, "9"}, {14, "10"}},
         "EL CABALLO 9 DE LA PATA 2 DEL PICK3 NO CORRE EN LA CARRERA 2"},
        {"pata 3 con un retirado", {{6, "3"}, {10, "4"}, {14, "10"}},
         "EL CABALLO 4 DE LA PATA 3 DEL PICK3 ESTA RETIRADO"},
        {"dividendo con letras", {{6, "3"}, {10, "5"}, {14, "3,2x"}}, "EL DIVIDENDO DEL PICK3 NO ES VALIDO: \"3,2x\""},
    };
    for (const auto& c : casos) {
        guion->limpiar();
        QList<std::pair<int, QString>> casillas = {{0, "1"}, {1, "3"}, {2, "1"}};
        casillas.append(c.casillas);
        p.teclear("PICK3", casillas);
        p.picks->BtnPick3_Click();
        // Comparing the full list of texts also proves that a single dialog was shown.
        EXPECT_EQ(guion->textos(), QStringList{QString::fromUtf8(c.mensaje)}) << c.caso;
        ASSERT_FALSE(guion->mostrados.isEmpty()) << c.caso;
        EXPECT_EQ(guion->mostrados.back().titulo, kValidacion) << c.caso;
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 0);
    EXPECT_EQ(marcadas(3), QString());

    // Una pata sin ganador todavía (vacía o 0) no es un caballo: se procesa lo decidido.
    guion->limpiar();
    // Box 10 holds a 0, so leg 3 is undecided: horse 0 is not looked up in race 3, and the pick is
    // processed with legs 1 and 2.
    p.teclear("PICK3", {{0, "1"}, {1, "3"}, {2, "1"}, {6, "3"}, {10, "0"}, {14, "10"}});
    p.picks->BtnPick3_Click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("PICK3 PROCESADA CON EXITO")});
}

TEST_F(PanelPicks, LosRechazosDeLaBaseYLosPagadosSeDicen)
{
    // Sold in centre 2 and left open for sale, so that the first attempt meets the base's own
    // check after the typed data has passed.
    const Boleto b = vender(2, "1|3", 1, "1", 2);
    p.picks->Btn_Picks2->click();
    p.elegir("PICK2", QStringLiteral("2"));
    // PICK2 has its own box order: 0 first race, 1 winner of leg 1, 5 dividend, 6 last race, 7
    // winner of leg 2.
    p.teclear("PICK2", {{0, "1"}, {1, "1"}, {5, "8"}, {6, "2"}, {7, "3"}});
    p.picks->BtnPick2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("LA CARRERA 1 TODAVIA VENDE EL PICK2: CIERRE SU VENTA ANTES DE PROCESAR"));
    EXPECT_EQ(guion->mostrados.back().titulo, kValidacion);

    cerrar(2, 1);
    // The list is editable, so it can hold a centre that is not among its items; the name must be
    // refused and not taken as all centres.
    p.centros->setCurrentText(QStringLiteral("CENTRO X"));
    p.picks->BtnPick2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO EXISTE EL CENTRO HIPICO \"CENTRO X\": NO SE PROCESO EL PICK2"));

    p.centros->setCurrentText(kBolivares);
    p.picks->BtnPick2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 PROCESADA CON EXITO"));
    ASSERT_TRUE(pagar(b, 2).pagado);
    // The same result is processed again after payment: it still succeeds, but the paid ticket is
    // counted apart and keeps status 2.
    p.picks->BtnPick2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 PROCESADA CON EXITO\nBOLETOS YA PAGADOS QUE NO SE TOCARON: 1"));
    EXPECT_EQ(estado(b).estatus, 2);
}

TEST_F(PanelPicks, UnaFallaDeLaBaseSeDiceYNoDejaNada)
{
    vender(2, "1|3");
    cerrar(2, 1);
    // The trigger fires only when a ticket is set to status 1, so the failure comes while the
    // prize is being written. The empty record and marks checked below show that the rest of the
    // work is undone with it.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_premio_pick BEFORE UPDATE ON ma_exoticas FOR EACH ROW BEGIN "
        "IF NEW.estatus = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END"));
    p.picks->Btn_Picks2->click();
    p.elegir("PICK2", QStringLiteral("2"));
    p.teclear("PICK2", {{0, "1"}, {1, "1"}, {5, "8"}, {6, "2"}, {7, "3"}});
    p.picks->BtnPick2_Click();
    // Dropped before the first ASSERT, which would leave the test on failure and keep the trigger
    // in the base for later tests.
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_premio_pick"));
    ASSERT_EQ(guion->mostrados.size(), 1);
    // Only the start is compared, because more text may follow the line break.
    EXPECT_TRUE(guion->ultimo().startsWith(
        QStringLiteral("NO SE PROCESO EL PICK2: NO SE GUARDO NINGUN CAMBIO. INTENTE NUEVAMENTE \n")))
        << guion->ultimo().toStdString();
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("ADMINISTRACION DEL SISTEMA"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 0);
    EXPECT_EQ(marcadas(2), QString());
}

}  // namespace

namespace {

TEST_F(PanelPicks, PremiarMuestraElMarcoDelJuegoSinTocarElTramo)
{
    p.picks->Btn_Picks2->click();
    p.picks->Combo_Juego2->setCurrentText(QString());
    p.picks->Btn_PremiarPks_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN JUEGO"));
    EXPECT_EQ(guion->mostrados.back().titulo, kValidacion);

    p.elegir("PICK4", QStringLiteral("6"));
    // Race 6 proposes 6 - 4 + 1 = 3, so this 2 can survive only if Btn_PremiarPks_Click shows the
    // frame without proposing the span again.
    p.entrada("PICK4").casillas[0]->setText(QStringLiteral("2"));
    p.picks->Btn_ConfPicks->click();
    EXPECT_FALSE(p.entrada("PICK4").frame->isVisible());
    p.picks->Btn_PremiarPks_Click();
    EXPECT_FALSE(p.spans().isVisible());
    EXPECT_TRUE(p.entrada("PICK4").frame->isVisible());
    EXPECT_EQ(p.entrada("PICK4").casillas[0]->text(), QStringLiteral("2"));
    // Focus goes to box 0 here, while choosing PICK4 from the list puts it in box 2.
    EXPECT_EQ(p.foco(), p.entrada("PICK4").casillas[0]);
}

}  // namespace
