// Los controles de la ventana de venta, su disposición y su estado de diseño.

#include "sale/AjusteLetra.h"
#include "sale/FramesVenta.h"
#include "sale/Form_Venta.h"

#include "core/FiltrosTeclado.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using namespace ColoresVenta;

namespace {

// La disposición se da en twips, como la ventana original: 15 twips por punto de pantalla.
constexpr int kTwipsPorPunto = 15;
// Whole division drops the remainder: 1492 twips give 99 points, not 99.47. Positions are
// converted after adding in twips, so the loss does not build up along a row.
constexpr int px(int twips) { return twips / kTwipsPorPunto; }

// Takes twips relative to the parent's corner, so a control must already have its final parent for
// the place to make sense.
void colocar(QWidget& w, int x, int y, int ancho, int alto) { w.setGeometry(px(x), px(y), px(ancho), px(alto)); }

// Builds names such as Label_nu(3). The lookups with findChild depend on this exact form, without
// spaces.
QString nombreIndice(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

template <typename T>
T* nuevo(QWidget& padre, const QString& nombre)
{
    auto* w = new T(&padre);  // lo borra su padre
    w->setObjectName(nombre);
    return w;
}

// Leaves alignment, font and colors at their defaults; callers change them on the returned label.
QLabel* rotulo(QWidget& padre, const QString& nombre, const QString& texto, int x, int y, int ancho, int alto)
{
    auto* l = nuevo<QLabel>(padre, nombre);
    l->setText(texto);
    colocar(*l, x, y, ancho, alto);
    return l;
}

QFont letra(int puntos, bool negrita = true)
{
    QFont f;
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

// El control del marco con ese nombre; si el marco no lo trae, uno nuevo arriba a la
// izquierda x (en twips).
template <typename T>
T* buscarOCrear(QFrame& marco, const QString& nombre, int x)
{
    // A control the frame already brings is returned as it is, keeping its own place and size.
    if (T* w = marco.findChild<T*>(nombre))
        return w;
    T* w = nuevo<T>(marco, nombre);
    colocar(*w, x, 60, 2400, 405);
    return w;
}

// Alto de la franja que la ventana reserva arriba de cada marco de juego.
constexpr int kFranjaMarco = 600;

}  // namespace

// Order matters here. The header creates Frame1, parent of the later blocks; the entry and game
// blocks create the fields and factor labels that construirMarcos hands to the frames; conectar
// goes last because it uses pointers set by all of them.
void Form_Venta::construir()
{
    setObjectName(QStringLiteral("Form_Venta"));
    setWindowTitle(QStringLiteral("VENTA"));
    auto* centro = new QWidget(this);  // lo borra la ventana
    centro->setObjectName(QStringLiteral("Form_Venta_centro"));
    setCentralWidget(centro);
    PonerFondo(*centro, ColoresVenta::FondoVentana);
    // Gives a minimum of 1016 by 670 points: 15240 / 15, and 10500 / 15 less 30.
    centro->setMinimumSize(px(15240), px(10500) - 30);

    construirMenu();
    construirCabecera();
    construirHipodromos();
    construirCaballos();
    construirEntrada();
    construirTeclado();
    construirColumnaDerecha();
    construirJuegos();
    construirMarcos();
    conectar();
}

void Form_Venta::construirCabecera()
{
    // Valid only after setCentralWidget, which construir calls before any block.
    QWidget& centro = *centralWidget();
    Frame_Principal = nuevo<QFrame>(centro, QStringLiteral("Frame_Principal"));
    colocar(*Frame_Principal, 0, 0, 15135, 9405);
    PonerFondo(*Frame_Principal, ColoresVenta::Blanco);

    Label_Barner = rotulo(*Frame_Principal, QStringLiteral("Label_Barner"), QString(), 0, 0, 15135, 400);
    Label_Barner->setAlignment(Qt::AlignCenter);
    Label_Barner->setFont(letra(12));
    // Lies over the left end of the banner. It is created after it, and later siblings are drawn
    // on top.
    Label_tipomoneda = rotulo(*Frame_Principal, QStringLiteral("Label_tipomoneda"), QString(), 0, 0, 900, 400);
    Label_tipomoneda->setAlignment(Qt::AlignCenter);
    Label_tipomoneda->setFont(letra(12));
    PonerFondo(*Label_tipomoneda, ColoresVenta::Amarillo);

    Label_administrador = rotulo(*Frame_Principal, QStringLiteral("Label_administrador"), QString(), 120, 8880, 6000, 330);
    Label_tecnico = rotulo(*Frame_Principal, QStringLiteral("Label_tecnico"), QString(), 9000, 8880, 6000, 330);
    Label_tecnico->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Every 20 seconds once running; here it only gets its interval and is not started.
    Timer1->setInterval(20000);

    Frame1 = nuevo<QFrame>(*Frame_Principal, QStringLiteral("Frame1"));
    // The game buttons, horse list, entry fields, keypad and right column hang from this frame, so
    // their coordinates count from its corner and not from the window's.
    colocar(*Frame1, 105, 420, 14920, 8385);
    PonerFondo(*Frame1, ColoresVenta::AzulMarco);
    auto* titulo = rotulo(*Frame1, QStringLiteral("Label_TituloVenta"), QStringLiteral("VENTA DE GANADORES"), 120, 30,
                          6000, 330);
    titulo->setFont(letra(10));
    PonerColorTexto(*titulo, ColoresVenta::Blanco);
}

void Form_Venta::construirHipodromos()
{
    for (int i = 0; i < 20; ++i) {
        auto* b = nuevo<QPushButton>(*Frame1, nombreIndice("Bton_Hipodromos", i));
        // Two rows of ten. Button 13 falls in column 3 of the second row: x 4476, y 885 twips.
        colocar(*b, (i % 10) * 1492, 390 + (i / 10) * 495, 1492, 495);
        b->setAutoDefault(true);
        Bton_Hipodromos[static_cast<std::size_t>(i)] = b;
    }
}

void Form_Venta::construirCaballos()
{
    Frame_Caballos = nuevo<QFrame>(*Frame1, QStringLiteral("Frame_Caballos"));
    colocar(*Frame_Caballos, 60, 1440, 3360, 5775);
    PonerFondo(*Frame_Caballos, ColoresVenta::Blanco);
    rotulo(*Frame_Caballos, QStringLiteral("Label3(7)"), QStringLiteral("CAR."), 60, 60, 540, 240);
    rotulo(*Frame_Caballos, QStringLiteral("Label3(8)"), QStringLiteral("MTP:"), 660, 60, 600, 240);
    Label_mp = rotulo(*Frame_Caballos, QStringLiteral("Label_mp"), QString(), 1260, 60, 900, 240);
    rotulo(*Frame_Caballos, QStringLiteral("Label3(3)"), QStringLiteral("Nº "), 660, 330, 420, 240);
    rotulo(*Frame_Caballos, QStringLiteral("Label3(4)"), QStringLiteral("Caballo"), 1110, 330, 2200, 240);
    for (int i = 0; i < 15; ++i) {
        auto* l = new EtiquetaClic(QString(), Frame_Caballos, EtiquetaClic::DobleClic::OtroClic);
        l->setObjectName(nombreIndice("Label_numero", i));
        // Fifteen rows 330 twips apart: the last starts at 4950 and ends at 5250, inside the
        // frame's 5775.
        colocar(*l, 60, 330 + i * 330, 540, 300);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(letra(9));
        l->setCursor(Qt::PointingHandCursor);
        Label_numero[static_cast<std::size_t>(i)] = l;
    }
    // Cada fila del número de caballo con sus colores fijos (los inválidos quedan del sistema).
    for (int i = 0; i < kNumerosCaballo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rows are packed tightly to fit: the row with index 21 starts at 5535 and ends at
        // 5760, only 15 twips before the frame's bottom edge. A taller row or one more horse would
        // be cut off.
        QLabel* nu = rotulo(*Frame_Caballos, nombreIndice("Label_nu", i), QString(), 660, 600 + i * 235, 420, 225);
        nu->setAlignment(Qt::AlignCenter);
        // The color table is indexed like the rows, with horse 1 at 0. An invalid color means that
        // nothing is set for that role.
        const ColorNumeroCaballo& color = ColoresNumerosCaballo()[k];
        if (color.fondo.isValid())
            PonerFondo(*nu, color.fondo);
        if (color.letra.isValid())
            PonerColorTexto(*nu, color.letra);
        Label_nu[k] = nu;
        Label_caballo_mostrar[k] =
            rotulo(*Frame_Caballos, nombreIndice("Label_caballo_mostrar", i), QString(), 1110, 600 + i * 235, 2200, 225);
    }
}

void Form_Venta::construirEntrada()
{
    Frame_wps = nuevo<QFrame>(*Frame1, QStringLiteral("Frame_wps"));
    colocar(*Frame_wps, 3480, 1440, 6375, 5655);
    Combo_Hipodromo = nuevo<QComboBox>(*Frame_wps, QStringLiteral("Combo_Hipodromo"));
    colocar(*Combo_Hipodromo, 240, 240, 5895, 405);
    Combo_Hipodromo->setFont(letra(10));
    // The combo's events pass through this window's eventFilter before reaching the combo.
    Combo_Hipodromo->installEventFilter(this);

    // Ties a heading to the number in its object name, which does not follow the order of the
    // fields: the heading over field 1 is Label3(5).
    struct Encabezado {
        int indiceRotulo;
        const char* texto;
    };
    // The position in this table is the index of the field below the heading, so the order of the
    // entries must match Text_datos_V1 from 0 to 4.
    static const std::array<Encabezado, 5> encabezados = {
        {{2, "CARRERA"}, {5, "Nº DE CAB"}, {0, "WIN"}, {1, "PLACE"}, {6, "SHOW"}}};
    // All ten fields get their common settings here, but only 0 to 4 are placed. Fields 5 to 9
    // have no parent until prepararMarcoJuego moves them into their frame, and until then nothing
    // would delete them.
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* campo = new QLineEdit;  // su padre se le da al colocarlo (aquí o en su marco)
        campo->setObjectName(nombreIndice("Text_datos_V1", i));
        campo->setAlignment(Qt::AlignCenter);
        // Two characters keep race and horse numbers at 99 or less; the win, place and show
        // amounts take ten, counting the decimal sign.
        campo->setMaxLength(i >= 2 && i <= 4 ? 10 : 2);
        campo->setFont(letra(12));
        campo->installEventFilter(this);
        Text_datos_V1[k] = campo;
        if (i < 5) {
            campo->setParent(Frame_wps);
            const int x = 240 + i * 1200;
            QLabel* encabezado = rotulo(*Frame_wps, nombreIndice("Label3", encabezados[k].indiceRotulo),
                                        QString::fromUtf8(encabezados[k].texto), x, 840, 1100, 270);
            encabezado->setAlignment(Qt::AlignCenter);
            // En blanco: el fondo del marco es verde o azul oscuro en los dos tipos de taquilla.
            PonerColorTexto(*encabezado, ColoresVenta::Blanco);
            colocar(*campo, x, 1140, 1100, 480);
            // Los montos admiten 10 cifras: se ven las 10.
            if (i >= 2)
                AjustarLetraAlLargo(*campo, campo->font());
        }
    }
    Text_datos_V1[8]->setToolTip(QStringLiteral("Carrera Incial"));
    Text_datos_V1[9]->setToolTip(QStringLiteral("Carrera Final"));
    // The last race is not typed: revisarPick works it out. A Pick 3 that begins in race 4 puts 4
    // + 3 - 1 = 6 here.
    Text_datos_V1[9]->setReadOnly(true);
    // Tab skips this field, while a click can still focus it.
    Text_datos_V1[9]->setFocusPolicy(Qt::ClickFocus);

    Label_caballo = rotulo(*Frame_wps, QStringLiteral("Label_caballo"), QString(), 240, 1800, 5895, 420);
    Label_caballo->setAlignment(Qt::AlignCenter);
    Label_caballo->setFont(letra(12));
    PonerColorTexto(*Label_caballo, ColoresVenta::Blanco);
    Label_Retirado = rotulo(*Frame_wps, QStringLiteral("Label_Retirado"), QStringLiteral("RETIRADO"), 240, 2400, 2400,
                            420);
    Label_Retirado->setAlignment(Qt::AlignCenter);
    Label_Retirado->setFont(letra(12));
    PonerFondo(*Label_Retirado, ColoresVenta::Rojo);
    PonerColorTexto(*Label_Retirado, ColoresVenta::Blanco);
    // Shares its row with Label_Retirado, which ends at 2640 twips, so both can be visible at
    // once.
    Label_Monto = rotulo(*Frame_wps, QStringLiteral("Label_Monto"), QString(), 3000, 2400, 3135, 420);
    Label_Monto->setAlignment(Qt::AlignCenter);
    Label_Monto->setFont(letra(12));
    PonerFondo(*Label_Monto, ColoresVenta::Amarillo);

    Command4 = nuevo<QPushButton>(*Frame_wps, QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("&Nueva Jugada"));
    Command4->setToolTip(QStringLiteral("NUEVA JUGADA"));
    colocar(*Command4, 240, 4800, 2800, 600);
    Boton_procesar = nuevo<QPushButton>(*Frame_wps, QStringLiteral("Boton_procesar"));
    Boton_procesar->setText(QStringLiteral("&Procesar"));
    Boton_procesar->setToolTip(QStringLiteral("PROCESAR JUGADA"));
    Boton_procesar->setAutoDefault(true);  // Enter lo pulsa cuando tiene el foco
    colocar(*Boton_procesar, 3335, 4800, 2800, 600);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Fires once a minute when running; it is not started here.
    Timer2->setInterval(60000);

    // Tab goes through the combo, race, horse, win, place, show, Procesar and Nueva Jugada. Qt
    // only orders widgets of the same window, so this has to come after the fields get their
    // parent; fields 5 to 9 still have none and are left out.
    setTabOrder(Combo_Hipodromo, Text_datos_V1[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(Text_datos_V1[static_cast<std::size_t>(i)], Text_datos_V1[static_cast<std::size_t>(i + 1)]);
    setTabOrder(Text_datos_V1[4], Boton_procesar);
    setTabOrder(Boton_procesar, Command4);
}

void Form_Venta::construirTeclado()
{
    Frame_bton_Numericos = nuevo<QFrame>(*Frame1, QStringLiteral("Frame_bton_Numericos"));
    colocar(*Frame_bton_Numericos, 9975, 1440, 3360, 5655);
    // 7 8 9 / 4 5 6 / 1 2 3 / 0
    for (int d = 0; d < 10; ++d) {
        auto* b = nuevo<QPushButton>(*Frame_bton_Numericos, nombreIndice("Bton_numerico", d));
        b->setText(QString::number(d));
        b->setFont(letra(14));
        // The keypad must not take the focus, or each digit pressed would pull it away from the
        // field being filled.
        b->setFocusPolicy(Qt::NoFocus);
        // Rows count from the top. Digit 7 gives 2 - 6 / 3 = 0, the first row, and digit 5 gives 2
        // - 4 / 3 = 1, column 1. Zero would break the formula, so it has its own case.
        const int fila = d == 0 ? 3 : 2 - (d - 1) / 3;
        const int columna = d == 0 ? 0 : (d - 1) % 3;
        colocar(*b, 120 + columna * 1050, 120 + fila * 960, 1000, 900);
        Bton_numerico[static_cast<std::size_t>(d)] = b;
    }
    Bton_Limpiar = nuevo<QPushButton>(*Frame_bton_Numericos, QStringLiteral("Bton_Limpiar"));
    Bton_Limpiar->setText(QStringLiteral("Limpiar"));
    Bton_Limpiar->setFocusPolicy(Qt::NoFocus);
    // On the same row as the 0 (120 + 3 * 960 = 3000) and as wide as the two columns to its right.
    colocar(*Bton_Limpiar, 1170, 3000, 2050, 900);
    Bton_Ok = nuevo<QPushButton>(*Frame_bton_Numericos, QStringLiteral("Bton_Ok"));
    Bton_Ok->setText(QStringLiteral("Aceptar"));
    Bton_Ok->setFocusPolicy(Qt::NoFocus);
    colocar(*Bton_Ok, 120, 3960, 3100, 900);
}

void Form_Venta::construirColumnaDerecha()
{
    // Each entry carries the address of the member to fill, so one loop can create the button and
    // store it. A new button needs only its member and a line in the table.
    struct Boton {
        QPushButton** destino;
        const char* nombre;
        const char* texto;
        const char* ayuda;
    };
    const std::array<Boton, 6> botones = {{
        {&boton_cobrar, "boton_cobrar", "Cobrar", "COBRAR UN BOLETO"},
        {&boton_cuadrefinal, "boton_cuadrefinal", "Reporte", "REPORTE DEL DIA TAQUILLA"},
        {&Command1, "Command1", "Limpiar", "LIMPIAR"},
        {&Boton_Buscar, "Boton_Buscar", "Boletos", "BUSCAR UN BOLETO"},
        {&Btn_AnularBoletos, "Btn_AnularBoletos", "Anular", "BUSCAR UN BOLETO"},
        {&boton_salir, "boton_salir", "Salir", "SALIR DEL SISTEMA"},
    }};
    // Each button is 800 high and they are 930 apart, so the sixth starts at 6090 and ends at 6890
    // twips.
    int y = 1440;
    for (const Boton& b : botones) {
        auto* boton = nuevo<QPushButton>(*Frame1, QString::fromLatin1(b.nombre));
        // Read as Latin-1, which suits the plain ASCII texts of the table. An accented letter
        // saved as UTF-8 would show as two wrong characters; the field headings use fromUtf8 for
        // that reason.
        boton->setText(QString::fromLatin1(b.texto));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        boton->setAutoDefault(true);
        colocar(*boton, 13455, y, 1400, 800);
        *b.destino = boton;
        y += 930;
    }
}

void Form_Venta::construirJuegos()
{
    // Indexed by button number, not by place on the screen; the same number reaches
    // Bton_Juegos_Click.
    static const std::array<const char*, 10> leyendas = {"Exacta", "Trifecta", "Superfecta", "Pick 2", "Pick 3",
                                                         "Pick 4", "Pick 5", "Pick 6", "", "WPS"};
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* b = nuevo<QPushButton>(*Frame1, nombreIndice("Bton_Juegos", i));
        b->setText(QString::fromLatin1(leyendas[k]));
        b->setFont(letra(10));
        b->setAutoDefault(true);
        // WPS, button 9, goes first and the others move one place to the right. Exacta, button 0,
        // lands at 120 + 1450 = 1570, and button 8 ends the row at 14620, within Frame1.
        const int posicion = i == 9 ? 0 : i + 1;
        colocar(*b, 120 + posicion * 1450, 7380, 1450, 855);
        Bton_Juegos[k] = b;
    }
    for (int i = 0; i < 8; ++i) {
        // Su padre es el marco de su juego.
        auto* l = new EtiquetaClic(QString(), nullptr, EtiquetaClic::DobleClic::OtroClic);
        l->setObjectName(nombreIndice("Label_Factor", i));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(letra(12));
        l->setCursor(Qt::PointingHandCursor);
        if (i >= 6)
            l->setToolTip(QStringLiteral("Factor"));
        // Until construirMarcos runs these labels have no parent, so they are neither visible nor
        // owned by any widget.
        Label_Factor[static_cast<std::size_t>(i)] = l;
    }
}

void Form_Venta::construirMenu()
{
    QMenu* opciones = menuBar()->addMenu(QStringLiteral("&Opciones"));
    opciones->setObjectName(QStringLiteral("menu_opciones"));
    // Works like the table of the right column: the loop stores each new action in the member
    // whose address is given.
    struct Opcion {
        QAction** destino;
        const char* nombre;
        const char* texto;
        Qt::Key tecla;
    };
    const std::array<Opcion, 6> items = {{
        {&nv_menu_opciones, "nv_menu_opciones", "Nueva Jugada", Qt::Key_F2},
        {&cobrar_menu_opciones, "cobrar_menu_opciones", "Cobrar", Qt::Key_F8},
        {&ret_menu, "ret_menu", "Retirados", Qt::Key_F7},
        {&anular_menu, "anular_menu", "Anular Boleto", Qt::Key_F3},
        {&tpt_menu_opciones, "tpt_menu_opciones", "Reporte Taquilla", Qt::Key_F6},
        {&bbmenuanu, "bbmenuanu", "Boletos Eliminados", Qt::Key_F4},
    }};
    for (const Opcion& o : items) {
        QAction* a = opciones->addAction(QString::fromLatin1(o.texto));
        a->setObjectName(QString::fromLatin1(o.nombre));
        // The key works while this window is active, whichever of its controls has the focus, so
        // these function keys should not be reused inside the frames.
        a->setShortcut(QKeySequence(o.tecla));
        *o.destino = a;
    }
    opciones->addSeparator();
    smenu = opciones->addAction(QStringLiteral("Salir al Menu"));
    smenu->setObjectName(QStringLiteral("smenu"));
}

// Creates the known frames inside Frame1, then looks up the eight that the window keeps as
// members. Those are dereferenced right below and in estadoDeDiseno, so each of the eight names
// must be among the known ones.
void Form_Venta::construirMarcos()
{
    for (const QString& nombre : FramesVentaConocidos()) {
        QFrame* marco = CrearFrameVenta(nombre, *this);
        marco->setParent(Frame1);
        // An explicit hide keeps the frame hidden when Frame1 is shown later; otherwise every
        // frame would appear with the window.
        marco->hide();
        colocarMarco(*marco, true);
    }
    Frame_Exacta = frame(QString::fromLatin1(FramesVenta::Exacta));
    Frame_Trifecta = frame(QString::fromLatin1(FramesVenta::Trifecta));
    Frame_Superfecta = frame(QString::fromLatin1(FramesVenta::Superfecta));
    Frame_Pick6 = frame(QString::fromLatin1(FramesVenta::Pick));
    Frame_CobroBoleto = frame(QString::fromLatin1(FramesVenta::CobroBoleto));
    Frame_CuadreFinal = frame(QString::fromLatin1(FramesVenta::CuadreFinal));
    Frame_Boletos = frame(QString::fromLatin1(FramesVenta::Boletos));
    Frame_Retirado = frame(QString::fromLatin1(FramesVenta::Retirado));

    // Each call gives the frame its entry fields and the first of its two factor labels: Exacta
    // takes field 5 with factors 0 and 1, the picks take fields 8 and 9 with factors 6 and 7.
    prepararMarcoJuego(*Frame_Exacta, {5}, 0);
    prepararMarcoJuego(*Frame_Trifecta, {6}, 2);
    prepararMarcoJuego(*Frame_Superfecta, {7}, 4);
    prepararMarcoJuego(*Frame_Pick6, {8, 9}, 6);
    prepararMarcoPick(*Frame_Pick6);
    prepararMarcosCobro();
}

// Opens a strip at the top of a game frame and moves the window's own fields and factor labels
// into it. Call it once per frame, since each call adds to the margin again.
void Form_Venta::prepararMarcoJuego(QFrame& marco, std::initializer_list<int> campos, int primerFactor)
{
    const QMargins m = marco.contentsMargins();
    // Adds 600 / 15 = 40 points on top. A layout inside the frame respects this margin and leaves
    // the strip free; controls placed by hand do not.
    marco.setContentsMargins(m.left(), m.top() + px(kFranjaMarco), m.right(), m.bottom());
    marco.setAutoFillBackground(true);
    int x = 120;
    for (int i : campos) {
        QLineEdit* campo = Text_datos_V1[static_cast<std::size_t>(i)];
        campo->setParent(&marco);
        colocar(*campo, x, 60, 700, 480);
        // Changing the parent hides a widget, so it has to be shown again; it is then seen only
        // when its frame is.
        campo->show();
        // Field width 700 plus a gap of 80: the picks' fields stand at 120 and 900 twips.
        x += 780;
    }
    for (int i = primerFactor; i < primerFactor + 2; ++i) {
        EtiquetaClic* l = Label_Factor[static_cast<std::size_t>(i)];
        l->setParent(&marco);
        // The pair stands at 7400 and 8500 twips, at the right end of the strip.
        colocar(*l, 7400 + (i - primerFactor) * 1100, 60, 1000, 480);
        l->show();
    }
}

// Completes the strip of the pick frame, keeping the controls that the frame brings and creating
// those it lacks. Afterwards Label_Pick and both arrays of six hold no null pointers.
void Form_Venta::prepararMarcoPick(QFrame& marco)
{
    Label_Pick = marco.findChild<QLabel*>(QStringLiteral("Label_Pick"));
    if (!Label_Pick) {
        // Starts at 1700, just after the last-race field, which ends at 1600.
        Label_Pick = rotulo(marco, QStringLiteral("Label_Pick"), QString(), 1700, 60, 1300, 480);
        Label_Pick->setFont(letra(12));
    }
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Searched as a plain QWidget, so the frame may use any class of control under this name.
        Label_CAB[k] = marco.findChild<QWidget*>(nombreIndice("Label_CAB", i));
        if (!Label_CAB[k]) {
            // Each of the six groups takes 700 twips: 400 for the number, 270 for its button and
            // 30 of gap. The last group ends at 7270, before the factors that begin at 7400.
            QLabel* l = rotulo(marco, nombreIndice("Label_CAB", i), QString::number(i + 1), 3100 + i * 700, 60, 400, 480);
            l->setAlignment(Qt::AlignCenter);
            Label_CAB[k] = l;
        }
        bt_EliminarPS[k] = marco.findChild<QWidget*>(nombreIndice("bt_EliminarPS", i));
        if (!bt_EliminarPS[k]) {
            auto* b = nuevo<QPushButton>(marco, nombreIndice("bt_EliminarPS", i));
            b->setText(QStringLiteral("X"));
            // Pressing the button leaves the focus where it was, as on the keypad.
            b->setFocusPolicy(Qt::NoFocus);
            colocar(*b, 3100 + i * 700 + 400, 120, 270, 360);
            bt_EliminarPS[k] = b;
        }
    }
}

// Needs Frame_CuadreFinal and Frame_Retirado already assigned. The date and race track controls
// may come with the frames; either way the window's members end up pointing to them.
void Form_Venta::prepararMarcosCobro()
{
    DTPicker1 = buscarOCrear<QDateEdit>(*Frame_CuadreFinal, QStringLiteral("DTPicker1"), 120);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // If created here, it starts at 2640, which leaves 120 twips after a date control that starts
    // at 120 and is 2400 wide.
    Combo_Hipodromo2 = buscarOCrear<QComboBox>(*Frame_CuadreFinal, QStringLiteral("Combo_Hipodromo2"), 2640);
    Combo_Hipodromo3 = buscarOCrear<QComboBox>(*Frame_Retirado, QStringLiteral("Combo_Hipodromo3"), 120);
    // Both lists go through the same eventFilter as Combo_Hipodromo.
    Combo_Hipodromo2->installEventFilter(this);
    Combo_Hipodromo3->installEventFilter(this);
}

// Must run only once: a second run would double the connections, and a single click on Procesar
// would call its slot twice.
void Form_Venta::conectar()
{
    connect(Timer1, &QTimer::timeout, this, &Form_Venta::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form_Venta::Timer2_Timer);
    connect(boton_salir, &QPushButton::clicked, this, &Form_Venta::boton_salir_Click);
    connect(smenu, &QAction::triggered, this, &Form_Venta::smenu_Click);
    connect(nv_menu_opciones, &QAction::triggered, this, &Form_Venta::nv_menu_opciones_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_Venta::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form_Venta::Command4_Click);
    connect(Boton_procesar, &QPushButton::clicked, this, &Form_Venta::Boton_procesar_Click);
    connect(Bton_Limpiar, &QPushButton::clicked, this, &Form_Venta::Bton_Limpiar_Click);
    connect(Bton_Ok, &QPushButton::clicked, this, &Form_Venta::Bton_Ok_Click);
    // activated is emitted when the user picks an entry, even the current one, and not when code
    // fills or changes the list, so loading the race tracks does not start a selection.
    connect(Combo_Hipodromo, &QComboBox::activated, this, [this](int) { Combo_Hipodromo_Click(); });
    for (int i = 0; i < 20; ++i)
        connect(Bton_Hipodromos[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Bton_Hipodromos_Click(i); });
    for (int i = 0; i < 15; ++i)
        connect(Label_numero[static_cast<std::size_t>(i)], &EtiquetaClic::clic, this,
                [this, i] { Label_numero_Click(i); });
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        connect(Bton_Juegos[k], &QPushButton::clicked, this, [this, i] { Bton_Juegos_Click(i); });
        connect(Bton_numerico[k], &QPushButton::clicked, this, [this, i] { Bton_numerico_Click(i); });
        // textChanged is also emitted when code writes the field, not just on typing. Code that
        // must not start a load has to block the signal or set cargando_.
        connect(Text_datos_V1[k], &QLineEdit::textChanged, this, [this, i] { Text_datos_V1_Change(i); });
    }
    for (int i = 0; i < 8; ++i)
        connect(Label_Factor[static_cast<std::size_t>(i)], &EtiquetaClic::clic, this,
                [this, i] { Label_Factor_Click(i); });
}

// Returns the controls to their starting contents, colors and visibility without creating
// anything, so it can be repeated. It needs everything from construir in place, and it does not
// reset the sale state objects such as jugada_.
void Form_Venta::estadoDeDiseno()
{
    // While this is true Text_datos_V1_Change returns at once, so emptying the controls does not
    // query the database.
    cargando_ = true;
    Label_Barner->setText(QStringLiteral("CENTRO HÍPICO"));
    Label_tipomoneda->setText(QStringLiteral("BS."));
    for (QPushButton* b : Bton_Hipodromos) {
        b->setText(QString());
        b->setProperty("Tag", QString());
        b->show();
        PonerFondo(*b, ColoresVenta::Celeste);
    }
    // Forgotten together with the list of race tracks, because the buttons have just lost their
    // text and Tag.
    botonResaltado_ = -1;
    hipodromosBotones_.clear();
    for (int i = 0; i < 15; ++i) {
        EtiquetaClic* l = Label_numero[static_cast<std::size_t>(i)];
        // The numbers 1 to 15 are written in advance but stay hidden; Label_numero_Click takes the
        // race from this text.
        l->setText(QString::number(i + 1));
        l->hide();
    }
    Label_mp->setText(QStringLiteral("0"));
    for (std::size_t i = 0; i < 22; ++i) {
        Label_nu[i]->clear();
        Label_caballo_mostrar[i]->clear();
        PonerFondo(*Label_caballo_mostrar[i], ColoresVenta::Blanco);
        PonerColorTexto(*Label_caballo_mostrar[i], ColoresVenta::Negro);
    }
    Combo_Hipodromo->clear();
    PonerFondo(*Combo_Hipodromo, ColoresVenta::AmarilloClaro);
    for (int i = 0; i < 10; ++i) {
        QLineEdit* campo = Text_datos_V1[static_cast<std::size_t>(i)];
        // Silences the field until the end of this turn of the loop, so clear() does not emit
        // textChanged to anyone.
        const QSignalBlocker sinCambio(campo);
        campo->clear();
        PonerFondo(*campo, i < 5 ? ColoresVenta::Blanco : ColoresVenta::AzulCampo);
    }
    vaciarRotulosJugada();
    Boton_procesar->setEnabled(true);
    for (std::size_t i = 0; i < 10; ++i)
        PonerFondo(*Bton_Juegos[i], i == 9 ? ColoresVenta::Amarillo : ColoresVenta::GrisBoton);
    for (std::size_t i = 0; i < 8; ++i) {
        Label_Factor[i]->clear();
        // In each pair the even label starts yellow, the color of the factor in use, and the odd
        // one gray.
        PonerFondo(*Label_Factor[i], i % 2 == 0 ? ColoresVenta::Amarillo : ColoresVenta::Gris);
    }
    // Only the yellow label of each pair gets a starting factor, 1; the gray one stays empty.
    for (std::size_t i = 0; i < 8; i += 2)
        Label_Factor[i]->setText(QStringLiteral("1"));
    Label_Pick->clear();
    for (QWidget* m : {Frame_Exacta, Frame_Trifecta, Frame_Superfecta, Frame_Pick6, Frame_CobroBoleto,
                       Frame_CuadreFinal, Frame_Boletos, Frame_Retirado})
        m->hide();
    // With the other frames hidden, the window starts on the win, place and show entry, which
    // matches the yellow WPS button.
    Frame_wps->show();
    colocarMarco(*Frame_wps, false);
    Combo_Hipodromo2->clear();
    // Combo_Hipodromo2 keeps an entry for all race tracks, while Combo_Hipodromo3 is left empty.
    Combo_Hipodromo2->addItem(QStringLiteral("TODOS"));
    Combo_Hipodromo3->clear();
    // From here on, changes in the fields load runners again. A return added above this line would
    // leave the loads switched off.
    cargando_ = false;
}
