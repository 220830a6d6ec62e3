/*
 * Takes the results of Pick 2 to Pick 6 through one entry frame per game, all built from the
 * MarcosPick() table. Choosing a game shows its frame and works out the first and last race from
 * the race typed in the results panel. Keys in the boxes pass through eventFilter to teclaCasilla,
 * which moves the focus from box to box and finally to the process button. The per-race sales
 * list, Frame_PC, shares the same area, so showing one hides the other. Frames are found by number
 * of legs minus two, which ties entradas to the order of the table.
 */
#include "results/picks/Frame_Picks2.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/PanelesAdmin.h"
#include "core/widgets/ColoresVenta.h"
#include "core/widgets/Marcos.h"
#include "results/picks/Frame_PC.h"
#include "results/picks/ResultadoPick.h"
#include "results/picks/TramoPick.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace marcos;

namespace {

// A namespace-scope object: its constructor runs during static initialization and receives the
// function that creates the panel, so no other code here calls the Frame_Picks2 constructor.
const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Picks),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_Picks2(admin, padre);  // lo adopta el panel de resultados
                                  });

const QColor kGrisPata{224, 224, 224};
// Names of the dynamic properties that tie a box to its frame. The first holds the number of legs
// and the second the box index; eventFilter reads both back.
const char* const kPropiedadMarco = "marcoPick";
const char* const kPropiedadCasilla = "casillaPick";

QLabel& rotuloNegrita(QWidget& padre, const QString& texto, int x, int y, int ancho, int alto)
{
    QLabel& l = rotulo(padre, texto, x, y, ancho, alto);
    QFont f = l.font();
    f.setBold(true);
    l.setFont(f);
    return l;
}

using Clic = void (Frame_Picks2::*)();

// Los manejadores de los botones de cada pick.
Clic clicProcesar(int patas)
{
    // Six legs fall under default, so a count outside 2 to 5 would be wired to the Pick 6 handler.
    switch (patas) {
    case 2: return &Frame_Picks2::BtnPick2_Click;
    case 3: return &Frame_Picks2::BtnPick3_Click;
    case 4: return &Frame_Picks2::BtnPick4_Click;
    case 5: return &Frame_Picks2::BtnPick5_Click;
    default: return &Frame_Picks2::BtnPick6_Click;
    }
}

Clic clicLimpiar(int patas)
{
    switch (patas) {
    case 2: return &Frame_Picks2::Btn_LimpiarPicks2_Click;
    case 3: return &Frame_Picks2::Btn_LimpiarPicks3_Click;
    case 4: return &Frame_Picks2::Btn_LimpiarPicks4_Click;
    case 5: return &Frame_Picks2::Btn_LimpiarPicks5_Click;
    default: return &Frame_Picks2::Command4_Click;
    }
}

}  // namespace

Frame_Picks2::Frame_Picks2(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    setObjectName(QString::fromLatin1(PanelesAdmin::Picks));
    prepararMarco(*this, 6610, 5655);

    // The button is a child of the parent and not of this panel, so it stays available to reopen
    // the panel after hide(). Without a parent Btn_Picks2 remains null.
    if (padre) {
        // El botón que abre el panel es del panel de resultados: queda visible con él.
        Btn_Picks2 = &boton(*padre, "Btn_Picks2", QStringLiteral("Pi&ks"), QStringLiteral("Resultados de los picks"),
                            240, 2000, 900, 360);
        connect(Btn_Picks2, &QPushButton::clicked, this, &Frame_Picks2::Btn_Picks2_Click);
    }

    QLabel& juego = rotulo(*this, QStringLiteral("&Juego"), 120, 150, 640, 300);
    Combo_Juego2 = new QComboBox(this);  // lo borra el panel
    juego.setBuddy(Combo_Juego2);
    Combo_Juego2->setObjectName(QStringLiteral("Combo_Juego2"));
    PrepararListaEditable(*Combo_Juego2);
    colocar(*Combo_Juego2, 780, 100, 1560, 360);
    ColoresVenta::PonerFondo(*Combo_Juego2, ColoresVenta::Celeste);
    RellenarAlEntrar(*Combo_Juego2, {[this] { Combo_Juego2_GotFocus(); }, {}, TextoAlEntrar::Conservar});
    // activated fires only when the user picks an entry, even the same one again. Refilling the
    // list from code therefore does not open a frame.
    connect(Combo_Juego2, &QComboBox::activated, this, &Frame_Picks2::Combo_Juego2_Click);

    Btn_ConfPicks = &boton(*this, "Btn_ConfPicks", QStringLiteral("&Venta por carreras"),
                           QStringLiteral("Abrir o cerrar la venta del juego en varias carreras"), 2450, 100, 2100, 360);
    connect(Btn_ConfPicks, &QPushButton::clicked, this, &Frame_Picks2::Btn_ConfPicks_Click);
    Btn_PremiarPks = &boton(*this, "Btn_PremiarPks", QStringLiteral("Premiar"), QStringLiteral("Premiar"), 4650, 100,
                            1100, 360);
    Btn_PremiarPks->hide();
    connect(Btn_PremiarPks, &QPushButton::clicked, this, &Frame_Picks2::Btn_PremiarPks_Click);
    Btn_SalirFramePIcks = &boton(*this, "Btn_SalirFramePIcks", QStringLiteral("X"), QStringLiteral("Salir"), 6090, 60,
                                 420, 400);
    connect(Btn_SalirFramePIcks, &QPushButton::clicked, this, &Frame_Picks2::Btn_SalirFramePIcks_Click);

    // Appends to entradas in table order, which has to be Pick 2 to Pick 6 for entrada() to find
    // the right one.
    for (const MarcoPick& m : MarcosPick())
        construirEntrada(m);

    Frame_PC_ = new Frame_PC(admin_, this);  // lo borra el panel
    // Frame_PC emits this from Listar, and the entry frame on screen gives way to the sales list.
    connect(Frame_PC_, &Frame_PC::aLaVista, this, &Frame_Picks2::OcultarMarcos);

    setTabOrder(Combo_Juego2, Btn_ConfPicks);
    hide();
}

// Creates the boxes in index order first and places them afterwards, because position and index
// follow different rules in each layout. The finished Entrada is copied into entradas at the end,
// once all its pointers are set.
void Frame_Picks2::construirEntrada(const MarcoPick& m)
{
    Entrada e;
    // Keeps the address of the table row, so the table must outlive the panel.
    e.marco = &m;
    e.frame = new QFrame(this);  // lo borra el panel
    e.frame->setObjectName(m.marco);
    e.frame->setFrameShape(QFrame::Box);
    colocar(*e.frame, 240, 720, 495, 615);  // plegado hasta que se elige el juego
    e.frame->hide();
    QFrame& f = *e.frame;

    rotuloNegrita(f, m.juego.nombre, 120, 60, 1500, 300);
    for (int i = 0; i < m.totalCasillas(); ++i) {
        auto* casilla = new QLineEdit(&f);  // la borra el marco
        casilla->setObjectName(nombreIndice(m.casillas.data(), i));
        casilla->setAlignment(Qt::AlignCenter);
        casilla->setProperty(kPropiedadMarco, m.juego.patas);
        casilla->setProperty(kPropiedadCasilla, i);
        if (m.esDividendo(i)) {
            FiltroTeclas::instalar(*casilla, SoloNumerosPuntoComa);
        } else {
            // Race and horse numbers are limited to two digits, 99 at most; the dividend has no
            // such limit.
            casilla->setMaxLength(2);
            FiltroTeclas::instalar(*casilla, SoloNumeros);
        }
        // Qt consults the most recently installed filter first, so the panel sees Enter and
        // Backspace before any filter placed earlier on the box.
        casilla->installEventFilter(this);
        const bool azul = m.esDividendo(i) || m.esCarrera(i);
        ColoresVenta::PonerFondo(*casilla, azul ? ColoresVenta::AzulCampo : ColoresVenta::Blanco);
        e.casillas.append(casilla);
    }

    int xDividendo = 2980;
    // The row layout gives each of the two legs its own race box followed by its winners. The
    // other layout has only the first and last race on top, with one line of winners per leg
    // below.
    if (m.porFilas()) {
        for (int fila = 0; fila < 2; ++fila) {
            const int y = 650 + fila * 850;
            // Box 0 is the race of the first row and box 6 that of the second. Legs count from 1,
            // hence fila + 1 when looking up the winners.
            colocar(*e.casillas[fila == 0 ? 0 : 6], 120, y, 600, 360);
            for (int j = 0; j < kGanadoresPorPata; ++j)
                colocar(*e.casillas[m.casillaGanador(fila + 1, j)], 800 + j * 600, y, 540, 360);
            rotulo(f, QStringLiteral("Carrera"), 60, y + 380, 720, 260);
            rotulo(f, QStringLiteral("Cab"), 1850, y + 380, 500, 260);
        }
        // The fourth winner box starts at 800 + 3 * 600 = 2600 and ends at 3140, past the default
        // 2980, so the dividend moves right.
        xDividendo = 3300;
    } else {
        rotulo(f, QStringLiteral("Carreras"), 120, 380, 1300, 260);
        colocar(*e.casillas[0], 120, 650, 600, 360);
        colocar(*e.casillas[1], 780, 650, 600, 360);
        rotulo(f, QStringLiteral("Caballos"), 120, 1080, 1300, 260);
        // Lines are 520 apart: leg 1 sits at 1350 and leg 6 at 1350 + 5 * 520 = 3950.
        for (int k = 1; k <= m.patas(); ++k) {
            const int y = 1350 + (k - 1) * 520;
            rotulo(f, QStringLiteral("%1)").arg(k), 120, y + 40, 350, 300);
            for (int j = 0; j < kGanadoresPorPata; ++j) {
                QLineEdit& casilla = *e.casillas[m.casillaGanador(k, j)];
                colocar(casilla, 480 + j * 600, y, 540, 360);
                // With six legs the even lines turn grey to tell neighbouring lines apart,
                // replacing the white set when the box was created.
                if (m.patas() == 6 && k % 2 == 0)
                    ColoresVenta::PonerFondo(casilla, kGrisPata);
            }
        }
    }
    const int anchoDividendo = m.porFilas() ? 900 : 1200;
    rotulo(f, QStringLiteral("Dividendo"), xDividendo, m.porFilas() ? 380 : 1080, anchoDividendo, 260);
    colocar(*e.casillas[m.casillaDividendo()], xDividendo, m.porFilas() ? 650 : 1350, anchoDividendo, 360);

    e.factor = new QComboBox(&f);  // la borra el marco
    e.factor->setObjectName(nombreIndice("Combo_Factor", m.factor));
    PrepararListaEditable(*e.factor);
    e.factor->addItems(FactoresPick());
    e.factor->setCurrentText(QStringLiteral("1"));
    // lineEdit() is null on a combo that is not editable, so PrepararListaEditable has to come
    // first.
    FiltroTeclas::instalar(*e.factor->lineEdit(), SoloNumerosPuntoComa);
    colocar(*e.factor, xDividendo, m.porFilas() ? 1150 : 1850, anchoDividendo, 360);

    e.limpiar = &boton(f, m.limpiar.data(), QStringLiteral("Limpiar"), QStringLiteral("Limpiar los resultados del pick"),
                       4300, 1350, 1700, 450);
    e.procesar = &boton(f, m.procesar.data(), QStringLiteral("Procesar Carrera"),
                        QStringLiteral("Procesar el resultado del pick"), 4300, 1950, 1700, 600);
    // Enter en la última casilla pasa al botón de procesar; Tab sigue el mismo orden.
    for (int i = 0; i + 1 < e.casillas.size(); ++i)
        setTabOrder(e.casillas[i], e.casillas[i + 1]);
    setTabOrder(e.casillas.back(), e.procesar);
    setTabOrder(e.procesar, e.factor);
    setTabOrder(e.factor, e.limpiar);

    connect(e.procesar, &QPushButton::clicked, this, clicProcesar(m.patas()));
    connect(e.limpiar, &QPushButton::clicked, this, clicLimpiar(m.patas()));
    entradas.append(e);
}

// Pick 4 gives index 4 - 2 = 2. There is no range check here: the number of legs must be between 2
// and 6.
const Frame_Picks2::Entrada& Frame_Picks2::entrada(const MarcoPick& marco) const
{
    return entradas[marco.patas() - 2];
}

void Frame_Picks2::OcultarMarcos()
{
    for (const Entrada& e : entradas)
        e.frame->hide();
}

void Frame_Picks2::Btn_Picks2_Click()
{
    show();
    raise();
    colocar(*this, 240, 2400, 6610, 5655);
}

// The entry frames are hidden too, so reopening the panel does not bring back the one last used.
void Frame_Picks2::Btn_SalirFramePIcks_Click()
{
    hide();
    OcultarMarcos();
}

void Frame_Picks2::Combo_Juego2_GotFocus()
{
    // The query runs before clear(), so a database failure leaves the previous entries in the
    // combo. The colour is set in both cases.
    try {
        const QStringList juegos = NombresJuegosPick(ConexionCentral());
        Combo_Juego2->clear();
        Combo_Juego2->addItems(juegos);
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo leer la lista de juegos"));
    }
    ColoresVenta::PonerFondo(*Combo_Juego2, ColoresVenta::AmarilloClaro);
}

// Returns 0 when there is no results panel, which Combo_Juego2_Click rejects as too low for any
// pick.
qint64 Frame_Picks2::carreraDelPanelDeResultados() const
{
    const OperacionesResultados* resultados = admin_.PanelResultados();
    return resultados ? NumeroDeCasilla(resultados->Llegada().carrera) : 0;
}

QString Frame_Picks2::centroDelPanelDeResultados() const
{
    const OperacionesResultados* resultados = admin_.PanelResultados();
    return resultados ? resultados->Llegada().centro : QString();
}

void Frame_Picks2::mostrarMarco(const Entrada& e)
{
    OcultarMarcos();
    e.frame->show();
    e.frame->raise();
    colocar(*e.frame, 240, 720, 6135, 4935);
}

// Fills the race range backwards from the race in the results panel, taken as the last leg. Pick 4
// with race 9 gives first race 9 - 3 = 6 and last race 9. A text that is not a pick ends quietly
// after the sales list has been hidden.
void Frame_Picks2::Combo_Juego2_Click()
{
    Frame_PC_->PonerEstadosGris();
    Frame_PC_->hide();
    const MarcoPick* marco = MarcoPickDeNombre(Combo_Juego2->currentText());
    if (!marco)
        return;
    const qint64 carrera = carreraDelPanelDeResultados();
    // A pick cannot end before its own number of legs: Pick 4 with race 3 would start at race 0.
    // Race 4 is the lowest accepted and starts at race 1.
    if (carrera < marco->patas()) {
        MsgBox(MensajeCarreraBajaPick(marco->juego), Icono::Critico, QStringLiteral("Verifique e Intente Nuevamente"));
        return;
    }
    const Entrada& e = entrada(*marco);
    mostrarMarco(e);
    e.casillas[marco->casillaPrimera()]->setText(QString::number(carrera - (marco->patas() - 1)));
    e.casillas[marco->casillaUltima()]->setText(QString::number(carrera));
    e.casillas[marco->casillaInicial()]->setFocus();
}

// Opens the same frame as choosing the game, but leaves the race boxes as they are and doesn't
// consult the results panel.
void Frame_Picks2::Btn_PremiarPks_Click()
{
    const MarcoPick* marco = MarcoPickDeNombre(Combo_Juego2->currentText());
    if (!marco) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN JUEGO"), Icono::Critico, TituloValidacionPick());
        return;
    }
    Frame_PC_->hide();
    const Entrada& e = entrada(*marco);
    mostrarMarco(e);
    e.casillas[0]->setFocus();
}

void Frame_Picks2::Btn_ConfPicks_Click()
{
    Frame_PC_->Listar(Combo_Juego2->currentText());
}

// The filter runs first and may change the code, so Enter and Backspace act only if it lets them
// through.
void Frame_Picks2::teclaCasilla(const MarcoPick& m, int indice, int& KeyAscii)
{
    const Entrada& e = entrada(m);
    KeyAscii = m.esDividendo(indice) ? SoloNumerosPuntoComa(KeyAscii) : SoloNumeros(KeyAscii);
    if (KeyAscii == 13) {
        // Enter on the first race also fills in the last one. A number that is zero or less leaves
        // the last race untouched, and the row layout skips this step.
        if (!m.porFilas() && indice == m.casillaPrimera()) {
            const qint64 primera = NumeroDeCasilla(e.casillas[indice]->text());
            if (primera > 0)
                e.casillas[m.casillaUltima()]->setText(QString::number(UltimaCarreraDelPick(m.juego, primera)));
        }
        if (indice < m.ultimaCasilla()) {
            QLineEdit& siguiente = *e.casillas[indice + 1];
            siguiente.setFocus();
            siguiente.selectAll();
        } else {
            // Only moves the focus: this Enter does not start the processing.
            e.procesar->setFocus();
        }
    } else if (KeyAscii == 8 && indice > 0 && e.casillas[indice]->text().isEmpty()) {
        // Selecting the text lets the next digit replace what was there.
        QLineEdit& anterior = *e.casillas[indice - 1];
        anterior.setFocus();
        anterior.selectAll();
    }
}

bool Frame_Picks2::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objeto, evento);
    // Only the boxes built in construirEntrada carry this property, which is what makes the cast
    // to QLineEdit below valid.
    const QVariant patas = objeto->property(kPropiedadMarco);
    if (!patas.isValid())
        return QFrame::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = 0;
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        codigo = 13;
    else if (tecla->key() == Qt::Key_Backspace)
        codigo = 8;
    else
        return QFrame::eventFilter(objeto, evento);
    const int indice = objeto->property(kPropiedadCasilla).toInt();
    const auto* casilla = static_cast<QLineEdit*>(objeto);
    // Read before teclaCasilla moves the focus, so the return value reflects the box as it was
    // when the key arrived.
    const bool vacia = casilla->text().isEmpty();
    teclaCasilla(MarcosPick()[patas.toInt() - 2], indice, codigo);
    // Enter nunca llega a la casilla; Retroceso sí, salvo en una vacía de la que se salió.
    return codigo == 13 || (codigo == 8 && vacia && indice > 0);
}
