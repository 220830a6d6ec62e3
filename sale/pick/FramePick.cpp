// El marco del pick: sus controles, su disposición, su registro en la ventana de venta y
// la selección de sus patas.

#include "sale/pick/FramePick.h"

#include "core/FiltrosTeclado.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"
#include "sale/exotic/JugadaExotica.h"
#include "sale/pick/JuegosPick.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace ColoresVenta;

namespace {

const QColor kFondoMarco(128, 0, 128);

// For example, "Label_CAB" and 2 give "Label_CAB(2)".
QString conIndice(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

// Auto-default is switched off so that Enter in a dialog does not press whichever button comes
// first; construirBarra turns it back on for the sale button alone.
QPushButton* boton(QWidget& padre, const QString& nombre, const QString& texto, const QString& tip)
{
    auto* b = new QPushButton(texto, &padre);  // lo borra su padre
    b->setObjectName(nombre);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* casillaMorada(QWidget& padre, const QString& nombre, const QString& texto)
{
    auto* campo = new QLineEdit(texto, &padre);  // lo borra su padre
    campo->setObjectName(nombre);
    campo->setAlignment(Qt::AlignCenter);
    QFont negrita = campo->font();
    negrita.setBold(true);
    campo->setFont(negrita);
    PonerFondo(*campo, MoradoOscuro);
    PonerColorTexto(*campo, Blanco);
    return campo;
}

// Los manejadores de clic de cada pata, por pata.
using ManejadorCasilla = void (FramePick::*)(int);
// Entry k must be the handler of leg k, since construirFilas picks the slot by row index. A
// missing entry would be a null member pointer, and calling it is undefined behaviour.
constexpr std::array<ManejadorCasilla, FramePick::kPatas> kClicPata = {
    &FramePick::Check_PS1_Click, &FramePick::Check_PS2_Click, &FramePick::Check_PS3_Click,
    &FramePick::Check_PS4_Click, &FramePick::Check_PS5_Click, &FramePick::Check_PS6_Click,
};

// Being a namespace-scope constant, this is constructed during static initialisation, without any
// call from this module. The factory returns a frame that has no Qt parent yet, so whoever
// receives it has to give it an owner.
const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::Pick),
                                  [](Form_Venta& venta) -> QFrame* { return new FramePick(venta); });

}  // namespace

// The six references are aliases into Check_PS: Check_PS3[0] and Check_PS[2][0] are the same
// pointer. They are bound while the pointers are still null and see the boxes once construirFilas
// stores them. The window is held by reference, so it must outlive the frame.
FramePick::FramePick(Form_Venta& venta)
    : Check_PS1(Check_PS[0]), Check_PS2(Check_PS[1]), Check_PS3(Check_PS[2]), Check_PS4(Check_PS[3]),
      Check_PS5(Check_PS[4]), Check_PS6(Check_PS[5]), venta_(venta)
{
    construir();
}

void FramePick::construir()
{
    setObjectName(QString::fromLatin1(FramesVenta::Pick));
    setFrameShape(QFrame::Box);
    PonerFondo(*this, kFondoMarco);

    auto* raiz = new QVBoxLayout(this);  // lo borra el marco
    raiz->setContentsMargins(6, 2, 6, 6);
    raiz->setSpacing(4);

    auto* arriba = new QHBoxLayout;
    Label16_2 = new QLabel(QStringLiteral("Seleccione los Caballos para la Apuesta"), this);
    Label16_2->setObjectName(QStringLiteral("Label16(2)"));
    PonerColorTexto(*Label16_2, Blanco);
    arriba->addWidget(Label16_2);
    arriba->addStretch();
    Btn_SalirPS = boton(*this, QStringLiteral("Btn_SalirPS"), QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
    arriba->addWidget(Btn_SalirPS);
    raiz->addLayout(arriba);

    Frame7 = new QFrame(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    PonerFondo(*Frame7, GrisBoton);
    auto* panel = new QVBoxLayout(Frame7);  // lo borra Frame7
    panel->setContentsMargins(4, 4, 4, 4);
    panel->setSpacing(4);
    // Rows and bar have to be built before the connections below, which dereference or pass the
    // widgets they create. The bar comes second and sits under the rows.
    construirFilas(*Frame7, *panel);
    construirBarra(*Frame7, *panel);
    raiz->addWidget(Frame7, 1);

    connect(Btn_SalirPS, &QPushButton::clicked, this, &FramePick::Btn_SalirPS_Click);
    connect(Btn_IncrementarPS, &QPushButton::clicked, this, &FramePick::Btn_IncrementarPS_Click);
    connect(Btn_RestarPS, &QPushButton::clicked, this, &FramePick::Btn_RestarPS_Click);
    connect(Bton_ProcesarPS, &QPushButton::clicked, this, &FramePick::Bton_ProcesarPS_Click);
    // La cantidad que se teclea cambia el costo al momento; Enter pasa al botón de venta.
    connect(Text_CantidadPS, &QLineEdit::textChanged, this, [this] { CalcularPKS(); });
    connect(Text_CantidadPS, &QLineEdit::returnPressed, this, [this] { Bton_ProcesarPS->setFocus(); });

    // No outside field is known yet, so the chain starts at the first box; showEvent builds it
    // again behind the race field.
    ordenarTabulador(nullptr);
}

void FramePick::ordenarTabulador(QWidget* primero)
{
    // Orden del tabulador: las casillas pata por pata, la cantidad, "+", "-", la venta. Se
    // encadena entero: setTabOrder mueve sólo su segundo control, y mover sólo la primera
    // casilla tras el campo de carrera dejaría la segunda fuera de su sitio.
    QWidget* anterior = primero;
    for (const Rejilla& r : Check_PS)
        for (QCheckBox* c : r) {
            // Skipped only for the very first box when no starting widget was given; from then on
            // each box follows the previous one, across a row and then down to the next leg.
            if (anterior)
                setTabOrder(anterior, c);
            anterior = c;
        }
    for (QWidget* w : std::initializer_list<QWidget*>{Text_CantidadPS, Btn_IncrementarPS, Btn_RestarPS,
                                                      Bton_ProcesarPS, Btn_SalirPS}) {
        // No null check is needed here: the loop above has passed through all the boxes, so
        // anterior is the last box of the sixth leg.
        setTabOrder(anterior, w);
        anterior = w;
    }
}

void FramePick::construirFilas(QWidget& panel, QVBoxLayout& disposicion)
{
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(1);
    rejilla->setVerticalSpacing(2);
    // Row 0 holds the horse numbers and column 0 the leg numbers, so box i of leg k sits at row k
    // + 1, column i + 1. Horse 1 of the first leg is at (1, 1).
    for (int i = 0; i < kCaballosPorPata; ++i) {
        auto* numero = new QLabel(QString::number(i + 1), &panel);
        numero->setAlignment(Qt::AlignCenter);
        numero->setFixedSize(24, 16);
        // Los mismos colores fijos de cada número que la lista de caballos de la ventana.
        const ColoresNumero colores = venta_.coloresNumero(i);
        if (colores.fondo)
            PonerFondo(*numero, *colores.fondo);
        PonerColorTexto(*numero, colores.texto);
        rejilla->addWidget(numero, 0, i + 1);
    }
    for (int k = 0; k < kPatas; ++k) {
        const auto pata = static_cast<std::size_t>(k);
        auto* cab = new QLabel(QString::number(k + 1), &panel);
        cab->setObjectName(conIndice("Label_CAB", k));
        cab->setAlignment(Qt::AlignCenter);
        cab->setFixedWidth(20);
        PonerFondo(*cab, GrisBoton);
        Label_CAB[pata] = cab;
        rejilla->addWidget(cab, k + 1, 0);
        for (int i = 0; i < kCaballosPorPata; ++i) {
            auto* casilla = new QCheckBox(&panel);
            casilla->setObjectName(QStringLiteral("Check_PS%1(%2)").arg(k + 1).arg(i));
            casilla->setFixedSize(24, 22);
            casilla->setToolTip(QStringLiteral("Caballo %1, pata %2").arg(i + 1).arg(k + 1));
            // Boxes start disabled; MostraCasillasPicks enables those whose horse runs in the
            // leg's race.
            casilla->setEnabled(false);
            PonerFondo(*casilla, Gris);
            const ManejadorCasilla clic = kClicPata[pata];
            // Uses toggled, not clicked, so a setChecked from code also repaints the box and
            // recalculates the cost. For that reason no box may be checked before construirBarra
            // has created the quantity and cost fields, which CalcularPKS uses. The handler and
            // index are captured by value because both are loop locals.
            connect(casilla, &QCheckBox::toggled, this, [this, clic, i] { (this->*clic)(i); });
            Check_PS[pata][static_cast<std::size_t>(i)] = casilla;
            rejilla->addWidget(casilla, k + 1, i + 1);
        }
        QPushButton* limpiar = boton(panel, conIndice("bt_EliminarPS", k), QStringLiteral("X"),
                                     QStringLiteral("Eliminar la fila seleccionada"));
        limpiar->setFixedWidth(26);
        // Without focus the clear buttons stay out of the Tab chain, and clicking one leaves the
        // keyboard where it was.
        limpiar->setFocusPolicy(Qt::NoFocus);
        connect(limpiar, &QPushButton::clicked, this, [this, k] { bt_EliminarPS_Click(k); });
        bt_EliminarPS[pata] = limpiar;
        rejilla->addWidget(limpiar, k + 1, kCaballosPorPata + 1);
    }
    disposicion.addLayout(rejilla);
    disposicion.addStretch();
}

void FramePick::construirBarra(QWidget& panel, QVBoxLayout& disposicion)
{
    auto* abajo = new QHBoxLayout;
    Label17 = new QLabel(QStringLiteral("Ca&ntidad"), &panel);
    Label17->setObjectName(QStringLiteral("Label17"));
    abajo->addWidget(Label17);
    // The starting "1" is set before textChanged is connected, so it does not trigger a cost
    // calculation during construction.
    Text_CantidadPS = casillaMorada(panel, QStringLiteral("Text_CantidadPS"), QStringLiteral("1"));
    Text_CantidadPS->setFixedWidth(60);
    Text_CantidadPS->setMaxLength(kDigitosCantidad);
    // The buddy makes Alt+N, from the label's mnemonic, move the focus to the quantity.
    Label17->setBuddy(Text_CantidadPS);
    FiltroTeclas::instalar(*Text_CantidadPS, SoloNumerosPuntoComa);  // el punto entra: "15.5" se rechaza, nunca es 155
    abajo->addWidget(Text_CantidadPS);
    Btn_IncrementarPS = boton(panel, QStringLiteral("Btn_IncrementarPS"), QStringLiteral("+"),
                              QStringLiteral("Aumentar Cantidad"));
    Btn_RestarPS = boton(panel, QStringLiteral("Btn_RestarPS"), QStringLiteral("-"), QStringLiteral("Disminuir Cantidad"));
    for (QPushButton* b : {Btn_IncrementarPS, Btn_RestarPS}) {
        b->setFixedWidth(28);
        abajo->addWidget(b);
    }
    abajo->addStretch();
    // Alt+R: la P es del botón de ganador/place/show, que sigue visible debajo del marco.
    Bton_ProcesarPS = boton(panel, QStringLiteral("Bton_ProcesarPS"), QStringLiteral("P&rocesar"),
                            QStringLiteral("Procesar Jugada"));
    // Reverses what boton sets, so Enter can press this button once it has the focus, which is
    // where Enter in the quantity field leads.
    Bton_ProcesarPS->setAutoDefault(true);
    abajo->addWidget(Bton_ProcesarPS);
    Text_MontoPKS = casillaMorada(panel, QStringLiteral("Text_MontoPKS"), QStringLiteral("$0.00"));
    // Display only: CalcularPKS writes the cost here, and the field takes neither typing nor
    // focus.
    Text_MontoPKS->setReadOnly(true);
    Text_MontoPKS->setFocusPolicy(Qt::NoFocus);
    Text_MontoPKS->setFixedWidth(150);
    abajo->addWidget(Text_MontoPKS);
    disposicion.addLayout(abajo);
}

void FramePick::showEvent(QShowEvent* evento)
{
    QFrame::showEvent(evento);
    // El campo de la primera carrera lo pone la ventana en la franja de arriba: de él se
    // pasa a la primera casilla.
    if (QWidget* campo = venta_.campoEntrada(8); campo && isAncestorOf(campo))
        ordenarTabulador(campo);
}

int FramePick::patasEnJuego() const
{
    // A mode that is not a pick gives 0, which LimpiarCasPicks and CalcularPKS take as nothing to
    // clear or calculate.
    const std::optional<JuegoPick> juego = JuegoPickDeModo(venta_.jugada().modo);
    return juego ? juego->patas : 0;
}

PatasPick FramePick::patas() const
{
    // The result has an entry for each of the six legs, empty ones and hidden ones included, so
    // position k is always leg k. Boxes 0 and 4 checked give {1, 5}. Callers that need only the
    // legs in play must cut the list, as CalcularPKS does.
    PatasPick p;
    for (const Rejilla& r : Check_PS) {
        QList<int> caballos;
        for (int i = 0; i < kCaballosPorPata; ++i)
            if (r[static_cast<std::size_t>(i)]->isChecked())
                caballos.append(i + 1);
        p.append(caballos);
    }
    return p;
}

ModoMoneda FramePick::moneda() const
{
    // Any mask other than 1 means national currency.
    return SesionActual().MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
}
