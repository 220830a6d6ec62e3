// El tablero de remate: sus controles, sus menús y sus renglones.


#include "auction/board/Form_SubastaINT_2T.h"

#include "auction/board/AvisosTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/ReglasTablero.h"
#include "core/Centrado.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/Sesion.h"
#include "core/widgets/CarrerasDeDiseno.h"
#include "core/widgets/EtiquetaClic.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


using namespace ColoresTablero;

namespace {

// Fila de la rejilla de los totales: por debajo de cualquier cantidad de caballos.
constexpr int kFilaTotales = 1000;

// Builds the objectName of a control that belongs to a numbered set: "Text_Mesa1" with 3 gives
// "Text_Mesa1(3)". The index starts at 0, so the row labelled 4 on screen has names ending in (3).
QString nombreArreglo(const char* nombre, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

// The parent owns the box and also decides whether it can be seen: children of the hidden
// Frame_Caballo stay invisible without being hidden one by one. A width of 0 sets no real minimum.
QLineEdit* nuevaCelda(QWidget* padre, const char* nombre, int indice, int ancho)
{
    auto* celda = new QLineEdit(padre);
    celda->setObjectName(nombreArreglo(nombre, indice));
    celda->setMinimumWidth(ancho);
    return celda;
}

// The icon comes from the parent's style, so padre can't be null. The button belongs to that
// parent.
QToolButton* nuevoIcono(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, const QString& ayuda)
{
    auto* boton = new QToolButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setIcon(padre->style()->standardIcon(icono));
    boton->setToolTip(ayuda);
    boton->setAutoRaise(true);
    return boton;
}
}  // namespace

// --- construcción -----------------------------------------------------------------------

void Form_SubastaINT_2T::construir()
{
    // The order of construction matters. This frame is the parent of the visible controls, so it
    // comes first; the grid and Frame_Caballo must exist before agregarRenglon uses them; and the
    // signals are connected last, once their senders have been created.
    Frame_Principal = new QFrame(this);
    Frame_Principal->setObjectName(QStringLiteral("Frame_Principal"));
    setCentralWidget(Frame_Principal);
    auto* principal = new QVBoxLayout(Frame_Principal);

    auto* cabecera = new QHBoxLayout;
    Btn_Left = nuevoIcono(Frame_Principal, "Btn_Left", QStyle::SP_ArrowLeft, QStringLiteral("Carrera anterior"));
    Btn_Right = nuevoIcono(Frame_Principal, "Btn_Right", QStyle::SP_ArrowRight, QStringLiteral("Carrera siguiente"));
    Image1 = nuevoIcono(Frame_Principal, "Image1", QStyle::SP_DialogOpenButton, QStringLiteral("Abrir Carrera"));
    Image2 = nuevoIcono(Frame_Principal, "Image2", QStyle::SP_ComputerIcon, QStringLiteral("Calculadora"));
    Btn_Imprimir = nuevoIcono(Frame_Principal, "Btn_Imprimir", QStyle::SP_FileIcon, QStringLiteral("Reporte"));
    Label_carrera = new QLabel(Frame_Principal);
    Label_carrera->setObjectName(QStringLiteral("Label_carrera"));
    // Only element 1 sits in the header. Element 0 is created further down as the title of the
    // horse column.
    Label_Barner[1] = new QLabel(Frame_Principal);
    Label_Barner[1]->setObjectName(QStringLiteral("Label_Barner(1)"));
    Label_estado = new QLabel(Frame_Principal);
    Label_estado->setObjectName(QStringLiteral("Label_estado"));
    Label_estado->setMinimumWidth(120);
    Label_estado->setAlignment(Qt::AlignCenter);
    for (QWidget* w : {static_cast<QWidget*>(Btn_Left), static_cast<QWidget*>(Btn_Right),
                       static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2),
                       static_cast<QWidget*>(Btn_Imprimir), static_cast<QWidget*>(Label_carrera),
                       static_cast<QWidget*>(Label_Barner[1]), static_cast<QWidget*>(Label_estado)})
        cabecera->addWidget(w);
    cabecera->addStretch();
    principal->addLayout(cabecera);

    rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    Label_Barner[0] = new QLabel(QStringLiteral("Caballo"), Frame_Principal);
    Label_Barner[0]->setObjectName(QStringLiteral("Label_Barner(0)"));
    Label3 = new QLabel(QStringLiteral("Tanda 1"), Frame_Principal);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("Mesa"), Frame_Principal);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("Tanda 2"), Frame_Principal);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(QStringLiteral("Mesa"), Frame_Principal);
    Label6->setObjectName(QStringLiteral("Label6"));
    // Column 0 belongs to the row number and has no title. The five titles take columns 1 to 5,
    // the same ones agregarRenglon uses for name, amount 1, buyer 1, amount 2 and buyer 2; moving
    // a column means changing both places and the totals.
    int columna = 1;
    for (QLabel* titulo : {Label_Barner[0], Label3, Label4, Label5, Label6}) {
        titulo->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(titulo, 0, columna++);
    }
    principal->addLayout(rejilla);

    // Holds each row's boxes for horse id, invalidated and withdrawn. They are never laid out or
    // shown, but they still emit textChanged, which is how the row's marks are kept. It has to
    // exist before the loop below.
    Frame_Caballo = new QFrame(Frame_Principal);
    Frame_Caballo->setObjectName(QStringLiteral("Frame_Caballo"));
    Frame_Caballo->setWindowTitle(QStringLiteral("Configuracion"));
    Frame_Caballo->hide();
    // Text_Pote is still null during this loop, so agregarRenglon skips its tab link to the pot.
    // For these rows the pot follows simply because it is created later.
    for (int i = 0; i < kRenglonesFijos; ++i)
        agregarRenglon();

    // Los totales van en la misma rejilla, bajo sus columnas, después de cualquier renglón.
    QGridLayout* pie = rejilla;
    Label1 = new QLabel(QStringLiteral("Total"), Frame_Principal);
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    text_total_t1 = new QLineEdit(Frame_Principal);
    text_total_t1->setObjectName(QStringLiteral("text_total_t1"));
    text_total_t2 = new QLineEdit(Frame_Principal);
    text_total_t2->setObjectName(QStringLiteral("text_total_t2"));
    Text_TotalTabla = new QLineEdit(Frame_Principal);
    Text_TotalTabla->setObjectName(QStringLiteral("Text_TotalTabla"));
    Label2 = new EtiquetaClic(QStringLiteral("Pote"), Frame_Principal);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setToolTip(QStringLiteral("Clic: monto final"));
    Text_Pote = new QLineEdit(Frame_Principal);
    Text_Pote->setObjectName(QStringLiteral("Text_Pote"));
    Label_Hipodromo = new QLabel(Frame_Principal);
    Label_Hipodromo->setObjectName(QStringLiteral("Label_Hipodromo"));
    // These boxes are written only by code. NoFocus also keeps them out of the tab order, so the
    // keyboard goes from the last buyer to the pot.
    for (QLineEdit* total : {text_total_t1, text_total_t2, Text_TotalTabla}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
    }
    // A row added later takes grid row index + 1, for example 17 for the seventeenth, and so lands
    // above the totals without moving them.
    pie->addWidget(Label1, kFilaTotales, 0);
    pie->addWidget(text_total_t1, kFilaTotales, 2);
    pie->addWidget(text_total_t2, kFilaTotales, 4);
    pie->addWidget(Text_TotalTabla, kFilaTotales, 5);
    pie->addWidget(Label2, kFilaTotales + 1, 0);
    pie->addWidget(Text_Pote, kFilaTotales + 1, 2);
    // Spans one row and three columns, 3 to 5, filling the space to the right of the pot.
    pie->addWidget(Label_Hipodromo, kFilaTotales + 1, 3, 1, 3);
    principal->addStretch();

    // El panel "Abrir Carrera".
    Frame_OpenRace = new QFrame(Frame_Principal);
    Frame_OpenRace->setObjectName(QStringLiteral("Frame_OpenRace"));
    Frame_OpenRace->setFrameShape(QFrame::Box);
    // The panel is in no layout and floats over the board. Without a filled background the cells
    // beneath would show through.
    Frame_OpenRace->setAutoFillBackground(true);
    auto* panel = new QGridLayout(Frame_OpenRace);
    panel->addWidget(new QLabel(QStringLiteral("Abrir Carrera"), Frame_OpenRace), 0, 0, 1, 2);
    Image4 = nuevoIcono(Frame_OpenRace, "Image4", QStyle::SP_TitleBarCloseButton, QStringLiteral("Cerrar"));
    panel->addWidget(Image4, 0, 2);
    panel->addWidget(new QLabel(QStringLiteral("Hipodromo"), Frame_OpenRace), 1, 0);
    Combo_Hipodromo = new QComboBox(Frame_OpenRace);
    Combo_Hipodromo->setObjectName(QStringLiteral("Combo_Hipodromo"));
    PrepararListaEditable(*Combo_Hipodromo);
    Combo_Hipodromo->setMinimumWidth(220);
    panel->addWidget(Combo_Hipodromo, 1, 1, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("Carrera"), Frame_OpenRace), 2, 0);
    Combo_C_hip = new QComboBox(Frame_OpenRace);
    Combo_C_hip->setObjectName(QStringLiteral("Combo_C_hip"));
    PrepararListaEditable(*Combo_C_hip);
    Combo_C_hip->addItems(CarrerasDeDiseno());
    // Adding items to an empty combo box selects the first one. Clearing the selection keeps a
    // race from being proposed before the user picks one.
    Combo_C_hip->setCurrentIndex(-1);
    panel->addWidget(Combo_C_hip, 2, 1, 1, 2);
    Bton_AbriC = new QPushButton(QStringLiteral("Abrir"), Frame_OpenRace);
    Bton_AbriC->setObjectName(QStringLiteral("Bton_AbriC"));
    Bton_AbriC->setDefault(true);
    panel->addWidget(Bton_AbriC, 3, 1);
    Frame_OpenRace->hide();

    Frame_Mensaje = new QFrame(Frame_Principal);
    Frame_Mensaje->setObjectName(QStringLiteral("Frame_Mensaje"));
    Frame_Mensaje->hide();
    Frame_Tablazo = new QFrame(Frame_Principal);
    Frame_Tablazo->setObjectName(QStringLiteral("Frame_Tablazo"));
    Frame_Tablazo->hide();
    // Creates a timer with its interval in milliseconds but doesn't start it; nothing fires until
    // start() is called. The frame given as parent owns it.
    auto nuevoTimer = [](QObject* padre, const char* nombre, int ms) {
        auto* t = new QTimer(padre);
        t->setObjectName(QLatin1String(nombre));
        t->setInterval(ms);
        return t;
    };
    Timer1 = nuevoTimer(Frame_Mensaje, "Timer1", 10000);
    Timer2 = nuevoTimer(Frame_Mensaje, "Timer2", 5000);
    Timer3 = nuevoTimer(Frame_Mensaje, "Timer3", 150);
    Timer4 = nuevoTimer(Frame_Tablazo, "Timer4", 50);
    Timer5 = nuevoTimer(Frame_Tablazo, "Timer5", 150);

    construirMenus();
    instalarReportes();

    connect(Btn_Left, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Left_Click);
    connect(Btn_Right, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Right_Click);
    connect(Image1, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image1_Click);
    connect(Image2, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image2_Click);
    connect(Btn_Imprimir, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Imprimir_Click);
    connect(Image4, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image4_Click);
    connect(Bton_AbriC, &QPushButton::clicked, this, &Form_SubastaINT_2T::Bton_AbriC_Click);
    // activated comes only from a choice made by the user, even when it repeats the current one,
    // so filling the list or setting the index from code doesn't run this handler. The lambda
    // drops the index that the signal carries.
    connect(Combo_Hipodromo, &QComboBox::activated, this, [this] { Combo_Hipodromo_Click(); });
    connect(Timer2, &QTimer::timeout, this, &Form_SubastaINT_2T::Timer2_Timer);
    connect(Label2, &EtiquetaClic::clic, this, &Form_SubastaINT_2T::Label2_Click);
    // These two connections are what keep the grand total current: Calcular_Tabla1 and
    // Calcular_Tabla2 only write their own box and rely on this signal for the rest.
    connect(text_total_t1, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Calcular);
    connect(text_total_t2, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Calcular);
    connect(Text_Pote, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Text_Pote_Change);
    // "." y "," son los dos el punto decimal de los montos del tablero.
    FiltroTeclas::instalar(*Text_Pote, SoloNumerosPuntoComaGuion);
    // Qt runs the last installed event filter first, so the form's eventFilter sees the pot's
    // events before any filter installed earlier on the same box.
    Text_Pote->installEventFilter(this);
    RellenarAlEntrar(*Combo_Hipodromo, {[this] { Combo_Hipodromo_GotFocus(); }, [this] { Combo_Hipodromo_LostFocus(); },
                                        TextoAlEntrar::Conservar});
    // Cabe en una pantalla de 1366 × 768 con la barra del escritorio y la de título.
    resize(1100, 700);
}

// Options appear in the order they are added. The opcion helper names the action, connects it and
// returns it for the member; its last parameter is a pointer to a method without arguments, so the
// checked flag sent by triggered is discarded.
void Form_SubastaINT_2T::construirMenus()
{
    Archivo_menu = menuBar()->addMenu(QStringLiteral("&Archivo"));
    Archivo_menu->setObjectName(QStringLiteral("Archivo_menu"));
    auto opcion = [this](QMenu* menu, const char* nombre, const QString& texto, void (Form_SubastaINT_2T::*slot)()) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    cpm = opcion(Archivo_menu, "cpm", QStringLiteral("Cambiar Porncentaje del Remate"), &Form_SubastaINT_2T::cpm_Click);
    cal_menu = opcion(Archivo_menu, "cal_menu", QStringLiteral("Calculadora"), &Form_SubastaINT_2T::cal_menu_Click);
    Archivo_menu->addSeparator()->setObjectName(QStringLiteral("LINEA"));
    salirsubasta_menu = opcion(Archivo_menu, "salirsubasta_menu", QStringLiteral("Salir Subasta"),
                               &Form_SubastaINT_2T::salirsubasta_menu_Click);
    acciones_menu = menuBar()->addMenu(QStringLiteral("A&cciones"));
    acciones_menu->setObjectName(QStringLiteral("acciones_menu"));
    dupli_menu = opcion(acciones_menu, "dupli_menu", QStringLiteral("Poner todos los caballos  para la casa"),
                        &Form_SubastaINT_2T::dupli_menu_Click);
    acciones_menu->addSeparator()->setObjectName(QStringLiteral("linea2"));
    ac_menu = opcion(acciones_menu, "ac_menu", QStringLiteral("Abrir Carrera"), &Form_SubastaINT_2T::ac_menu_Click);
}

// Adds one row at the end of the board and wires it. The index is the vector's size before the
// insertion, and grid row 0 holds the titles: with 16 rows present, the new one gets index 16,
// grid row 17, the label "17" and names ending in (16).
void Form_SubastaINT_2T::agregarRenglon()
{
    const int i = static_cast<int>(renglones.size());
    const int fila = i + 1;
    Renglon r;
    r.Label_numero = new EtiquetaClic(QString::number(i + 1), Frame_Principal);
    r.Label_numero->setObjectName(nombreArreglo("Label_numero", i));
    r.Label_numero->setAlignment(Qt::AlignCenter);
    r.Label_numero->setMinimumWidth(28);
    r.Label_caballos = new QLabel(Frame_Principal);
    r.Label_caballos->setObjectName(nombreArreglo("Label_caballos", i));
    r.Label_caballos->setMinimumWidth(260);
    r.Text_Tabla1 = nuevaCelda(Frame_Principal, "Text_Tabla1", i, 110);
    r.Text_Mesa1 = nuevaCelda(Frame_Principal, "Text_Mesa1", i, 150);
    r.Text_Tabla2 = nuevaCelda(Frame_Principal, "Text_Tabla2", i, 110);
    r.Text_Mesa2 = nuevaCelda(Frame_Principal, "Text_Mesa2", i, 150);
    // The limit also cuts text set from code, so a longer buyer name would be shown shortened.
    r.Text_Mesa1->setMaxLength(LargoComprador());
    r.Text_Mesa2->setMaxLength(LargoComprador());
    // The band that covers a withdrawn or invalidated row. It starts as RETIRADO on purple;
    // marcarInvalidado changes both the text and the colour, so whoever shows it again for a
    // withdrawal has to put them back.
    r.Text_ETI_RET = nuevaCelda(Frame_Principal, "Text_ETI_RET", i, 0);
    r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
    r.Text_ETI_RET->setReadOnly(true);
    r.Text_ETI_RET->setFocusPolicy(Qt::NoFocus);
    r.Text_ETI_RET->setAlignment(Qt::AlignCenter);
    PonerFondo(*r.Text_ETI_RET, Morado);
    // Taken after PonerFondo so that the copy starts from the palette as that call left it, and
    // only the text colour changes.
    QPalette p = r.Text_ETI_RET->palette();
    p.setColor(QPalette::Text, Qt::white);
    r.Text_ETI_RET->setPalette(p);
    r.Text_ETI_RET->hide();
    r.Text_IdCaballo = nuevaCelda(Frame_Caballo, "Text_IdCaballo", i, 0);
    r.Text_Invalidado = nuevaCelda(Frame_Caballo, "Text_Invalidado", i, 0);
    r.Text_retirado = nuevaCelda(Frame_Caballo, "Text_retirado", i, 0);

    rejilla->addWidget(r.Label_numero, fila, 0);
    rejilla->addWidget(r.Label_caballos, fila, 1);
    rejilla->addWidget(r.Text_Tabla1, fila, 2);
    rejilla->addWidget(r.Text_Mesa1, fila, 3);
    rejilla->addWidget(r.Text_Tabla2, fila, 4);
    rejilla->addWidget(r.Text_Mesa2, fila, 5);
    // La marca cubre del nombre del caballo al comprador de la tanda 2.
    rejilla->addWidget(r.Text_ETI_RET, fila, 1, 1, 5);

    FiltroTeclas::instalar(*r.Text_Tabla1, SoloNumerosPuntoComa);
    FiltroTeclas::instalar(*r.Text_Tabla2, SoloNumerosPuntoComa);
    // The form watches the four editable cells through its own eventFilter. As with the pot, it
    // runs ahead of filters installed earlier.
    for (QLineEdit* c : {r.Text_Tabla1, r.Text_Mesa1, r.Text_Tabla2, r.Text_Mesa2})
        c->installEventFilter(this);
    // The lambdas capture the index by value, not a pointer to the Renglon, because the vector may
    // move its elements as it grows. This holds as long as rows are only added at the end;
    // removing or reordering them would leave handlers acting on the wrong row.
    connect(r.Text_Tabla1, &QLineEdit::textChanged, this, [this, i] { Text_Tabla1_Change(i); });
    connect(r.Text_Tabla2, &QLineEdit::textChanged, this, [this, i] { Text_Tabla2_Change(i); });
    connect(r.Text_Mesa1, &QLineEdit::textChanged, this, [this, i] { Text_Mesa1_Change(i); });
    connect(r.Text_Mesa2, &QLineEdit::textChanged, this, [this, i] { Text_Mesa2_Change(i); });
    connect(r.Text_Invalidado, &QLineEdit::textChanged, this, [this, i] { Text_Invalidado_Change(i); });
    connect(r.Text_retirado, &QLineEdit::textChanged, this, [this, i] { Text_retirado_Change(i); });
    connect(r.Label_numero, &EtiquetaClic::clic, this, [this, i] { Label_numero_Click(i); });
    connect(r.Label_numero, &EtiquetaClic::dobleClic, this, [this, i] { Label_numero_DblClick(i); });
    // A row can be created while a closed race is on the board, so it must start with the same
    // locks as the others. Read-only cells still take focus and allow copying; the disabled number
    // label receives no clicks.
    const bool cerrada = CarreraCerrada == 1;
    for (QLineEdit* c : {r.Text_Tabla1, r.Text_Mesa1, r.Text_Tabla2, r.Text_Mesa2})
        c->setReadOnly(cerrada);
    r.Label_numero->setEnabled(!cerrada);
    // Until this point the handlers' index doesn't exist in renglones, so no text may change
    // between the connections and here. The vector keeps a copy, but its pointers are the same, so
    // r can still be used below.
    renglones.push_back(r);
    // El orden de tabulación sigue el renglón: monto 1, comprador 1, monto 2, comprador 2.
    if (i > 0)
        setTabOrder(renglones[static_cast<size_t>(i) - 1].Text_Mesa2, r.Text_Tabla1);
    // Each call places the second box right after the first, so the chain has to be built from
    // left to right, starting with the link from the previous row.
    setTabOrder(r.Text_Tabla1, r.Text_Mesa1);
    setTabOrder(r.Text_Mesa1, r.Text_Tabla2);
    setTabOrder(r.Text_Tabla2, r.Text_Mesa2);
    // Null while the window is being built. For later rows, this moves the pot behind the new last
    // row: Text_Mesa2(15), then the four cells of row 16, then Text_Pote.
    if (Text_Pote)
        setTabOrder(r.Text_Mesa2, Text_Pote);
}

// Only grows the board: with 16 rows, asking for 20 adds four and asking for 10 does nothing.
// Adding may reallocate the vector, so a Renglon reference obtained before the call must not be
// used after it.
void Form_SubastaINT_2T::asegurarRenglones(int cantidad)
{
    while (static_cast<int>(renglones.size()) < cantidad)
        agregarRenglon();
}
