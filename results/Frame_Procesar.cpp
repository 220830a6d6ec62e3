/*
 * Builds the results panel and answers the calls that come from its nested panels. Construction
 * goes in one pass: the arrival fields, the exotic rows and the command buttons are created first,
 * then the picks panel, and last the key filters and tab order, which need the field arrays
 * already filled. The field index is the shared convention: 0 holds the race, 1 to 20 the two
 * arrival blocks and 21 the auction winner. Requests from nested panels are forwarded to the
 * window's context, while arrival data is read straight from the fields as text.
 */
#include "results/Frame_Procesar.h"

#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/PanelesAdmin.h"
#include "core/RegistroVentanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Constructed during static initialisation, before main runs. The lambda returns a panel parented
// to padre, and a Qt parent deletes its children.
const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Resultados),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_Procesar(admin, padre);
                                  });

// The trailing values give the same colour with its bytes in blue, green, red order, so FAE7C9
// there becomes C9E7FA here.
const QString kAzulClaro = QStringLiteral("#C9E7FA");     // &H00FAE7C9
const QString kAmarilloClaro = QStringLiteral("#FFFF80"); // &H0080FFFF
const QString kAmarillo = QStringLiteral("#FFFF00");      // &H0000FFFF

QString fondo(const QString& color)
{
    return QStringLiteral("background-color: %1;").arg(color);
}

QFont letra(double puntos, const QString& familia = QStringLiteral("Times New Roman"))
{
    // setPointSizeF is needed because callers ask for fractional sizes such as 15.75 and 11.25.
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(true);
    return f;
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

bool esCampoCaballo(int i)
{
    // These indices must match the cells of kCeldas whose column is 0. The answer decides the
    // digit filter, the two-character limit and the colour, so moving a horse field means changing
    // both places.
    return i == 1 || i == 5 || i == 8 || i == 10 || i == 11 || i == 15 || i == 18 || i == 20;
}

// Posición de cada campo en su bloque: fila (0 a 3) y columna (0 Cab., 1 Win, 2 Place, 3 Show).
struct Celda {
    int indice, fila, columna;
};
// Lower places have fewer dividends: the second row has no Win, the third has just Show and the
// fourth holds only the horse. Index 9, for example, is the Show of the third row in the left
// block. Fields 0 and 21 are absent because construirLlegada places them by hand.
constexpr std::array<Celda, 20> kCeldas = {{
    {1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {5, 1, 0}, {6, 1, 2}, {7, 1, 3}, {8, 2, 0}, {9, 2, 3}, {10, 3, 0},
    {11, 0, 0}, {12, 0, 1}, {13, 0, 2}, {14, 0, 3}, {15, 1, 0}, {16, 1, 2}, {17, 1, 3}, {18, 2, 0}, {19, 2, 3},
    {20, 3, 0},
}};

}  // namespace

// admin_ is bound before the body runs, which matters because construir() passes *this as context
// to the nested panels and the context calls go through admin_. The panel starts hidden until
// Bton_Procesar_Click shows it.
Frame_Procesar::Frame_Procesar(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    setObjectName(QString::fromLatin1(PanelesAdmin::Resultados));
    setFrameShape(QFrame::StyledPanel);
    setWindowTitle(QStringLiteral("Premio del Caballo"));
    construir();
    hide();
}

// El panel mide 8775 × 8415 twips y dentro de él el panel de los picks ocupa su parte baja
// (240, 2400, 6610 × 5655) con su botón "Piks" encima (240, 2000, 900 × 360). La llegada, el
// centro y el ganador del remate van arriba, por encima del panel de los picks, que deja a la
// vista la carrera y la lista de centros; las exóticas quedan en la parte baja, a la izquierda,
// y la columna de botones a la derecha, fuera del panel de los picks. Medidas en puntos de
// pantalla (15 twips por punto).
namespace {
// The integer divisions give a panel of 585 by 561 points.
constexpr int kAnchoPanel = 8775 / 15;
constexpr int kAltoPanel = 8415 / 15;
constexpr int kAltoCampo = 21;      // letra de 12 puntos
constexpr int kRenglon = 22;
constexpr int kIzquierdaBloque = 26;
constexpr int kAnchoCaballo = 30;
constexpr int kAnchoDividendo = 58;
constexpr int kSeparacion = 2;
// One horse column plus three dividend columns with their gaps: 30 + 3 * (58 + 2) = 210. The
// second block therefore starts at 26 + 210 + 8 = 244 and ends at 454, just left of the button
// column at 462. Widening a field pushes the right block into the buttons.
constexpr int kAnchoBloque = kAnchoCaballo + 3 * (kAnchoDividendo + kSeparacion);
constexpr int kSegundoBloque = kIzquierdaBloque + kAnchoBloque + 8;
constexpr int kArribaRenglones = 44;
constexpr int kArribaCentro = 133;  // a la altura del botón "Piks", a su derecha
constexpr int kArribaExoticas = 176;
constexpr int kColumnaBotones = 462;

int izquierdaColumna(int bloque, int columna)
{
    const int x = bloque == 0 ? kIzquierdaBloque : kSegundoBloque;
    // The horse column is narrower than the others, so it is handled apart. Block 1, column 2
    // gives 244 + 30 + 2 + 1 * 60 = 336.
    return columna == 0 ? x : x + kAnchoCaballo + kSeparacion + (columna - 1) * (kAnchoDividendo + kSeparacion);
}
}  // namespace

void Frame_Procesar::construir()
{
    setFixedSize(kAnchoPanel, kAltoPanel);
    // Tapa lo que tiene debajo.
    setAutoFillBackground(true);
    auto* titulo = new QLabel(QStringLiteral("Premio del Caballo"), this);
    titulo->setObjectName(QStringLiteral("Label_TituloProcesar"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    titulo->setGeometry(8, 2, 150, 14);
    // These calls fill textDatos_, divExoticas_ and comboHipicos_, which the loops below
    // dereference, so they must stay ahead of them.
    construirLlegada();
    construirExoticas();
    construirComandos();
    // El panel de los picks y "Procesar Remate" viven dentro de este panel.
    CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Picks), *this, this);

    for (std::size_t i = 0; i < textDatos_.size(); ++i) {
        // La carrera y los caballos son números: sus campos sólo toman cifras.
        if (i == 0 || esCampoCaballo(static_cast<int>(i)))
            FiltroTeclas::instalar(*textDatos_[i], SoloNumeros);
        // Qt calls the most recently installed event filter first, so the panel's own eventFilter
        // sees a key ahead of a filter installed before it.
        textDatos_[i]->installEventFilter(this);
    }
    for (QLineEdit* e : divExoticas_) {
        FiltroTeclas::instalar(*e, SoloNumerosPuntoComa);
        e->installEventFilter(this);
    }
    RellenarAlEntrar(*comboHipicos_, {[this] { Combo_Hipicos_GotFocus(); }, {}, TextoAlEntrar::Vaciar});
    // Each call places one field right after the previous one, so the pairs must be chained in
    // ascending order: 0 to 1, 1 to 2, up to 20 to 21.
    for (std::size_t i = 1; i < textDatos_.size(); ++i)
        setTabOrder(textDatos_[i - 1], textDatos_[i]);
}

void Frame_Procesar::construirLlegada()
{
    for (std::size_t i = 0; i < textDatos_.size(); ++i) {
        auto* e = new QLineEdit(this);
        const int indice = static_cast<int>(i);
        e->setObjectName(QStringLiteral("Text_Datos(%1)").arg(indice));
        e->setFont(letra(12));
        // Horse numbers are limited to two characters, so 99 is the largest that can be typed.
        if (esCampoCaballo(indice)) {
            e->setMaxLength(2);
            e->setAlignment(Qt::AlignCenter);
            e->setStyleSheet(fondo(kAzulClaro));
        } else if (indice > 0) {
            e->setStyleSheet(fondo(kAmarilloClaro));
        }
        textDatos_[i] = e;
    }
    // Fields 0 and 21 replace the font given in the loop, so these lines must follow it.
    textDatos_[0]->setFont(letra(15.75));
    textDatos_[0]->setAlignment(Qt::AlignCenter);
    textDatos_[0]->setStyleSheet(fondo(QStringLiteral("#FFFFFF")));
    textDatos_[21]->setFont(letra(11.25));

    // La carrera arriba a la derecha, con su rótulo debajo.
    textDatos_[0]->setGeometry(500, 2, 70, 28);
    etiqueta(QStringLiteral("Carrera"), this)->setGeometry(500, 30, 70, 14);
    etiqueta(QStringLiteral("Caballo1"), this)->setGeometry(kIzquierdaBloque, 16, kAnchoBloque, 14);
    etiqueta(QStringLiteral("Caballo2"), this)->setGeometry(kSegundoBloque, 16, kAnchoBloque, 14);
    const QStringList cabezas = {QStringLiteral("Cab."), QStringLiteral("Win"), QStringLiteral("Place"),
                                 QStringLiteral("Show")};
    for (int bloque = 0; bloque < 2; ++bloque)
        for (int c = 0; c < 4; ++c)
            etiqueta(cabezas[c], this)
                ->setGeometry(izquierdaColumna(bloque, c), 30, c == 0 ? kAnchoCaballo : kAnchoDividendo, 14);
    for (int f = 0; f < 4; ++f)
        etiqueta(QStringLiteral("%1)").arg(f + 1), this)->setGeometry(6, kArribaRenglones + f * kRenglon, 18, kAltoCampo);
    for (const Celda& c : kCeldas) {
        // Indices from 11 on belong to the right block. Field 16 has row 1 and column 2, so it
        // lands at x 336 and y 44 + 22 = 66.
        const int bloque = c.indice >= 11 ? 1 : 0;
        textDatos_[static_cast<std::size_t>(c.indice)]->setGeometry(
            izquierdaColumna(bloque, c.columna), kArribaRenglones + c.fila * kRenglon,
            c.columna == 0 ? kAnchoCaballo : kAnchoDividendo, kAltoCampo);
    }
    // El ganador del remate bajo el bloque de la derecha, con su ayuda al lado y su rótulo debajo.
    textDatos_[21]->setGeometry(340, kArribaCentro, 60, kAltoCampo);
    auto* info = etiqueta(QStringLiteral("(i)"), this);
    info->setToolTip(QStringLiteral("Para cuando el ganador del remate sea diferente al ganador oficial"));
    info->setGeometry(402, kArribaCentro, 20, kAltoCampo);
    etiqueta(QStringLiteral("Ganador del Remate"), this)->setGeometry(320, kArribaCentro + kAltoCampo + 1, 130, 14);

    auto* hipico = new QLabel(QStringLiteral("Hípico"), this);
    hipico->setGeometry(84, kArribaCentro, 34, kAltoCampo);
    comboHipicos_ = new QComboBox(this);
    comboHipicos_->setObjectName(QStringLiteral("Combo_Hipicos"));
    PrepararListaEditable(*comboHipicos_);
    comboHipicos_->setStyleSheet(fondo(kAzulClaro));
    comboHipicos_->setGeometry(120, kArribaCentro, 214, 22);
}

void Frame_Procesar::construirExoticas()
{
    // The lists, the handlers and the member arrays run in parallel: position 0 is the exacta, 1
    // the trifecta and 2 the superfecta. procesarExotica relies on the same numbering, so
    // reordering one of them would pair a button with another game's dividend.
    const QStringList etiquetas = {QStringLiteral("Dividendo Exacta"), QStringLiteral("Dividendo Trifecta"),
                                   QStringLiteral("Superfecta")};
    const QStringList botones = {QStringLiteral("Exacta"), QStringLiteral("Trifecta"), QStringLiteral("Superfecta")};
    const QStringList nombres = {QStringLiteral("Btn_Exacta"), QStringLiteral("Btn_Trifecta"),
                                 QStringLiteral("Btn_Superfecta")};
    using Manejador = void (Frame_Procesar::*)();
    const std::array<Manejador, 3> manejadores = {&Frame_Procesar::Btn_Exacta_Click, &Frame_Procesar::Btn_Trifecta_Click,
                                                  &Frame_Procesar::Btn_Superfecta_Click};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows are 26 points apart, which puts them at 176, 202 and 228.
        const int y = kArribaExoticas + i * 26;
        auto* div = new QLineEdit(this);
        div->setObjectName(QStringLiteral("Text_divExoticas(%1)").arg(i));
        div->setFont(letra(11.25));
        div->setStyleSheet(fondo(kAmarilloClaro));
        div->setGeometry(16, y, 90, 22);
        divExoticas_[k] = div;
        (new QLabel(etiquetas[i], this))->setGeometry(112, y, 100, 22);
        auto* factor = new QComboBox(this);
        factor->setObjectName(QStringLiteral("Combo_Factor(%1)").arg(i));
        PrepararListaEditable(*factor);
        factor->addItems({QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0,1"),
                          QStringLiteral("0,2")});
        // The default is chosen by its text, so it stays 1 even if the items above are reordered.
        factor->setCurrentText(QStringLiteral("1"));
        factor->setGeometry(216, y, 60, 22);
        comboFactor_[k] = factor;
        auto* boton = new QPushButton(botones[i], this);
        boton->setObjectName(nombres[i]);
        boton->setGeometry(282, y, 90, 24);
        connect(boton, &QPushButton::clicked, this, manejadores[k]);
    }
    checkLimpiar_ = new QCheckBox(QStringLiteral("Limpiar Resultados"), this);
    checkLimpiar_->setObjectName(QStringLiteral("Check_Limpiar"));
    // Cada procesamiento exótico limpia primero lo que procesa (todos los centros o el
    // elegido), de modo que un resultado corregido nunca paga a los ganadores viejos y a los
    // nuevos: la casilla queda marcada y no se puede desmarcar.
    checkLimpiar_->setChecked(true);
    checkLimpiar_->setEnabled(false);
    checkLimpiar_->setToolTip(QStringLiteral("Cada proceso limpia antes los resultados que vuelve a calcular"));
    checkLimpiar_->setGeometry(16, kArribaExoticas + 3 * 26 + 4, 200, 20);
}

void Frame_Procesar::construirComandos()
{
    int y = kArribaExoticas;
    // The lambda captures y by reference and moves it down 32 points after each button, so the
    // order of the calls below is the order on screen.
    const auto boton = [&](const char* nombre, const QString& texto, void (Frame_Procesar::*slot)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(kColumnaBotones, y, kAnchoPanel - kColumnaBotones - 8, 26);
        y += 32;
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    botonProcesar_ = boton("Boton_procesar", QStringLiteral("Procesar Div."), &Frame_Procesar::Boton_procesar_Click);
    boton("BtnLimpiar", QStringLiteral("Limpiar Carrera"), &Frame_Procesar::BtnLimpiar_Click);
    QWidget* remate = CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::ProcesarRemate), *this, this);
    remate->setGeometry(kColumnaBotones - 6, y, kAnchoPanel - kColumnaBotones + 2, 90);
    // The nested panel is 90 points high and takes 96 with its gap. It starts at 240, so the next
    // button falls at 336 and the last one at 368.
    y += 96;
    boton("Command8", QStringLiteral("Cerrador Expres"), &Frame_Procesar::Command8_Click);
    boton("Btn_SalirProcesar", QStringLiteral("Salir"), &Frame_Procesar::Btn_SalirProcesar_Click);
}

std::array<QString, 22> Frame_Procesar::campos() const
{
    // Copies the text of the 22 fields, keeping their indices, so the readers work on plain values
    // and later edits on screen don't reach them.
    std::array<QString, 22> t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = textDatos_[i]->text();
    return t;
}

// These five ask the window on each call and keep no copy here, so nested panels see a change of
// racecourse, race or date at once.
qint64 Frame_Procesar::IdHipodromo() const { return admin_.IdHipodromo(); }
int Frame_Procesar::Carrera() const { return admin_.Carrera(); }
QDate Frame_Procesar::Fecha() const { return admin_.Fecha(); }
void Frame_Procesar::RecargarCarrera() { admin_.RecargarCarrera(); }
void Frame_Procesar::ElegirBoleto(const BoletoElegido& boleto) { admin_.ElegirBoleto(boleto); }

// Writes the field alone. Carrera() still answers with the window's race, while the processing and
// cleaning buttons use the number in this field, so the two can differ.
void Frame_Procesar::PonerCarrera(qint64 carrera) { textDatos_[0]->setText(QString::number(carrera)); }

LlegadaResultados Frame_Procesar::Llegada() const
{
    // Hands over the raw text of the race, the first and second horses of the left block and the
    // centre; nothing is validated or converted here, so callers may receive empty strings.
    return LlegadaResultados{textDatos_[0]->text(), textDatos_[1]->text(), textDatos_[5]->text(),
                             comboHipicos_->currentText()};
}

void Frame_Procesar::AnotarGanadorRemate(qint64 ganador)
{
    textDatos_[21]->setText(QString::number(ganador));
    // Focus goes to the Win dividend of the first row, the next value to type once the winner is
    // known.
    textDatos_[2]->setFocus();
}

void Frame_Procesar::Bton_Procesar_Click()
{
    show();
    // Sibling widgets can overlap it, so the panel is brought to the front as well as shown; the
    // move puts it at (8, 16).
    raise();
    move(120 / 15, 240 / 15);
    textDatos_[1]->setFocus();
    comboHipicos_->setCurrentText(QStringLiteral("TODOS"));
}

void Frame_Procesar::Btn_SalirProcesar_Click()
{
    hide();
}

void Frame_Procesar::Command8_Click()
{
    // The window is looked up by name at run time, and a null result means it isn't available, so
    // that case ends with a notice.
    QWidget* cerrador = ObtenerVentana(QStringLiteral("Form_CerradorExpres"));
    if (!cerrador) {
        MsgBox(QStringLiteral("EL CERRADOR EXPRES NO ESTA DISPONIBLE EN ESTE PROGRAMA"), Icono::Exclamacion,
               QStringLiteral("Información del Sistema"));
        return;
    }
    cerrador->show();
    cerrador->raise();
}
