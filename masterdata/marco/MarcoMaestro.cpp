/*
 * Builds the common skeleton of a record window and drives the operations its derived class
 * supplies. Toolbar actions go through Toolbar1_ButtonClick, which picks the virtual method by
 * button index. The navigation buttons go through navegar, which moves navegacion_ and then has
 * Mostrar fill the controls. Registered entry controls share one enabled state, kept in
 * entradaHabilitada_. An ErrorBD thrown while navigating or searching is caught here and handed to
 * FallaSilenciosa.
 */
#include "masterdata/marco/MarcoMaestro.h"

#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"
#include "masterdata/marco/MensajesMaestros.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One toolbar button: tecla is combined with Ctrl to form its shortcut, and habilitado is only its
// state at start-up. The position in the table fixes the button's index, so reordering entries
// also means changing the switch in Toolbar1_ButtonClick.
struct DefinicionBoton {
    const char* tip;
    QStyle::StandardPixmap icono;
    Qt::Key tecla;
    bool habilitado;
};

// Índices 1 a 7 de la barra.
constexpr std::array<DefinicionBoton, MarcoMaestro::kBotones> kDefiniciones = {{
    {"Nuevo Registro", QStyle::SP_FileIcon, Qt::Key_N, true},
    {"Guardar", QStyle::SP_DialogSaveButton, Qt::Key_G, false},
    {"Modificar", QStyle::SP_FileDialogDetailedView, Qt::Key_M, false},
    {"Buscar ", QStyle::SP_FileDialogContentsView, Qt::Key_B, true},
    {"Eliminar un Registro", QStyle::SP_TrashIcon, Qt::Key_E, false},
    {"Cancelar Guardar", QStyle::SP_DialogCancelButton, Qt::Key_Z, false},
    {"Volver al menu", QStyle::SP_ArrowBack, Qt::Key_Q, true},
}};

// A twip is 1/1440 inch, so at 96 pixels per inch one pixel is 1440 / 96 = 15 twips.
constexpr int kTwipsPorPixel = 15;

}  // namespace

MarcoMaestro::MarcoMaestro(const QString& nombreRejilla, QWidget* padre) : QWidget(padre, Qt::Window)
{
    disposicion_ = new QVBoxLayout(this);

    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("Toolbar1"));
    barra_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int i = 0; i < kBotones; ++i) {
        const DefinicionBoton& d = kDefiniciones[static_cast<std::size_t>(i)];
        auto* accion = new QAction(style()->standardIcon(d.icono), QString::fromUtf8(d.tip), this);
        accion->setObjectName(QStringLiteral("Toolbar1(%1)").arg(i + 1));
        accion->setToolTip(QString::fromUtf8(d.tip));
        accion->setShortcut(QKeySequence(Qt::CTRL | d.tecla));
        // This context limits the shortcut to the widgets that hold the action and their children.
        // Adding the action to the window as well, further down, makes it work while the focus is
        // in an entry control or the grid.
        accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        accion->setEnabled(d.habilitado);
        // i is captured by value, since the loop variable is gone when the action fires. The table
        // counts from 0 and the handler from 1.
        connect(accion, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i + 1); });
        barra_->addAction(accion);
        addAction(accion);
        botones_[static_cast<std::size_t>(i)] = accion;
    }
    disposicion_->addWidget(barra_);

    framePrincipal_ = new QGroupBox(this);
    framePrincipal_->setObjectName(QStringLiteral("Frame_Principal"));
    disposicion_->addWidget(framePrincipal_);

    auto* navegacionFila = new QHBoxLayout;
    const struct {
        const char* nombre;
        const char* tip;
        QStyle::StandardPixmap icono;
        void (MarcoMaestro::*accion)();
        QKeyCombination tecla;
    } botonesNavegacion[] = {
        {"boton_first", "Primer Registro", QStyle::SP_MediaSkipBackward, &MarcoMaestro::boton_first_Click,
         Qt::CTRL | Qt::Key_Home},
        {"boton_previous", "Registro Previo", QStyle::SP_MediaSeekBackward, &MarcoMaestro::boton_previous_Click,
         Qt::CTRL | Qt::Key_PageUp},
        {"boton_next", "Registro Próximo", QStyle::SP_MediaSeekForward, &MarcoMaestro::boton_next_Click,
         Qt::CTRL | Qt::Key_PageDown},
        {"boton_last", "Registro Último", QStyle::SP_MediaSkipForward, &MarcoMaestro::boton_last_Click,
         Qt::CTRL | Qt::Key_End},
    };
    for (const auto& b : botonesNavegacion) {
        auto* boton = new QToolButton(this);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setToolTip(QString::fromUtf8(b.tip));
        boton->setIcon(style()->standardIcon(b.icono));
        boton->setShortcut(QKeySequence(b.tecla));
        connect(boton, &QToolButton::clicked, this, b.accion);
        navegacionFila->addWidget(boton);
    }
    navegacionFila->addStretch();
    disposicion_->addLayout(navegacionFila);

    auto* areaRejilla = new QWidget(this);
    // This row stays empty, with no margins, until a derived window puts controls in it through
    // filaRejilla().
    filaRejilla_ = new QHBoxLayout(areaRejilla);
    filaRejilla_->setContentsMargins(0, 0, 0, 0);
    disposicion_->addWidget(areaRejilla);

    rejilla_ = new QTableView(this);
    rejilla_->setObjectName(nombreRejilla);
    // The model belongs to the grid and is destroyed with it.
    modelo_ = new ModeloResultado(rejilla_);
    rejilla_->setModel(modelo_);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control instead of walking through its cells.
    rejilla_->setTabKeyNavigation(false);
    // The stretch factor of 1 gives the grid the spare height of the window.
    disposicion_->addWidget(rejilla_, 1);
}

MarcoMaestro::~MarcoMaestro() = default;

QAction* MarcoMaestro::boton(int indice) const
{
    // An index outside 1 to 7 yields null, which habilitado reads as disabled and habilitar
    // ignores.
    if (indice < 1 || indice > kBotones)
        return nullptr;
    return botones_[static_cast<std::size_t>(indice - 1)];
}

bool MarcoMaestro::habilitado(int indice) const
{
    const QAction* b = boton(indice);
    return b && b->isEnabled();
}

void MarcoMaestro::habilitar(int indice, bool si)
{
    if (QAction* b = boton(indice))
        b->setEnabled(si);
}

void MarcoMaestro::fijarBotones(std::initializer_list<std::pair<int, bool>> cambios)
{
    for (const auto& [indice, si] : cambios)
        habilitar(indice, si);
}

void MarcoMaestro::agregarControlEntrada(QWidget* control)
{
    // The control takes the current state at once, so it may be registered before or after a call
    // to Desbloqueo or Bloquear_Text. The list keeps a plain pointer, so the control must not be
    // destroyed while this window still uses the list.
    controlesEntrada_.append(control);
    control->setEnabled(entradaHabilitada_);
}

void MarcoMaestro::LIMPIAR()
{
    // Only these four kinds of control are cleared; a registered control of another type, such as
    // a check box, keeps its value. The index and the text of an editable list are reset
    // separately, because the text may match no item.
    for (QWidget* c : std::as_const(controlesEntrada_)) {
        if (auto* l = qobject_cast<QLineEdit*>(c))
            l->clear();
        else if (auto* lista = qobject_cast<QComboBox*>(c)) {
            lista->setCurrentIndex(-1);
            if (lista->isEditable())
                lista->setEditText(QString());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
            p->clear();
        else if (auto* t = qobject_cast<QTextEdit*>(c))
            t->clear();
    }
}

void MarcoMaestro::Desbloqueo()
{
    entradaHabilitada_ = true;
    for (QWidget* c : std::as_const(controlesEntrada_))
        c->setEnabled(true);
}

void MarcoMaestro::Bloquear_Text()
{
    entradaHabilitada_ = false;
    for (QWidget* c : std::as_const(controlesEntrada_))
        c->setEnabled(false);
}

void MarcoMaestro::Toolbar1_ButtonClick(int indice)
{
    // habilitado is also false for an index out of range, so such a call ends here as well.
    if (!habilitado(indice))
        return;
    switch (indice) {
    case 1: Nuevo(); break;
    case 2: Guardar(); break;
    case 3: Modificar(); break;
    case 4: Buscar(); break;
    case 5: Eliminar(); break;
    case 6: Cancelar(); break;
    // close() leads to closeEvent and so to Form_Unload, the same path as the window's own close
    // box.
    case 7: close(); break;
    default: break;
    }
}

void MarcoMaestro::boton_first_Click() { navegar(Paso::Primero); }
void MarcoMaestro::boton_previous_Click() { navegar(Paso::Anterior); }
void MarcoMaestro::boton_next_Click() { navegar(Paso::Siguiente); }
void MarcoMaestro::boton_last_Click() { navegar(Paso::Ultimo); }

void MarcoMaestro::navegar(Paso paso)
{
    if (!navegacion_.tieneFilas())
        return;
    // Stays true for the first and last steps, which cannot fail once there are rows. With 3 rows
    // and the position at 2, siguiente() stays at 2 and returns false: the row is shown again but
    // Botones_Libres is skipped.
    bool dentro = true;
    switch (paso) {
    case Paso::Primero: navegacion_.primero(); break;
    case Paso::Ultimo: navegacion_.ultimo(); break;
    case Paso::Siguiente: dentro = navegacion_.siguiente(); break;
    case Paso::Anterior: dentro = navegacion_.anterior(); break;
    }
    try {
        // The controls are unlocked before the row is loaded, so they remain enabled if Mostrar
        // returns false or throws.
        Desbloqueo();
        if (!Mostrar())
            return;
        if (dentro)
            Botones_Libres();
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void MarcoMaestro::buscarEnNavegacion(const QString& pregunta, const QString& columna, const QString& textoNoHallado)
{
    // The question comes before the check for rows, so with an empty set it is still asked and the
    // answer goes unused.
    const QString clave = InputBox(pregunta, QStringLiteral("buscar")).value_or(QString());
    if (!navegacion_.tieneFilas())
        return;
    try {
        // The search itself moves the current row on a match, so Mostrar needs no argument to find
        // it.
        if (navegacion_.buscar(columna, clave)) {
            Botones_Libres();
            Desbloqueo();
            Mostrar();
        } else {
            MsgBox(textoNoHallado, Icono::Informacion);
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void MarcoMaestro::mostrarEnRejilla(Resultado filas, QList<ColumnaRejilla> columnas)
{
    modelo_->fijar(std::move(filas), std::move(columnas));
    // The columns are read back from the model because the argument has been moved from and must
    // not be used again.
    const QList<ColumnaRejilla>& descritas = modelo_->columnas();
    for (int i = 0; i < descritas.size(); ++i) {
        const int ancho = descritas.at(i).anchoTwips;
        // Set on every load, in both directions, so a column hidden by an earlier result becomes
        // visible again when its width is not 0.
        rejilla_->setColumnHidden(i, ancho == 0);
        if (ancho > 0) {
            // El ancho dado, o el que piden el encabezado y el contenido con la letra de la
            // rejilla si es mayor: nada se ve cortado (" F.INGRESO " y sus fechas).
            rejilla_->resizeColumnToContents(i);
            // columnWidth now returns the width just fitted to the content. A column of 1000 twips
            // asks for 1000 / 15 = 66 pixels: content needing 80 gets 80, content needing 40 gets
            // 66.
            rejilla_->setColumnWidth(i, std::max(ancho / kTwipsPorPixel, rejilla_->columnWidth(i)));
        }
    }
}

QString MarcoMaestro::textoCeldaActual() const
{
    const QModelIndex actual = rejilla_->currentIndex();
    return actual.isValid() ? actual.data(Qt::DisplayRole).toString() : QString();
}

std::optional<qint64> MarcoMaestro::claveFilaActual(QStringView columna) const
{
    const QModelIndex actual = rejilla_->currentIndex();
    if (!actual.isValid())
        return std::nullopt;
    // Only the row of the current cell matters. A value that cannot be converted to a number gives
    // 0, not nullopt.
    return modelo_->filas().valor(actual.row(), columna).toLongLong();
}

void MarcoMaestro::alElegirFila(std::function<void()> manejador)
{
    // The handler is copied for the first connection and moved into the second. A double click can
    // raise both signals, so the handler must tolerate running twice for the same row.
    connect(rejilla_, &QTableView::clicked, this, manejador);
    connect(rejilla_, &QTableView::activated, this, std::move(manejador));
}

void MarcoMaestro::closeEvent(QCloseEvent* evento)
{
    // Runs before the base class handles the event, while the window's controls still exist.
    Form_Unload();
    QWidget::closeEvent(evento);
}
