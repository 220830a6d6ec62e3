// La pestaña "REMATE" del administrador: listas de carreras sin confirmar y confirmadas, vista
// completa, y la hoja atada a la carrera elegida con sus reglas de teclado y sus guardados.
#include "auction/worksheet/Frame_Remate.h"
#include "auction/worksheet/ProcesoRemate.h"
#include "auction/board/ColoresTablero.h"
#include "core/PanelesAdmin.h"
#include "subasta_datos.h"
#include "support/ControlesPorNombre.h"
#include "support/DialogosModales.h"
#include "support/TeclasVentana.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace subasta;

namespace {

// Drives the auction worksheet panel as a user would and compares three things after each step:
// the cells, the rows in the database and the messages shown. The fixture creates the races and
// their rows, builds the panel through the admin panel factory inside a visible window, and gives
// it this stub context with a fixed track and date. A test then picks a race in the combos, loads
// the sheet, and types or calls the panel's handlers directly. Changing the database after the
// load plays the part of another workstation, because the sheet still holds the older values it
// read.
class AdminDePrueba : public ContextoAdmin {
public:
    qint64 IdHipodromo() const override { return 1; }
    int Carrera() const override { return 0; }
    QDate Fecha() const override { return kFecha; }
    // The context callbacks do nothing, so the tests observe the panel alone.
    void RecargarCarrera() override {}
    void ElegirBoleto(const BoletoElegido&) override {}
};

// Delivers a key press straight to the given widget, synchronously and whatever has the focus.
// Printable characters are sent with code 0 and their text; keys such as Enter are sent by code
// without text. No key release follows.
void tecla(QWidget* w, int codigo, const QString& texto = {})
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
}

class SubastaHoja : public BaseSubasta {
protected:
    // The order matters: the races must exist before their rows are opened, since a race without
    // runners gets none, and the rows must exist before the panel is tested on them. The level is
    // set to administrator because the sheet refuses to save for others, and the 10 percent is
    // what turns 100 into 90 in the totals.
    void SetUp() override
    {
        BaseSubasta::SetUp();
        SesionActual().NivelActual = QStringLiteral("Administrador");
        PorcentajeCasa() = 10;
        crearCarrera(50, {1, 2, 3});
        crearCarrera(51, {1, 2}, 2);
        AbrirFilasRemate(kt::central(), clave(50), 10);
        AbrirFilasRemate(kt::central(), clave(50, 2), 10);
        AbrirFilasRemate(kt::central(), clave(51, 1, 2), 10);
        // Race 50 is now confirmed at centre 2 and still unconfirmed at centre 1, which lets the
        // list test expect it in both lists.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 1 WHERE carrera = 50 AND id_ch = 2"));
        // The factory returns a general panel, so the cast yields null if the name gives another
        // type; the ASSERT below stops the setup before the pointer is used.
        panel = qobject_cast<Frame_Remate*>(CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Remate), admin, &ventana));
        ASSERT_NE(panel, nullptr);
        panel->resize(1000, 700);
        // The window is shown and activated, and its events processed, because
        // QApplication::focusWidget() reports a widget only while one of the application's windows
        // is active.
        ventana.show();
        ventana.activateWindow();
        QApplication::processEvents();
    }
    // Copies the displayed text of the grid, row by row, so that a whole list can be compared at
    // once, order included. An empty model gives an empty list.
    QList<QStringList> rejilla() const
    {
        QList<QStringList> filas;
        const QAbstractItemModel& modelo = *control<QTableView>("DataGrid1")->model();
        for (int i = 0; i < modelo.rowCount(); ++i) {
            QStringList fila;
            for (int j = 0; j < modelo.columnCount(); ++j)
                fila << modelo.index(i, j).data().toString();
            filas << fila;
        }
        return filas;
    }
    // Writes the three texts without running a search or a load; the test must then call Command6
    // or Command9 itself.
    void elegir(int carrera, const QString& hipodromo, const QString& centro)
    {
        control<QComboBox>("Combo10")->setEditText(QString::number(carrera));
        control<QComboBox>("Combo_Hipodromo3")->setEditText(hipodromo);
        control<QComboBox>("Combo11")->setEditText(centro);
    }
    // Los controles de la hoja por su objectName.
    template <typename T>
    T* control(const char* nombre) const
    {
        return ControlPorNombre<T>(*panel, nombre);
    }
    // Borrowed pointers to the four editable cells of one sheet row. The panel's widgets remain
    // their owner.
    struct Renglon {
        QLineEdit* Text_Tabla1;
        QLineEdit* Text_Mesa1;
        QLineEdit* Text_Tabla2;
        QLineEdit* Text_Mesa2;
    };
    // The index counts from 0, so r(0) is the first row on the sheet. The initialisers must keep
    // the field order of Renglon, as all four have the same type and a swap would compile.
    Renglon r(int i) const
    {
        return {ControlPorNombre<QLineEdit>(*panel, "Text_Tabla1", i), ControlPorNombre<QLineEdit>(*panel, "Text_Mesa1", i),
                ControlPorNombre<QLineEdit>(*panel, "Text_Tabla2", i), ControlPorNombre<QLineEdit>(*panel, "Text_Mesa2", i)};
    }

    // Declared before ventana on purpose of lifetime: members are destroyed in reverse order, so
    // the context outlives the window that was passed as the panel's parent.
    AdminDePrueba admin;
    QWidget ventana;
    Frame_Remate* panel = nullptr;
};

TEST_F(SubastaHoja, ListasYVistaCompleta)
{
    EXPECT_EQ(control<QDateEdit>("DTPicker3")->date(), kFecha);
    panel->Bton_BuscarRemate_Click();
    EXPECT_TRUE(control<QFrame>("Frame9")->isVisible());
    panel->Bton_MonitorRemate_Click();
    // La 50 está sin confirmar en el centro 1 y confirmada en el 2: sale en las dos listas.
    EXPECT_EQ(rejilla(), (QList<QStringList>{{QStringLiteral("51"), QStringLiteral("AQUEDUCT")},
                                             {QStringLiteral("50"), QStringLiteral("GULFSTREAM PARK")}}));
    // The confirmed list holds race 50 alone, through the processed rows of centre 2.
    panel->Command7_Click();
    EXPECT_EQ(rejilla(), (QList<QStringList>{{QStringLiteral("50"), QStringLiteral("GULFSTREAM PARK")}}));
    // The day after has no races, which shows that the list follows the date picker. The date is
    // put back afterwards because the steps below need the races again.
    control<QDateEdit>("DTPicker3")->setDate(kFecha.addDays(1));
    panel->Command7_Click();
    EXPECT_TRUE(rejilla().isEmpty());
    control<QDateEdit>("DTPicker3")->setDate(kFecha);

    // El hipódromo elegido pone FechaDia y la lista de carreras.
    panel->Combo_Hipodromo3_GotFocus();
    EXPECT_EQ(control<QComboBox>("Combo_Hipodromo3")->itemText(control<QComboBox>("Combo_Hipodromo3")->count() - 1), QStringLiteral("TODOS"));
    control<QComboBox>("Combo_Hipodromo3")->setEditText(QStringLiteral("AQUEDUCT"));
    panel->Combo_Hipodromo3_Click();
    EXPECT_EQ(panel->estado().fechaDia, QStringLiteral("2026-12-21"));
    EXPECT_EQ(control<QComboBox>("Combo10")->findText(QStringLiteral("51")) >= 0, true);

    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("TODOS"));
    panel->Command6_Click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPICO O COLOCAR LA PALABRA TODOS"));
    elegir(50, QStringLiteral("TODOS"), QStringLiteral("LAS MERCEDES"));
    panel->Command6_Click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    panel->Command6_Click();
    // Three rows, one for each runner of race 50 at the chosen centre; the three rows of centre 2
    // must not be mixed in.
    EXPECT_EQ(control<QTableView>("DataGrid1")->model()->rowCount(), 3);
    EXPECT_EQ(control<QTableView>("DataGrid1")->model()->columnCount(), 26);
    EXPECT_EQ(control<QTableView>("DataGrid1")->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(SubastaHoja, LaHojaCargaYGuardaLaCarreraElegida)
{
    // Written before the sheet is loaded, so these are the values it reads and later compares
    // against.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 100, mesa1 = 'ana' WHERE carrera = 50"
                                          " AND id_ch = 1 AND nu_caballo = 1"));
    fijarVentaRemate(50, 0);  // cerrada: la hoja la corrige igual
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    // Loading the race hides the list frame and fills the sheet.
    panel->Command9_Click();
    EXPECT_FALSE(control<QFrame>("Frame9")->isVisible());
    ASSERT_TRUE(panel->estado().carrera.has_value());
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("100"));
    EXPECT_EQ(r(0).Text_Mesa1->text(), QStringLiteral("ana"));
    // 100 less the house's 10 percent is 90.
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), QStringLiteral("90"));

    // 15 y Enter: la mitad redondeada hacia arriba en la tanda 2, guardada.
    r(1).Text_Tabla1->setFocus();
    // The characters go in one at a time because the filter acts on key presses; setText would
    // bypass it.
    tecla(r(1).Text_Tabla1, 0, QStringLiteral("1"));
    tecla(r(1).Text_Tabla1, 0, QStringLiteral("5"));
    tecla(r(1).Text_Tabla1, 0, QStringLiteral("a"));  // una letra no entra
    tecla(r(1).Text_Tabla1, 0, QStringLiteral("-"));  // ni el signo
    EXPECT_EQ(r(1).Text_Tabla1->text(), QStringLiteral("15"));
    // Half of 15 is 7.5, which becomes 8 in the second round. Enter also saves both amounts and
    // moves the focus to the buyer of the same row.
    tecla(r(1).Text_Tabla1, Qt::Key_Return);
    EXPECT_EQ(r(1).Text_Tabla2->text(), QStringLiteral("8"));
    EXPECT_EQ(QApplication::focusWidget(), r(1).Text_Mesa1);
    // The single letter C is a shortcut: Enter expands it to casa, copies it to the second round,
    // colours that round's amount and moves on to the next row.
    r(1).Text_Mesa1->setText(QStringLiteral("C"));
    tecla(r(1).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(r(1).Text_Mesa2->text(), QStringLiteral("casa"));
    EXPECT_EQ(FondoDe(*r(1).Text_Tabla2), ColoresTablero::AmarilloCasa);
    EXPECT_EQ(QApplication::focusWidget(), r(2).Text_Tabla1);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50), (QVariantList{100.0, 15.0, 0.0}));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50), (QVariantList{0.0, 8.0, 0.0}));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[1], QVariant(QStringLiteral("casa")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[1], QVariant(QStringLiteral("casa")));
    // Las filas del otro centro no cambian.
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50, 2), (QVariantList{0.0, 0.0, 0.0}));

    // Pote y total a pagar: 90 + 13,5 + 7,2 + 200.
    control<QLineEdit>("Text_Pote")->setText(QStringLiteral("200"));
    // The handler is called directly with 13, the code of Enter. The pote is stored in all three
    // rows of the race at this centre. The total then adds 90 from the first row, 13.5 (15 less 10
    // percent), 7.2 (8 less 10 percent) and the 200, giving 310.7.
    panel->Celda_KeyPress({ColumnaTablero::Pote, 0}, 13);
    EXPECT_EQ(columna(QStringLiteral("pote"), 50), (QVariantList{200.0, 200.0, 200.0}));
    EXPECT_EQ(control<QLineEdit>("Text_TotalTabla")->text(), QStringLiteral("310.7"));

    // Flechas: renglón 14 lleva al 15; abajo del 22 no hay nada.
    panel->Celda_KeyDown({ColumnaTablero::Mesa2, 13}, 40);
    EXPECT_EQ(QApplication::focusWidget(), r(14).Text_Mesa2);
    panel->Celda_KeyDown({ColumnaTablero::Mesa2, 21}, 40);
    EXPECT_EQ(QApplication::focusWidget(), r(14).Text_Mesa2);

    // Sin nivel de administrador no se guarda; una carrera procesada tampoco.
    SesionActual().NivelActual = QStringLiteral("Gerente");
    r(2).Text_Mesa1->setText(QStringLiteral("luis"));
    // setText causes no focus event, so the handler that saves on leaving a cell is called by
    // hand.
    panel->Celda_LostFocus({ColumnaTablero::Mesa1, 2});
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("SOLO UN ADMINISTRADOR")));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[2], QVariant(QString()));
    SesionActual().NivelActual = QStringLiteral("Administrador");
    // This marks centre 1 as processed after the load, so the refusal must come from the state in
    // the database and not from what the sheet read.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 3 WHERE carrera = 50 AND id_ch = 1"));
    r(2).Text_Mesa1->setText(QStringLiteral("luis"));
    panel->Celda_LostFocus({ColumnaTablero::Mesa1, 2});
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("EL REMATE DE ESTA CARRERA YA FUE PROCESADO, EL VALOR NO SE GUARDO"));
    // After the refusal the cell returns to the stored empty buyer instead of keeping luis on
    // screen.
    EXPECT_TRUE(r(2).Text_Mesa1->text().isEmpty());
}

// Tras un guardado rechazado con su mensaje (una caja modal de verdad, cerrada con Enter), la
// ventana puede quedar sin activación hasta el próximo clic: el teclado sigue llegando a la
// celda, pero sin avisos de foco. Lo que se teclea después en la misma celda se guarda igual,
// o se rechaza con su mensaje: la pantalla y la fila no difieren nunca.
TEST_F(SubastaHoja, TrasUnRechazoElTecladoSigueGuardando)
{
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    panel->Command9_Click();
    // Comes after the load: the sheet still believes the amount is 0 while the row holds 50, so
    // the first save must be refused.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 50 WHERE carrera = 50"
                                          " AND id_ch = 1 AND nu_caballo = 1"));
    ConDialogosModales modales;
    r(0).Text_Tabla1->setFocus();
    TeclearEnVentana(ventana, QStringLiteral("70"));
    // Leaving the cell with the arrow triggers the save. It presents 0 as the value read, finds
    // 50, and the refusal opens the dialog.
    PulsarEnVentana(ventana, Qt::Key_Right);
    ASSERT_EQ(modales->textos, QStringList{QStringLiteral(
                                   "OTRO PUESTO CAMBIO ESTE VALOR, EL SUYO NO SE GUARDO. SE MUESTRA EL VALOR GUARDADO")});
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("50"));
    // The window's own focusWidget() is used here because the application-wide one returns null
    // when no window is active, which may be the case after the dialog.
    EXPECT_EQ(ventana.focusWidget(), r(0).Text_Mesa1);

    PulsarEnVentana(ventana, Qt::Key_Left);
    EXPECT_EQ(ventana.focusWidget(), r(0).Text_Tabla1);
    // Select all first, so that 100 replaces the 50 on screen instead of being added to it.
    PulsarEnVentana(ventana, Qt::Key_A, Qt::ControlModifier);
    TeclearEnVentana(ventana, QStringLiteral("100"));
    // The refusal refreshed the value held by the sheet to 50, so this save matches the row and
    // 100 is stored.
    PulsarEnVentana(ventana, Qt::Key_Right);
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("100"));
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), QStringLiteral("90"));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(100.0));
    // Still the one message from the first refusal: the second save went through without another.
    EXPECT_EQ(modales->textos.size(), 1);

    // Igual con Enter y con Retroceso, y un comprador en la tanda 2.
    TeclearEnVentana(ventana, QStringLiteral("ana"));
    PulsarEnVentana(ventana, Qt::Key_Return);  // lleva ana a la tanda 2 y pasa al renglón 2
    EXPECT_EQ(ventana.focusWidget(), r(1).Text_Tabla1);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("ana")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[0], QVariant(QStringLiteral("ana")));
    TeclearEnVentana(ventana, QStringLiteral("20"));
    // Moving up also leaves the cell, so the 20 is saved without Enter.
    PulsarEnVentana(ventana, Qt::Key_Up);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[1], QVariant(20.0));
    EXPECT_EQ(modales->textos.size(), 1);
}

// Otro puesto cambia primero el monto (y luego el comprador) de la tanda 1 del renglón 2. El
// Enter de la hoja sobre esa celda se niega con su aviso, la hoja muestra lo guardado, y ni la
// mitad ni la copia llegan a la tanda 2: sus celdas y sus columnas quedan como estaban.
TEST_F(SubastaHoja, UnGuardadoNegadoDeLaTanda1NoEscribeLaTanda2)
{
    // Both rounds start with known values, so any unwanted write to the second round would show.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 100, tabla2 = 20, mesa1 = 'ana', "
                                          "mesa2 = 'ana' WHERE carrera = 50 AND id_ch = 1 AND nu_caballo = 2"));
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    panel->Command9_Click();
    const std::optional<FilaTablero> leida = panel->estado().filas[1];
    ASSERT_TRUE(leida.has_value());
    const qint64 id = leida->idCarrera;
    ASSERT_EQ(r(1).Text_Tabla1->text(), QStringLiteral("100"));
    // A separate connection acts as the other workstation, and its writes do not pass through the
    // sheet.
    Conexion otroPuesto = kt::nuevaConexion();
    const QString otro = QStringLiteral("OTRO PUESTO CAMBIO ESTE VALOR, EL SUYO NO SE GUARDO. SE MUESTRA EL VALOR GUARDADO");

    // The sheet read 100 and the row now holds 44, so the sheet's next save of this cell will
    // present a stale value.
    ASSERT_EQ(GuardarMonto(otroPuesto, clave(50), id, CampoMonto::Tabla1, 100, 44, false), Guardado::Guardado);
    r(1).Text_Tabla1->setFocus();
    // The selection makes the typed digits replace the old 100.
    r(1).Text_Tabla1->selectAll();
    for (const QChar c : QStringLiteral("300"))
        tecla(r(1).Text_Tabla1, 0, QString(c));
    ASSERT_EQ(r(1).Text_Tabla1->text(), QStringLiteral("300"));
    // Enter tries to save 300 first. As that is refused, its half, 150, must not reach the second
    // round, which stays at 20. The focus still moves on to the buyer.
    tecla(r(1).Text_Tabla1, Qt::Key_Return);
    EXPECT_EQ(guion_->textos(), QStringList{otro});
    EXPECT_EQ(r(1).Text_Tabla1->text(), QStringLiteral("44"));
    EXPECT_EQ(r(1).Text_Tabla2->text(), QStringLiteral("20"));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[1], QVariant(44.0));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[1], QVariant(20.0)) << "la mitad de 300 no se guardó";
    EXPECT_EQ(QApplication::focusWidget(), r(1).Text_Mesa1);

    // Clears the recorded messages so that the next comparison sees just the ones from the buyer's
    // save.
    guion_->limpiar();
    // The same conflict for the buyer: the sheet read ana, the row changes to luis, and the pedro
    // typed below must be refused without being copied to the second round.
    ASSERT_EQ(GuardarComprador(otroPuesto, clave(50), id, CampoComprador::Mesa1, QStringLiteral("ana"),
                               QStringLiteral("luis"), false),
              Guardado::Guardado);
    r(1).Text_Mesa1->selectAll();
    for (const QChar c : QStringLiteral("pedro"))
        tecla(r(1).Text_Mesa1, 0, QString(c));
    ASSERT_EQ(r(1).Text_Mesa1->text(), QStringLiteral("pedro"));
    tecla(r(1).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(guion_->textos(), QStringList{otro});
    EXPECT_EQ(r(1).Text_Mesa1->text(), QStringLiteral("luis"));
    EXPECT_EQ(r(1).Text_Mesa2->text(), QStringLiteral("ana"));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[1], QVariant(QStringLiteral("luis")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[1], QVariant(QStringLiteral("ana"))) << "la copia no se guardó";
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[1], QVariant(20.0));

    // Sin otro puesto de por medio, el Enter guarda la tanda 1 y después la tanda 2.
    guion_->limpiar();
    // Row 3 has no conflict: 30 is saved and its half, 15, follows in the second round.
    r(2).Text_Tabla1->setFocus();
    for (const QChar c : QStringLiteral("30"))
        tecla(r(2).Text_Tabla1, 0, QString(c));
    tecla(r(2).Text_Tabla1, Qt::Key_Return);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[2], QVariant(30.0));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[2], QVariant(15.0));
    // The lower-case c expands to casa just as the capital does.
    tecla(r(2).Text_Mesa1, 0, QStringLiteral("c"));
    tecla(r(2).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[2], QVariant(QStringLiteral("casa")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[2], QVariant(QStringLiteral("casa")));
    EXPECT_TRUE(guion_->mostrados.isEmpty()) << guion_->ultimo().toStdString();
}

TEST_F(SubastaHoja, LoQueLaBaseNoGuardaTalCualSeNiegaConSuCasillaYLaHojaVuelveALoGuardado)
{
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    panel->Command9_Click();
    ASSERT_TRUE(panel->estado().carrera.has_value());
    // The accepted case of 45 letters below fills this limit exactly.
    EXPECT_EQ(r(0).Text_Mesa1->maxLength(), 45);
    EXPECT_EQ(r(0).Text_Mesa2->maxLength(), 45);
    // The cases run in order on the same row, so an accepted value becomes the stored one that the
    // next case for that column starts from. The long pote with 16 digits is refused, while
    // 999999999999999, with 15, is kept exactly.
    const struct {
        ColumnaTablero columna;
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {ColumnaTablero::Mesa1, QStringLiteral("luis 😀"), "El campo \"Mesa de la Tanda 1\" no admite el carácter \"😀\""},
        {ColumnaTablero::Mesa2, QStringLiteral("Ωmega"), "El campo \"Mesa de la Tanda 2\" no admite el carácter \"Ω\""},
        {ColumnaTablero::Tabla2, QStringLiteral("99999999999999999999"),
         "El campo \"Tanda 2\" admite números de a lo sumo 15 cifras significativas"},
        {ColumnaTablero::Pote, QStringLiteral("1000000000000000"), "El campo \"Pote\" admite números de a lo sumo 15"},
        {ColumnaTablero::Mesa1, QStringLiteral("josé “el €”"), nullptr},
        {ColumnaTablero::Mesa1, QString(45, QLatin1Char('j')), nullptr},
        {ColumnaTablero::Pote, QStringLiteral("999999999999999"), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        guion_->limpiar();
        // Picks the cell on the sheet and, below, the matching database column; both choices must
        // follow the same order of cases or the test would compare different fields.
        QLineEdit* celda = c.columna == ColumnaTablero::Pote     ? control<QLineEdit>("Text_Pote")
                           : c.columna == ColumnaTablero::Mesa1  ? r(0).Text_Mesa1
                           : c.columna == ColumnaTablero::Mesa2  ? r(0).Text_Mesa2
                           : c.columna == ColumnaTablero::Tabla1 ? r(0).Text_Tabla1
                                                                 : r(0).Text_Tabla2;
        const char* nombre = c.columna == ColumnaTablero::Pote     ? "pote"
                             : c.columna == ColumnaTablero::Mesa1  ? "mesa1"
                             : c.columna == ColumnaTablero::Mesa2  ? "mesa2"
                             : c.columna == ColumnaTablero::Tabla1 ? "tabla1"
                                                                   : "tabla2";
        const QVariant antes = columna(QString::fromLatin1(nombre), 50)[0];
        // The text is set directly, past the key filter, so that the check made on saving is the
        // one under test.
        celda->setText(c.texto);
        // The cell is left twice: once the sheet has gone back to the stored value, the second
        // call has nothing to save and must not repeat the message.
        panel->Celda_LostFocus({c.columna, 0});
        panel->Celda_LostFocus({c.columna, 0});
        const QVariant despues = columna(QString::fromLatin1(nombre), 50)[0];
        if (!c.mensaje) {
            EXPECT_TRUE(guion_->mostrados.isEmpty()) << guion_->ultimo().toStdString();
            // The pote is stored as a number, so it is compared as a double; the buyers are
            // compared as text.
            if (c.columna == ColumnaTablero::Pote)
                EXPECT_EQ(despues, QVariant(999999999999999.0));
            else
                EXPECT_EQ(despues, QVariant(c.texto));
            continue;
        }
        ASSERT_EQ(guion_->mostrados.size(), 1) << "una sola vez";
        EXPECT_TRUE(guion_->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion_->ultimo().toStdString();
        // A refused value must leave the column exactly as it was read before the attempt.
        EXPECT_EQ(despues, antes);
        EXPECT_NE(celda->text(), c.texto) << "la hoja vuelve a lo guardado";
    }
}

// Las pujas y el pote de la hoja son enteros: un punto decimal tecleado entra en la casilla
// y se rechaza nombrándola, nunca se pierde para guardar 155 por 15.5; Enter no propone la
// mitad de lo rechazado y nada se guarda.
TEST_F(SubastaHoja, UnaPujaConDecimalesSeRechazaNombrandoSuCasilla)
{
    elegir(50, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("LAS MERCEDES"));
    panel->Command9_Click();
    ASSERT_TRUE(panel->estado().carrera.has_value());
    // Covers both decimal marks, the point and the comma, and a different cell in each case.
    const struct {
        QLineEdit* celda;
        ColumnaTablero columna;
        const char* nombre;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {r(0).Text_Tabla1, ColumnaTablero::Tabla1, "tabla1", "15.5",
         "El campo \"Tanda 1\" admite sólo números enteros: \"15.5\" lleva decimales."},
        {r(1).Text_Tabla2, ColumnaTablero::Tabla2, "tabla2", "7,25",
         "El campo \"Tanda 2\" admite sólo números enteros: \"7,25\" lleva decimales."},
        {control<QLineEdit>("Text_Pote"), ColumnaTablero::Pote, "pote", "30.5",
         "El campo \"Pote\" admite sólo números enteros: \"30.5\" lleva decimales."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        guion_->limpiar();
        // Whole columns are kept, not one cell, so a write to another row or to the other round
        // would be noticed too.
        const QVariantList tabla1 = columna(QStringLiteral("tabla1"), 50);
        const QVariantList tabla2 = columna(QStringLiteral("tabla2"), 50);
        const QVariantList pote = columna(QStringLiteral("pote"), 50);
        c.celda->setFocus();
        c.celda->clear();
        // Typed key by key, because a filter that dropped the point would turn 15.5 into 155 at
        // this step.
        for (const QChar ch : QString::fromLatin1(c.texto))
            tecla(c.celda, 0, QString(ch));
        EXPECT_EQ(c.celda->text(), QString::fromLatin1(c.texto)) << "el punto no se pierde";
        // Enter must not offer a half of the refused amount: rounding up as for whole bids, 15.5
        // would give 8 in the second round.
        tecla(c.celda, Qt::Key_Return);
        // The row index must match the cell under test: the second-round case uses r(1), the other
        // two use row 0.
        panel->Celda_LostFocus({c.columna, c.columna == ColumnaTablero::Tabla2 ? 1 : 0});
        ASSERT_FALSE(guion_->mostrados.isEmpty());
        // Compares the first message in full, including the closing sentence that says nothing was
        // saved.
        EXPECT_EQ(guion_->mostrados.front().texto.toStdString(),
                  std::string(c.mensaje) + " No se guardó ningún cambio.");
        EXPECT_EQ(columna(QStringLiteral("tabla1"), 50), tabla1);
        EXPECT_EQ(columna(QStringLiteral("tabla2"), 50), tabla2) << "ni la mitad de lo rechazado";
        EXPECT_EQ(columna(QStringLiteral("pote"), 50), pote);
        EXPECT_NE(c.celda->text(), QString::fromLatin1(c.texto)) << "la hoja vuelve a lo guardado";
    }
}

}  // namespace
