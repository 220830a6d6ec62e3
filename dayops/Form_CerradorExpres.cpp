/*
 * Closes races whose time has passed, on a timer or on request, and lets the operator list, open,
 * close and move races by hand. The window holds the widgets and the last business date read,
 * while the queries and updates are done by functions that receive ConexionCentral(). A sweep
 * rereads the date, closes what is due and redraws the grid if something closed. The manual
 * actions take the track and race from the two editable lists, so their text is the input shared
 * by most of the slots. Background work and listings swallow their errors, whereas changes to a
 * race report them in a message.
 */
#include "dayops/Form_CerradorExpres.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/RegistroVentanas.h"
#include "dayops/CandadoDia.h"
#include "dayops/CierreCarreras.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// This text is both the entry added to the track list and the value that the timer, the listings
// and the minute buttons compare with. Changing it in one place alone would make those tests treat
// it as a track name.
const QString kTodos = QStringLiteral("TODOS");
const QString kTodas = QStringLiteral("Todas");
const QString kVerifique = QStringLiteral("Verifique");
const QString kExito = QStringLiteral("Operación Exitosa");
constexpr int kIntervalo = 10000;
constexpr int kTwipsPorPixel = 15;

// Both palette roles are set so that the colour holds whichever one the widget paints with.
// Without autoFillBackground a plain child frame would go on showing its parent's background.
void colorDeFondo(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The button is created without a parent; it gets one when its layout is attached to the window.
QPushButton* boton(const QString& nombre, const QString& texto, const QColor& color)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nombre);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
    return b;
}

// QVariant's own text for a time carries milliseconds, so times are formatted here to whole
// seconds. Other types use their default text, and a null value becomes an empty cell.
QString textoCelda(const QVariant& v)
{
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

}  // namespace

void MarcoCerrador::mousePressEvent(QMouseEvent* evento)
{
    emit clic();
    QFrame::mousePressEvent(evento);
}

void MarcoCerrador::mouseDoubleClickEvent(QMouseEvent* evento)
{
    emit dobleClic();
    QFrame::mouseDoubleClickEvent(evento);
}

Form_CerradorExpres::Form_CerradorExpres(QWidget* padre) : QWidget(padre)
{
    construir();
    Form_Load();
}

// Builds the widgets, then the timer, then the connections. The widgets made without a parent are
// adopted through the layouts, which hang from the top one created with this window.
void Form_CerradorExpres::construir()
{
    setObjectName(QStringLiteral("Form_CerradorExpres"));
    setWindowTitle(QStringLiteral("Cerrador Express"));
    auto* columna = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    frameCerrador_ = new MarcoCerrador;
    frameCerrador_->setObjectName(QStringLiteral("Frame_Cerrador"));
    frameCerrador_->setFixedSize(24, 24);
    frameCerrador_->setToolTip(QStringLiteral("Activador del cerrador automatico"));
    colorDeFondo(frameCerrador_, QColor(0, 255, 0));
    comboHip_ = new QComboBox;
    comboHip_->setObjectName(QStringLiteral("Combo_Hip"));
    PrepararListaEditable(*comboHip_);
    comboHip_->setMinimumContentsLength(18);
    auto* duplicar = boton(QStringLiteral("Command4"), QStringLiteral("Duplicar"), QColor(192, 192, 192));
    arriba->addWidget(frameCerrador_);
    arriba->addWidget(comboHip_, 1);
    arriba->addWidget(duplicar);
    columna->addLayout(arriba);

    auto* listas = new QHBoxLayout;
    auto* todas = boton(QStringLiteral("Command1"), QStringLiteral("Ver Todas"), QColor(192, 192, 192));
    auto* abiertas = boton(QStringLiteral("Command2"), QStringLiteral("Ver Abiertas"), QColor(192, 255, 192));
    auto* cerradas = boton(QStringLiteral("Command3"), QStringLiteral("Ver Cerradas"), QColor(255, 96, 96));
    listas->addWidget(todas);
    listas->addWidget(abiertas);
    listas->addWidget(cerradas);
    columna->addLayout(listas);

    dataGrid1_ = new QTableView;
    dataGrid1_->setObjectName(QStringLiteral("DataGrid1"));
    dataGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model needs this parent because a view does not take ownership of the model it is given.
    modelo_ = new QStandardItemModel(this);
    dataGrid1_->setModel(modelo_);
    // The sizes are in twips: 4700 / 15 gives 313 pixels and 3000 / 15 gives 200.
    dataGrid1_->setMinimumSize(4700 / kTwipsPorPixel, 3000 / kTwipsPorPixel);
    columna->addWidget(dataGrid1_, 1);

    auto* abajo = new QGridLayout;
    combo1_ = new QComboBox;
    combo1_->setObjectName(QStringLiteral("Combo1"));
    PrepararListaEditable(*combo1_);
    combo1_->setEditText(kTodas);
    comboTiempo_ = new QComboBox;
    comboTiempo_->setObjectName(QStringLiteral("Combo_Tiempo"));
    PrepararListaEditable(*comboTiempo_);
    // Entries are padded to two digits, so 7 is listed as "07". Zero is not an entry; it is just
    // the initial text, and Btn_Minutes_Click rejects it.
    for (int m = 1; m <= 59; ++m)
        comboTiempo_->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    comboTiempo_->setEditText(QStringLiteral("00"));
    // The number in the name matches the index passed to Btn_Minutes_Click further down: 1
    // subtracts minutes and 0 adds them.
    auto* menos = boton(QStringLiteral("Btn_Minutes(1)"), QStringLiteral("-"), QColor(255, 128, 0));
    auto* mas = boton(QStringLiteral("Btn_Minutes(0)"), QStringLiteral("+"), QColor(0, 192, 0));
    labelMp_ = new QLabel(QStringLiteral("0"));
    labelMp_->setObjectName(QStringLiteral("Label_mp"));
    labelMp_->setAlignment(Qt::AlignCenter);
    labelMp_->setToolTip(QStringLiteral("Proxima Carrera"));
    QFont grande = labelMp_->font();
    grande.setPointSize(24);
    grande.setBold(true);
    labelMp_->setFont(grande);
    abajo->addWidget(new QLabel(QStringLiteral("Carrera")), 0, 0);
    abajo->addWidget(combo1_, 0, 1);
    abajo->addWidget(new QLabel(QStringLiteral("Mins.")), 0, 2);
    abajo->addWidget(comboTiempo_, 0, 3);
    abajo->addWidget(menos, 0, 4);
    abajo->addWidget(mas, 0, 5);
    abajo->addWidget(labelMp_, 1, 0, 1, 6);
    columna->addLayout(abajo);

    auto* acciones = new QHBoxLayout;
    auto* verificar = boton(QStringLiteral("Command5"), QStringLiteral("Verificar Cierre"), QColor(192, 192, 192));
    auto* abrir = boton(QStringLiteral("Command7"), QStringLiteral("Abrir Carrera"), QColor(192, 255, 192));
    auto* cerrar = boton(QStringLiteral("Command6"), QStringLiteral("Cerrar Carrera"), QColor(255, 96, 96));
    acciones->addWidget(verificar);
    acciones->addWidget(abrir);
    acciones->addWidget(cerrar);
    columna->addLayout(acciones);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kIntervalo);
    connect(timer1_, &QTimer::timeout, this, &Form_CerradorExpres::Timer1_Timer);
    // The timer runs from construction, in agreement with the green frame, and its first timeout
    // comes a full interval later.
    timer1_->start();

    connect(frameCerrador_, &MarcoCerrador::clic, this, &Form_CerradorExpres::Frame_Cerrador_Click);
    connect(frameCerrador_, &MarcoCerrador::dobleClic, this, &Form_CerradorExpres::Frame_Cerrador_DblClick);
    connect(duplicar, &QPushButton::clicked, this, &Form_CerradorExpres::Command4_Click);
    connect(todas, &QPushButton::clicked, this, &Form_CerradorExpres::Command1_Click);
    connect(abiertas, &QPushButton::clicked, this, &Form_CerradorExpres::Command2_Click);
    connect(cerradas, &QPushButton::clicked, this, &Form_CerradorExpres::Command3_Click);
    connect(verificar, &QPushButton::clicked, this, &Form_CerradorExpres::Command5_Click);
    connect(cerrar, &QPushButton::clicked, this, &Form_CerradorExpres::Command6_Click);
    connect(abrir, &QPushButton::clicked, this, &Form_CerradorExpres::Command7_Click);
    // The clicked signal carries a checked flag, not a button index, so the lambdas supply the
    // index themselves.
    connect(mas, &QPushButton::clicked, this, [this] { Btn_Minutes_Click(0); });
    connect(menos, &QPushButton::clicked, this, [this] { Btn_Minutes_Click(1); });
    // Neither list is filled while the window is being built. The callbacks query the database,
    // which lets the race list depend on the track chosen by then.
    RellenarAlEntrar(*comboHip_, {[this] { Combo_Hip_GotFocus(); }, {}, TextoAlEntrar::Conservar});
    RellenarAlEntrar(*combo1_, {[this] { Combo1_GotFocus(); }, {}, TextoAlEntrar::Conservar});
}

void Form_CerradorExpres::Form_Load() {}

// Returns the date already held and goes to the database just when there is none yet. The sweep,
// the listings and the race list refresh fecha_ on their own, so a manual change works with the
// date they last read.
QDate Form_CerradorExpres::fechaLeida()
{
    if (!fecha_.isValid())
        fecha_ = LeerFechaNegocio(ConexionCentral());
    return fecha_;
}

// Columns are matched by position, so the query has to deliver track, race, time and state in that
// order. Widths are converted from twips: 1650 becomes 110 pixels and 500 becomes 33.
void Form_CerradorExpres::Ver_DatagridC()
{
    const struct {
        const char* titulo;
        Qt::Alignment alineacion;
        int ancho;
    } kColumnas[] = {
        {" HIPODROMO ", Qt::AlignLeft | Qt::AlignVCenter, 1650},
        {" CAR. ", Qt::AlignCenter, 500},
        {" HORA ", Qt::AlignCenter, 2000},
        {" E. ", Qt::AlignCenter, 400},
    };
    // The second limit protects against a result with fewer than four columns. Any column beyond
    // the fourth keeps the name that mostrar took from the query.
    for (int c = 0; c < 4 && c < modelo_->columnCount(); ++c) {
        modelo_->setHeaderData(c, Qt::Horizontal, QLatin1String(kColumnas[c].titulo));
        dataGrid1_->setColumnWidth(c, kColumnas[c].ancho / kTwipsPorPixel);
        for (int f = 0; f < modelo_->rowCount(); ++f)
            if (QStandardItem* item = modelo_->item(f, c))
                item->setTextAlignment(kColumnas[c].alineacion);
    }
}

// Replaces the whole content of the grid. An empty result still leaves the headers visible, with
// no rows under them.
void Form_CerradorExpres::mostrar(const Resultado& lista)
{
    // clear() removes the headers along with the rows, so the column count and the names have to
    // be set again.
    modelo_->clear();
    modelo_->setColumnCount(lista.columnas());
    modelo_->setHorizontalHeaderLabels(lista.nombresColumnas());
    for (qsizetype f = 0; f < lista.filas(); ++f) {
        QList<QStandardItem*> fila;
        for (int c = 0; c < lista.columnas(); ++c)
            fila.append(new QStandardItem(textoCelda(lista.valor(f, c))));
        // The model takes ownership of the items in the row.
        modelo_->appendRow(fila);
    }
    // This goes last because alignment is stored in the items, which must already exist.
    Ver_DatagridC();
}

// Returns true when at least one race was closed. In that case the grid switches to all the races
// of all tracks, whatever listing was there before; otherwise it is left as it was.
bool Form_CerradorExpres::barrer()
{
    // The date is refreshed even if nothing closes, so later manual actions use the current one.
    fecha_ = LeerFechaNegocio(ConexionCentral());
    if (CerrarCarrerasVencidas(ConexionCentral()) == 0)
        return false;
    mostrar(ListarCarreras(ConexionCentral(), ListaCarreras::Todas, kTodos));
    return true;
}

// When there is no value for the track, the label keeps the number it had.
void Form_CerradorExpres::refrescarMinutos(qint64 idHipodromo)
{
    const std::optional<int> minutos = MinutosProximaCarrera(ConexionCentral(), idHipodromo);
    if (minutos)
        labelMp_->setText(QString::number(*minutos));
}

void Form_CerradorExpres::Timer1_Timer()
{
    // Un ciclo que falla termina sin decir nada; el siguiente empieza de nuevo.
    try {
        // The sweep goes first so that the minutes are looked up after the overdue races have been
        // closed. If it throws, the minutes are not updated in this cycle.
        barrer();
        const QString nombre = comboHip_->currentText();
        if (!nombre.isEmpty() && nombre != kTodos)
            if (const std::optional<qint64> id = IdHipodromoPorNombre(ConexionCentral(), nombre))
                refrescarMinutos(*id);
    } catch (const std::exception&) {
    }
}

// Runs the same sweep as the timer, and works while the timer is stopped too. The exception is
// caught here because it must not escape from a slot into the Qt event loop.
void Form_CerradorExpres::Command5_Click()
{
    try {
        barrer();
    } catch (const std::exception&) {
    }
}

// The header does not declare ListaCarreras, so the choice travels as an int and is converted back
// here. The three list buttons differ in nothing but this value.
void Form_CerradorExpres::listar(int cual)
{
    try {
        fecha_ = LeerFechaNegocio(ConexionCentral());
        const QString nombre = comboHip_->currentText();
        const auto lista = static_cast<ListaCarreras>(cual);
        const Resultado r = ListarCarreras(ConexionCentral(), lista, nombre);
        // Open races of a single track also update the minutes. The id comes from the first row,
        // so an empty result has to return before that read, and the grid then keeps its previous
        // content.
        if (lista == ListaCarreras::Abiertas && nombre != kTodos) {
            if (r.vacio())
                return;
            const qint64 id = r.valor(0, u"id_hipodromo").toLongLong();
            mostrar(r);
            refrescarMinutos(id);
            return;
        }
        mostrar(r);
    } catch (const std::exception&) {
    }
}

void Form_CerradorExpres::Command1_Click() { listar(static_cast<int>(ListaCarreras::Todas)); }
void Form_CerradorExpres::Command2_Click() { listar(static_cast<int>(ListaCarreras::Abiertas)); }
void Form_CerradorExpres::Command3_Click() { listar(static_cast<int>(ListaCarreras::Cerradas)); }

// Opens an independent window with its own timer, track and date, apart from the shared instance
// below. It has no parent, so WA_DeleteOnClose is what frees it.
void Form_CerradorExpres::Command4_Click()
{
    auto* otra = new Form_CerradorExpres;
    otra->setAttribute(Qt::WA_DeleteOnClose);
    otra->show();
}

void Form_CerradorExpres::Combo_Hip_GotFocus()
{
    try {
        comboHip_->clear();
        comboHip_->addItems(HipodromosDelDia(ConexionCentral()));
        comboHip_->addItem(kTodos);
        comboHip_->setStyleSheet(QStringLiteral("QComboBox { background-color: #ffffc0; }"));
    } catch (const std::exception&) {
    }
}

// The races offered are those open for the track written in the other list at this moment, so
// changing the track requires entering this list again to see its races.
void Form_CerradorExpres::Combo1_GotFocus()
{
    try {
        fecha_ = LeerFechaNegocio(ConexionCentral());
        combo1_->clear();
        combo1_->addItems(CarrerasAbiertasDe(ConexionCentral(), comboHip_->currentText()));
        combo1_->addItem(kTodas);
    } catch (const std::exception&) {
    }
}

// Opens or closes one race; Command6_Click and Command7_Click differ in the flag alone. The
// outcome decides the message, so a race that does not exist and one already in the requested
// state are told apart.
void Form_CerradorExpres::cambiarCarrera(bool abrir)
{
    const qint64 carrera = NumeroCarreraTecleado(combo1_->currentText());
    // Zero stands for text that is not a valid race, and it is rejected before touching the
    // database.
    if (carrera == 0) {
        MsgBox(QStringLiteral("Debe seleccionar una carrera valida"), Icono::Critico, kVerifique);
        return;
    }
    try {
        const std::optional<qint64> id = IdHipodromoPorNombre(ConexionCentral(), comboHip_->currentText());
        if (!id)
            return;
        // The date is kept in a local so that the change and the message about it name the same
        // day.
        const QDate fecha = fechaLeida();
        const CambioCarrera r = abrir ? AbrirCarrera(ConexionCentral(), *id, carrera, fecha)
                                      : CerrarCarrera(ConexionCentral(), *id, carrera, fecha);
        switch (r) {
        case CambioCarrera::Hecho:
            MsgBox(abrir ? QStringLiteral("Carrera abierta con éxito") : QStringLiteral("Carrera cerrada con éxito"),
                   Icono::Informacion, kExito);
            break;
        case CambioCarrera::SinCarrera:
            // The number fills %1 first. The track and the date are then passed together, so a
            // percent sign inside the track name is not taken for another placeholder.
            MsgBox(QStringLiteral("No existe la carrera %1 de %2 el %3.")
                       .arg(carrera)
                       .arg(comboHip_->currentText(), fecha.toString(QStringLiteral("dd/MM/yyyy"))),
                   Icono::Critico, kVerifique);
            break;
        case CambioCarrera::SinCambio:
            MsgBox(abrir ? QStringLiteral("La carrera %1 ya estaba abierta; no se cambió nada.").arg(carrera)
                         : QStringLiteral("La carrera %1 ya estaba cerrada; no se cambió nada.").arg(carrera),
                   Icono::Exclamacion, kVerifique);
            break;
        }
    } catch (const std::exception& e) {
        // A database error supplies its own message through mensaje(); any other exception is
        // shown with its what() text read as UTF-8.
        MsgBox(QStringLiteral("No se pudo cambiar la carrera %1: %2")
                   .arg(carrera)
                   .arg(dynamic_cast<const ErrorBD*>(&e) ? dynamic_cast<const ErrorBD&>(e).mensaje()
                                                         : QString::fromUtf8(e.what())),
               Icono::Critico, QStringLiteral("VERIFICARLA AL RATO"));
    }
}

void Form_CerradorExpres::Command6_Click() { cambiarCarrera(false); }
void Form_CerradorExpres::Command7_Click() { cambiarCarrera(true); }

// Moves departure times by the minutes written in the box. Text such as "abc" or "-5" fails the
// first test, and "00" reaches the second with its own message. The box is editable, so numbers
// above 59 are accepted as well.
void Form_CerradorExpres::Btn_Minutes_Click(int indice)
{
    const QString titulo = QStringLiteral("VERIFICARLA AL RATO");
    bool esNumero = false;
    const int minutos = comboTiempo_->currentText().trimmed().toInt(&esNumero);
    if (!esNumero || minutos < 0) {
        MsgBox(QStringLiteral("Error actualizando la carrera:  "), Icono::Critico, titulo);
        return;
    }
    if (minutos == 0) {
        MsgBox(QStringLiteral("Debe seleccionar unos minutos para poder incrementar ó disminuir"), Icono::Critico,
               kVerifique);
        return;
    }
    // Read before the try block so that the catch can still name the race.
    const QString carrera = combo1_->currentText();
    try {
        // The sign comes from the button: "05" with index 1 sends -5, and with index 0 sends 5.
        const ResultadoDesplazamiento r = DesplazarHoras(ConexionCentral(), comboHip_->currentText(), carrera,
                                                         fechaLeida(), indice == 1 ? -minutos : minutos);
        if (!r.hecho) {
            // The race number is optional in the result; without it the message carries an empty
            // text in its place.
            const QString numero = r.fallida ? QString::number(*r.fallida) : QString();
            MsgBox(QStringLiteral("Error actualizando la carrera: ") + numero + QLatin1Char(' '), Icono::Critico,
                   titulo);
            return;
        }
        if (comboHip_->currentText() != kTodos)
            refrescarMinutos(r.idHipodromo);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error actualizando la carrera: ") + carrera + QLatin1Char(' '), Icono::Critico, titulo);
    }
}

// Stops the timer of this window alone; duplicates keep their own running, and Command5_Click can
// still sweep on request.
void Form_CerradorExpres::Frame_Cerrador_Click()
{
    timer1_->stop();
    colorDeFondo(frameCerrador_, QColor(255, 0, 0));
}

// Starting a QTimer that is already running restarts its interval, so the next sweep comes a full
// 10 seconds after this call.
void Form_CerradorExpres::Frame_Cerrador_DblClick()
{
    timer1_->start();
    colorDeFondo(frameCerrador_, QColor(0, 255, 0));
}

namespace {

// La instancia compartida que abren el menú de la ventana principal y la ventana de administración.
QWidget* cerradorCompartido()
{
    // The window deletes itself on closing and QPointer then turns null, so the next request
    // builds a new one. A plain pointer would be left dangling.
    static QPointer<Form_CerradorExpres> ventana;
    if (!ventana) {
        ventana = new Form_CerradorExpres;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    return ventana.data();
}

// This object is built during static initialisation, before a QApplication exists, so it receives
// the function and not a widget.
const RegistroVentana registro(QStringLiteral("Form_CerradorExpres"), cerradorCompartido);

}  // namespace
