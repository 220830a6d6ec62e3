// El tablero de remate: construcción, carga de carreras, estado abierto o cerrado,
// calculadora y salida.

#include "auction/board/Form_SubastaINT_2T.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/board/AvisosTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/ReglasTablero.h"
#include "auction/reports/ReportesTablero.h"
#include "core/Centrado.h"
#include "core/Codigos.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/FiltrosTeclado.h"
#include "core/Instalacion.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/widgets/CarrerasDeDiseno.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace ColoresTablero;

namespace {

// Un solo tablero abierto: abrirlo de nuevo lo trae al frente con su carrera; cerrado, el
// siguiente empieza vacío.
const RegistroVentana registro(QStringLiteral("Form_SubastaINT_2T"), []() -> QWidget* {
    static QPointer<Form_SubastaINT_2T> abierto;
    if (abierto.isNull()) {
        abierto = new Form_SubastaINT_2T;
        abierto->setAttribute(Qt::WA_DeleteOnClose);
    }
    return abierto.data();
});


// Fila de la rejilla de los totales: por debajo de cualquier cantidad de caballos.
constexpr int kFilaTotales = 1000;

QString nombreArreglo(const char* nombre, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

QLineEdit* nuevaCelda(QWidget* padre, const char* nombre, int indice, int ancho)
{
    auto* celda = new QLineEdit(padre);
    celda->setObjectName(nombreArreglo(nombre, indice));
    celda->setMinimumWidth(ancho);
    return celda;
}

QToolButton* nuevoIcono(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, const QString& ayuda)
{
    auto* boton = new QToolButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setIcon(padre->style()->standardIcon(icono));
    boton->setToolTip(ayuda);
    boton->setAutoRaise(true);
    return boton;
}

// Número del texto de la lista de carreras: su número inicial, redondeado; 0 si no hay.
int numeroDeCarrera(const QString& texto)
{
    const double valor = LecturaNumeroInicialComa(texto);
    if (!std::isfinite(valor) || valor <= 0 || valor > 32767)
        return 0;
    return static_cast<int>(std::lround(valor));
}

// Los reportes ven la carrera a la vista del tablero.
class ContextoDelTablero : public ContextoTableroRemate {
public:
    explicit ContextoDelTablero(Form_SubastaINT_2T& tablero) : tablero_(tablero) {}
    int NumeroCarrera() const override { return tablero_.NumeroCarrera; }
    qint64 IdHipodromo() const override { return tablero_.IdHipodromo; }
    QDate FechaCarrera() const override { return tablero_.FechaCarrera; }
    void FijarFechaCarrera(const QDate& fecha) override { tablero_.FechaCarrera = fecha; }
    void CarreraLiquidada(const QDate& fecha, qint64 idHipodromo, int carrera) override
    {
        if (fecha == tablero_.FechaCarrera && idHipodromo == tablero_.IdHipodromo && carrera == tablero_.NumeroCarrera)
            try {
                tablero_.MostrarCarrera(carrera);
            } catch (const std::exception& e) {
                AvisarFalla(QStringLiteral("NO SE PUDO LEER LA CARRERA"), e);
            }
    }

private:
    Form_SubastaINT_2T& tablero_;
};

}  // namespace

Form_SubastaINT_2T::Form_SubastaINT_2T(QWidget* padre) : QMainWindow(padre)
{
    setObjectName(QStringLiteral("Form_SubastaINT_2T"));
    setWindowTitle(QStringLiteral("Remate Internacional"));
    construir();
    Form_Load();
}

Form_SubastaINT_2T::~Form_SubastaINT_2T() = default;

CarreraRemate Form_SubastaINT_2T::carreraActual() const
{
    return {FechaCarrera, NumeroCarrera, SesionActual().IdCentro, IdHipodromo};
}

// --- construcción -----------------------------------------------------------------------

void Form_SubastaINT_2T::construir()
{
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
    int columna = 1;
    for (QLabel* titulo : {Label_Barner[0], Label3, Label4, Label5, Label6}) {
        titulo->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(titulo, 0, columna++);
    }
    principal->addLayout(rejilla);

    Frame_Caballo = new QFrame(Frame_Principal);
    Frame_Caballo->setObjectName(QStringLiteral("Frame_Caballo"));
    Frame_Caballo->setWindowTitle(QStringLiteral("Configuracion"));
    Frame_Caballo->hide();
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
    for (QLineEdit* total : {text_total_t1, text_total_t2, Text_TotalTabla}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
    }
    pie->addWidget(Label1, kFilaTotales, 0);
    pie->addWidget(text_total_t1, kFilaTotales, 2);
    pie->addWidget(text_total_t2, kFilaTotales, 4);
    pie->addWidget(Text_TotalTabla, kFilaTotales, 5);
    pie->addWidget(Label2, kFilaTotales + 1, 0);
    pie->addWidget(Text_Pote, kFilaTotales + 1, 2);
    pie->addWidget(Label_Hipodromo, kFilaTotales + 1, 3, 1, 3);
    principal->addStretch();

    // El panel "Abrir Carrera".
    Frame_OpenRace = new QFrame(Frame_Principal);
    Frame_OpenRace->setObjectName(QStringLiteral("Frame_OpenRace"));
    Frame_OpenRace->setFrameShape(QFrame::Box);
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
    contextoReportes_ = std::make_unique<ContextoDelTablero>(*this);
    InstalarReportesRemate(*this, *Frame_Principal, *contextoReportes_);

    connect(Btn_Left, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Left_Click);
    connect(Btn_Right, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Right_Click);
    connect(Image1, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image1_Click);
    connect(Image2, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image2_Click);
    connect(Btn_Imprimir, &QToolButton::clicked, this, &Form_SubastaINT_2T::Btn_Imprimir_Click);
    connect(Image4, &QToolButton::clicked, this, &Form_SubastaINT_2T::Image4_Click);
    connect(Bton_AbriC, &QPushButton::clicked, this, &Form_SubastaINT_2T::Bton_AbriC_Click);
    connect(Combo_Hipodromo, &QComboBox::activated, this, [this] { Combo_Hipodromo_Click(); });
    connect(Timer2, &QTimer::timeout, this, &Form_SubastaINT_2T::Timer2_Timer);
    connect(Label2, &EtiquetaClic::clic, this, &Form_SubastaINT_2T::Label2_Click);
    connect(text_total_t1, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Calcular);
    connect(text_total_t2, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Calcular);
    connect(Text_Pote, &QLineEdit::textChanged, this, &Form_SubastaINT_2T::Text_Pote_Change);
    // "." y "," son los dos el punto decimal de los montos del tablero.
    FiltroTeclas::instalar(*Text_Pote, SoloNumerosPuntoComaGuion);
    Text_Pote->installEventFilter(this);
    RellenarAlEntrar(*Combo_Hipodromo, {[this] { Combo_Hipodromo_GotFocus(); }, [this] { Combo_Hipodromo_LostFocus(); },
                                        TextoAlEntrar::Conservar});
    // Cabe en una pantalla de 1366 × 768 con la barra del escritorio y la de título.
    resize(1100, 700);
}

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
    r.Text_Mesa1->setMaxLength(LargoComprador());
    r.Text_Mesa2->setMaxLength(LargoComprador());
    r.Text_ETI_RET = nuevaCelda(Frame_Principal, "Text_ETI_RET", i, 0);
    r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
    r.Text_ETI_RET->setReadOnly(true);
    r.Text_ETI_RET->setFocusPolicy(Qt::NoFocus);
    r.Text_ETI_RET->setAlignment(Qt::AlignCenter);
    PonerFondo(*r.Text_ETI_RET, Morado);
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
    for (QLineEdit* c : {r.Text_Tabla1, r.Text_Mesa1, r.Text_Tabla2, r.Text_Mesa2})
        c->installEventFilter(this);
    connect(r.Text_Tabla1, &QLineEdit::textChanged, this, [this, i] { Text_Tabla1_Change(i); });
    connect(r.Text_Tabla2, &QLineEdit::textChanged, this, [this, i] { Text_Tabla2_Change(i); });
    connect(r.Text_Mesa1, &QLineEdit::textChanged, this, [this, i] { Text_Mesa1_Change(i); });
    connect(r.Text_Mesa2, &QLineEdit::textChanged, this, [this, i] { Text_Mesa2_Change(i); });
    connect(r.Text_Invalidado, &QLineEdit::textChanged, this, [this, i] { Text_Invalidado_Change(i); });
    connect(r.Text_retirado, &QLineEdit::textChanged, this, [this, i] { Text_retirado_Change(i); });
    connect(r.Label_numero, &EtiquetaClic::clic, this, [this, i] { Label_numero_Click(i); });
    connect(r.Label_numero, &EtiquetaClic::dobleClic, this, [this, i] { Label_numero_DblClick(i); });
    const bool cerrada = CarreraCerrada == 1;
    for (QLineEdit* c : {r.Text_Tabla1, r.Text_Mesa1, r.Text_Tabla2, r.Text_Mesa2})
        c->setReadOnly(cerrada);
    r.Label_numero->setEnabled(!cerrada);
    renglones.push_back(r);
    // El orden de tabulación sigue el renglón: monto 1, comprador 1, monto 2, comprador 2.
    if (i > 0)
        setTabOrder(renglones[static_cast<size_t>(i) - 1].Text_Mesa2, r.Text_Tabla1);
    setTabOrder(r.Text_Tabla1, r.Text_Mesa1);
    setTabOrder(r.Text_Mesa1, r.Text_Tabla2);
    setTabOrder(r.Text_Tabla2, r.Text_Mesa2);
    if (Text_Pote)
        setTabOrder(r.Text_Mesa2, Text_Pote);
}

void Form_SubastaINT_2T::asegurarRenglones(int cantidad)
{
    while (static_cast<int>(renglones.size()) < cantidad)
        agregarRenglon();
}

// --- carga -----------------------------------------------------------------------------

void Form_SubastaINT_2T::Form_Load()
{
    try {
        AbrirHipodromos();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS HIPODROMOS"), e);
    }
    TablaPequena = 0;
    CentrarFrameHorizontal(*Frame_Principal);
    Label_Barner[1]->setText(Label_Barner[1]->text() + QStringLiteral(" C.H. ") + SesionActual().NombreCentro +
                             QStringLiteral(" "));
    LimpiarTG();
}

void Form_SubastaINT_2T::ac_menu_Click() { Image1_Click(); }

void Form_SubastaINT_2T::Image1_Click()
{
    Frame_OpenRace->setVisible(true);
    Frame_OpenRace->resize(6375 / 15, 3015 / 15);
    CentrarFrameEnFrame(*Frame_OpenRace, *Frame_Principal);
    Frame_OpenRace->raise();
    Combo_Hipodromo->setFocus();
}

void Form_SubastaINT_2T::Image4_Click() { Frame_OpenRace->hide(); }

void Form_SubastaINT_2T::Combo_Hipodromo_GotFocus()
{
    try {
        const QDate fecha = FechaNegocio(RsConfiguracion());
        Combo_Hipodromo->clear();
        for (const HipodromoTablero& h : HipodromosConCarreras(ConexionCentral(), fecha))
            Combo_Hipodromo->addItem(h.nombre, h.idHipodromo);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS HIPODROMOS"), e);
    }
    PonerFondo(*Combo_Hipodromo, AmarilloCasa);
}

void Form_SubastaINT_2T::Combo_Hipodromo_LostFocus() { PonerFondo(*Combo_Hipodromo, AzulLista); }

void Form_SubastaINT_2T::Combo_Hipodromo_Click()
{
    try {
        FechaCarrera = FechaNegocio(RsConfiguracion());
        const std::optional<qint64> id = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo->currentText());
        Combo_C_hip->clear();
        if (!id)
            return;
        for (const int carrera : CarrerasConRemate(ConexionCentral(), FechaCarrera, *id, true))
            Combo_C_hip->addItem(QString::number(carrera));
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LAS CARRERAS"), e);
    }
}

void Form_SubastaINT_2T::Bton_AbriC_Click()
{
    CarreraElegida = 1;
    NumeroCarrera = numeroDeCarrera(Combo_C_hip->currentText());
    if (NumeroCarrera == 0) {
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UNA CARRERA"));
        return;
    }
    IdHipodromo = 0;
    std::optional<qint64> id;
    try {
        id = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo->currentText());
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO BUSCAR EL HIPODROMO"), e);
        return;
    }
    if (!id) {
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
        return;
    }
    IdHipodromo = *id;
    Label_Hipodromo->setText(Combo_Hipodromo->currentText());
    cargarSecuencia();
}

void Form_SubastaINT_2T::Btn_Left_Click()
{
    CarreraElegida = 1;
    if (NumeroCarrera == 1) {
        AvisarTablero(QStringLiteral("NO SE PUEDE IR MAS ATRAS"));
        return;
    }
    --NumeroCarrera;
    if (IdHipodromo != 0)
        cargarSecuencia();
    else
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
}

void Form_SubastaINT_2T::Btn_Right_Click()
{
    CarreraElegida = 1;
    if (NumeroCarrera == 0) {
        AvisarTablero(QStringLiteral("NO SE PUEDE IR MAS ATRAS"));
        return;
    }
    ++NumeroCarrera;
    if (IdHipodromo != 0)
        cargarSecuencia();
    else
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
}

void Form_SubastaINT_2T::cargarSecuencia()
{
    LIMPIAR();
    LimpiarTG();
    CargarCarrera();
    Cuadrar();
    Frame_OpenRace->hide();
}

void Form_SubastaINT_2T::LIMPIAR()
{
    cargando_ = true;
    for (Renglon& r : renglones) {
        r.Text_IdCaballo->clear();
        r.Label_caballos->clear();
        r.Text_Tabla1->clear();
        r.Text_Tabla2->clear();
        r.Text_Mesa1->clear();
        r.Text_Mesa2->clear();
        r.Text_retirado->clear();
        r.Text_ETI_RET->hide();
        r.nuCaballo = 0;
        r.leida = {};
    }
    Text_Pote->clear();
    cargando_ = false;
}

void Form_SubastaINT_2T::LimpiarTG()
{
    PonerFondo(*this, Gris);
    PonerFondo(*Frame_Principal, Gris);
    PonerFondo(*Label1, Verde);
    PonerFondo(*Label_estado, Gris);
    PonerFondo(*Label2, Verde);
    PonerFondo(*Label3, VerdeClaro);
    PonerFondo(*Label5, VerdeClaro);
    PonerFondo(*Label4, Azul);
    PonerFondo(*Label6, Azul);
    PonerFondo(*Label_Barner[0], Azul);
    PonerFondo(*Label_Barner[1], Verde);
    PonerFondo(*Label_carrera, Verde);
    // Sobre cada fondo de color, la letra que se lee: blanca sobre el verde oscuro y el azul.
    for (QWidget* l : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label_Barner[0]), static_cast<QWidget*>(Label_Barner[1]),
                       static_cast<QWidget*>(Label_carrera)})
        PonerLetraLegible(*l);
}

void Form_SubastaINT_2T::CargarCarrera()
{
    try {
        AbrirConfiguracion();
        FechaCarrera = FechaNegocio(RsConfiguracion());
        Label_carrera->setText(QStringLiteral("Carrera:  ") + QString::number(NumeroCarrera));
        const EstadoRemate estado = LeerEstadoRemate(ConexionCentral(), carreraActual());
        aplicarEstado(estado);
        LIMPIAR();
        if (const auto parametros = LeerParametrosRemate(ConexionCentral(), SesionActual().IdCentro)) {
            ParametrosActuales().PorcentajeRemate = parametros->porcentaje;
            ModoTanda2 = parametros->modoTanda2;
        }
        AbrirFilasRemate(ConexionCentral(), carreraActual(), ParametrosActuales().PorcentajeRemate);
        MostrarCarrera(NumeroCarrera);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO CARGAR LA CARRERA"), e);
    }
}

void Form_SubastaINT_2T::MostrarCarrera(int carrera)
{
    CarreraRemate clave = carreraActual();
    clave.carrera = carrera;
    const QList<FilaTablero> filas = LeerFilasTablero(ConexionCentral(), clave);
    asegurarRenglones(static_cast<int>(filas.size()));
    leyendoCarrera_ = true;
    for (int k = 0; k < filas.size(); ++k)
        ponerRenglon(k, filas[k]);
    leyendoCarrera_ = false;
    cargando_ = true;
    Text_Pote->setText(filas.isEmpty() ? QString() : TextoMontoTablero(filas.back().pote));
    cargando_ = false;
    recalcularTanda(1);
    recalcularTanda(2);
}

// Un renglón desde su fila guardada. Un caballo retirado muestra su fila vacía y la guarda
// así (la regla de la marca de retirado).
void Form_SubastaINT_2T::ponerRenglon(int k, const FilaTablero& fila)
{
    Renglon& r = renglones[static_cast<size_t>(k)];
    cargando_ = true;
    r.leida = fila;
    r.nuCaballo = fila.nuCaballo;
    r.Text_Invalidado->setText(QString::number(fila.invalidado));
    r.Text_IdCaballo->setText(QString::number(fila.idCarrera));
    r.Label_caballos->setText(fila.caballo);
    cargando_ = false;
    if (fila.retirado == 1) {
        r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
        PonerFondo(*r.Text_ETI_RET, Morado);
    }
    r.Text_retirado->setText(QString::number(fila.retirado));
    if (fila.retirado == 1)
        return;
    cargando_ = true;
    r.Text_Tabla1->setText(fila.tabla1 > 0 ? TextoMontoTablero(fila.tabla1) : QString());
    r.Text_Mesa1->setText(fila.mesa1);
    r.Text_Tabla2->setText(fila.tabla2 > 0 ? TextoMontoTablero(fila.tabla2) : QString());
    r.Text_Mesa2->setText(fila.mesa2);
    cargando_ = false;
}

void Form_SubastaINT_2T::Cuadrar()
{
    try {
        AbrirConfiguracionLectura();
        FechaCarrera = FechaNegocio(RsConfiguracion2());
        Label_carrera->setText(QStringLiteral("Carrera:  ") + QString::number(NumeroCarrera));
        const EstadoRemate estado = LeerEstadoRemate(ConexionCentral(), carreraActual());
        // Cada corredor marca el renglón de su número de caballo.
        for (const CorredorRemate& corredor : LeerCorredoresRemate(ConexionCentral(), carreraActual())) {
            const int nu = corredor.nuCaballo;
            const int retirado = corredor.retirado;
            for (size_t i = 0; i < renglones.size(); ++i) {
                Renglon& r = renglones[i];
                if (r.nuCaballo != nu || r.Text_IdCaballo->text().isEmpty())
                    continue;
                if (retirado == 1) {
                    r.Text_Invalidado->setText(QStringLiteral("0"));
                    r.Text_retirado->setText(QStringLiteral("1"));
                    r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
                    PonerFondo(*r.Text_ETI_RET, Morado);
                    r.Text_ETI_RET->show();
                } else {
                    r.Text_retirado->setText(QString::number(retirado));
                    if (r.marcas.invalidado == 0) {
                        r.Text_ETI_RET->hide();
                        r.Text_retirado->setText(QStringLiteral("0"));
                    }
                }
            }
        }
        aplicarEstado(estado);
        Timer2->start();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL ESTADO DE LA CARRERA"), e);
    }
}

// Abierta: celdas libres; cerrada (o sin corredores): celdas bloqueadas y "CERRADO" en rojo.
void Form_SubastaINT_2T::aplicarEstado(EstadoRemate estado)
{
    const bool abierta = estado == EstadoRemate::Abierta;
    Label_estado->setText(abierta ? QString() : QStringLiteral("CERRADO"));
    PonerFondo(*Label_estado, abierta ? Gris : Rojo);
    for (Renglon& r : renglones) {
        for (QLineEdit* c : {r.Text_Tabla1, r.Text_Tabla2, r.Text_Mesa1, r.Text_Mesa2})
            c->setReadOnly(!abierta);
        r.Label_numero->setEnabled(abierta);
    }
    Text_Pote->setReadOnly(!abierta);
    CarreraCerrada = abierta ? 0 : 1;
    if (abierta)
        Frame_Mensaje->hide();
}

// Cada 5 segundos mientras hay una carrera a la vista: si se cerró (o se volvió a abrir),
// el tablero lo muestra y bloquea o libera sus celdas.
void Form_SubastaINT_2T::Timer2_Timer()
{
    if (NumeroCarrera == 0 || IdHipodromo == 0)
        return;
    try {
        const bool cerrada = LeerEstadoRemate(ConexionCentral(), carreraActual()) != EstadoRemate::Abierta;
        if (cerrada != (CarreraCerrada == 1))
            aplicarEstado(cerrada ? EstadoRemate::Cerrada : EstadoRemate::Abierta);
    } catch (const std::exception&) {
        // El siguiente tic lo intenta de nuevo; la carrera sigue como se mostró.
    }
}

bool Form_SubastaINT_2T::iniciarCalculadora()
{
    QStringList partes = QProcess::splitCommand(InstalacionActual().ProgramaCalculadora);
    if (partes.isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return QProcess::startDetached(programa, partes);
}

void Form_SubastaINT_2T::cal_menu_Click()
{
    if (!iniciarCalculadora())
        AvisarTablero(QStringLiteral("NO SE PUDO INICIAR LA CALCULADORA \"%1\"; REVISE EL PROGRAMA DE LA CALCULADORA "
                                     "EN LA CONFIGURACION DE LA INSTALACION")
                          .arg(InstalacionActual().ProgramaCalculadora));
}

void Form_SubastaINT_2T::Image2_Click() { cal_menu_Click(); }

void Form_SubastaINT_2T::salirsubasta_menu_Click() { close(); }

void Form_SubastaINT_2T::Btn_Imprimir_Click() { ImprimirReporteTablero(*contextoReportes_); }

void Form_SubastaINT_2T::closeEvent(QCloseEvent* evento)
{
    TablaPequena = 0;
    Timer2->stop();
    QMainWindow::closeEvent(evento);
}
