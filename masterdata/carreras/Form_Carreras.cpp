/*
 * Builds the race window, wires its controls to their handlers and registers it so that it can be
 * opened by name. Three panels sit side by side in Frame_Principal: entry of horses, the rows of
 * horses of a race, and review of a race with the purges. The constructor creates the models
 * first, then the widgets, then the connections, and sets the tab order last, since each step uses
 * pointers made by the one before. Key and focus handling goes through EventosCampo callbacks,
 * while clicks and text changes arrive as Qt signals. Permission and database error messages are
 * shown by puedeModificar and avisarError.
 */
#include "masterdata/carreras/Form_Carreras.h"

#include "core/widgets/AnchoColumnas.h"
#include "core/Centrado.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "core/db/ErrorBD.h"
#include "masterdata/carreras/ControlesCarreras.h"
#include "masterdata/carreras/ModeloGrilla.h"
#include "masterdata/carreras/TextosCarreras.h"
#include "masterdata/marco/VentanasMaestras.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace carreras;

namespace {

// The items go in after PrepararListaEditable. Adding items to an empty combo selects the first
// one, so callers that want a blank field set the index to -1 afterwards.
QComboBox* nuevoCombo(QWidget* padre, const QString& nombre, const QStringList& items)
{
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    PrepararListaEditable(*combo);
    combo->addItems(items);
    return combo;
}

// The starting value is the date of the PC, which may differ from the business date that limits
// the purges.
QDateEdit* nuevaFecha(QWidget* padre, const QString& nombre)
{
    auto* fecha = new QDateEdit(AhoraPC().date(), padre);
    fecha->setObjectName(nombre);
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return fecha;
}

// The length limit is that of a horse name; a caller with a shorter field, such as Text_nucab,
// lowers it afterwards.
QLineEdit* nuevaLinea(QWidget* padre, const QString& nombre)
{
    auto* linea = new QLineEdit(padre);
    linea->setObjectName(nombre);
    linea->setMaxLength(kLargoNombre);
    return linea;
}

// The template returns the exact button type, so the same code fills QToolButton members and
// BotonImagen members, whose dobleClic signal must stay reachable. Boton has to derive from
// QToolButton, because setAutoRaise belongs to that class.
template <typename Boton>
Boton* nuevoBotonImagen(QWidget* padre, const QString& nombre, QStyle::StandardPixmap imagen, const QString& ayuda)
{
    auto* boton = new Boton(padre);
    boton->setObjectName(nombre);
    boton->setIcon(padre->style()->standardIcon(imagen));
    boton->setToolTip(ayuda);
    boton->setAutoRaise(true);
    return boton;
}

QPushButton* nuevoBoton(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    return boton;
}

QTableView* nuevaRejilla(QWidget* padre, const QString& nombre, ModeloGrilla* modelo)
{
    auto* rejilla = new QTableView(padre);
    rejilla->setObjectName(nombre);
    rejilla->setModel(modelo);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With cell navigation by Tab turned off, Tab leaves the grid for the next control of the tab
    // order instead of walking through the cells.
    rejilla->setTabKeyNavigation(false);
    rejilla->verticalHeader()->hide();
    rejilla->horizontalHeader()->setStretchLastSection(true);
    return rejilla;
}

// The buddy makes the letter after "&" in the text move the focus to the field: Alt+H on
// "&Hipodromo" goes to Combo_Hipodromo.
QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* campo)
{
    auto* e = new QLabel(texto, padre);
    e->setBuddy(campo);
    return e;
}

// Names the members of a control array: indexado("Combo_Tiempo", 1) gives "Combo_Tiempo(1)".
QString indexado(const char* nombre, int indice) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice); }

// Enter pasa al campo siguiente con su texto seleccionado.
void enterPasaA(QWidget& campo, QWidget& siguiente)
{
    // The callback outlives this call, so it keeps its own pointer to the target field. The three
    // entries passed to EventosCampo are focus in, focus out and key; returning true from the last
    // consumes the key, and false lets the field handle it as usual.
    QWidget* const destino = &siguiente;
    EventosCampo::instalar(campo, {{}, {}, [destino](const QKeyEvent& tecla) {
                                       if (!EsEnter(tecla))
                                           return false;
                                       EnfocarYSeleccionar(*destino);
                                       return true;
                                   }});
}

// Tab y Mayús+Tab salen de una fecha en lugar de recorrer sus partes (día, mes, año),
// que se recorren con las flechas.
void tabSaleDeLaFecha(QDateEdit& campo, QWidget& anterior, QWidget& siguiente)
{
    QWidget* const antes = &anterior;
    QWidget* const despues = &siguiente;
    EventosCampo::instalar(campo, {{}, {}, [antes, despues](const QKeyEvent& tecla) {
                                       // Shift+Tab usually arrives as Key_Backtab, but it can also
                                       // come as Key_Tab with the Shift modifier. This test must
                                       // stay ahead of the plain Tab test below, which would
                                       // otherwise take that second form as a move forward.
                                       if (tecla.key() == Qt::Key_Backtab
                                           || (tecla.key() == Qt::Key_Tab && tecla.modifiers() & Qt::ShiftModifier)) {
                                           antes->setFocus(Qt::BacktabFocusReason);
                                           return true;
                                       }
                                       if (tecla.key() != Qt::Key_Tab)
                                           return false;
                                       despues->setFocus(Qt::TabFocusReason);
                                       return true;
                                   }});
}

}  // namespace

Form_Carreras::Form_Carreras(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("Form_Carreras"));
    setWindowTitle(QStringLiteral("IINGRESO DE CARRERAS"));
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    // Both models exist before construir runs, because nuevaRejilla hands them to the grids. The
    // column names of modeloCarrera_ follow the SELECT of GrillaDeCarrera, in the same order.
    modeloNombres_ = new ModeloGrilla({{QStringLiteral("nombre"), QStringLiteral(" CABALLO "), -1, izquierda}}, this);
    modeloCarrera_ = new ModeloGrilla({{QStringLiteral("id_carrera"), QStringLiteral(" ID "), -1, izquierda},
                                       {QStringLiteral("nu_caballo"), QStringLiteral(" Nº "), -1, Qt::AlignCenter},
                                       {QStringLiteral("caballo"), QStringLiteral(" CABALLO "), -1, izquierda},
                                       {QStringLiteral("hora"), QStringLiteral(" HORA "), -1, Qt::AlignCenter}},
                                      this);
    construir();
    conectar();
    conectarCorredores();
    ordenarTabulacion();
    limpiarFilas();
    setWindowState(Qt::WindowMaximized);
}

Form_Carreras::~Form_Carreras()
{
    // Al ocultarse y destruirse, los controles todavía mueven el foco y avisan cambios (un
    // combo que pierde el foco emite activated): nada de eso debe llegar ya a la ventana.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->blockSignals(true);
    // Blocking signals does not stop the EventosCampo callbacks, which hold a pointer to this
    // window and run on focus and key events. They are deleted here because the child widgets are
    // destroyed later, in the QWidget destructor, when the members of this class are already gone.
    qDeleteAll(findChildren<EventosCampo*>());
}

void Form_Carreras::construir()
{
    // The frame comes first because the three panels are created as its children.
    Frame_Principal = new QFrame(this);
    Frame_Principal->setObjectName(QStringLiteral("Frame_Principal"));
    Frame_Principal->setFrameShape(QFrame::StyledPanel);
    auto* columnas = new QHBoxLayout(Frame_Principal);
    columnas->addWidget(construirEntrada());
    columnas->addWidget(construirCorredores());
    columnas->addWidget(construirRevision());
    // The frame takes the size its layout asks for, and the window is fitted around it with 8
    // pixels free above and below. A frame of 900 by 600 gives a window of 900 by 616.
    Frame_Principal->adjustSize();
    Frame_Principal->move(0, 8);
    resize(Frame_Principal->width(), Frame_Principal->height() + 16);
}

QWidget* Form_Carreras::construirEntrada()
{
    auto* panel = new QWidget(Frame_Principal);
    auto* rejilla = new QGridLayout(panel);

    Combo_Hipodromo = nuevoCombo(panel, QStringLiteral("Combo_Hipodromo"), {});
    Combo_Hipodromo->setCurrentIndex(-1);
    DTPicker1 = nuevaFecha(panel, QStringLiteral("DTPicker1"));
    Combo_Carreras = nuevoCombo(panel, QStringLiteral("Combo_Carreras"), NumerosDeCarrera());
    Combo_Carreras->setCurrentIndex(-1);
    Combo_Tiempo[0] = nuevoCombo(panel, indexado("Combo_Tiempo", 0), HorasDePartida());
    // setEditText changes only the visible text, not the selected index, so code that needs the
    // hour should read the text.
    Combo_Tiempo[0]->setEditText(QStringLiteral("12"));
    Combo_Tiempo[1] = nuevoCombo(panel, indexado("Combo_Tiempo", 1), MinutosDePartida());
    // The index is cleared before the text is written, because clearing it on an editable combo
    // also empties the text; in the opposite order the "00" would be lost.
    Combo_Tiempo[1]->setCurrentIndex(-1);
    Combo_Tiempo[1]->setEditText(QStringLiteral("00"));
    // lineEdit() is null on a combo that is not editable, so this relies on nuevoCombo having
    // prepared the list as editable.
    for (QComboBox* parte : Combo_Tiempo)
        parte->lineEdit()->setMaxLength(2);

    Text_caballo = nuevaLinea(panel, QStringLiteral("Text_caballo"));
    DataGrid_Carrera = nuevaRejilla(panel, QStringLiteral("DataGrid_Carrera"), modeloNombres_);
    Text_CaballoSel = nuevaLinea(panel, QStringLiteral("Text_CaballoSel"));
    Text_nucab = nuevaLinea(panel, QStringLiteral("Text_nucab"));
    // Replaces the name length set by nuevaLinea; a horse number takes at most 4 characters.
    Text_nucab->setMaxLength(4);
    Boton_Aceptar = nuevoBotonImagen<QToolButton>(panel, QStringLiteral("Boton_Aceptar"),
                                                  QStyle::SP_DialogSaveButton, QStringLiteral("GUARDAR EL CABALLO"));
    // Saving and deleting both start disabled, since no horse has been entered or chosen yet.
    Boton_Aceptar->setEnabled(false);
    Command1 = nuevoBotonImagen<QToolButton>(panel, QStringLiteral("Command1"), QStyle::SP_TrashIcon,
                                             QStringLiteral("ELIMINAR EL CABALLO"));
    Command1->setEnabled(false);

    auto* hora = new QHBoxLayout;
    hora->addWidget(Combo_Tiempo[0]);
    hora->addWidget(new QLabel(QStringLiteral(":"), panel));
    hora->addWidget(Combo_Tiempo[1]);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Boton_Aceptar);
    botones->addWidget(Command1);
    botones->addStretch();

    // The label uses the current row and the field beside it advances the counter, so a new pair
    // can be inserted without renumbering the rest. The label must therefore be added before its
    // field.
    int fila = 0;
    rejilla->addWidget(etiqueta(panel, QStringLiteral("&Hipodromo"), Combo_Hipodromo), fila, 0);
    rejilla->addWidget(Combo_Hipodromo, fila++, 1);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("&Fecha"), DTPicker1), fila, 0);
    rejilla->addWidget(DTPicker1, fila++, 1);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("Ca&rrera"), Combo_Carreras), fila, 0);
    rejilla->addWidget(Combo_Carreras, fila++, 1);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("H&ora"), Combo_Tiempo[0]), fila, 0);
    rejilla->addLayout(hora, fila++, 1);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("&Caballo"), Text_caballo), fila, 0);
    rejilla->addWidget(Text_caballo, fila++, 1);
    rejilla->addWidget(DataGrid_Carrera, fila++, 0, 1, 2);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("Caballo &Seleccionado"), Text_CaballoSel), fila, 0);
    rejilla->addWidget(Text_CaballoSel, fila++, 1);
    rejilla->addWidget(etiqueta(panel, QStringLiteral("&Nº Cab"), Text_nucab), fila, 0);
    rejilla->addWidget(Text_nucab, fila++, 1);
    rejilla->addLayout(botones, fila++, 0, 1, 2);
    return panel;
}

QWidget* Form_Carreras::construirCorredores()
{
    auto* panel = new QWidget(Frame_Principal);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setVerticalSpacing(2);
    // The rows are split into two blocks placed side by side, each four grid columns wide. If
    // there were 20 rows, kPorColumna would be 10 and index 13 would land on row 3 with its first
    // control in column 4. An odd number of rows would push the last one into a third block.
    constexpr int kPorColumna = kFilasCorredores / 2;
    for (int i = 0; i < kFilasCorredores; ++i) {
        Label_numero[i] = nuevaLinea(panel, indexado("Label_numero", i));
        Label_numero[i]->setReadOnly(true);
        // The number is display only, so it is kept out of both mouse and keyboard focus.
        Label_numero[i]->setFocusPolicy(Qt::NoFocus);
        Label_numero[i]->setMaximumWidth(40);
        Label_numero[i]->setAlignment(Qt::AlignCenter);
        Label_caballos[i] = nuevaLinea(panel, indexado("Label_caballos", i));
        // Cabe el nombre entero de un caballo: hasta 25 letras mayúsculas (los de la
        // demostración llegan a 22, como "CORSARIO DE MEDIANOCHE").
        Label_caballos[i]->setMinimumWidth(Label_caballos[i]->fontMetrics().horizontalAdvance(QString(25, QLatin1Char('N'))) + 8);
        Bton_Ret[i] = nuevoBotonImagen<BotonImagen>(panel, indexado("Bton_Ret", i), QStyle::SP_DialogCancelButton,
                                                    QStringLiteral("Reritar"));
        Bton_Eliminar[i] = nuevoBotonImagen<BotonImagen>(panel, indexado("Bton_Eliminar", i), QStyle::SP_TrashIcon,
                                                         QStringLiteral("Eliminar"));
        // The cast gives the list a single element type. Without focus of their own, these buttons
        // leave it in the name being edited when they are clicked, so the field does not lose
        // focus just before the action runs.
        for (QToolButton* boton : {static_cast<QToolButton*>(Bton_Ret[i]), static_cast<QToolButton*>(Bton_Eliminar[i])})
            boton->setFocusPolicy(Qt::NoFocus);
        const int fila = i % kPorColumna;
        const int columna = (i / kPorColumna) * 4;
        rejilla->addWidget(Label_numero[i], fila, columna);
        rejilla->addWidget(Label_caballos[i], fila, columna + 1);
        rejilla->addWidget(Bton_Ret[i], fila, columna + 2);
        rejilla->addWidget(Bton_Eliminar[i], fila, columna + 3);
    }
    return panel;
}

QWidget* Form_Carreras::construirRevision()
{
    auto* panel = new QWidget(Frame_Principal);
    auto* caja = new QVBoxLayout(panel);

    DTPicker2 = nuevaFecha(panel, QStringLiteral("DTPicker2"));
    Combo_Carreras2 = nuevoCombo(panel, QStringLiteral("Combo_Carreras2"), NumerosDeCarrera());
    Combo_Carreras2->setCurrentIndex(-1);
    DataGrid_Carrera2 = nuevaRejilla(panel, QStringLiteral("DataGrid_Carrera2"), modeloCarrera_);
    // The id column is hidden but stays in the model, so the key of a row can still be read from
    // it. The columns exist only once the model is set, which nuevaRejilla has already done.
    DataGrid_Carrera2->setColumnHidden(0, true);
    AnchoParaTodasLasColumnas(*DataGrid_Carrera2);  // sus columnas son fijas
    Command2 = nuevoBoton(panel, QStringLiteral("Command2"), QStringLiteral("Actualizar hora"));
    Command6 = nuevoBoton(panel, QStringLiteral("Command6"), QStringLiteral("Eliminar Carrera"));
    Command3 = nuevoBoton(panel, QStringLiteral("Command3"), QStringLiteral("Borrar Carreras Viejas"));
    Command4 = nuevoBoton(panel, QStringLiteral("Command4"), QStringLiteral("Borrar Remates,BTy DS"));
    Bton_Salir = nuevoBotonImagen<QToolButton>(panel, QStringLiteral("Bton_Salir"), QStyle::SP_DialogCloseButton,
                                               QStringLiteral("SALIR"));

    auto* datos = new QGridLayout;
    datos->addWidget(etiqueta(panel, QStringLiteral("F&echa"), DTPicker2), 0, 0);
    datos->addWidget(DTPicker2, 0, 1);
    datos->addWidget(etiqueta(panel, QStringLiteral("Carr&era"), Combo_Carreras2), 1, 0);
    datos->addWidget(Combo_Carreras2, 1, 1);
    caja->addLayout(datos);
    caja->addWidget(DataGrid_Carrera2);
    auto* acciones = new QHBoxLayout;
    acciones->addWidget(Command2);
    acciones->addWidget(Command6);
    caja->addLayout(acciones);
    auto* purgas = new QHBoxLayout;
    purgas->addWidget(Command3);
    purgas->addWidget(Command4);
    purgas->addWidget(Bton_Salir);
    caja->addLayout(purgas);
    return panel;
}

// Installs the colours, key filters and Enter steps, then connects the signals. It needs the
// controls of the three panels to exist, as it dereferences them without checking.
void Form_Carreras::conectar()
{
    for (QWidget* campo : std::initializer_list<QWidget*>{Combo_Hipodromo, Text_caballo, Text_CaballoSel, DataGrid_Carrera})
        ColorearAlFoco(*campo);
    FiltroTeclas::instalar(*Text_caballo, SoloLetrasNumeros);
    for (QWidget* numerico : std::initializer_list<QWidget*>{Combo_Carreras, Combo_Carreras2, Combo_Tiempo[0],
                                                              Combo_Tiempo[1]})
        FiltroTeclas::instalar(*numerico, SoloNumeros);
    FiltroTeclas::instalar(*Text_nucab, SoloNumerosPuntoComa);  // el punto entra y se rechaza

    RellenarAlEntrar(*Combo_Hipodromo, {[this] { Combo_Hipodromo_GotFocus(); }, {}, TextoAlEntrar::Conservar});
    enterPasaA(*Combo_Hipodromo, *DTPicker1);
    enterPasaA(*DTPicker1, *Combo_Carreras);
    // Enter on the race runs the same handler as picking it from the list, and does so before the
    // focus moves on to the hour.
    EventosCampo::instalar(*Combo_Carreras, {{}, {}, [this](const QKeyEvent& tecla) {
                                                 if (!EsEnter(tecla))
                                                     return false;
                                                 Combo_Carreras_Click();
                                                 EnfocarYSeleccionar(*Combo_Tiempo[0]);
                                                 return true;
                                             }});
    enterPasaA(*Combo_Tiempo[0], *Combo_Tiempo[1]);
    enterPasaA(*Combo_Tiempo[1], *Text_caballo);
    enterPasaA(*DTPicker2, *Combo_Carreras2);
    // The neighbours given here repeat those of ordenarTabulacion: DTPicker1 lies between
    // Combo_Hipodromo and Combo_Carreras, and DTPicker2 between Command1 and Combo_Carreras2. If
    // that order changes, these two calls must change too, because Tab on a date does not consult
    // it.
    tabSaleDeLaFecha(*DTPicker1, *Combo_Hipodromo, *Combo_Carreras);
    tabSaleDeLaFecha(*DTPicker2, *Command1, *Combo_Carreras2);
    enterPasaA(*Combo_Carreras2, *DataGrid_Carrera2);

    // Turns a handler that takes a key code into an EventosCampo callback. Only Enter reaches the
    // handler and is consumed; other keys return false and go on to the field, so typing is
    // unaffected.
    const auto teclaDe = [](void (Form_Carreras::*manejador)(int), Form_Carreras* ventana) {
        return [manejador, ventana](const QKeyEvent& tecla) {
            if (!EsEnter(tecla))
                return false;
            (ventana->*manejador)(tecla.key());
            return true;
        };
    };
    EventosCampo::instalar(*Text_caballo, {{}, {}, teclaDe(&Form_Carreras::Text_caballo_KeyPress, this)});
    EventosCampo::instalar(*Text_CaballoSel, {[this](Qt::FocusReason) { Text_CaballoSel_GotFocus(); },
                                              {},
                                              teclaDe(&Form_Carreras::Text_CaballoSel_KeyPress, this)});
    EventosCampo::instalar(*Text_nucab, {{}, {}, teclaDe(&Form_Carreras::Text_nucab_KeyPress, this)});
    // En la rejilla de nombres, Enter o una tecla de carácter toma el nombre; las flechas
    // siguen moviendo la fila.
    EventosCampo::instalar(*DataGrid_Carrera, {{}, {}, [this](const QKeyEvent& tecla) {
                                                   if (tecla.text().isEmpty() && !EsEnter(tecla))
                                                       return false;
                                                   DataGrid_Carrera_KeyPress(tecla.key());
                                                   return true;
                                               }});
    // Enter en un botón con el foco lo pulsa.
    for (QAbstractButton* boton : std::initializer_list<QAbstractButton*>{Boton_Aceptar, Command1, Command2, Command6,
                                                                          Command3, Command4, Bton_Salir}) {
        // The pointer is captured by value, so each callback keeps its own button. Enter is
        // consumed even when the button is disabled.
        EventosCampo::instalar(*boton, {{}, {}, [boton](const QKeyEvent& tecla) {
                                            if (!EsEnter(tecla))
                                                return false;
                                            if (boton->isEnabled())
                                                boton->click();
                                            return true;
                                        }});
        // A QToolButton by default accepts focus only from Tab; this lets a click move the focus
        // to it as well, so the field being edited loses focus before the button acts.
        boton->setFocusPolicy(Qt::StrongFocus);
    }

    // textChanged also fires when code sets the text, so writing to Text_caballo from a handler
    // runs Text_caballo_Change again.
    connect(Text_caballo, &QLineEdit::textChanged, this, &Form_Carreras::Text_caballo_Change);
    connect(DataGrid_Carrera, &QTableView::clicked, this, &Form_Carreras::DataGrid_Carrera_Click);
    // textEdited fires only for typing by the user, so setting this combo from code does not run
    // the handler, unlike editTextChanged on Combo_Carreras2 below.
    connect(Combo_Carreras->lineEdit(), &QLineEdit::textEdited, this, &Form_Carreras::Combo_Carreras_Change);
    connect(Combo_Carreras, &QComboBox::activated, this, &Form_Carreras::Combo_Carreras_Click);
    connect(Combo_Carreras2, &QComboBox::editTextChanged, this, &Form_Carreras::Combo_Carreras2_Change);
    // Picking the item already shown leaves the text unchanged and editTextChanged silent;
    // activated still runs the handler then. Picking a different item can run it twice, so it must
    // tolerate being repeated.
    connect(Combo_Carreras2, &QComboBox::activated, this, &Form_Carreras::Combo_Carreras2_Change);
    connect(Boton_Aceptar, &QToolButton::clicked, this, &Form_Carreras::Boton_Aceptar_Click);
    connect(Command1, &QToolButton::clicked, this, &Form_Carreras::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form_Carreras::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &Form_Carreras::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &Form_Carreras::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form_Carreras::Command4_Click);
    connect(Bton_Salir, &QToolButton::clicked, this, &Form_Carreras::Bton_Salir_Click);
}

void Form_Carreras::conectarCorredores()
{
    for (int i = 0; i < kFilasCorredores; ++i) {
        // The result of Label_caballos_KeyPress decides whether the key is consumed, so it must
        // return false for keys the field should still process. The index is captured by value,
        // which ties each row to its own callbacks.
        EventosCampo::instalar(*Label_caballos[i], {{}, {}, [this, i](const QKeyEvent& tecla) {
                                                        return Label_caballos_KeyPress(i, tecla.key());
                                                    }});
        connect(Bton_Ret[i], &BotonImagen::clicked, this, [this, i] { Bton_Ret_Click(i); });
        // On a double click Bton_Ret_Click(i) has already run by the time Bton_Ret_DblClick(i) is
        // called, so the second handler starts from whatever the first one left.
        connect(Bton_Ret[i], &BotonImagen::dobleClic, this, [this, i] { Bton_Ret_DblClick(i); });
        // Only clicked is connected for this button, so a double click on it asks for one deletion
        // and not two.
        connect(Bton_Eliminar[i], &BotonImagen::clicked, this, [this, i] { Bton_Eliminar_Click(i); });
    }
}

void Form_Carreras::ordenarTabulacion()
{
    QList<QWidget*> orden{Combo_Hipodromo, DTPicker1,      Combo_Carreras,  Combo_Tiempo[0],
                          Combo_Tiempo[1], Text_caballo,   DataGrid_Carrera, Text_CaballoSel,
                          Text_nucab,      Boton_Aceptar,  Command1,         DTPicker2,
                          Combo_Carreras2, DataGrid_Carrera2, Command2,      Command6};
    // The names of the horses come after Command6 and before the purge buttons. The number fields
    // and the two buttons of each row are absent because they take no focus.
    for (QLineEdit* nombre : Label_caballos)
        orden << nombre;
    orden << Command3 << Command4 << Bton_Salir;
    OrdenDeTabulacion(orden);
}

void Form_Carreras::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // La ventana tiene el tamaño del marco: para que el marco quede centrado en la pantalla se
    // centra la ventana. Mover el marco dentro de ella lo dejaría cortado por su borde derecho
    // (la rejilla de la carrera revisada y sus botones fuera de la vista).
    CentrarFormulario(*this);
    // En una pantalla más angosta que la ventana, su borde izquierdo queda a la vista.
    if (const QScreen* pantalla = screen(); pantalla && x() < pantalla->availableGeometry().left())
        move(pantalla->availableGeometry().left(), y());
}

void Form_Carreras::closeEvent(QCloseEvent* evento)
{
    // The main window is restored before the close is accepted. Bton_Salir_Click calls close(), so
    // the button and the window frame both pass through here.
    RestaurarVentanaPrincipal();
    evento->accept();
}

void Form_Carreras::Bton_Salir_Click() { close(); }

std::optional<qint64> Form_Carreras::numeroDeFila(int indice) const
{
    // The range is tested before filas_ is indexed, so a bad index gives nullopt just as a row
    // without a horse does.
    if (indice < 0 || indice >= kFilasCorredores || !filas_[indice])
        return std::nullopt;
    return filas_[indice]->numero;
}

// Shows the refusal itself, so a caller needs only to stop when it returns false.
bool Form_Carreras::puedeModificar() const
{
    if (NivelPuedeEditarCarreras(SesionActual().NivelActual))
        return true;
    MsgBox(QStringLiteral("SU NIVEL DE USUARIO NO PERMITE MODIFICAR LAS CARRERAS"), Icono::Critico, kTituloCarreras);
    return false;
}

void Form_Carreras::avisarError(const ErrorBD& error) const
{
    // The database detail goes to the log and the user sees a general text. Its claim that nothing
    // was saved rests on the functions of CarrerasDatos confirming only after their last write;
    // one that confirmed halfway would make the message untrue.
    qWarning("Form_Carreras: %s", qUtf8Printable(error.mensaje()));
    MsgBox(error.conexionPerdida()
               ? QStringLiteral("SE PERDIÓ LA CONEXIÓN CON EL SERVIDOR CENTRAL. INTENTE DE NUEVO.")
               : QStringLiteral("NO SE PUDO COMPLETAR LA OPERACIÓN EN LA BASE DE DATOS. NO SE GUARDÓ NINGÚN CAMBIO."),
           Icono::Critico, kTituloCarreras);
}

// Una ventana a la vez; se destruye al cerrarse.
static const RegistroVentana registro(QStringLiteral("Form_Carreras"), []() -> QWidget* {
    // The pointer lasts between calls and QPointer clears itself when the window is destroyed. A
    // request while the window exists returns that same window, and the first one after its
    // destruction builds a new one.
    static QPointer<Form_Carreras> abierta;
    if (abierta.isNull()) {
        abierta = new Form_Carreras;  // se borra sola al cerrarse (WA_DeleteOnClose)
        abierta->setAttribute(Qt::WA_DeleteOnClose);
    }
    return abierta.data();
});
