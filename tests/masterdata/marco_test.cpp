/*
 * Tests the master-record window frame with Google Test, using a small subclass that logs the
 * virtual calls the frame makes. Most tests load a three-row result into the window's navigation,
 * trigger a toolbar or navigation button, then compare the log, the row position and the widget
 * state. Wherever a dialog is expected, a GuionDeDialogos object is created first; it supplies the
 * queued answer and records what was shown. The last tests cover record navigation, key links
 * between fields, focus colours and the message boxes without that window.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/marco/EnlaceCampos.h"
#include "masterdata/marco/MarcoMaestro.h"
#include "masterdata/marco/MensajesMaestros.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The rows are chosen for edge cases: "Ana" and "ana " differ only in case and a trailing blank,
// the last date is null, and 0.1 + 0.2 is not exactly 0.3 in a double. Tests rely on this order,
// for example id 20 being at position 1, so new rows belong at the end.
Resultado tresFilas()
{
    return Resultado({QStringLiteral("id"), QStringLiteral("nombre"), QStringLiteral("alta"), QStringLiteral("monto")},
                     {{qint64(10), QStringLiteral("Ana"), QDate(2026, 12, 21), 1500.5},
                      {qint64(20), QStringLiteral("BETO"), QDate(2026, 1, 2), 2.0},
                      {qint64(30), QStringLiteral("ana "), QVariant(), 0.1 + 0.2}});
}

// Una ventana mínima sobre el marco que anota lo que el marco le pide.
class VentanaDePrueba : public MarcoMaestro {
public:
    // The string passed to the base becomes the object name of the grid, which the first test uses
    // to find the QTableView.
    VentanaDePrueba() : MarcoMaestro(QStringLiteral("DataGrid1"))
    {
        // Frame_Principal() is the Qt parent, so it deletes both controls; the raw pointers kept
        // here must not be deleted by hand.
        caja = new QLineEdit(Frame_Principal());
        lista = new QComboBox(Frame_Principal());
        lista->setEditable(true);
        // Registration is what puts a control under Bloquear_Text, Desbloqueo and LIMPIAR.
        agregarControlEntrada(caja);
        agregarControlEntrada(lista);
    }

    // Each override logs its own name, so a test can check which calls came and in what order.
    void Nuevo() override { llamadas << QStringLiteral("Nuevo"); }
    void Guardar() override { llamadas << QStringLiteral("Guardar"); }
    void Botones_Libres() override
    {
        llamadas << QStringLiteral("Botones_Libres");
        // Button 3 starts disabled and this call enables it, so tests read habilitado(3) as proof
        // that Botones_Libres ran.
        fijarBotones({{2, false}, {3, true}, {5, true}});
    }
    bool Mostrar() override
    {
        llamadas << QStringLiteral("Mostrar");
        // The call is logged before this exit, so a failing Mostrar still appears in llamadas
        // while the text box stays untouched.
        if (falla)
            return false;
        // Copies the current row's name into the box; a matching text shows that the position had
        // moved before Mostrar was called.
        caja->setText(navegacion().texto(u"nombre"));
        return true;
    }
    void Buscar() override
    {
        llamadas << QStringLiteral("Buscar");
        buscarEnNavegacion(QStringLiteral("Ingrese el nombre "), QStringLiteral("nombre"),
                           QStringLiteral("El nombre no existe"));
    }
    void Modificar() override { llamadas << QStringLiteral("Modificar"); }
    void Eliminar() override { llamadas << QStringLiteral("Eliminar"); }
    void Cancelar() override { llamadas << QStringLiteral("Cancelar"); }
    void Llenar_datagrip() override { llamadas << QStringLiteral("Llenar_datagrip"); }

    using MarcoMaestro::fijarBotones;
    using MarcoMaestro::mostrarEnRejilla;
    using MarcoMaestro::textoCeldaActual;

    QLineEdit* caja;
    QComboBox* lista;
    QStringList llamadas;
    // Set to true to make Mostrar report failure.
    bool falla = false;
    int descargas = 0;

protected:
    // Counted apart from llamadas, so closing can be checked to unload exactly once.
    void Form_Unload() override { ++descargas; }
};

TEST(Marco, BarraDeSieteBotonesConSusTipsYEstadoInicial)
{
    VentanaDePrueba v;
    const struct {
        int indice;
        const char* tip;
        bool habilitado;
    } casos[] = {{1, "Nuevo Registro", true},      {2, "Guardar", false},         {3, "Modificar", false},
                 {4, "Buscar ", true},             {5, "Eliminar un Registro", false}, {6, "Cancelar Guardar", false},
                 {7, "Volver al menu", true}};
    for (const auto& c : casos) {
        // Must be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(v.boton(c.indice), nullptr) << c.indice;
        EXPECT_EQ(v.boton(c.indice)->toolTip(), QString::fromUtf8(c.tip)) << c.indice;
        EXPECT_EQ(v.habilitado(c.indice), c.habilitado) << c.indice;
    }
    // Valid indices run from 1 to 7; the neighbours on both sides, 0 and 8, give a null pointer.
    EXPECT_EQ(v.boton(0), nullptr);
    EXPECT_EQ(v.boton(8), nullptr);
    for (const char* nombre : {"boton_first", "boton_previous", "boton_next", "boton_last"})
        EXPECT_NE(v.findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
    EXPECT_NE(v.findChild<QTableView*>(QStringLiteral("DataGrid1")), nullptr);
}

TEST(Marco, LaBarraDespachaPorIndiceYNoHaceNadaConUnBotonDeshabilitado)
{
    VentanaDePrueba v;
    // Buttons 1 and 4 are already enabled at start, so only the other four need switching on
    // before all six actions can be dispatched.
    v.fijarBotones({{2, true}, {3, true}, {5, true}, {6, true}});
    const struct {
        int indice;
        const char* accion;
    } casos[] = {{1, "Nuevo"}, {2, "Guardar"}, {3, "Modificar"}, {4, "Buscar"}, {5, "Eliminar"}, {6, "Cancelar"}};
    // Needed because the Buscar case opens an input dialog.
    GuionDeDialogos guion;
    for (const auto& c : casos) {
        v.llamadas.clear();
        v.Toolbar1_ButtonClick(c.indice);
        ASSERT_FALSE(v.llamadas.isEmpty()) << c.indice;
        // Only the first logged call is compared, so whatever the frame calls after the action
        // does not affect the result.
        EXPECT_EQ(v.llamadas.front(), QString::fromLatin1(c.accion)) << c.indice;
    }
    v.fijarBotones({{2, false}, {5, false}});
    v.llamadas.clear();
    v.Toolbar1_ButtonClick(2);
    v.Toolbar1_ButtonClick(5);
    // Index 9 has no button at all; it must be ignored just like the two disabled ones.
    v.Toolbar1_ButtonClick(9);
    EXPECT_TRUE(v.llamadas.isEmpty());
}

TEST(Marco, ElBotonSieteCierraLaVentanaYCorreSuDescarga)
{
    VentanaDePrueba v;
    v.show();
    ASSERT_TRUE(v.isVisible());
    v.Toolbar1_ButtonClick(7);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.descargas, 1);
}

// At an edge the step still shows the row but skips Botones_Libres. For example, siguiente from 2
// stays at 2, logs only Mostrar and leaves button 3 disabled, while siguiente from 0 reaches 1 and
// logs both.
TEST(Marco, NavegacionSeQuedaEnLosExtremosYSoloEntoncesDejaLaBarraComoEstaba)
{
    // paso desde una posición: posición final, y si corre Botones_Libres tras Mostrar.
    enum Paso { Primero, Anterior, Siguiente, Ultimo };
    const struct {
        const char* caso;
        qsizetype desde;
        Paso paso;
        qsizetype hasta;
        bool libres;
    } casos[] = {
        {"primero", 2, Primero, 0, true},           {"último", 0, Ultimo, 2, true},
        {"siguiente", 0, Siguiente, 1, true},       {"previo", 2, Anterior, 1, true},
        {"siguiente en el último", 2, Siguiente, 2, false},
        {"previo en el primero", 0, Anterior, 0, false},
    };
    for (const auto& c : casos) {
        VentanaDePrueba v;
        v.navegacion().fijar(tresFilas());
        // fijar leaves the position at the first row, so this many steps reach the starting row:
        // two steps for desde = 2.
        for (qsizetype i = 0; i < c.desde; ++i)
            v.navegacion().siguiente();
        // Drops anything logged during setup, so the comparison below sees only the step under
        // test.
        v.llamadas.clear();
        switch (c.paso) {
        case Primero: v.boton_first_Click(); break;
        case Anterior: v.boton_previous_Click(); break;
        case Siguiente: v.boton_next_Click(); break;
        case Ultimo: v.boton_last_Click(); break;
        }
        EXPECT_EQ(v.navegacion().posicion(), c.hasta) << c.caso;
        EXPECT_TRUE(v.entradaHabilitada()) << c.caso << ": mostrar una fila desbloquea la entrada";
        const QStringList esperadas = c.libres ? QStringList{QStringLiteral("Mostrar"), QStringLiteral("Botones_Libres")}
                                               : QStringList{QStringLiteral("Mostrar")};
        EXPECT_EQ(v.llamadas, esperadas) << c.caso;
        EXPECT_EQ(v.caja->text(), tresFilas().valor(c.hasta, u"nombre").toString()) << c.caso;
        EXPECT_EQ(v.habilitado(3), c.libres) << c.caso;
    }
}

TEST(Marco, NavegarSinFilasOConUnaMuestraQueFallaTerminaCallado)
{
    // Created before both windows, so the final check that no dialog appeared covers the empty
    // case and the failing one.
    GuionDeDialogos guion;
    VentanaDePrueba vacia;
    vacia.boton_next_Click();
    vacia.boton_first_Click();
    EXPECT_TRUE(vacia.llamadas.isEmpty());
    EXPECT_FALSE(vacia.entradaHabilitada());

    VentanaDePrueba conFalla;
    conFalla.navegacion().fijar(tresFilas());
    conFalla.falla = true;
    // Mostrar returns false here, which stops the step before Botones_Libres.
    conFalla.boton_last_Click();
    EXPECT_EQ(conFalla.llamadas, QStringList{QStringLiteral("Mostrar")}) << "tras un paso que falla no sigue";
    EXPECT_FALSE(conFalla.habilitado(3));
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST(Marco, BuscarComparaExactoYSinHallarVuelveALaPrimeraFila)
{
    const struct {
        const char* caso;
        // An empty optional stands for a cancelled dialog; it is treated as empty text, matches no
        // row and takes the not-found path.
        std::optional<QString> respuesta;
        bool hallado;
        qsizetype posicion;
    } casos[] = {
        {"exacto", QStringLiteral("BETO"), true, 1},
        {"con blanco final", QStringLiteral("ana "), true, 2},
        {"otras mayúsculas", QStringLiteral("beto"), false, 0},
        {"sin el blanco", QStringLiteral("ana"), false, 0},
        {"cancelado es vacío", std::nullopt, false, 0},
    };
    for (const auto& c : casos) {
        VentanaDePrueba v;
        v.navegacion().fijar(tresFilas());
        // Starting at position 2 makes the return to 0 visible after a miss, and finding BETO at 1
        // shows that the search also reaches rows before the current one.
        v.navegacion().ultimo();
        GuionDeDialogos guion;
        // The answer has to be queued before the click, since the click itself opens the dialog.
        guion->escribir(c.respuesta);
        v.Toolbar1_ButtonClick(4);
        ASSERT_GE(guion->mostrados.size(), 1) << c.caso;
        EXPECT_EQ(guion->mostrados.front().tipo, DialogosGuion::Mostrado::Tipo::Entrada) << c.caso;
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("buscar")) << c.caso;
        EXPECT_EQ(v.navegacion().posicion(), c.posicion) << c.caso;
        if (c.hallado) {
            EXPECT_EQ(guion->mostrados.size(), 1) << c.caso;
            EXPECT_TRUE(v.llamadas.contains(QStringLiteral("Mostrar"))) << c.caso;
            EXPECT_TRUE(v.entradaHabilitada()) << c.caso;
        } else {
            // A miss gives two dialogs, the question and then the notice. The position goes back
            // to 0, yet Mostrar is not called.
            ASSERT_EQ(guion->mostrados.size(), 2) << c.caso;
            EXPECT_EQ(guion->ultimo(), QStringLiteral("El nombre no existe")) << c.caso;
            EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion) << c.caso;
            EXPECT_EQ(guion->mostrados.back().titulo, TituloPrograma()) << c.caso;
            EXPECT_FALSE(v.llamadas.contains(QStringLiteral("Mostrar"))) << c.caso;
        }
    }
}

// With no rows the question is still asked, but the not-found notice is not shown, so exactly one
// dialog is recorded.
TEST(Marco, BuscarEnUnConjuntoVacioPreguntaYNoDiceNadaMas)
{
    VentanaDePrueba v;
    GuionDeDialogos guion;
    guion->escribir(QStringLiteral("Ana"));
    v.Buscar();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->mostrados.front().tipo, DialogosGuion::Mostrado::Tipo::Entrada);
}

TEST(Marco, BloqueoYDesbloqueoYLimpiarActuanSobreLosControlesDeEntrada)
{
    VentanaDePrueba v;
    EXPECT_FALSE(v.caja->isEnabled());
    EXPECT_FALSE(v.lista->isEnabled());
    v.Desbloqueo();
    EXPECT_TRUE(v.caja->isEnabled());
    EXPECT_TRUE(v.lista->isEnabled());
    v.caja->setText(QStringLiteral("x"));
    v.lista->addItems({QStringLiteral("Activo"), QStringLiteral("Baja")});
    // Gives the list the text "Baja", so the empty text after LIMPIAR is a real change.
    v.lista->setCurrentIndex(1);
    v.LIMPIAR();
    EXPECT_TRUE(v.caja->text().isEmpty());
    EXPECT_TRUE(v.lista->currentText().isEmpty());
    EXPECT_EQ(v.lista->count(), 2) << "la lista conserva sus elementos";
    v.Bloquear_Text();
    EXPECT_FALSE(v.caja->isEnabled());
    EXPECT_FALSE(v.lista->isEnabled());
}

TEST(Marco, LaRejillaMuestraElResultadoConSusColumnasDescritas)
{
    VentanaDePrueba v;
    // Each entry gives field, heading, width and optional alignment. Width 0 hides the column, and
    // 1500 comes out as 100 on screen, a ratio of 15 to 1.
    v.mostrarEnRejilla(tresFilas(), {{QStringLiteral("id"), QString(), 0, std::nullopt},
                                     {QStringLiteral("nombre"), QStringLiteral(" NOMBRE "), 1500, Qt::AlignCenter},
                                     {QStringLiteral("alta"), QStringLiteral(" ALTA "), -1, std::nullopt},
                                     {QStringLiteral("monto"), QStringLiteral(" MONTO "), -1, std::nullopt}});
    QTableView* r = v.rejilla();
    // This pointer is used again after the second mostrarEnRejilla, so the grid has to refill the
    // same model object and not replace it.
    QAbstractItemModel* m = r->model();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 4);
    EXPECT_TRUE(r->isColumnHidden(0));
    EXPECT_EQ(r->columnWidth(1), 100);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" NOMBRE "));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignCenter));
    // Dates are shown day first: QDate(2026, 12, 21) reads 21/12/2026.
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QStringLiteral("21/12/2026"));
    EXPECT_EQ(m->data(m->index(2, 2)).toString(), QString()) << "NULL se ve vacío";
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("1500.5"));
    EXPECT_EQ(m->data(m->index(1, 3)).toString(), QStringLiteral("2"));
    // The stored sum is about 0.30000000000000004; the display rounds it to 0.3, and 2.0 above
    // loses its decimals.
    EXPECT_EQ(m->data(m->index(2, 3)).toString(), QStringLiteral("0.3"));
    // With no current cell the text is empty; after selecting row 1, column 1 it is BETO.
    EXPECT_EQ(v.textoCeldaActual(), QString());
    r->setCurrentIndex(m->index(1, 1));
    EXPECT_EQ(v.textoCeldaActual(), QStringLiteral("BETO"));

    // Without descriptions the earlier layout must not linger: column 0 becomes visible again and
    // headings fall back to field names.
    v.mostrarEnRejilla(tresFilas());
    EXPECT_EQ(m->columnCount(), 4);
    EXPECT_FALSE(r->isColumnHidden(0));
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("id")) << "sin descripción, los nombres";
}

TEST(Marco, NavegacionAnexaAlFinalSinPerderLaFilaActual)
{
    NavegacionRegistros n;
    // Appending before any result has been set throws ErrorBD.
    EXPECT_THROW(n.anexar({qint64(1)}), ErrorBD);
    n.fijar(tresFilas());
    n.siguiente();
    n.anexar({qint64(40), QStringLiteral("NUEVO"), QVariant(), 0.0});
    // One step led to position 1, and adding a fourth row leaves it there.
    EXPECT_EQ(n.posicion(), 1);
    EXPECT_EQ(n.filas().filas(), 4);
    ASSERT_TRUE(n.ultimo());
    EXPECT_EQ(n.texto(u"nombre"), QStringLiteral("NUEVO"));
    EXPECT_TRUE(n.buscar(u"id", qint64(20)));
    EXPECT_EQ(n.posicion(), 1);
    // A failed search returns false and also moves to the first row, so the position changes from
    // 1 to 0.
    EXPECT_FALSE(n.buscar(u"id", qint64(99)));
    EXPECT_EQ(n.posicion(), 0);
}

// sendEvent delivers the key press synchronously, so any focus change is complete when this
// returns and can be checked at once.
void tecla(QWidget& w, int codigo)
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier,
                      codigo == Qt::Key_Backspace ? QStringLiteral("\b") : QStringLiteral("\r"));
    QApplication::sendEvent(&w, &pulsada);
}

TEST(Marco, EnterAvanzaYSeleccionaYRetrocesoEnVacioVuelve)
{
    QWidget ventana;
    auto* a = new QLineEdit(&ventana);
    auto* b = new QLineEdit(&ventana);
    auto* c = new QLineEdit(&ventana);
    auto* destino = new QComboBox(&ventana);
    destino->setEditable(true);
    destino->setEditText(QStringLiteral("Activo"));
    // The 3 counts the leading text boxes that react to keys; destino, the fourth entry, only
    // receives focus.
    EnlaceCampos::instalar({a, b, c, destino}, 3, EnlaceCampos::Opciones{});
    ventana.show();
    // hasFocus() is true only inside the active window, so the checks below depend on this call.
    QApplication::setActiveWindow(&ventana);
    a->setFocus();
    b->setText(QStringLiteral("texto"));

    tecla(*a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->selectedText(), QStringLiteral("texto"));
    tecla(*b, Qt::Key_Backspace);
    EXPECT_TRUE(b->hasFocus()) << "Retroceso en una caja con texto no mueve";
    // The keypad Enter key must advance just as Return does.
    tecla(*b, Qt::Key_Enter);
    EXPECT_TRUE(c->hasFocus());
    tecla(*c, Qt::Key_Return);
    EXPECT_TRUE(destino->hasFocus()) << "la última caja lleva a la lista";
    EXPECT_EQ(destino->lineEdit()->selectedText(), QStringLiteral("Activo"));
    tecla(*destino, Qt::Key_Backspace);
    EXPECT_TRUE(destino->hasFocus()) << "la lista sólo es destino";
    c->setFocus();
    tecla(*c, Qt::Key_Backspace);
    EXPECT_TRUE(b->hasFocus()) << "Retroceso en una caja vacía vuelve a la anterior";
    a->setFocus();
    a->clear();
    tecla(*a, Qt::Key_Backspace);
    EXPECT_TRUE(a->hasFocus()) << "la primera no tiene anterior";
}

TEST(Marco, ColoresDeFocoYMarcaDeRequeridos)
{
    QLineEdit caja;
    QComboBox lista;
    lista.setEditable(true);
    ColorearAlFoco(caja, ColoresCampos::FocoUsuarios, ColoresCampos::Reposo);
    // No resting colour is given, so the list keeps its focus colour after losing focus.
    ColorearAlFoco(lista, ColoresCampos::Foco, std::nullopt);
    // Focus events are built and sent by hand, so neither widget has to be shown or really
    // focused.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&caja, &entra);
    EXPECT_EQ(Fondo(caja), QColor(169, 216, 248));
    QApplication::sendEvent(&caja, &sale);
    EXPECT_EQ(Fondo(caja), QColor(255, 255, 255));
    QApplication::sendEvent(&lista, &entra);
    QApplication::sendEvent(&lista, &sale);
    EXPECT_EQ(Fondo(lista), QColor(255, 255, 128)) << "la lista no vuelve al blanco";

    GuionDeDialogos guion;
    // Paints the listed fields yellow and opens one critical message. The box was white just
    // before, so the yellow can only come from this call.
    MensajesMaestros::Requeridos({&caja});
    EXPECT_EQ(Fondo(caja), QColor(255, 255, 0));
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte"));
    EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("Informacion del Sistema"));
    EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
}

TEST(Marco, LaPreguntaDeBorradoSoloSigueConSi)
{
    for (const bool respuesta : {true, false}) {
        // A new script per round keeps the dialog count at one for each answer.
        GuionDeDialogos guion;
        guion->responder(respuesta);
        EXPECT_EQ(MensajesMaestros::ConfirmarBorrado(), respuesta);
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(), QStringLiteral(" ¿Esta usted seguro de querer borrar este registro?"));
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("confirmar"));
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Pregunta);
    }
}

}  // namespace
