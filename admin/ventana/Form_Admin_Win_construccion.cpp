// Los controles de la ventana de administración y sus conexiones.

#include "admin/resumen/ConsultasResumen.h"
#include "admin/ventana/ColoresAdmin.h"
#include "admin/ventana/Form_Admin_Win.h"
#include "core/FiltrosTeclado.h"
#include "core/ImagenAyuda.h"
#include "core/LargoCaja.h"
#include "core/ListaEditable.h"
#include "core/widgets/CarrerasDeDiseno.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace colores_admin;

namespace {

// Gives a control of an array its object name: indexado("Labelhip", 3) returns "Labelhip(3)". The
// name is read as Latin-1, so it has to stay within that character set.
QString indexado(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

// Returns the same pointer it receives, with its concrete type kept, so a control can be created,
// named and stored in its member in one expression. T has to derive from QObject for setObjectName
// to exist.
template <class T>
T* nombrado(T* control, const QString& nombre)
{
    control->setObjectName(nombre);
    return control;
}

// The caption is a QString so that it can carry accents, while the object name is a plain Latin-1
// literal. The parent owns the button, so callers keep the pointer without deleting it.
QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre)
{
    return nombrado(new QPushButton(texto, padre), QLatin1String(nombre));
}

// Una etiqueta que se pulsa, con la mano por cursor.
EtiquetaClic* etiquetaClic(const QString& texto, QWidget* padre,
                           EtiquetaClic::DobleClic dobleClic = EtiquetaClic::DobleClic::Aparte)
{
    auto* e = new EtiquetaClic(texto, padre, dobleClic);  // la borra su padre
    e->setCursor(Qt::PointingHandCursor);
    return e;
}

// El clic de los bloqueos y de los números de renglón espera a ver si es un doble clic.
constexpr auto kSeparado = EtiquetaClic::DobleClic::Separado;

// The fixed size matters because these frames are empty coloured squares: with no content to ask
// for room, a layout could squeeze or stretch them.
QFrame* caja(const QString& nombre, QWidget* padre, int ancho, int alto)
{
    auto* f = nombrado(new QFrame(padre), nombre);
    f->setFixedSize(ancho, alto);
    return f;
}

// Lo que la barra de título de la ventana quita a la pantalla.
constexpr int kBarraTitulo = 32;

// Elementos del arreglo Label_numero para las filas 0 a 21 (las de la subasta son 16 a 29 y 36 a 43).
int elementoNumero(int fila) { return fila < 16 ? fila : fila + 14; }

}  // namespace

// Builds the whole window and is meant to run once, since a widget holds a single top-level
// layout. Frame_Principal has to exist before construirLateral and construirCarrera, which use it
// as parent. The side column goes on the left; the race bar and the tabs share the right.
// Measuring comes after everything is in place, because the size hints depend on the finished
// content.
void Form_Admin_Win::construir()
{
    setWindowTitle(QStringLiteral("ADMINISTRACION DE CARRERAS"));
    // Todo va en un área con desplazamiento: en una pantalla más chica que la ventana se
    // desplaza el contenido en vez de quedar fuera de alcance.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* desplazable = nombrado(new QScrollArea(this), QStringLiteral("Desplazable_Principal"));
    // Lets the content grow with the window; scroll bars appear only once the window is smaller
    // than the minimum size of the content.
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget hands it over to the scroll area, which then owns
    // and deletes it.
    Frame_Principal = nombrado(new QFrame, QStringLiteral("Frame_Principal"));
    desplazable->setWidget(Frame_Principal);
    raiz->addWidget(desplazable);
    auto* principal = new QHBoxLayout(Frame_Principal);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->addWidget(construirLateral());
    auto* derecha = new QVBoxLayout;
    derecha->setSpacing(2);
    derecha->addWidget(construirCarrera());
    SSTab1 = nombrado(new QTabWidget(Frame_Principal), QStringLiteral("SSTab1"));
    // The page comes without a parent and addTab reparents it to the tab widget. Tab indexes
    // follow the order of these calls, so a page inserted in between shifts the ones after it.
    SSTab1->addTab(construirGeneral(), QStringLiteral("GENERAL"));
    SSTab1->addTab(construirBoletos(), QStringLiteral("B0LETOS"));
    auto* remate = nombrado(new QFrame, QStringLiteral("Frame8"));
    auto* capaRemate = new QVBoxLayout(remate);
    // The panel is requested by name and placed inside a wrapper frame, so the tab page keeps the
    // object name Frame8 whatever name the panel itself has.
    Frame_Remate = CrearPanelAdmin(QLatin1String(PanelesAdmin::Remate), *this, remate);
    capaRemate->addWidget(Frame_Remate);
    SSTab1->addTab(remate, QStringLiteral("REMATE"));
    SSTab1->addTab(construirCuadre(), QStringLiteral("CUADRE DE CAJA"));
    // The stretch of 1 gives spare height to the tabs, while the race bar above keeps the height
    // it asks for.
    derecha->addWidget(SSTab1, 1);
    principal->addLayout(derecha, 1);

    // Abre tan ancha como pide su contenido y tan alta como lo necesita, sin pasar del área
    // libre de la pantalla.
    QSize tamano(Frame_Principal->sizeHint().width(), Frame_Principal->minimumSizeHint().height());
    // boundedTo takes the smaller value in each dimension separately. With a free area of 1366 x
    // 728 the limit is 1366 x 696, so content asking for 1500 x 650 opens at 1366 x 650. If there
    // is no screen, the size stays uncapped.
    if (const QScreen* pantalla = screen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() - QSize(0, kBarraTitulo));
    resize(tamano);

    // The timer is only prepared here, with an interval of 10 seconds, and is not started. In the
    // handlers of the sales monitor, Frame5_DblClick starts it and Frame5_Click stops it.
    Timer1 = nombrado(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &Form_Admin_Win::Timer1_Timer);
}

// Builds the fixed-width left column: the racetrack labels on top and the sales group below. The
// group uses a grid of four columns whose rows are, from 0 to 7, racetrack, group, pool buttons,
// indicators, sales list, totals, summary buttons and daily summary. The two blocking frames reuse
// rows of that grid, so moving a list means moving its cover too.
QWidget* Form_Admin_Win::construirLateral()
{
    auto* lateral = new QWidget(Frame_Principal);
    lateral->setFixedWidth(250);
    auto* capa = new QVBoxLayout(lateral);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);

    Frame_Hipodromo = nombrado(new QFrame(lateral), QStringLiteral("Frame_Hipodromo"));
    auto* capaHip = new QVBoxLayout(Frame_Hipodromo);
    capaHip->setContentsMargins(4, 4, 4, 4);
    capaHip->setSpacing(2);
    Label_Titulo = nombrado(etiquetaClic(QStringLiteral("HIP."), Frame_Hipodromo), QStringLiteral("Label_Titulo"));
    connect(Label_Titulo, &EtiquetaClic::clic, this, &Form_Admin_Win::Label_Titulo_Click);
    capaHip->addWidget(Label_Titulo);
    for (int i = 0; i < kHipodromos; ++i) {
        Labelhip[i] = nombrado(etiquetaClic(QString(), Frame_Hipodromo), indexado("Labelhip", i));
        // The labels start with no text, so the minimum height keeps each of them visible and
        // clickable until it gets a name.
        Labelhip[i]->setMinimumHeight(20);
        ColorBoton(*Labelhip[i]);
        // The index is captured by value because the loop variable is gone by the time of the
        // click. Passing the window as context also drops the connection when the window is
        // destroyed.
        connect(Labelhip[i], &EtiquetaClic::clic, this, [this, i] { Labelhip_Click(i); });
        capaHip->addWidget(Labelhip[i]);
    }
    capa->addWidget(Frame_Hipodromo);

    Frame3 = nombrado(new QGroupBox(QStringLiteral("VENTA DE LAS CARRERA"), lateral), QStringLiteral("Frame3"));
    auto* capaVenta = new QGridLayout(Frame3);
    capaVenta->setVerticalSpacing(3);
    const char* titulos[] = {"HIPODROMO", "C.H."};
    // The index is also the grid row, which puts each label beside its combo: 0 next to
    // Combo_HipodromoP and 1 next to Combo_grupo.
    for (int i = 0; i < 2; ++i) {
        Label15[i] = nombrado(etiquetaClic(QLatin1String(titulos[i]), Frame3), indexado("Label15", i));
        connect(Label15[i], &EtiquetaClic::clic, this, [this, i] { Label15_Click(i); });
        capaVenta->addWidget(Label15[i], i, 0);
    }
    Combo_HipodromoP = nombrado(new QComboBox(Frame3), QStringLiteral("Combo_HipodromoP"));
    PrepararListaEditable(*Combo_HipodromoP);
    Combo_grupo = nombrado(new QComboBox(Frame3), QStringLiteral("Combo_grupo"));
    PrepararListaEditable(*Combo_grupo);
    // The default is set as edit text and not as an item, so it shows even while the list is
    // empty. setEditText has an effect only on an editable combo, so the preparation above has to
    // come first.
    Combo_grupo->setEditText(QStringLiteral("TODOS"));
    // The activated signal comes only from a choice by the user, so filling or selecting in code
    // does not run the handler.
    connect(Combo_HipodromoP, &QComboBox::activated, this, &Form_Admin_Win::Combo_HipodromoP_Click);
    capaVenta->addWidget(Combo_HipodromoP, 0, 1, 1, 3);
    capaVenta->addWidget(Combo_grupo, 1, 1, 1, 3);

    // The position in this array is the pool index that Label_bTN_Click stores and VerVenta reads:
    // 0 asks for Win, 1 for Place and 2 for Show. Reordering the letters alone would make a button
    // show the sales of another pool.
    const char* pools[] = {"G", "P", "S"};
    for (int k = 0; k < 3; ++k) {
        Label_bTN[k] = nombrado(etiquetaClic(QLatin1String(pools[k]), Frame3), indexado("Label_bTN", k));
        Label_bTN[k]->setAlignment(Qt::AlignCenter);
        connect(Label_bTN[k], &EtiquetaClic::clic, this, [this, k] { Label_bTN_Click(k); });
        capaVenta->addWidget(Label_bTN[k], 2, k);
    }
    Boton_Actualizar = boton(QStringLiteral("Actualizar"), "Boton_Actualizar", Frame3);
    connect(Boton_Actualizar, &QPushButton::clicked, this, &Form_Admin_Win::VerVenta);
    capaVenta->addWidget(Boton_Actualizar, 2, 3);

    Bton_Bloquear_Frame1 =
        nombrado(etiquetaClic(QStringLiteral("Bloq."), Frame3, kSeparado), indexado("Bton_Bloquear_Frame1", 0));
    connect(Bton_Bloquear_Frame1, &EtiquetaClic::clic, this, &Form_Admin_Win::Bton_Bloquear_Frame1_Click);
    connect(Bton_Bloquear_Frame1, &EtiquetaClic::dobleClic, this, &Form_Admin_Win::Bton_Bloquear_Frame1_DblClick);
    Frame5 = nombrado(etiquetaClic(QString(), Frame3, kSeparado), QStringLiteral("Frame5"));
    Frame6 = nombrado(etiquetaClic(QString(), Frame3, kSeparado), QStringLiteral("Frame6"));
    // Both squares share the same two handlers, which find out through sender() which one was
    // pressed and repaint it. One click stops the monitor timer and a double click starts it;
    // separating the two gestures keeps a double click from first stopping the timer.
    for (EtiquetaClic* f : {Frame5, Frame6}) {
        f->setFixedSize(16, 16);
        Colorear(*f, kVerde);
        connect(f, &EtiquetaClic::clic, this, &Form_Admin_Win::Frame5_Click);
        connect(f, &EtiquetaClic::dobleClic, this, &Form_Admin_Win::Frame5_DblClick);
    }
    auto* indicadores = new QHBoxLayout;
    indicadores->addWidget(Bton_Bloquear_Frame1);
    indicadores->addStretch();
    indicadores->addWidget(Frame5);
    indicadores->addWidget(Frame6);
    capaVenta->addLayout(indicadores, 3, 0, 1, 4);

    Listado = nombrado(new QListWidget(Frame3), QStringLiteral("Listado"));
    List_total = nombrado(new QListWidget(Frame3), QStringLiteral("List_total"));
    List_total->setMaximumHeight(48);
    capaVenta->addWidget(Listado, 4, 0, 1, 4);
    capaVenta->addWidget(List_total, 5, 0, 1, 4);
    // Shares rows 4 and 5 with the sales list and its totals so that it covers both when shown. It
    // has to be created after them, since later siblings are stacked on top. While hidden it takes
    // no room in the layout.
    Frame_Bloqueo = nombrado(new QFrame(Frame3), QStringLiteral("Frame_Bloqueo"));
    Colorear(*Frame_Bloqueo, kMorado);
    Frame_Bloqueo->hide();
    capaVenta->addWidget(Frame_Bloqueo, 4, 0, 2, 4);

    Bton_Bloquear_frame2 =
        nombrado(etiquetaClic(QStringLiteral("Bloq."), Frame3, kSeparado), QStringLiteral("Bton_Bloquear_frame2"));
    connect(Bton_Bloquear_frame2, &EtiquetaClic::clic, this, &Form_Admin_Win::Bton_Bloquear_frame2_Click);
    connect(Bton_Bloquear_frame2, &EtiquetaClic::dobleClic, this, &Form_Admin_Win::Bton_Bloquear_frame2_DblClick);
    Bton_Ventas_Dia = boton(QStringLiteral("PREVIA"), "Bton_Ventas_Dia", Frame3);
    Command1 = boton(QStringLiteral("REAL"), "Command1", Frame3);
    connect(Bton_Ventas_Dia, &QPushButton::clicked, this, &Form_Admin_Win::Bton_Ventas_Dia_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_Admin_Win::Command1_Click);
    // Starts red and is repainted by Command1_Click, which turns it green only when the daily
    // summary balances.
    Frame_verificacion = caja(QStringLiteral("Frame_verificacion"), Frame3, 16, 16);
    Colorear(*Frame_verificacion, kRojo);
    auto* resumen = new QHBoxLayout;
    resumen->addWidget(Bton_Bloquear_frame2);
    resumen->addWidget(Bton_Ventas_Dia);
    resumen->addWidget(Command1);
    resumen->addWidget(Frame_verificacion);
    capaVenta->addLayout(resumen, 6, 0, 1, 4);
    list_resume_diario = nombrado(new QListWidget(Frame3), QStringLiteral("list_resume_diario"));
    list_resume_diario->setMaximumHeight(80);
    capaVenta->addWidget(list_resume_diario, 7, 0, 1, 4);
    // Works like Frame_Bloqueo, but over row 7 alone, where the daily summary is. It too has to be
    // created after the list it covers.
    Frame_bloqueo2 = nombrado(new QFrame(Frame3), QStringLiteral("Frame_bloqueo2"));
    Colorear(*Frame_bloqueo2, kMorado);
    Frame_bloqueo2->hide();
    capaVenta->addWidget(Frame_bloqueo2, 7, 0, 1, 4);
    // The sales group takes the spare height of the column, so its lists grow with the window
    // while the racetrack block keeps its own height.
    capa->addWidget(Frame3, 1);
    return lateral;
}

// Builds the bar above the tabs and returns Frame_Carrera for construir to place. The signals of
// the race and date selectors are connected at the end, once their initial values are set, so
// building the bar does not load a race.
QWidget* Form_Admin_Win::construirCarrera()
{
    // Dos renglones: las casillas de venta con la carrera y la fecha a la derecha, y debajo
    // los botones.
    Frame_Carrera = nombrado(new QFrame(Frame_Principal), QStringLiteral("Frame_Carrera"));
    auto* renglones = new QGridLayout(Frame_Carrera);
    renglones->setContentsMargins(0, 0, 0, 0);
    renglones->setVerticalSpacing(2);
    auto* capa = new QHBoxLayout;
    renglones->addLayout(capa, 0, 0);
    // The position in these two arrays is the game index used everywhere: Checks, Frame_Abrir and
    // the array returned by juegosMarcados. Index 6 is Pick6 and its box is named Check8, because
    // the name Check7 belongs to a box of the message panel. Both arrays have to keep the same
    // order and length.
    const char* checks[] = {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check8"};
    const char* captions[] = {"Directa", "Subasta", "Pick2", "Pick3", "Pick4", "Pick5", "Pick6"};
    for (int j = 0; j < 7; ++j) {
        // This square shows the state of the game beside it. It starts red, and fijarVenta updates
        // it through pintarAbrir with the same index after a successful write.
        Frame_Abrir[j] = caja(indexado("Frame_Abrir", j), Frame_Carrera, 12, 12);
        Colorear(*Frame_Abrir[j], kRojo);
        Checks[j] = nombrado(new QCheckBox(QLatin1String(captions[j]), Frame_Carrera), QLatin1String(checks[j]));
        capa->addWidget(Frame_Abrir[j]);
        capa->addWidget(Checks[j]);
    }
    Bton_GuardarCambios = boton(QStringLiteral("Abrir"), "Bton_GuardarCambios", Frame_Carrera);
    Bton_GuardarCambios2 = boton(QStringLiteral("Cerrar"), "Bton_GuardarCambios2", Frame_Carrera);
    Bton_Procesar = boton(QStringLiteral("Premiar"), "Bton_Procesar", Frame_Carrera);
    Bton_Procesar->setToolTip(QStringLiteral("PROCESAR CARRERAS"));
    Btn_Anular = boton(QStringLiteral("Anular Boleto"), "Btn_Anular", Frame_Carrera);
    Btn_Anular->setToolTip(QStringLiteral("ANULAR BOLETO"));
    Bton_Salir = boton(QStringLiteral("Salir"), "Bton_Salir", Frame_Carrera);
    connect(Bton_GuardarCambios, &QPushButton::clicked, this, &Form_Admin_Win::Bton_GuardarCambios_Click);
    connect(Bton_GuardarCambios2, &QPushButton::clicked, this, &Form_Admin_Win::Bton_GuardarCambios2_Click);
    connect(Bton_Procesar, &QPushButton::clicked, this, &Form_Admin_Win::Bton_Procesar_Click);
    connect(Btn_Anular, &QPushButton::clicked, this, &Form_Admin_Win::Btn_Anular_Click);
    connect(Bton_Salir, &QPushButton::clicked, this, &Form_Admin_Win::Bton_Salir_Click);
    capa->addStretch();
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Bton_GuardarCambios, Bton_GuardarCambios2, Bton_Procesar, Btn_Anular, Bton_Salir})
        botones->addWidget(b);
    botones->addStretch();
    renglones->addLayout(botones, 1, 0);

    auto* visualizar = nombrado(new QGroupBox(QStringLiteral("VISUALIZAR"), Frame_Carrera), QStringLiteral("Frame_Visualizar"));
    auto* capaVer = new QHBoxLayout(visualizar);
    capaVer->addWidget(new QLabel(QStringLiteral("CARRERA"), visualizar));
    Combo_Carreras = nombrado(new QComboBox(visualizar), QStringLiteral("Combo_Carreras"));
    PrepararListaEditable(*Combo_Carreras);
    Combo_Carreras->addItems(CarrerasDeDiseno());
    // Adding items to an empty combo selects the first one and shows it as text. Clearing the text
    // afterwards leaves the window with no race chosen, while the items stay in the list.
    Combo_Carreras->setEditText(QString());
    capaVer->addWidget(Combo_Carreras);
    capaVer->addWidget(new QLabel(QStringLiteral("FECHA"), visualizar));
    DTPicker1 = nombrado(new QDateEdit(visualizar), QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    capaVer->addWidget(DTPicker1);
    // Spans both rows of the bar in the second column, so it stands to the right of the check
    // boxes and of the buttons.
    renglones->addWidget(visualizar, 0, 1, 2, 1);
    // This signal covers typed text and changes made in code, while activated also covers picking
    // the item already shown, where the text does not change. Picking a different item emits both,
    // so CargarCarreraPrincipal has to tolerate running twice for one choice.
    connect(Combo_Carreras, &QComboBox::editTextChanged, this, &Form_Admin_Win::CargarCarreraPrincipal);
    connect(Combo_Carreras, &QComboBox::activated, this, &Form_Admin_Win::CargarCarreraPrincipal);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Form_Admin_Win::CargarCarreraPrincipal);
    return Frame_Carrera;
}

// Builds the first tab. Grid row 0 holds the general controls, rows 1 to 11 the horses in two
// blocks side by side, and row 12 the buttons. The results and message panels are children of the
// page but stay outside the grid, so they can float over the horses.
QWidget* Form_Admin_Win::construirGeneral()
{
    auto* general = nombrado(new QFrame, QStringLiteral("Frame_CAB"));
    auto* capa = new QGridLayout(general);
    Check_RetRemate = nombrado(new QCheckBox(QStringLiteral("Retirar Para Remate"), general), QStringLiteral("Check_RetRemate"));
    Check_RetRemate->setChecked(true);
    capa->addWidget(Check_RetRemate, 0, 0, 1, 3);
    capa->addWidget(new QLabel(QStringLiteral("Cupo"), general), 0, 3);
    Text_mv = nombrado(new QLineEdit(general), QStringLiteral("Text_mv"));
    // El cupo más largo que se guarda: 15 cifras.
    Text_mv->setMinimumWidth(Text_mv->fontMetrics().horizontalAdvance(QString(15, QLatin1Char('0'))) + 12);
    // The filter is installed on the box itself, so it acts on keyboard input; text set from code
    // does not pass through key events.
    FiltroTeclas::instalar(*Text_mv, SoloNumerosPuntoComa);  // el punto entra y se rechaza
    connect(Text_mv, &QLineEdit::returnPressed, this, &Form_Admin_Win::Text_mv_Enter);
    capa->addWidget(Text_mv, 0, 4);
    Combo2 = nombrado(new QComboBox(general), QStringLiteral("Combo2"));
    PrepararListaEditable(*Combo2);
    AnchoParaNombres(*Combo2);
    // editTextChanged fires for typing, for a selection and for changes made in code, so anything
    // that fills or resets this combo can also run Combo2_Change.
    connect(Combo2, &QComboBox::editTextChanged, this, &Form_Admin_Win::Combo2_Change);
    capa->addWidget(Combo2, 0, 5);

    // This frame and Frame_OpcionTFCupo stay hidden and outside the layout. Their line edits are
    // not for typing: they hold values for each row that the rest of the window can read and write
    // by index.
    Frame_Caballo = nombrado(new QFrame(general), QStringLiteral("Frame_Caballo"));
    Frame_Caballo->hide();
    Frame_OpcionTFCupo = nombrado(new QFrame(general), QStringLiteral("Frame_OpcionTFCupo"));
    Frame_OpcionTFCupo->hide();
    Text_Cupo2 = nombrado(new QLineEdit(Frame_OpcionTFCupo), QStringLiteral("Text_Cupo2"));
    for (int k = 0; k < kFilas; ++k) {
        const int fila = k + 1;
        // The label shows the row number counted from 1, while its object name uses the element
        // number. Index 15 shows 16 and is named Label_numero(15); index 16 shows 17 and is named
        // Label_numero(30); index 21 shows 22 and is named Label_numero(35). Handlers receive k,
        // not the number in the name.
        Label_numero[k] = nombrado(etiquetaClic(QString::number(fila), general, kSeparado),
                                   indexado("Label_numero", elementoNumero(k)));
        Label_numero[k]->setAlignment(Qt::AlignCenter);
        Label_numero[k]->setFixedWidth(32);
        Colorear(*Label_numero[k], kTeal, kBlanco);
        connect(Label_numero[k], &EtiquetaClic::clic, this, [this, k] { Label_numero_Click(k); });
        connect(Label_numero[k], &EtiquetaClic::dobleClic, this, [this, k] { Label_numero_DblClick(k); });
        Label_caballos[k] = nombrado(new QLabel(general), indexado("Label_caballos", k));
        // The withdrawn sign shares grid cells with the controls of its row instead of having its
        // own column, so it starts hidden and takes no room until it is needed.
        Text_ETI_RET[k] = nombrado(new QLabel(QStringLiteral("RETIRADO"), general), indexado("Text_ETI_RET", k));
        Text_ETI_RET[k]->setAlignment(Qt::AlignCenter);
        Colorear(*Text_ETI_RET[k], kRojoRetirado, kBlanco);
        Text_ETI_RET[k]->hide();
        Text_maxventa[k] = nombrado(new QLineEdit(general), indexado("Text_maxventa", k));
        Text_maxventa[k]->setFixedWidth(80);
        FiltroTeclas::instalar(*Text_maxventa[k], SoloNumerosPuntoComa);
        // Besides the key filter, the window itself receives the events of this box through its
        // eventFilter method.
        Text_maxventa[k]->installEventFilter(this);
        Bton_Bloquear[k] =
            nombrado(etiquetaClic(QStringLiteral("Bloq."), general, kSeparado), indexado("Bton_Bloquear", k));
        Bton_Bloquear[k]->setToolTip(QStringLiteral("Clic: bloquear. Doble clic: desbloquear."));
        connect(Bton_Bloquear[k], &EtiquetaClic::clic, this, [this, k] { Bton_Bloquear_Click(k); });
        connect(Bton_Bloquear[k], &EtiquetaClic::dobleClic, this, [this, k] { Bton_Bloquear_DblClick(k); });
        Text_IdCaballo[k] = nombrado(new QLineEdit(Frame_Caballo), indexado("Text_IdCaballo", k));
        Text_retirado[k] = nombrado(new QLineEdit(Frame_Caballo), indexado("Text_retirado", k));
        Text_estado[k] = nombrado(new QLineEdit(Frame_Caballo), indexado("Text_estado", k));
        // The hidden boxes also act as change notices: writing a different value in one repaints
        // its row. Writing the same value emits nothing, so a repaint that has to happen anyway
        // needs a direct call to pintarRetiro or pintarEstado.
        connect(Text_retirado[k], &QLineEdit::textChanged, this, [this, k] { pintarRetiro(k); });
        connect(Text_estado[k], &QLineEdit::textChanged, this, [this, k] { pintarEstado(k); });
        Text_maxventaII[k] = nombrado(new QLineEdit(Frame_OpcionTFCupo), indexado("Text_maxventaII", k));

        // Splits the rows into two blocks of eleven. k = 0 goes to row 1, column 0; k = 10 to row
        // 11, column 0; k = 11 to row 1, column 5; and k = 21 to row 11, column 5. A row with k =
        // 22 would fall on the cells of k = 11.
        const int columna = k < 11 ? 0 : 5;
        const int renglon = 1 + k % 11;
        capa->addWidget(Label_numero[k], renglon, columna);
        capa->addWidget(Label_caballos[k], renglon, columna + 1);
        // Spans the three cells of the name, the sales limit and the block label, leaving the row
        // number free.
        capa->addWidget(Text_ETI_RET[k], renglon, columna + 1, 1, 3);
        capa->addWidget(Text_maxventa[k], renglon, columna + 2);
        capa->addWidget(Bton_Bloquear[k], renglon, columna + 3);
    }
    // Columns 1 and 6 hold the horse names of the two blocks, so they take the spare width and the
    // other controls stay compact.
    capa->setColumnStretch(1, 1);
    capa->setColumnStretch(6, 1);

    Image4 = boton(QStringLiteral("Mensajes"), "Image4", general);
    Image4->setToolTip(QStringLiteral("Enviar un Mensaje General"));
    connect(Image4, &QPushButton::clicked, this, &Form_Admin_Win::Image4_Click);
    capa->addWidget(Image4, 12, 0, 1, 2);
    Command8 = boton(QStringLiteral("Cerrador Expres"), "Command8", general);
    connect(Command8, &QPushButton::clicked, this, &Form_Admin_Win::Command8_Click);
    capa->addWidget(Command8, 12, 2, 1, 2);
    // El panel de resultados lleva su propio botón "Cerrador Expres" cuando está instalado.
    Command8->setVisible(!PanelAdminRegistrado(QLatin1String(PanelesAdmin::Resultados)));

    // El panel de resultados se pone encima del cuadro de caballos (120, 240 twips) con su propio
    // tamaño: la pestaña es al menos tan grande como para contenerlo entero.
    Frame_Procesar = CrearPanelAdmin(QLatin1String(PanelesAdmin::Resultados), *this, general);
    Frame_Procesar->hide();
    // The panel is not in the grid, so the layout would not reserve space for it. At 15 twips per
    // pixel the margins on both sides add 2 * 120 / 15 = 16 pixels of width and 2 * 240 / 15 = 32
    // of height: a panel of 700 x 400 makes the page at least 716 x 432.
    general->setMinimumSize(Frame_Procesar->minimumWidth() + 2 * 120 / 15, Frame_Procesar->minimumHeight() + 2 * 240 / 15);
    // Created last so that it is stacked above the controls of the page made before it.
    Frame_Mensaje = construirMensaje(general);
    return general;
}

// Builds the message panel and returns it hidden. It is not added to any layout of its parent, so
// its position and size are those that Image4_Click gives it each time it opens.
QFrame* Form_Admin_Win::construirMensaje(QWidget* padre)
{
    auto* marco = nombrado(new QFrame(padre), QStringLiteral("Frame_Mensaje"));
    marco->setFrameShape(QFrame::Box);
    // A child widget does not paint its own background by default, so without this the horses
    // underneath would show through the panel.
    marco->setAutoFillBackground(true);
    auto* capa = new QGridLayout(marco);
    capa->addWidget(new QLabel(QStringLiteral("Mensaje General a las Taquillas y Gerentes"), marco), 0, 0, 1, 3);
    Text_Mensaje = nombrado(new QPlainTextEdit(marco), QStringLiteral("Text_Mensaje"));
    // Uses the same limit that Command15_Click checks before saving, so both have to keep using
    // the same constant.
    LimitarLargo(*Text_Mensaje, admin::kLargoMensaje);
    // Tab pasa al control siguiente, como en las demás cajas; Enter lleva a "Enviar" (filtro).
    Text_Mensaje->setTabChangesFocus(true);
    Text_Mensaje->installEventFilter(this);
    capa->addWidget(Text_Mensaje, 1, 0, 1, 3);
    Command15 = boton(QStringLiteral("Enviar"), "Command15", marco);
    Image6 = boton(QStringLiteral("Limpiar"), "Image6", marco);
    Image6->setToolTip(QStringLiteral("Limpiar Mensaje"));
    Image5 = boton(QStringLiteral("Cerrar"), "Image5", marco);
    connect(Command15, &QPushButton::clicked, this, &Form_Admin_Win::Command15_Click);
    connect(Image6, &QPushButton::clicked, this, &Form_Admin_Win::Image6_Click);
    connect(Image5, &QPushButton::clicked, this, &Form_Admin_Win::Image5_Click);
    capa->addWidget(Command15, 2, 0);
    capa->addWidget(Image6, 2, 1);
    capa->addWidget(Image5, 2, 2);
    Check7 = nombrado(new QCheckBox(QStringLiteral("Publicar a los Clentes"), marco), QStringLiteral("Check7"));
    Check7->hide();
    // El selector de plantillas no se ofrece: queda oculto con su rótulo.
    Label_Plantillas =
        nombrado(new QLabel(QStringLiteral("Seleccionar Platilla"), marco), QStringLiteral("Label_Plantillas"));
    Combo_Plantillas = nombrado(new QComboBox(marco), QStringLiteral("Combo_Plantillas"));
    Label_Plantillas->setBuddy(Combo_Plantillas);
    capa->addWidget(Label_Plantillas, 3, 0);
    capa->addWidget(Combo_Plantillas, 3, 1, 1, 2);
    // Hidden one by one, because a widget hidden explicitly stays hidden when its parent is shown;
    // hiding the frame alone would bring these back when the panel opens.
    Label_Plantillas->hide();
    Combo_Plantillas->hide();
    marco->hide();
    return marco;
}

// Builds the ticket tab: the search panel takes all the spare height and a single row of controls
// stays below it.
QWidget* Form_Admin_Win::construirBoletos()
{
    auto* boletos = nombrado(new QFrame, QStringLiteral("Frame4"));
    auto* capa = new QVBoxLayout(boletos);
    Frame_BuscarBoletos = CrearPanelAdmin(QLatin1String(PanelesAdmin::Boletos), *this, boletos);
    capa->addWidget(Frame_BuscarBoletos, 1);
    auto* fila = new QHBoxLayout;
    Text_boleto = nombrado(new QLineEdit(boletos), QStringLiteral("Text_boleto"));
    fila->addWidget(Text_boleto);
    boton_anular = boton(QStringLiteral("Anular"), "boton_anular", boletos);
    boton_cobrar = boton(QStringLiteral("Cobrar"), "boton_cobrar", boletos);
    boton_retirado = boton(QStringLiteral("Retirar"), "boton_retirado", boletos);
    Command24 = boton(QStringLiteral("Generar Cod Boleto"), "Command24", boletos);
    for (QPushButton* b : {boton_anular, boton_cobrar, boton_retirado, Command24}) {
        // A disabled button emits no clicked signal, and setting this in the loop gives the four
        // the same starting state.
        b->setEnabled(false);
        fila->addWidget(b);
    }
    Command2 = boton(QStringLiteral("Auditar"), "Command2", boletos);
    Command2->hide();
    // Hidden and disabled as well, so showing the button is not enough to make Command2_Click
    // reachable from it.
    Command2->setEnabled(false);
    connect(Command2, &QPushButton::clicked, this, &Form_Admin_Win::Command2_Click);
    // Oculto y sin manejador: no inicia nada.
    Bton_AnularCarrera = boton(QStringLiteral("Anular Carrera"), "Bton_AnularCarrera", boletos);
    Bton_AnularCarrera->setToolTip(QStringLiteral("DEVOLVER EL DINERO DE UNA CARRERA Y DEJAR LA SUBASTA INTACTA"));
    Bton_AnularCarrera->hide();
    fila->addWidget(Command2);
    fila->addWidget(Bton_AnularCarrera);
    capa->addLayout(fila);
    return boletos;
}

// Builds the cash balance tab. The name chosen in Combo_Grupo3 selects the centre, and
// Command17_Click fills the table with one row for each cashier and the total.
QWidget* Form_Admin_Win::construirCuadre()
{
    auto* cuadre = nombrado(new QFrame, QStringLiteral("Frame11"));
    auto* capa = new QVBoxLayout(cuadre);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("HÍPICO"), cuadre));
    Combo_Grupo3 = nombrado(new QComboBox(cuadre), QStringLiteral("Combo_Grupo3"));
    PrepararListaEditable(*Combo_Grupo3);
    Combo_Grupo3->setMinimumWidth(240);
    fila->addWidget(Combo_Grupo3);
    Command17 = boton(QStringLiteral("Procesar"), "Command17", cuadre);
    connect(Command17, &QPushButton::clicked, this, &Form_Admin_Win::Command17_Click);
    fila->addWidget(Command17);
    fila->addStretch();
    Image2 = NuevaImagenAyuda(cuadre, QStringLiteral("Image2"), QStringLiteral("IMPRIMIR RESUMEN DEL DIA"));
    connect(Image2, &QToolButton::clicked, this, &Form_Admin_Win::Image2_Click);
    fila->addWidget(Image2);
    capa->addLayout(fila);
    ListView3 = nombrado(new QTreeWidget(cuadre), QStringLiteral("ListView3"));
    // The rows have no children, so the space for the expand arrows is removed and the tree looks
    // like a plain table.
    ListView3->setRootIsDecorated(false);
    // The column order is a contract with Command17_Click, which writes by position: text in 0,
    // sales in 1, paid in 2, pending in 3, balance in 4 and cash in 5. Moving a header means
    // moving its amount there.
    ListView3->setHeaderLabels({QStringLiteral("TAQUILLA"), QStringLiteral("VENTA"), QStringLiteral("PREMIOS"),
                                QStringLiteral("POR PAGAR"), QStringLiteral("SALDO"), QStringLiteral("MONTO CAJA")});
    // The columns share the width of the table equally and follow it when resized; in this mode
    // the user cannot drag their borders.
    ListView3->header()->setSectionResizeMode(QHeaderView::Stretch);
    capa->addWidget(ListView3, 1);
    return cuadre;
}
