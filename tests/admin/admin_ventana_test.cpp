// La ventana de administración sobre los datos de demostración: hipódromo y carrera, venta
// por juego, monitor, retiros y bloqueos desde el cuadro, máximos, mensajes, resúmenes,
// cuadre por taquilla, anulación por código (también la que pierde la conexión en su COMMIT),
// auditoría y los lugares de los paneles.

#include "admin/ventana/ColoresAdmin.h"
#include "admin/ventana/Form_Admin_Win.h"
#include "admin_datos.h"
#include "core/RegistroVentanas.h"
#include "core/widgets/EtiquetaClic.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/wps/VentaWps.h"
#include "support/ControlesPorNombre.h"
#include "support/CortesConexion.h"
#include "support/DialogosGuion.h"
#include "support/RatonListas.h"

#include <QAbstractItemView>
#include <QTest>
#include <QToolButton>

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace adm;
using namespace colores_admin;

namespace {

// Drives the administration window against a freshly rebuilt demo database and checks it from
// three sides: what its controls show, what the rows hold afterwards and which dialogs it raised.
// A test picks a racecourse and race with elegir, then calls the window's handlers directly or
// sends it real key and mouse events. Dialogs are answered by a script, guion, so the answers have
// to be queued before the handler that asks runs. The window, the session and the tests all work
// on the same central database and the same global session object, which is why both are set again
// before each test.
constexpr qint64 kGulfstream = 1;
constexpr qint64 kAqueduct = 2;

// The helpers read the database themselves instead of asking the window, so a screen that looks
// right over wrong rows still fails. Row indexes passed to the handlers are zero-based positions
// in the grid, not horse numbers.
class VentanaAdmin : public ::testing::Test {
protected:
    // The order matters: the window fills its racecourse labels while it is being built, so the
    // demo data and the session have to be in place first. The session fields are written again
    // each time because the object outlives a test and one test lowers NivelActual to "Taquilla".
    void SetUp() override
    {
        kt::recrearBase();
        kt::cargarDemo();
        Sesion& s = SesionActual();
        s.IdUsuario = 2;
        s.NivelActual = QStringLiteral("Administrador");
        s.NombreCentro = QStringLiteral("LAS MERCEDES");
        w = std::make_unique<Form_Admin_Win>();
    }
    void TearDown() override { w.reset(); }

    // Elige el hipódromo por su nombre en la lista y luego la carrera.
    void elegir(const QString& hipodromo, int numeroCarrera = 0)
    {
        // The label is found by its text because its position depends on which racecourses run
        // that day: with the demo data AQUEDUCT is 0 and GULFSTREAM PARK is 1. A name that matches
        // no label clicks nothing and leaves the previous choice in place.
        for (int i = 0; i < Form_Admin_Win::kHipodromos; ++i)
            if (control<EtiquetaClic>("Labelhip", i)->text() == hipodromo) {
                w->Labelhip_Click(i);
                break;
            }
        // This comes after the label click, since choosing a racecourse makes the window pick a
        // race by itself and would overwrite a number set earlier. With the default 0 the window's
        // own choice stands.
        if (numeroCarrera > 0)
            control<QComboBox>("Combo_Carreras")->setEditText(QString::number(numeroCarrera));
    }
    // AQUEDUCT carrera 1 queda con los caballos 5 a 9: la fila 0 es el caballo 5.
    static void sinLosPrimeros()
    {
        // Makes row and horse number differ, so code that confuses them is caught: row 2 is horse
        // 7 and row 4 is horse 9. Call it before elegir, because the grid is read when the race is
        // chosen.
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE id_hipodromo = 2 AND carrera = 1 AND nu_caballo < 5"));
    }
    // Packs the lowest and highest value of a 0/1 column over all horses of a race into one
    // number: 11 means all are 1, 0 means all are 0, and 1 means they differ (0 * 10 + 1). The
    // column name goes into the text because a name cannot be a bound parameter; the other values
    // are bound.
    static qint64 venta(qint64 hipodromo, qint64 numeroCarrera, const char* columna = "venta")
    {
        return contar(QStringLiteral("SELECT MIN(%1) * 10 + MAX(%1) FROM carreras WHERE fecha = ? AND id_hipodromo = ? "
                                     "AND carrera = ?").arg(QLatin1String(columna)),
                      {kHoy, hipodromo, numeroCarrera});
    }
    // Joins the values of four tables into one string, so comparing two snapshots shows whether
    // anything in them was written. The bar after each value keeps neighbours apart: without it 1
    // and 23 would read the same as 12 and 3. Other tables, such as bitacora or configuracion, are
    // not covered.
    static QString foto()
    {
        QString t;
        for (const char* tabla : {"carreras", "ma_principal", "ma_exoticas", "carreras_remate"}) {
            const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabla)));
            for (qsizetype i = 0; i < r.filas(); ++i)
                for (const QVariant& v : r.fila(i))
                    t += v.toString() + QLatin1Char('|');
        }
        return t;
    }
    // Takes the list text exactly as shown, padding included, so the tests also pin down the
    // column spacing.
    static QStringList lineas(const QListWidget& lista)
    {
        QStringList l;
        for (int i = 0; i < lista.count(); ++i)
            l << lista.item(i)->text();
        return l;
    }

    // Los controles de la ventana, por su objectName.
    template <typename T>
    T* control(const char* nombre) const
    {
        return ControlPorNombre<T>(*w, nombre);
    }
    // For numbered families of controls such as Labelhip or Text_maxventa; i is the position
    // within the family. Lookup by name is needed because the window keeps its controls private,
    // which the static_assert at the end enforces.
    template <typename T>
    T* control(const char* nombre, int i) const
    {
        return ControlPorNombre<T>(*w, nombre, i);
    }

    // Declared before w so that it is destroyed after it: members go in reverse order, and the
    // script stays alive for as long as the window can raise a dialog. A question with no queued
    // answer counts as No, and several tests rely on that.
    GuionDeDialogos guion;
    std::unique_ptr<Form_Admin_Win> w;
};

// Follows the window from its first state through choosing racecourses and races, and proves with
// two snapshots that loading only reads.
TEST_F(VentanaAdmin, HipodromosDelDiaYCarreraInicialSinEscribirNada)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ADMINISTRACION DE CARRERAS"));
    EXPECT_EQ(control<QDateEdit>("DTPicker1")->date(), kHoy);
    EXPECT_EQ(control<EtiquetaClic>("Labelhip", 0)->text(), QStringLiteral("AQUEDUCT"));
    EXPECT_EQ(control<EtiquetaClic>("Labelhip", 1)->text(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_TRUE(control<EtiquetaClic>("Labelhip", 2)->text().isEmpty()) << "LA RINCONADA no corre hoy";
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Labelhip", 0)), kGrisOscuro);
    EXPECT_EQ(control<QTabWidget>("SSTab1")->tabText(1), QStringLiteral("B0LETOS"));

    // El campo de carrera del panel de resultados recibe la carrera elegida.
    auto* datos = control<QLineEdit>("Text_Datos", 0);
    // The deletion comes before the snapshot so that it does not count as a change. The UPDATE
    // after the snapshot closes race 1 on purpose, and it is undone further down before the two
    // snapshots are compared.
    sinLosPrimeros();
    const QString antes = foto();
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 2 AND carrera = 1"));
    elegir(QStringLiteral("AQUEDUCT"));
    EXPECT_EQ(w->IdHipodromo(), kAqueduct);
    // Race 1 has just been closed, so the first race still selling is 2.
    EXPECT_EQ(w->Carrera(), 2) << "la más baja abierta";
    EXPECT_EQ(datos->text(), QStringLiteral("2"));
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Labelhip", 0)), kAmarillo);
    EXPECT_EQ(Texto(*control<EtiquetaClic>("Labelhip", 0)), kNegro);
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Labelhip", 1)), kGrisOscuro);

    // La carrera 1 de AQUEDUCT tiene los caballos 5 a 9: cada fila muestra su número.
    control<QComboBox>("Combo_Carreras")->setEditText(QStringLiteral("01"));
    // The text "01" is read as a number, so the leading zero does not matter and the race is 1.
    EXPECT_EQ(w->Carrera(), 1) << u8(control<QComboBox>("Combo_Carreras")->currentText());
    EXPECT_EQ(w->IdHipodromo(), kAqueduct);
    EXPECT_EQ(control<EtiquetaClic>("Label_numero", 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(control<QLabel>("Label_caballos", 0)->text(), QStringLiteral("ESTRELLA DE ORO"));
    // Row 4 is horse 9, the last one, and shows its stored 0. Row 5 has no horse and its label has
    // to be empty, with nothing left over from the race loaded before.
    EXPECT_EQ(control<QLineEdit>("Text_retirado", 4)->text(), QStringLiteral("0"));
    EXPECT_TRUE(control<QLabel>("Label_caballos", 5)->text().isEmpty());
    // The UPDATE above set only the column venta to 0, so the first frame turns red while the
    // second, fed by another column, stays green.
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_Abrir", 0)), kRojo);
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_Abrir", 1)), kVerdeVenta);
    // Loading writes into the withdrawal boxes, and that must not count as an edit made by the
    // user.
    EXPECT_EQ(w->marcas().EdicionRetiro, 0);
    // Puts back the one value the test itself changed. From here on a difference from the first
    // snapshot could only come from the window.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 1 WHERE id_hipodromo = 2 AND carrera = 1"));
    EXPECT_EQ(foto(), antes) << "cargar carreras no escribe";

    // Con todas cerradas se muestra la más alta guardada.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1"));
    elegir(QStringLiteral("GULFSTREAM PARK"));
    // No race of this racecourse is open, so the rule of the lowest open race finds nothing and
    // the highest stored one, 8, is used.
    EXPECT_EQ(w->Carrera(), 8);
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Labelhip", 0)), kGrisOscuro);

    // Un texto sin cifras es la carrera 0: cuadro vacío.
    control<QComboBox>("Combo_Carreras")->setEditText(QStringLiteral("X"));
    EXPECT_TRUE(control<QLabel>("Label_caballos", 0)->text().isEmpty());
    w->Label_Titulo_Click();
    // isHidden looks at the widget's own hidden state, so it gives a useful answer although this
    // window is never shown; isVisible would be false for all its children.
    EXPECT_TRUE(control<QFrame>("Frame_Hipodromo")->isHidden());
    w->Label15_Click(1);
    EXPECT_FALSE(control<QFrame>("Frame_Hipodromo")->isHidden());
    EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
}

// La carrera tecleada en el campo de carrera es la que se carga: "2" no se completa con la
// primera entrada que empieza igual ("201") e Intro no agrega lo tecleado a la lista.
TEST_F(VentanaAdmin, LaCarreraTecleadaEsLaElegida)
{
    // Takes the expected name from the database, ordered by id_carrera, so the test compares the
    // grid with the data and holds no fixed names.
    const auto primerCaballo = [](qint64 numero) {
        return kt::central()
            .consultar(QStringLiteral("SELECT caballo FROM carreras WHERE fecha = ? AND id_hipodromo = 2 AND carrera = ?"
                                      " ORDER BY id_carrera LIMIT 1"),
                       {kHoy, numero})
            .valor(0, 0)
            .toString();
    };
    // The window has to be visible and active before setFocus takes effect, and the events are
    // processed so that this has happened before typing starts.
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    elegir(QStringLiteral("AQUEDUCT"));
    QLineEdit* campo = control<QComboBox>("Combo_Carreras")->lineEdit();
    // An editable combo box in Qt adds the typed text as a new entry on Return unless told
    // otherwise. The count taken here shows whether that happens.
    const int entradas = control<QComboBox>("Combo_Carreras")->count();
    // The sequence makes each step change the race. "02" comes after "1", so loading race 2 again
    // is visible; directly after "2" the check would pass even if nothing were loaded.
    for (const auto& [tecleado, numero] : {std::pair{"2", 2}, std::pair{"1", 1}, std::pair{"02", 2}, std::pair{"3", 3}}) {
        campo->setFocus();
        // Selecting the whole text makes the next key replace it. Otherwise typing "1" after "2"
        // would give "21".
        campo->selectAll();
        QTest::keyClicks(campo, QString::fromLatin1(tecleado));
        EXPECT_EQ(control<QComboBox>("Combo_Carreras")->currentText(), QString::fromLatin1(tecleado));
        // Checked before Return is pressed: typing alone already loads the race, and Return must
        // then leave it as it is.
        EXPECT_EQ(w->Carrera(), numero) << tecleado;
        EXPECT_EQ(control<QLabel>("Label_caballos", 0)->text(), primerCaballo(numero)) << tecleado;
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_EQ(w->Carrera(), numero) << tecleado;
        EXPECT_EQ(control<QComboBox>("Combo_Carreras")->count(), entradas) << tecleado << ": Intro no agrega entradas";
    }
    // Elegir de la lista sigue cargando la carrera elegida.
    control<QComboBox>("Combo_Carreras")->showPopup();
    QApplication::processEvents();
    QAbstractItemView* vista = control<QComboBox>("Combo_Carreras")->view();
    // Index 0 is the entry "01". Moving the current index in the popup only highlights it; Return
    // in the view is what accepts the choice.
    vista->setCurrentIndex(control<QComboBox>("Combo_Carreras")->model()->index(0, 0));
    QTest::keyClick(vista, Qt::Key_Return);
    EXPECT_EQ(control<QComboBox>("Combo_Carreras")->currentText(), QStringLiteral("01"));
    EXPECT_EQ(w->Carrera(), 1);
    EXPECT_EQ(control<QLabel>("Label_caballos", 0)->text(), primerCaballo(1));
    EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
}

// Goes through closing, opening, the question for a processed race, a race that does not exist and
// a level without permission, and after nearly all of them checks the stored values as well as the
// message.
TEST_F(VentanaAdmin, AbrirYCerrarLosJuegosMarcados)
{
    // Sin carrera elegida no hay éxito que mostrar.
    control<QCheckBox>("Check1")->setChecked(true);
    w->Bton_GuardarCambios2_Click();
    EXPECT_EQ(u8(guion->ultimo()), "NO HAY UNA CARRERA ELEGIDA: ESCOJA EL HIPÓDROMO Y LA CARRERA");

    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    control<QCheckBox>("Check3")->setChecked(true);
    guion->limpiar();
    w->Bton_GuardarCambios2_Click();
    EXPECT_EQ(u8(guion->ultimo()), "Los cambios se han realizado con exito");
    // With Check1 and Check3 marked, venta, ventap2 and vv fall to 0 for all horses of the race.
    // venta_rm belongs to a game that was not marked and stays at 11, as does race 2.
    EXPECT_EQ(venta(kGulfstream, 1), 0);
    EXPECT_EQ(venta(kGulfstream, 1, "ventap2"), 0);
    EXPECT_EQ(venta(kGulfstream, 1, "venta_rm"), 11);
    EXPECT_EQ(venta(kGulfstream, 1, "vv"), 0);
    EXPECT_EQ(venta(kGulfstream, 2), 11) << "otra carrera";
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_Abrir", 0)), kRojo);
    EXPECT_EQ(w->marcas().EstadoVenta, 0);

    // La taquilla ya no vende esa carrera.
    SolicitudWps s;
    // The same request, 10 to win on horse 3, is sold twice: refused while the race is closed and
    // accepted once it is open again. Only the window's change lies between the two, so the effect
    // on the ticket office is really caused by it.
    s.idUsuario = 5;
    s.idCentro = 1;
    s.idHipodromo = kGulfstream;
    s.carrera = 1;
    s.caballo = 3;
    s.win = 10;
    s.place = 0;
    s.show = 0;
    EXPECT_THROW(VenderWps(kt::central(), s), VentaRechazada);

    w->Bton_GuardarCambios_Click();
    EXPECT_EQ(venta(kGulfstream, 1), 11);
    EXPECT_EQ(venta(kGulfstream, 1, "vv"), 11);
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_Abrir", 0)), kVerdeVenta);
    EXPECT_NO_THROW(VenderWps(kt::central(), s));

    // Una carrera procesada pregunta antes de abrir; No no escribe nada.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, div_win1a = 4.2 WHERE id_hipodromo = 1 AND carrera = 1"));
    guion->limpiar();
    w->Bton_GuardarCambios_Click();
    // A dividend in div_win1a is enough for the race to count as processed. No answer was queued,
    // so the question is taken as No and venta stays 0. The size is asserted first because the
    // next lines read element 0.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(u8(guion->mostrados[0].texto), "Esta apunto de abrir una carrera ya procesada");
    EXPECT_EQ(u8(guion->mostrados[0].titulo), "VERIFIQUE EL PROCESO");
    EXPECT_EQ(venta(kGulfstream, 1), 0);
    // The second attempt has a queued Yes, and the same click now opens the race.
    guion->responder(true);
    w->Bton_GuardarCambios_Click();
    EXPECT_EQ(venta(kGulfstream, 1), 11);

    // Una carrera que no existe no muestra éxito.
    control<QComboBox>("Combo_Carreras")->setEditText(QStringLiteral("15"));
    guion->limpiar();
    w->Bton_GuardarCambios_Click();
    EXPECT_EQ(u8(guion->ultimo()), "LA CARRERA 15 NO EXISTE EN ESA FECHA; NO SE CAMBIÓ NADA");

    // Un nivel sin permiso no cambia nada aunque tenga la ventana.
    SesionActual().NivelActual = QStringLiteral("Taquilla");
    control<QComboBox>("Combo_Carreras")->setEditText(QStringLiteral("1"));
    // The level was changed after the window was built, so the refusal shows that permission is
    // checked at the moment of the click. Race 1 stays open from the step before.
    w->Bton_GuardarCambios2_Click();
    EXPECT_EQ(u8(guion->ultimo()), "SU NIVEL DE USUARIO NO PERMITE ESTA OPERACIÓN");
    EXPECT_EQ(venta(kGulfstream, 1), 11);
}

TEST_F(VentanaAdmin, SinJuegosMarcadosNoHayCambiosQueAnunciar)
{
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    for (const char* casilla : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check8"})
        control<QCheckBox>(casilla)->setChecked(false);
    const QString antes = foto();
    const qint64 vvAntes = venta(kGulfstream, 1, "vv");
    // A table of pointers to member functions puts both buttons through the same checks. Each one
    // must give a single warning with its own wording, for opening or for closing.
    const struct {
        void (Form_Admin_Win::*boton)();
        const char* mensaje;
    } casos[] = {{&Form_Admin_Win::Bton_GuardarCambios_Click, "NO HA MARCADO NINGUN JUEGO PARA ABRIR; NO SE CAMBIÓ NADA"},
                 {&Form_Admin_Win::Bton_GuardarCambios2_Click, "NO HA MARCADO NINGUN JUEGO PARA CERRAR; NO SE CAMBIÓ NADA"}};
    for (const auto& c : casos) {
        guion->limpiar();
        (w.get()->*c.boton)();
        ASSERT_EQ(guion->mostrados.size(), 1) << c.mensaje;
        EXPECT_EQ(u8(guion->ultimo()), c.mensaje);
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Exclamacion);
    }
    // Compared once after both buttons, since neither may have written anything.
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(venta(kGulfstream, 1, "vv"), vvAntes);
}

TEST_F(VentanaAdmin, MonitorDeVentasPorCaballo)
{
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    w->VerVenta();
    // With no sales the list still has its heading and an empty line, and the total line shows no
    // number of units.
    EXPECT_EQ(lineas(*control<QListWidget>("Listado")), (QStringList{QStringLiteral("        CABALLO          VENTA"), QString()}));
    EXPECT_EQ(lineas(*control<QListWidget>("List_total")),
              (QStringList{QStringLiteral("Venta en Gand:       "), QStringLiteral("Venta en Bsf:     $0.00")}));
    // The arguments are race, horse, centre, status and amount to win. Horse 10 has two tickets,
    // one of 4 and one of 0 to win, so its line shows 4 and the total is 1500 + 4 = 1504 units. At
    // 2 per unit that makes $3,008.00.
    wps(1, 9, 1, 0, 1500);
    wps(1, 10, 2, 0, 4);
    wps(1, 10, 1, 0, 0);
    w->VerVenta();
    EXPECT_EQ(lineas(*control<QListWidget>("Listado")),
              (QStringList{QStringLiteral("        CABALLO          VENTA"), QString(),
                           QString(12, QLatin1Char(' ')) + QStringLiteral("9") + QString(20, QLatin1Char(' ')) +
                               QStringLiteral("1500"),
                           QString(11, QLatin1Char(' ')) + QStringLiteral("10") + QString(19, QLatin1Char(' ')) +
                               QStringLiteral("4")}));
    EXPECT_EQ(lineas(*control<QListWidget>("List_total")), (QStringList{QStringLiteral("Venta en Gand:       1,504"),
                                                   QStringLiteral("Venta en Bsf:     $3,008.00")}));
    // Option 2 switches the monitor to show bets. The three tickets carry 0.5 each, 1.5 in all,
    // and the total appears as a whole number, 2.
    w->Label_bTN_Click(2);
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Label_bTN", 2)), kAmarillo);
    EXPECT_EQ(lineas(*control<QListWidget>("List_total")).at(0), QStringLiteral("Venta en Gand:       2")) << "tres boletos de 0.5 en show";
    // A click on the frame stops the automatic refresh and a double click starts it again.
    w->Frame5_Click();
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    w->Frame5_DblClick();
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

// Covers withdrawal and blocking from the grid. In both, a click sets the state and a double click
// removes it, and both ask first. Rows 0 to 4 hold horses 5 to 9.
TEST_F(VentanaAdmin, RetiroYBloqueoDesdeElCuadroConConfirmacion)
{
    sinLosPrimeros();
    elegir(QStringLiteral("AQUEDUCT"), 1);  // caballos 5 a 9
    const qint64 boleto = wps(1, 7, 1);
    // The ticket helper does not take a racecourse, so the ticket is moved to AQUEDUCT by hand.
    // Otherwise withdrawing horse 7 there would not reach it.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET id_hipodromo = 2"));

    // Una fila sin caballo no hace nada.
    w->Label_numero_Click(8);
    w->Bton_Bloquear_Click(8);
    EXPECT_TRUE(guion->mostrados.isEmpty());

    // No: nada cambia. Sí: la fila 2 es el caballo 7.
    w->Label_numero_Click(2);
    // No answer is queued, so this first attempt is a No and nobody is withdrawn. The text already
    // counts the horse out: 5 minus 1 leaves 4.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("¿RETIRAR EL CABALLO Nº 7 DE LA CARRERA 1?")));
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("LA CARRERA QUEDA CON 4 CABALLOS")));
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    guion->responder(true);
    w->Label_numero_Click(2);
    EXPECT_EQ(contar(QStringLiteral("SELECT retirado FROM carreras WHERE id_hipodromo = 2 AND carrera = 1 AND nu_caballo = 7")), 1);
    // The withdrawal reaches the tickets too: the one on horse 7 moves to status 4. The label and
    // the box of row 2 are refreshed in the same step.
    EXPECT_EQ(estatusWps(boleto), 4);
    EXPECT_FALSE(control<QLabel>("Text_ETI_RET", 2)->isHidden());
    EXPECT_EQ(control<QLineEdit>("Text_retirado", 2)->text(), QStringLiteral("1"));

    // Un clic sobre un retirado no pregunta ni cambia; el doble clic pregunta y lo devuelve.
    guion->limpiar();
    w->Label_numero_Click(2);
    EXPECT_TRUE(guion->mostrados.isEmpty());
    guion->responder(true);
    w->Label_numero_DblClick(2);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("¿QUITAR EL RETIRO DEL CABALLO Nº 7")));
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    EXPECT_TRUE(control<QLabel>("Text_ETI_RET", 2)->isHidden());

    // El gesto de doble clic sólo quita: el clic que lo precede no se hace.
    guion->limpiar();
    // Built by hand and sent straight to the label, in the order a real double click delivers
    // them: a press first, then the double click. Row 1 is horse 6, which is not withdrawn, so
    // there is nothing to remove either.
    QMouseEvent presion(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control<EtiquetaClic>("Label_numero", 1), &presion);
    QApplication::sendEvent(control<EtiquetaClic>("Label_numero", 1), &doble);
    QElapsedTimer espera;
    espera.start();
    // A single click takes effect only once the double-click interval has passed, so the test has
    // to keep processing events for longer than that. Checking right away would pass even if the
    // withdrawal question were still waiting to appear.
    while (espera.elapsed() < QApplication::doubleClickInterval() + 200)
        QApplication::processEvents();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << "ni retiro ni pregunta";
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    // Un clic solo, pasado el intervalo del doble clic, pregunta por el retiro.
    QApplication::sendEvent(control<EtiquetaClic>("Label_numero", 1), &presion);
    espera.restart();
    while (espera.elapsed() < QApplication::doubleClickInterval() + 200)
        QApplication::processEvents();
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("¿RETIRAR EL CABALLO Nº 6 DE LA CARRERA 1?")));
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0) << "respondió No";
    guion->limpiar();

    // Bloqueo: clic bloquea, doble clic desbloquea, ambos confirmados.
    guion->responder(true);
    // Each question uses up one queued answer, so a new Yes is queued before each action. Row 0 is
    // horse 5.
    w->Bton_Bloquear_Click(0);
    EXPECT_EQ(contar(QStringLiteral("SELECT estado FROM carreras WHERE id_hipodromo = 2 AND carrera = 1 AND nu_caballo = 5")), 1);
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Label_numero", 0)), kRojo);
    guion->responder(true);
    w->Bton_Bloquear_DblClick(0);
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(estado) FROM carreras")), 0);
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Label_numero", 0)), kTeal);

    // Cupo lleno llega de la base en naranja.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET estado = 2 WHERE id_hipodromo = 2 AND carrera = 1 AND nu_caballo = 6"));
    // The window does not notice a change made directly in the database until the race is loaded
    // again. The number's background follows estado: teal for 0, red for 1 and orange for 2.
    w->CargarCarreraPrincipal();
    EXPECT_EQ(Fondo(*control<EtiquetaClic>("Label_numero", 1)), kNaranja);

    w->Bton_Bloquear_Frame1_Click();
    EXPECT_FALSE(control<QFrame>("Frame_Bloqueo")->isHidden());
    w->Bton_Bloquear_Frame1_DblClick();
    EXPECT_TRUE(control<QFrame>("Frame_Bloqueo")->isHidden());
}

// Checks the limit typed for one horse, the one applied to all, and the range and format both
// accept. A refused value must leave the stored limits untouched.
TEST_F(VentanaAdmin, ApuestaMaximaPorCaballoYParaTodos)
{
    sinLosPrimeros();
    elegir(QStringLiteral("AQUEDUCT"), 1);
    const auto maximo = [](qint64 caballo) {
        return contar(QStringLiteral("SELECT apuesta_max_win FROM carreras WHERE id_hipodromo = 2 AND carrera = 1 "
                                     "AND nu_caballo = ?"), {caballo});
    };
    control<QLineEdit>("Text_maxventa", 1)->setText(QStringLiteral("250"));
    // Leaving the box is what saves it. Row 1 is horse 6, so 250 goes to that horse and horse 5
    // still has 0 further down.
    w->Text_maxventa_LostFocus(1);
    EXPECT_EQ(maximo(6), 250);
    control<QLineEdit>("Text_maxventa", 1)->setText(QStringLiteral("0"));
    w->Text_maxventa_LostFocus(1);
    EXPECT_EQ(maximo(6), 250) << "0 no cambia nada";

    control<QLineEdit>("Text_mv")->setText(QStringLiteral("0"));
    // Zero is treated differently here: in a horse's own box it is ignored in silence, while in
    // the box for all horses it raises a message.
    w->Text_mv_Enter();
    EXPECT_EQ(u8(guion->ultimo()), "ESCRIBA UNA APUESTA MÁXIMA MAYOR QUE CERO");
    EXPECT_EQ(maximo(5), 0);
    control<QLineEdit>("Text_mv")->setText(QStringLiteral("400"));
    w->Text_mv_Enter();
    // The general limit also replaces the 250 that horse 6 had of its own.
    for (const qint64 c : {5, 6, 7, 8, 9})
        EXPECT_EQ(maximo(c), 400);
    EXPECT_EQ(control<QLineEdit>("Text_maxventa", 4)->text(), QStringLiteral("400"));
    EXPECT_TRUE(control<QLineEdit>("Text_maxventa", 5)->text().isEmpty());
    // Five rows in the whole table means that only this race was changed.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE apuesta_max_win <> 0")), 5);

    // Un máximo que no se mostraría como es se niega con su campo y no se guarda: ni uno ni
    // el de todos. La caja del caballo se vacía para que el aviso no vuelva.
    guion->limpiar();
    control<QLineEdit>("Text_maxventa", 1)->setText(QStringLiteral("99999999999999999999"));
    w->Text_maxventa_LostFocus(1);
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(u8(guion->ultimo()), "El campo \"Apuesta máxima del caballo Nº 6\" admite números de a lo sumo 15 cifras "
                                   "significativas, menores que 1000000000000000 en valor absoluto. No se guardó ningún "
                                   "cambio.");
    EXPECT_TRUE(control<QLineEdit>("Text_maxventa", 1)->text().isEmpty());
    // Showing a dialog takes the focus away and can make the box lose it again. Since the refused
    // text was cleared, the second pass finds an empty box and stays quiet, so the warning does
    // not repeat itself.
    w->Text_maxventa_LostFocus(1);
    EXPECT_EQ(guion->mostrados.size(), 1) << "una sola vez";
    EXPECT_EQ(maximo(6), 400);
    // This is the first value out of range, with 16 digits. The one below it, 999999999999999, has
    // 15 and is stored exactly as typed.
    control<QLineEdit>("Text_mv")->setText(QStringLiteral("1000000000000000"));
    w->Text_mv_Enter();
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El campo \"Cupo\" admite números de a lo sumo 15")))
        << u8(guion->ultimo());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE apuesta_max_win = 400")), 5);
    control<QLineEdit>("Text_maxventa", 1)->setText(QStringLiteral("999999999999999"));
    w->Text_maxventa_LostFocus(1);
    EXPECT_EQ(maximo(6), 999999999999999) << "15 cifras se guardan";

    // Las cajas de máximos son enteras: el punto tecleado entra y se rechaza nombrando la caja;
    // antes el filtro lo perdía y "15.5" guardaba 155.
    guion->limpiar();
    control<QLineEdit>("Text_maxventa", 1)->clear();
    control<QLineEdit>("Text_maxventa", 1)->setFocus();
    // The characters are sent one by one as key events because setText would bypass the key filter
    // of the box, which is what this step tests.
    for (const QChar c : QStringLiteral("15.5")) {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control<QLineEdit>("Text_maxventa", 1), &pulsada);
    }
    EXPECT_EQ(control<QLineEdit>("Text_maxventa", 1)->text(), QStringLiteral("15.5"));
    w->Text_maxventa_LostFocus(1);
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(u8(guion->ultimo()), "El campo \"Apuesta máxima del caballo Nº 6\" admite sólo números enteros: \"15.5\" "
                                   "lleva decimales. No se guardó ningún cambio.");
    EXPECT_EQ(maximo(6), 999999999999999);
    control<QLineEdit>("Text_mv")->setText(QStringLiteral("15,5"));
    w->Text_mv_Enter();
    EXPECT_EQ(u8(guion->ultimo()),
              "El campo \"Cupo\" admite sólo números enteros: \"15,5\" lleva decimales. No se guardó ningún cambio.");
    // Neither way of losing the decimals may have happened: 155 would mean the separator was
    // dropped, and 15 that the value was cut.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE apuesta_max_win = 155 OR apuesta_max_win = 15")), 0);

    // Enter baja a la fila siguiente; en la última no se mueve.
    EXPECT_TRUE(w->Text_maxventa_KeyPress(21, Qt::Key_Return));
    EXPECT_TRUE(control<QFrame>("Frame_OpcionTFCupo")->isHidden()) << "la columna de cupos no se ofrece";

    // Los cupos del centro se cargan en sus cajas (ocultas); un nombre sin fila no las toca.
    kt::central().ejecutar(QStringLiteral("UPDATE venta_cupo_ganadores SET cab1 = 7, cab5 = 2.5 "
                                          "WHERE ch = 'LAS MERCEDES'"));
    control<QComboBox>("Combo2")->setEditText(QStringLiteral("LAS MERCEDES"));
    // The quota columns are placed by row and not by horse number: cab1 goes to row 0, which holds
    // horse 5 here, and cab5 to row 4. Row 5 has no horse, so its box stays empty.
    EXPECT_EQ(control<QLineEdit>("Text_maxventaII", 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(control<QLineEdit>("Text_maxventaII", 4)->text(), QStringLiteral("2.5"));
    EXPECT_TRUE(control<QLineEdit>("Text_maxventaII", 5)->text().isEmpty()) << "fila sin caballo";
    control<QComboBox>("Combo2")->setEditText(QStringLiteral("CENTRO"));
    EXPECT_EQ(control<QLineEdit>("Text_maxventaII", 0)->text(), QStringLiteral("7"));
}

TEST_F(VentanaAdmin, MensajeALasTaquillas)
{
    w->Image4_Click();
    EXPECT_FALSE(control<QFrame>("Frame_Mensaje")->isHidden());
    // The quote, the semicolon and the two dashes would break or alter a statement built by
    // joining text. They have to come back from the database just as they were typed.
    control<QPlainTextEdit>("Text_Mensaje")->setPlainText(QStringLiteral("CARRERA 3 CON RETRASO ' ; --"));
    w->Command15_Click();
    EXPECT_TRUE(control<QFrame>("Frame_Mensaje")->isHidden());
    EXPECT_EQ(u8(kt::central().consultar(QStringLiteral("SELECT mensajetaq FROM configuracion")).valor(0, 0).toString()),
              "CARRERA 3 CON RETRASO ' ; --");
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET mensajeclientes = 'HOLA'"));
    w->Image4_Click();
    // The two messages now differ, so this shows that the panel loads mensajetaq and not
    // mensajeclientes.
    EXPECT_EQ(control<QPlainTextEdit>("Text_Mensaje")->toPlainText(), QStringLiteral("CARRERA 3 CON RETRASO ' ; --"));
    w->Image6_Click();
    EXPECT_EQ(u8(guion->ultimo()), "Mensaje Borrado");
    // Deleting empties both messages at once, and the panel stays open afterwards, unlike sending,
    // which closes it.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM configuracion WHERE mensajetaq = '' AND mensajeclientes = ''")), 1);
    EXPECT_FALSE(control<QFrame>("Frame_Mensaje")->isHidden());
}

TEST_F(VentanaAdmin, UnMensajeQueLaBaseNoGuardaSeNiegaConSuLimite)
{
    w->Image4_Click();
    EXPECT_FALSE(control<QFrame>("Frame_Mensaje")->isHidden());
    // La caja toma 400 caracteres, tecleados o pegados.
    control<QPlainTextEdit>("Text_Mensaje")->setPlainText(QString());
    // Text is inserted as a paste would do it: of the 450 characters the box keeps 400.
    control<QPlainTextEdit>("Text_Mensaje")->insertPlainText(QString(450, QLatin1Char('m')));
    EXPECT_EQ(control<QPlainTextEdit>("Text_Mensaje")->toPlainText().size(), 400);
    // Refused texts are listed with the start of their message, accepted ones with nullptr. The
    // emoji and the check mark do not exist in Windows-1252, and line breaks and tabs are refused
    // as control characters. Curly quotes, the euro sign, the dash and the ellipsis do exist
    // there, and 400 characters is exactly the limit.
    const struct {
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se envía tal como se tecleó
    } casos[] = {
        {QStringLiteral("CARRERA 3 😀"),
         "El campo \"Mensaje General a las Taquillas y Gerentes\" no admite el carácter \"😀\""},
        {QStringLiteral("CARRERA 3 ✓"), "El campo \"Mensaje General a las Taquillas y Gerentes\" no admite el carácter"},
        {QStringLiteral("CARRERA 3\nCON RETRASO"),
         "El campo \"Mensaje General a las Taquillas y Gerentes\" no admite el salto de línea (U+000A)"},
        {QStringLiteral("CARRERA\t3"),
         "El campo \"Mensaje General a las Taquillas y Gerentes\" no admite el tabulador (U+0009)"},
        {QStringLiteral("“CARRERA 3” € – ÑÚ…"), nullptr},
        {QString(400, QLatin1Char('x')), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(u8(c.texto));
        guion->limpiar();
        // Each case starts from a known stored text. After a refusal "ANTES" must still be there,
        // which could not be told apart from the result of an earlier case without this reset.
        kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET mensajetaq = 'ANTES'"));
        // The panel is opened again in each round because an accepted message closes it.
        w->Image4_Click();
        control<QPlainTextEdit>("Text_Mensaje")->setPlainText(c.texto);
        w->Command15_Click();
        const QString guardado =
            kt::central().consultar(QStringLiteral("SELECT mensajetaq FROM configuracion")).valor(0, 0).toString();
        if (!c.mensaje) {
            EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
            EXPECT_EQ(guardado, c.texto);
            EXPECT_TRUE(control<QFrame>("Frame_Mensaje")->isHidden());
            continue;
        }
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << u8(guion->ultimo());
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        EXPECT_EQ(u8(guardado), "ANTES");
        EXPECT_FALSE(control<QFrame>("Frame_Mensaje")->isHidden()) << "el mensaje queda para corregirlo";
    }
}

// En la caja del mensaje, Tab pasa al control siguiente y Enter al botón "Enviar": ninguna
// de las dos teclas deja en el texto un carácter que el envío negaría.
TEST_F(VentanaAdmin, TabYEnterEnElMensajeMuevenElFoco)
{
    w->show();
    w->activateWindow();
    w->Image4_Click();
    control<QPlainTextEdit>("Text_Mensaje")->setPlainText(QStringLiteral("CARRERA 3"));
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return}) {
        // The focus is put back in each round because the key of the previous one moved it away.
        // The cursor goes to the end, where an unwanted tab or line break would be added to the
        // text.
        control<QPlainTextEdit>("Text_Mensaje")->setFocus();
        control<QPlainTextEdit>("Text_Mensaje")->moveCursor(QTextCursor::End);
        QTest::keyClick(control<QPlainTextEdit>("Text_Mensaje"), tecla);
        EXPECT_NE(w->focusWidget(), control<QPlainTextEdit>("Text_Mensaje")) << tecla;
        EXPECT_EQ(control<QPlainTextEdit>("Text_Mensaje")->toPlainText(), QStringLiteral("CARRERA 3")) << tecla;
    }
    // Return is the last key of the loop, so this checks where Enter leads. Tab is only required
    // to leave the box.
    EXPECT_EQ(w->focusWidget(), control<QPushButton>("Command15"));
}

// The two buttons differ in what counts as collected: one takes only tickets already paid, the
// other also those still waiting to be paid.
TEST_F(VentanaAdmin, ResumenPreviaYRealDelDia)
{
    w->Bton_Ventas_Dia_Click();
    EXPECT_EQ(lineas(*control<QListWidget>("list_resume_diario")),
              (QStringList{QString(), QStringLiteral("Venta del Día:    "), QStringLiteral(" Monto Cobrado: "),
                           QStringLiteral("Saldo del Día:    ")}));
    // A ticket with 10 to win comes to 11.5 units with its other bets, which is $23.00 at 2 per
    // unit.
    wps(1, 1, 1, 0, 10);       // 11.5 unidades
    wps(1, 2, 1, 2, 10, 30);   // pagado
    w->Command1_Click();
    // No prize is pending yet, so the frame is green. It turns red at the end, once a ticket with
    // 20 to pay exists.
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_verificacion")), kVerde);
    wps(1, 3, 2, 1, 10, 20);   // por pagar
    w->Bton_Ventas_Dia_Click();
    // Three tickets of $23.00 make $69.00, and the one of centre 2 is included. Only the paid 30
    // counts as collected, which leaves 39. With the pending 20 added below, it becomes 50
    // collected and 19 left.
    EXPECT_EQ(lineas(*control<QListWidget>("list_resume_diario")),
              (QStringList{QString(), QStringLiteral("Venta del Día:    $69.00"), QStringLiteral(" Monto Cobrado: $30.00"),
                           QStringLiteral("Saldo del Día:    $39.00")}));
    w->Command1_Click();
    EXPECT_EQ(lineas(*control<QListWidget>("list_resume_diario")).at(2), QStringLiteral(" Monto Cobrado: $50.00"));
    EXPECT_EQ(lineas(*control<QListWidget>("list_resume_diario")).at(3), QStringLiteral("Saldo del Día:    $19.00"));
    EXPECT_EQ(Fondo(*control<QFrame>("Frame_verificacion")), kRojo);
}

// The columns are sales, paid, pending, balance after both and balance after payments only. For
// taquilla that is 34.50 - 30.00 - 11.50 = -7.00 and 34.50 - 30.00 = 4.50.
TEST_F(VentanaAdmin, CuadreDeCajaPorTaquilla)
{
    wps(1, 1, 1, 0, 10, 0, 5);        // taquilla: 11.5
    wps(1, 2, 1, 2, 10, 30, 5);       // taquilla: 11.5, pagado 30
    wps(1, 3, 1, 4, 10, 11.5, 5);     // taquilla: 11.5, por pagar 11.5
    esc::vender(esc::Exotica{.centro = 1, .fecha = kHoy, .monto = 6, .usuario = 4, .juego = 2});  // supervisor
    wps(1, 4, 2, 0, 10, 0, 6);        // otro centro
    control<QComboBox>("Combo_Grupo3")->setEditText(QStringLiteral("LAS MERCEDES"));
    // Run twice to show that the list is emptied before it is filled; otherwise the second round
    // would have ten rows.
    for (int vez = 0; vez < 2; ++vez) {
        w->Command17_Click();
        // Five rows: two users, an empty one, the dashes and the total. It has to stop here on a
        // different count, because the loop below uses the items without checking them for null.
        ASSERT_EQ(control<QTreeWidget>("ListView3")->topLevelItemCount(), 5);
        QStringList filas;
        for (int i = 0; i < 5; ++i) {
            QStringList c;
            for (int k = 0; k < 6; ++k)
                c << control<QTreeWidget>("ListView3")->topLevelItem(i)->text(k);
            filas << c.join(QLatin1Char('|'));
        }
        EXPECT_EQ(filas, (QStringList{QStringLiteral("supervisor|$6.00|$0.00|$0.00|$6.00|$6.00"),
                                      QStringLiteral("taquilla|$34.50|$30.00|$11.50|-$7.00|$4.50"),
                                      QStringLiteral("|||||"), QStringLiteral("------------------|||||"),
                                      QStringLiteral("Total:|$40.50|$30.00|$11.50|-$1.00|$10.50")}));
    }
    control<QComboBox>("Combo_Grupo3")->setEditText(QStringLiteral("NADIE"));
    // A centre that does not exist gives an empty list, without the rows of the previous result or
    // a line of zeros.
    w->Command17_Click();
    EXPECT_EQ(control<QTreeWidget>("ListView3")->topLevelItemCount(), 0);
}

// Lo que se elige con el ratón en las listas que se rellenan al entrar se queda, y hace lo
// mismo que lo tecleado.
TEST_F(VentanaAdmin, LoElegidoConElRatonSeQueda)
{
    // The names come from the database because the lists are filled from it, and the entry to
    // click is looked up by its text.
    const QString centro = kt::central().consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = 1")).valor(0, 0).toString();
    const QString grupo = kt::central().consultar(QStringLiteral("SELECT grupo FROM centroshipicos WHERE id_ch = 1")).valor(0, 0).toString();
    wps(1, 1, 1, 0, 10, 0, 5);
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    w->Label_Titulo_Click();  // descubre el monitor de ventas
    QApplication::processEvents();

    // Un clic que abre la lista del centro no cambia "TODOS"; otro clic elige.
    ASSERT_EQ(control<QComboBox>("Combo_grupo")->currentText(), QStringLiteral("TODOS"));
    ASSERT_TRUE(AbrirListaConRaton(*control<QComboBox>("Combo_grupo")));
    EXPECT_EQ(control<QComboBox>("Combo_grupo")->currentText(), QStringLiteral("TODOS"));
    QTest::keyClick(control<QComboBox>("Combo_grupo")->view(), Qt::Key_Escape);
    EXPECT_EQ(control<QComboBox>("Combo_grupo")->currentText(), QStringLiteral("TODOS"));
    ASSERT_TRUE(ElegirConRaton(*control<QComboBox>("Combo_grupo"), grupo));
    EXPECT_EQ(control<QComboBox>("Combo_grupo")->currentText(), grupo);

    ASSERT_TRUE(ElegirConRaton(*control<QComboBox>("Combo_HipodromoP"), QStringLiteral("GULFSTREAM PARK")));
    EXPECT_EQ(control<QComboBox>("Combo_HipodromoP")->currentText(), QStringLiteral("GULFSTREAM PARK"));

    // El centro del cuadre de caja, elegido con el ratón, se cuadra.
    control<QTabWidget>("SSTab1")->setCurrentIndex(3);
    // The tab has just changed, and its controls need the pending events processed before the
    // mouse can reach them at their final place.
    QApplication::processEvents();
    ASSERT_TRUE(ElegirConRaton(*control<QComboBox>("Combo_Grupo3"), centro));
    EXPECT_EQ(control<QComboBox>("Combo_Grupo3")->currentText(), centro);
    w->Command17_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
    ASSERT_GT(control<QTreeWidget>("ListView3")->topLevelItemCount(), 0);
    EXPECT_EQ(control<QTreeWidget>("ListView3")->topLevelItem(0)->text(0), QStringLiteral("taquilla"));

    // El juego del monitor de boletos se abre al primer clic y se queda con lo elegido.
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    QApplication::processEvents();
    // These three lists belong to the ticket search on this tab. Choosing the centre has to fill
    // the list of ticket offices without touching the game already chosen.
    auto* juegos = w->findChild<QComboBox*>(QStringLiteral("Combo_Juegos"));
    auto* centros = w->findChild<QComboBox*>(QStringLiteral("Combo_Grupo2"));
    auto* taquillas = w->findChild<QComboBox*>(QStringLiteral("Combo8"));
    ASSERT_TRUE(juegos && centros && taquillas);
    ASSERT_TRUE(AbrirListaConRaton(*juegos)) << "la lista de juegos se abre al primer clic";
    QTest::keyClick(juegos->view(), Qt::Key_Escape);
    ASSERT_TRUE(ElegirConRaton(*juegos, QStringLiteral("EXACTA")));
    EXPECT_EQ(juegos->currentText(), QStringLiteral("EXACTA"));
    ASSERT_TRUE(ElegirConRaton(*centros, centro));
    EXPECT_EQ(centros->currentText(), centro);
    EXPECT_GT(taquillas->findText(QStringLiteral("taquilla")), -1) << "elegir el centro llena sus taquillas";
    EXPECT_EQ(juegos->currentText(), QStringLiteral("EXACTA"));
    EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
}

TEST_F(VentanaAdmin, AnulacionPorCodigo)
{
    // Runs one complete attempt: code, reason and confirmation, in the order the window asks for
    // them. The queues are emptied first because an attempt refused early leaves its answer
    // unused, and that would feed the next one. Returns the last dialog text, which is the
    // outcome.
    const auto anular = [&](const QString& codigo, const QString& motivo, bool si = true) {
        guion->limpiar();
        guion->respuestas.clear();
        guion->entradas.clear();
        guion->escribir(codigo);
        guion->escribir(motivo);
        guion->responder(si);
        w->Btn_Anular_Click();
        return guion->ultimo();
    };
    wps(3, 4, 2, 0, 10, 0, 6, QStringLiteral("112215"));
    wps(3, 5, 1, 2, 10, 30, 5, QStringLiteral("112216"));
    EXPECT_EQ(u8(anular(QStringLiteral("112215"), QString())), "No se puede realizar la operación sin un motivo");
    EXPECT_EQ(u8(anular(QStringLiteral("119999"), QStringLiteral("X"))), "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO");
    // A code that is not a number gets the same answer as one that does not exist.
    EXPECT_EQ(u8(anular(QStringLiteral("A1"), QStringLiteral("X"))), "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO");
    EXPECT_EQ(u8(anular(QStringLiteral("112216"), QStringLiteral("X"))), "EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO");
    EXPECT_EQ(u8(anular(QStringLiteral("112215"), QStringLiteral("X"), false)), "EL BOLETO NO SE ANULO");
    // None of the refused attempts, nor the one answered with No, may leave a trace in the log.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")), 0);

    // Con resultado la clave lo permite; la clave en otra caja de letra es un motivo más.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET llegada1a = 4 WHERE id_hipodromo = 1 AND carrera = 3"));
    EXPECT_EQ(u8(anular(QStringLiteral("112215"), QStringLiteral("anula2026"))),
              "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE PROCESADA");
    // The installation's key, typed as the reason, lets the ticket be voided even though the race
    // has a result.
    EXPECT_EQ(u8(anular(QStringLiteral("112215"), InstalacionActual().ClaveAnulacion)), "BOLETO ANULADO CON EXITO");
    // The last dialog is the outcome, so the one before it is the confirmation. The 11.5 is the
    // whole ticket, not just its 10 to win.
    const QString confirmacion = guion->mostrados.at(guion->mostrados.size() - 2).texto;
    EXPECT_EQ(u8(confirmacion), ".\r\r\rBOLETO PERTENECE AL HIPICO : BOLIVAR\r\r\rPOR UN MONTO DE  11.5\r\r"
                                "AL CABALLO: 4\r\rEN LA CARRERA N#: 3 \r\r.");
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM bitacora"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"estatus").toInt(), 5);
    // The log holds a fixed text in place of what was typed, so the key is not stored. The two
    // users are kept apart: id_usuariointo is the one who voided, 2, and id_usuario is the one who
    // sold, 6.
    EXPECT_EQ(u8(r.valor(0, u"motivo").toString()), "ELIMINADO POR EL ADMIN");
    EXPECT_EQ(r.valor(0, u"id_usuariointo").toLongLong(), 2);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), 6);
    EXPECT_EQ(u8(r.valor(0, u"accion").toString()), "ANULADO");
    EXPECT_EQ(u8(r.valor(0, u"hora_operacion").toString()), "09:00:00");
    // The ticket leaves the sales table when it is voided; from then on its record is the row in
    // bitacora.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE nu_boleto = '112215'")), 0);

    // Un pick se lleva sus combinaciones; el registro exótico guarda "ANULADO" como motivo.
    esc::vender(esc::Exotica{.centro = 1, .fecha = kHoy, .monto = 8, .hipodromo = 1, .carrera = 1,
                             .numero = QStringLiteral("212217"), .usuario = 5, .juego = 7});
    // Two combination rows share the ticket's number, so the check below shows that all of them
    // are removed and not just the first.
    for (int fila = 0; fila < 2; ++fila)
        esc::insertar(QStringLiteral("ma_pks4"), {{QStringLiteral("id_hipodromo"), 1},
                                                  {QStringLiteral("carrera_inicio"), 1},
                                                  {QStringLiteral("carrera_final"), 4},
                                                  {QStringLiteral("fecha"), kHoy},
                                                  {QStringLiteral("nu_boleto"), QStringLiteral("212217")}});
    EXPECT_EQ(u8(anular(QStringLiteral("212217"), QStringLiteral("ERROR"))), "BOLETO ANULADO CON EXITO");
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_pks4")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora_exoticas WHERE motivo = 'ANULADO' AND estatus = 5 "
                                    "AND id_usuariointo = 2")), 1);
    for (const auto& m : guion->mostrados)
        EXPECT_FALSE(m.texto.contains(InstalacionActual().ClaveAnulacion));

    // Un motivo que la base no guarda se niega con su límite, sin repetir lo tecleado (la
    // caja es enmascarada), y no se anula nada.
    wps(3, 6, 2, 0, 10, 0, 6, QStringLiteral("112218"));
    // Takes the result away again. With it, an ordinary reason would be refused because the race
    // was processed, and the check on the text would not be reached.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET llegada1a = 0 WHERE id_hipodromo = 1 AND carrera = 3"));
    EXPECT_EQ(u8(anular(QStringLiteral("112218"), QStringLiteral("cliente 😀"))),
              "El campo \"Motivo de la anulación\" admite a lo sumo 255 caracteres, letras, cifras y signos de "
              "Windows-1252 (á, ñ, €, comillas “ ”), sin emojis. No se guardó ningún cambio.");
    // Input boxes are recorded too: element 0 asked for the code and element 1 for the reason,
    // which accepts 255 characters at most.
    EXPECT_EQ(guion->mostrados.at(1).largoMaximo, 255);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE nu_boleto = '112218'")), 1);
    EXPECT_EQ(u8(anular(QStringLiteral("112218"), QStringLiteral("cliente “Ñ” €"))), "BOLETO ANULADO CON EXITO");
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE motivo = ?"), {QStringLiteral("cliente “Ñ” €")}),
              1);
}

// La anulación del administrador cuya conexión se corta en su COMMIT dice lo que quedó
// guardado: anulado, "BOLETO ANULADO CON EXITO"; sin anular, la conexión perdida; sin poder
// saberlo, que no se supo.
TEST_F(VentanaAdmin, UnaAnulacionQuePierdeLaConexionDiceLoQueQuedoGuardado)
{
    // Each case says where the connection is cut, whether the void was really stored and whether
    // the window can find that out. In the first the COMMIT never leaves, so nothing is stored. In
    // the second it is applied but its reply is lost, and a later query clears it up. In the third
    // that query is cut as well, so the doubt remains.
    const struct {
        const char* caso;
        const char* numero;
        PuntoDeFalla corte;
        bool anulado;
        bool sabido;
    } casos[] = {
        {"COMMIT que no salió", "112231", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::AntesDeEnviar), false,
         true},
        {"COMMIT aplicado", "112232", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar), true, true},
        {"COMMIT aplicado sin poder saberlo", "112233",
         CortarSinDejarAveriguar(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar,
                                 QStringLiteral("SELECT (SELECT COUNT(*) FROM bitacora")),
         true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = QString::fromLatin1(c.numero);
        wps(3, 4, 2, 0, 10, 0, 6, numero);
        guion->limpiar();
        guion->escribir(numero);
        guion->escribir(QStringLiteral("PEDIDO DEL CLIENTE"));
        guion->responder(true);
        // Set just before the click so that inserting the ticket is not affected, and removed
        // right after it so that the checks below can use the connection.
        kt::central().ponerPuntoDeFalla(c.corte);
        w->Btn_Anular_Click();
        kt::central().ponerPuntoDeFalla({});
        // Not knowing takes precedence over the real outcome: in the third case the ticket is
        // voided, but the window cannot tell and must say so.
        EXPECT_EQ(u8(guion->ultimo()), u8(!c.sabido   ? MensajeAnulacionEnDuda(numero)
                                          : c.anulado ? QStringLiteral("BOLETO ANULADO CON EXITO")
                                                      : QStringLiteral("SE PERDIO LA CONEXION VUELVA A INTENTARLO")));
        // The ticket and its log row change together: either the ticket is gone and logged once,
        // or it is still there and nothing is logged.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE nu_boleto = ?"), {numero}),
                  c.anulado ? 0 : 1);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE nu_boleto = ? AND id_usuariointo = 2"),
                         {numero}),
                  c.anulado ? 1 : 0);
    }
}

TEST_F(VentanaAdmin, AnularUnaExactaSeLlevaSusCombinaciones)
{
    // Dos Exactas del mismo centro: una la anula el administrador, la otra queda con las suyas.
    for (const char* numero : {"212218", "212219"}) {
        esc::vender(esc::Exotica{.centro = 1, .fecha = kHoy, .jugada = QStringLiteral("4+5 -> Comb."), .monto = 4,
                                 .hipodromo = 1, .carrera = 3, .numero = QString::fromLatin1(numero), .usuario = 5,
                                 .juego = 2});
        // Both orders of horses 4 and 5 are played, so each ticket has two rows of combinations.
        esc::crearCombinaciones({.juego = 2,
                                 .hipodromo = 1,
                                 .carrera = 3,
                                 .fecha = kHoy,
                                 .boleto = QString::fromLatin1(numero),
                                 .centro = 1,
                                 .filas = {{4, 5}, {5, 4}},
                                 .otras = {{QStringLiteral("monto"), 4}}});
    }
    guion->escribir(QStringLiteral("212218"));
    guion->escribir(QStringLiteral("SE EQUIVOCÓ"));
    guion->responder(true);
    w->Btn_Anular_Click();
    EXPECT_EQ(u8(guion->ultimo()), "BOLETO ANULADO CON EXITO");
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE nu_boleto = '212218'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE nu_boleto = '212218'")), 0);
    // The second ticket matches the first in everything but its number. Keeping its two rows
    // proves that the deletion goes by ticket number and not by race or centre.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE nu_boleto = '212219'")), 2);
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM bitacora_exoticas"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(u8(r.valor(0, u"nu_boleto").toString()), "212218");
    EXPECT_EQ(u8(r.valor(0, u"jugada").toString()), "4+5 -> Comb.");
    EXPECT_EQ(r.valor(0, u"estatus").toInt(), 5);
    EXPECT_EQ(r.valor(0, u"id_juego").toInt(), 2);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), 5);
    EXPECT_EQ(r.valor(0, u"id_usuariointo").toLongLong(), 2);
    EXPECT_EQ(u8(r.valor(0, u"motivo").toString()), "ANULADO");
}

TEST_F(VentanaAdmin, AuditoriaDeLaCarrera)
{
    // La carrera sale de la caja de carrera de la búsqueda de boletos, Combo6; "TODAS" no nombra ninguna.
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("Combo6"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentText(QStringLiteral("TODAS"));
    w->Command2_Click();
    EXPECT_EQ(u8(guion->ultimo()), "ELIJA UNA CARRERA PARA AUDITAR");
    // The button is not on view, so the test calls its handler directly.
    EXPECT_TRUE(control<QPushButton>("Command2")->isHidden());
    combo->setCurrentText(QStringLiteral("01"));
    // Three tickets in different states: a waits to be paid (1), b is already paid (2) and the
    // third has no prize (0). Later they show which states an alteration changes.
    const qint64 a = wps(1, 1, 1, 1, 10, 20, 5, QStringLiteral("11221"));
    const qint64 b = wps(1, 2, 1, 2, 10, 30, 5, QStringLiteral("11222"));
    wps(1, 3, 1, 0, 10, 0, 5, QStringLiteral("11223"));
    guion->limpiar();
    w->Command2_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ventas_auditoria WHERE carrera = 1")), 3);
    // The first run stored a copy of the three tickets, and this one compares against it. Nothing
    // was touched in between, so there is nothing to report.
    w->Command2_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << "nada alterado";
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET win = 99"));
    w->Command2_Click();
    EXPECT_EQ(u8(guion->ultimo()), "Boletos Alterados Encontrados");
    // The UPDATE altered all the tickets. The one waiting to be paid goes from 1 back to 0, so it
    // no longer stands as a prize to collect, while the paid one keeps its 2.
    EXPECT_EQ(estatusWps(a), 0);
    EXPECT_EQ(estatusWps(b), 2) << "un pagado no se toca";
}

// Stands in for the main window and notes which calls arrive. The flags start as false, so a true
// at the end proves that the call was made. TituloEtiqueta fails the test at once, because closing
// this window must not call it.
class Principal : public ServiciosPrincipal {
public:
    void MostrarBarra(bool v) override { barra = v; }
    void ActivarTimer(bool a) override { timer = a; }
    void RestaurarTitulo() override { titulo = true; }
    void TituloEtiqueta() override { ADD_FAILURE() << "sólo la ventana de venta pone la etiqueta como título"; }
    bool barra = false, timer = false, titulo = false;
};

// Las imágenes de ayuda, los textos de ayuda de los botones y las piezas ocultas.
TEST_F(VentanaAdmin, AyudasYPiezasOcultas)
{
    // The search for an image starts at pestana and not at the window, so the test also fails if
    // the image is placed on another tab or panel.
    struct Ayuda {
        const char* imagen;
        QWidget* pestana;  // donde se ve
        QString ayuda;
        QString mensaje;
    };
    const QString remate = QStringLiteral("Para cuando el ganador del remate sea diferente al ganador oficial");
    const Ayuda ayudas[] = {
        {"Image2", control<QTabWidget>("SSTab1")->widget(3), QStringLiteral("IMPRIMIR RESUMEN DEL DIA"),
         QStringLiteral("Aqui se coloca el monto del remate, cuando queda para la casa la mitad en un Empate")},
        {"Image1", control<QWidget>("Frame_Procesar"), remate, remate},
    };
    EXPECT_EQ(control<QTabWidget>("SSTab1")->tabText(3), QStringLiteral("CUADRE DE CAJA"));
    for (const Ayuda& a : ayudas) {
        auto* imagen = a.pestana->findChild<QToolButton*>(QLatin1String(a.imagen));
        ASSERT_NE(imagen, nullptr) << a.imagen;
        EXPECT_EQ(imagen->toolTip(), a.ayuda) << a.imagen;
        guion->limpiar();
        imagen->click();
        ASSERT_EQ(guion->mostrados.size(), 1) << a.imagen;
        EXPECT_EQ(guion->mostrados[0].texto, a.mensaje) << a.imagen;
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("Ayuda del Sistema")) << a.imagen;
        EXPECT_EQ(guion->mostrados[0].icono, Icono::Informacion) << a.imagen;
    }

    EXPECT_EQ(control<QPushButton>("Bton_Procesar")->toolTip(), QStringLiteral("PROCESAR CARRERAS"));
    EXPECT_EQ(control<QPushButton>("Bton_Procesar")->text(), QStringLiteral("Premiar"));

    // "Anular Carrera", en la pestaña de boletos: oculto y sin nada que hacer.
    EXPECT_EQ(control<QTabWidget>("SSTab1")->widget(1)->findChild<QPushButton*>(QStringLiteral("Bton_AnularCarrera")), control<QPushButton>("Bton_AnularCarrera"));
    EXPECT_EQ(control<QPushButton>("Bton_AnularCarrera")->text(), QStringLiteral("Anular Carrera"));
    EXPECT_EQ(control<QPushButton>("Bton_AnularCarrera")->toolTip(),
              QStringLiteral("DEVOLVER EL DINERO DE UNA CARRERA Y DEJAR LA SUBASTA INTACTA"));
    EXPECT_TRUE(control<QPushButton>("Bton_AnularCarrera")->isHidden());
    elegir(QStringLiteral("AQUEDUCT"), 1);
    const QString antes = foto();
    guion->limpiar();
    // click() works on a hidden button too, so this shows that pressing it has no effect. A race
    // is chosen first so that the lack of effect is not simply due to having none.
    control<QPushButton>("Bton_AnularCarrera")->click();
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_EQ(foto(), antes);

    // El selector de plantillas y su rótulo, en el panel de mensajes, ocultos aun con el panel abierto.
    w->Image4_Click();
    ASSERT_NE(control<QLabel>("Label_Plantillas"), nullptr);
    EXPECT_EQ(control<QLabel>("Label_Plantillas")->text(), QStringLiteral("Seleccionar Platilla"));
    // As buddy of the label, the combo box takes the focus when the label's shortcut is used. Both
    // belong to the message panel and stay hidden after it has been opened.
    EXPECT_EQ(control<QLabel>("Label_Plantillas")->buddy(), control<QComboBox>("Combo_Plantillas"));
    EXPECT_EQ(control<QLabel>("Label_Plantillas")->parentWidget(), control<QFrame>("Frame_Mensaje"));
    EXPECT_EQ(control<QComboBox>("Combo_Plantillas")->parentWidget(), control<QFrame>("Frame_Mensaje"));
    EXPECT_TRUE(control<QLabel>("Label_Plantillas")->isHidden());
    EXPECT_TRUE(control<QComboBox>("Combo_Plantillas")->isHidden());
}

TEST_F(VentanaAdmin, PanelesAusentesYCierre)
{
    EXPECT_EQ(control<QWidget>("Frame_Procesar")->objectName(), QStringLiteral("Frame_Procesar"));
    EXPECT_EQ(control<QWidget>("Frame_Remate")->objectName(), QStringLiteral("Frame_Remate"));
    EXPECT_EQ(control<QWidget>("Frame_BuscarBoletos")->objectName(), QStringLiteral("Frame_BuscarBoletos"));
    EXPECT_TRUE(control<QWidget>("Frame_Procesar")->isHidden());
    // The results panel may or may not be registered in the program that runs the tests, so each
    // possibility has its own checks: a message and a panel that stays hidden, or a panel that
    // opens.
    if (!PanelAdminRegistrado(QString::fromLatin1(PanelesAdmin::Resultados))) {
        w->Bton_Procesar_Click();
        EXPECT_EQ(u8(guion->ultimo()), "EL PROCESO DE RESULTADOS NO ESTÁ DISPONIBLE EN ESTA INSTALACIÓN");
        EXPECT_TRUE(control<QWidget>("Frame_Procesar")->isHidden());
    } else {
        // "Premiar" abre el panel por su interfaz: visible, con el centro en "TODOS".
        control<QComboBox>("Combo_Hipicos")->setEditText(QStringLiteral("BOLIVAR"));
        w->Bton_Procesar_Click();
        EXPECT_FALSE(control<QWidget>("Frame_Procesar")->isHidden());
        EXPECT_EQ(control<QComboBox>("Combo_Hipicos")->currentText(), QStringLiteral("TODOS"));
    }
    if (!VentanaDisponible(QStringLiteral("Form_CerradorExpres"))) {
        w->Command8_Click();
        EXPECT_EQ(u8(guion->ultimo()), "EL CERRADOR EXPRES NO ESTÁ DISPONIBLE EN ESTA INSTALACIÓN");
    }
    // Receiving a ticket chosen in the search only puts its number in the box; the button to void
    // it remains disabled.
    w->ElegirBoleto(BoletoElegido{QStringLiteral("ma_principal"), 4, QStringLiteral("112214")});
    EXPECT_EQ(control<QLineEdit>("Text_boleto")->text(), QStringLiteral("112214"));
    EXPECT_FALSE(control<QPushButton>("boton_anular")->isEnabled());

    Principal principal;
    // Registered only around the close, when the window reports back to the main one. It has to be
    // unregistered before the test ends: principal is a local object, while w lives on until
    // TearDown and must not find a pointer to something already destroyed.
    FijarVentanaPrincipal(&principal);
    w->close();
    FijarVentanaPrincipal(nullptr);
    EXPECT_TRUE(principal.barra);
    EXPECT_TRUE(principal.timer);
    EXPECT_TRUE(principal.titulo);
}

// Los controles y los miembros de la ventana no se alcanzan desde fuera: los paneles hablan con
// ella por ContextoAdmin y las pruebas buscan sus controles por su objectName.
template <typename V>
concept ControlesAlAlcance = requires(V& v) { v.Labelhip; } || requires(V& v) { v.Combo_Carreras; } ||
                             requires(V& v) { v.Text_maxventa; } || requires(V& v) { v.Frame_Procesar; } ||
                             requires(V& v) { v.Text_boleto; } || requires(V& v) { v.EdicionRetiro; } ||
                             requires(V& v) { v.VistaVenta; };
// Access is checked as part of the requires expressions, so a private member makes the concept
// false instead of stopping the build. That only works inside a template. If one of the listed
// members became reachable from outside, this line would no longer compile.
static_assert(!ControlesAlAlcance<Form_Admin_Win>, "la ventana de administración no muestra sus controles");

}  // namespace
