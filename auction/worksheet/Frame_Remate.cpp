/*
 * Builds the administrator's auction sheet, with an amount and a buyer per horse for two rounds
 * plus a pot, and the search panel that picks the race it shows. A search ends in cargarHoja,
 * which binds carreraHoja and keeps in each row's leida the database row behind its cells. Typing
 * refreshes totals and colours through textChanged; storing happens on Enter or when a cell loses
 * the focus, and those paths meet in guardar. After a save guardar replaces leida, and after a
 * refusal it reloads the sheet, so cells and leida stay paired.
 */
#include "auction/worksheet/Frame_Remate.h"

#include "auction/worksheet/DatosBusquedaRemate.h"
#include "auction/worksheet/NavegacionHoja.h"
#include "auction/worksheet/ProcesoRemate.h"
#include "auction/board/AvisosTablero.h"
#include "auction/board/CeldasTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/GuardadoCasilla.h"
#include "auction/board/ReglasTablero.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/Montos.h"
#include "core/PanelesAdmin.h"
#include "core/Sesion.h"
#include "core/ValoresGuardables.h"
#include "core/widgets/CarrerasDeDiseno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

using namespace ColoresTablero;

namespace {

// Registers the sheet under its panel name during static initialization; the lambda is the factory
// that creates it for a given parent.
const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Remate),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_Remate(admin, padre);
                                  });

const QColor kAzulComprador{169, 216, 248};
const QColor kAmarillo{255, 255, 0};
const QString kTituloValidacion = QStringLiteral("VALIDACIÓN DE DATOS");

QLineEdit* nuevaCelda(QWidget* padre, const QString& nombre, const QColor& fondo)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumWidth(70);
    PonerFondo(*c, fondo);
    return c;
}

// El texto de una celda de monto de la hoja (sólo cifras): el entero, o el valor con sus
// decimales si los tiene.
QString textoMonto(double monto) { return monto > 0 ? TextoMontoTablero(monto) : QString(); }

// Replaces the whole content of the grid with a query result, taking columns and headers from the
// result itself, so the same function serves the two-column race lists and the full view of a
// race.
void llenarRejilla(QStandardItemModel& modelo, const Resultado& r)
{
    // clear also removes the headers and the column count, which is why both are set again before
    // the rows are added.
    modelo.clear();
    modelo.setColumnCount(r.columnas());
    modelo.setHorizontalHeaderLabels(r.nombresColumnas());
    for (qsizetype i = 0; i < r.filas(); ++i) {
        QList<QStandardItem*> fila;
        for (int j = 0; j < r.columnas(); ++j) {
            const QVariant& v = r.valor(i, j);
            QString texto = v.toString();
            // Doubles and dates get the program's own display format; other types keep the text
            // QVariant gives them.
            if (v.typeId() == QMetaType::Double)
                texto = TextoNumeroCaja(v.toDouble());
            else if (v.typeId() == QMetaType::QDate)
                texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            auto* item = new QStandardItem(texto);
            item->setEditable(false);
            fila.append(item);
        }
        modelo.appendRow(fila);
    }
}

}  // namespace

// Both halves are built before the date is set, because DTPicker3 is created in construirBusqueda.
// If the configuration cannot be read, the window's date is used and the sheet still opens.
Frame_Remate::Frame_Remate(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    construirHoja();
    construirBusqueda();
    try {
        DTPicker3->setDate(FechaNegocio(RsConfiguracion()));
    } catch (const std::exception&) {
        DTPicker3->setDate(admin_.Fecha());
    }
}

Frame_Remate::~Frame_Remate() = default;

void Frame_Remate::PonerFecha(const QDate& fecha) { DTPicker3->setDate(fecha); }

// Returns a copy with one entry per sheet row, in row order; rows without a horse contribute an
// empty optional, so an index in filas is also the row index on screen.
EstadoHoja Frame_Remate::estado() const
{
    EstadoHoja e{FechaDia, carreraHoja, {}};
    for (const Renglon& r : renglones)
        e.filas.append(r.leida);
    return e;
}

void Frame_Remate::construirHoja()
{
    auto* caja = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    Bton_BuscarRemate = new QPushButton(QStringLiteral("Buscar"), this);
    Bton_BuscarRemate->setObjectName(QStringLiteral("Bton_BuscarRemate"));
    Label_CarreraHoja = new QLabel(this);
    Label_CarreraHoja->setObjectName(QStringLiteral("Label_CarreraHoja"));
    arriba->addWidget(Bton_BuscarRemate);
    arriba->addWidget(Label_CarreraHoja, 1);
    caja->addLayout(arriba);

    auto* hoja = new QGridLayout;
    // Encima de cada bloque, los títulos de sus columnas, como en el tablero.
    const QStringList titulos = {QStringLiteral("Tanda 1"), QStringLiteral("Mesa"), QStringLiteral("Tanda 2"),
                                 QStringLiteral("Mesa")};
    // Each block takes five grid columns: the horse number and four cells. The title skips the
    // number column, so block 1 with c = 2 lands in column 8, while its name uses four titles per
    // block and gets index 6.
    for (int bloque = 0; bloque < 2; ++bloque)
        for (int c = 0; c < titulos.size(); ++c) {
            auto* titulo = new QLabel(titulos[c], this);
            titulo->setObjectName(QStringLiteral("Label_TituloHoja(%1)").arg(bloque * 4 + c));
            titulo->setAlignment(Qt::AlignCenter);
            hoja->addWidget(titulo, 0, bloque * 5 + 1 + c);
        }
    for (int i = 0; i < kRenglones; ++i) {
        Renglon& r = renglones[static_cast<size_t>(i)];
        // The first fourteen rows go to the left block and the rest to the right one. Index 13 is
        // grid row 14 on the left; index 14 is grid row 1 starting at column 5. Grid row 0 is kept
        // for the titles.
        const int bloque = i < 14 ? 0 : 5;
        const int fila = 1 + (i < 14 ? i : i - 14);
        r.Label_numero = new QLabel(QString::number(i + 1), this);
        r.Label_numero->setObjectName(QStringLiteral("Label_numero(%1)").arg(i));
        r.Text_Tabla1 = nuevaCelda(this, QStringLiteral("Text_Tabla1(%1)").arg(i), Blanco);
        r.Text_Mesa1 = nuevaCelda(this, QStringLiteral("Text_Mesa1(%1)").arg(i), kAzulComprador);
        r.Text_Tabla2 = nuevaCelda(this, QStringLiteral("Text_Tabla2(%1)").arg(i), Blanco);
        r.Text_Mesa2 = nuevaCelda(this, QStringLiteral("Text_Mesa2(%1)").arg(i), kAzulComprador);
        // The limit applies to typing in both buyer cells, so text too long to be a buyer is cut
        // at entry and not at saving time.
        r.Text_Mesa1->setMaxLength(LargoComprador());
        r.Text_Mesa2->setMaxLength(LargoComprador());
        hoja->addWidget(r.Label_numero, fila, bloque);
        hoja->addWidget(r.Text_Tabla1, fila, bloque + 1);
        hoja->addWidget(r.Text_Mesa1, fila, bloque + 2);
        hoja->addWidget(r.Text_Tabla2, fila, bloque + 3);
        hoja->addWidget(r.Text_Mesa2, fila, bloque + 4);
        // El punto entra en las pujas para que "15.5" se rechace, nunca se lea 155.
        FiltroTeclas::instalar(*r.Text_Tabla1, SoloNumerosPuntoComa);
        FiltroTeclas::instalar(*r.Text_Tabla2, SoloNumerosPuntoComa);
        // Sends the key and focus events of the four cells through eventFilter, which is where
        // navigation and saving start. A cell left out of this list would still update the totals
        // but would not be saved on leaving it.
        for (QLineEdit* c : {r.Text_Tabla1, r.Text_Mesa1, r.Text_Tabla2, r.Text_Mesa2})
            c->installEventFilter(this);
        // textChanged also fires when the program sets the text, so a proposed half or a reload
        // updates the totals just as typing does.
        connect(r.Text_Tabla1, &QLineEdit::textChanged, this, [this] { recalcular(1); });
        connect(r.Text_Tabla2, &QLineEdit::textChanged, this, [this] { recalcular(2); });
        // The buyer's text decides the colour of the amount cell beside it, so the repaint hangs
        // on the buyer cell and not on the amount. The row is found again by index each time the
        // signal fires.
        connect(r.Text_Mesa1, &QLineEdit::textChanged, this,
                [this, i] { ColorearPorComprador(*renglones[static_cast<size_t>(i)].Text_Tabla1,
                                                 renglones[static_cast<size_t>(i)].Text_Mesa1->text()); });
        connect(r.Text_Mesa2, &QLineEdit::textChanged, this,
                [this, i] { ColorearPorComprador(*renglones[static_cast<size_t>(i)].Text_Tabla2,
                                                 renglones[static_cast<size_t>(i)].Text_Mesa2->text()); });
    }
    auto etiqueta = [this](int i, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QStringLiteral("Label_Remate(%1)").arg(i));
        return l;
    };
    text_total_t1 = nuevaCelda(this, QStringLiteral("text_total_t1"), Blanco);
    text_total_t2 = nuevaCelda(this, QStringLiteral("text_total_t2"), Blanco);
    Text_Pote = nuevaCelda(this, QStringLiteral("Text_Pote"), kAmarillo);
    Text_TotalTabla = nuevaCelda(this, QStringLiteral("Text_TotalTabla"), kAmarillo);
    // These three show computed values: read-only and out of the focus order, and without the
    // event filter, so nothing typed here can reach guardar.
    for (QLineEdit* t : {text_total_t1, text_total_t2, Text_TotalTabla}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    FiltroTeclas::instalar(*Text_Pote, SoloNumerosPuntoComa);
    // The pot shares the event filter with the row cells; eventFilter recognises it as a cell
    // whose column is Pote.
    Text_Pote->installEventFilter(this);
    // Cada total junto a su rótulo: T1 bajo la primera tanda, T2 bajo la segunda.
    hoja->addWidget(etiqueta(0, QStringLiteral("T1")), 15, 0);
    hoja->addWidget(text_total_t1, 15, 1);
    hoja->addWidget(etiqueta(1, QStringLiteral("T2")), 15, 2, Qt::AlignRight | Qt::AlignVCenter);
    hoja->addWidget(text_total_t2, 15, 3);
    // The pot and the grand total use grid rows 10 and 11 of the right block, which are free as
    // long as that block holds at most nine horses (index 22 is its row 9). Adding rows beyond
    // that means moving them.
    hoja->addWidget(etiqueta(2, QStringLiteral("POTE")), 10, 5);
    hoja->addWidget(Text_Pote, 10, 6);
    hoja->addWidget(etiqueta(3, QStringLiteral("TOTAL A PAGAR:")), 11, 5);
    hoja->addWidget(Text_TotalTabla, 11, 6);
    caja->addLayout(hoja);
    caja->addStretch();
    // Totals are chained: a cell changes, recalcular rewrites its round total, and that change
    // triggers Calcular for the grand total. If the round total keeps the same text, no signal
    // fires and the grand total needs no update.
    connect(text_total_t1, &QLineEdit::textChanged, this, &Frame_Remate::Calcular);
    connect(text_total_t2, &QLineEdit::textChanged, this, &Frame_Remate::Calcular);
    connect(Text_Pote, &QLineEdit::textChanged, this, &Frame_Remate::Text_Pote_Change);
    connect(Bton_BuscarRemate, &QPushButton::clicked, this, &Frame_Remate::Bton_BuscarRemate_Click);
}

void Frame_Remate::construirBusqueda()
{
    // Child of the sheet but not added to its layout, so it can float over the cells; its place
    // and size are given by hand when it is opened.
    Frame9 = new QFrame(this);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    Frame9->setFrameShape(QFrame::Box);
    Frame9->setAutoFillBackground(true);
    auto* g = new QGridLayout(Frame9);
    DTPicker3 = new QDateEdit(Frame9);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    DTPicker3->setCalendarPopup(true);
    DTPicker3->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Combo11 = new QComboBox(Frame9);
    Combo11->setObjectName(QStringLiteral("Combo11"));
    PrepararListaEditable(*Combo11);
    Combo_Hipodromo3 = new QComboBox(Frame9);
    Combo_Hipodromo3->setObjectName(QStringLiteral("Combo_Hipodromo3"));
    PrepararListaEditable(*Combo_Hipodromo3);
    Combo10 = new QComboBox(Frame9);
    Combo10->setObjectName(QStringLiteral("Combo10"));
    PrepararListaEditable(*Combo10);
    Combo10->addItems(CarrerasDeDiseno());
    Combo10->setCurrentIndex(-1);
    int fila = 0;
    // The casts give the four pairs one common type, without which the braced list could not be
    // deduced.
    for (const auto& [texto, control] : {std::pair{QStringLiteral("FECHA"), static_cast<QWidget*>(DTPicker3)},
                                         std::pair{QStringLiteral("HIPICO"), static_cast<QWidget*>(Combo11)},
                                         std::pair{QStringLiteral("HIPODROMO"), static_cast<QWidget*>(Combo_Hipodromo3)},
                                         std::pair{QStringLiteral("CARRERA"), static_cast<QWidget*>(Combo10)}}) {
        g->addWidget(new QLabel(texto, Frame9), fila, 0);
        // The control spans three of the four columns, so it lines up with the row of four buttons
        // below.
        g->addWidget(control, fila++, 1, 1, 3);
    }
    auto boton = [this](const char* nombre, const QString& texto, void (Frame_Remate::*slot)()) {
        auto* b = new QPushButton(texto, Frame9);
        b->setObjectName(QLatin1String(nombre));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    Command9 = boton("Command9", QStringLiteral("Buscar"), &Frame_Remate::Command9_Click);
    Bton_MonitorRemate = boton("Bton_MonitorRemate", QStringLiteral("Carreras sin Confirmar"),
                               &Frame_Remate::Bton_MonitorRemate_Click);
    Command7 = boton("Command7", QStringLiteral("Carreras Confirmadas"), &Frame_Remate::Command7_Click);
    Command6 = boton("Command6", QStringLiteral("Visualirzar Completo"), &Frame_Remate::Command6_Click);
    Check9 = new QCheckBox(QStringLiteral("Permitir Eliminar"), Frame9);
    Check9->setObjectName(QStringLiteral("Check9"));
    g->addWidget(Command9, fila, 0);
    g->addWidget(Bton_MonitorRemate, fila, 1);
    g->addWidget(Command7, fila, 2);
    g->addWidget(Command6, fila++, 3);
    g->addWidget(Check9, fila++, 0, 1, 2);
    DataGrid1 = new QTableView(Frame9);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    // Owned by the table, so it is destroyed together with it.
    modeloRejilla = new QStandardItemModel(DataGrid1);
    DataGrid1->setModel(modeloRejilla);
    // La vista completa es sólo de lectura: las filas se corrigen en la hoja.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->hide();
    g->addWidget(DataGrid1, fila, 0, 1, 4);
    Frame9->hide();
    // The two lists are read from the database when the user enters them, not when the panel is
    // built, so the tracks match the date chosen at that moment.
    RellenarAlEntrar(*Combo11, {[this] { Combo11_GotFocus(); }, [this] { Combo11_LostFocus(); }, TextoAlEntrar::Conservar});
    RellenarAlEntrar(*Combo_Hipodromo3, {[this] { Combo_Hipodromo3_GotFocus(); },
                                         [this] { Combo_Hipodromo3_LostFocus(); }, TextoAlEntrar::Conservar});
    // activated fires on a user's choice and not when the program refills the list, so filling the
    // tracks does not by itself reload the races.
    connect(Combo_Hipodromo3, &QComboBox::activated, this, [this] { Combo_Hipodromo3_Click(); });
}

// --- búsqueda --------------------------------------------------------------------------

void Frame_Remate::Bton_BuscarRemate_Click()
{
    Frame9->setVisible(true);
    // Placed 4 pixels under the button. The integer divisions give 585 by 443 pixels; 6650 / 15
    // drops its fraction.
    Frame9->setGeometry(8, Bton_BuscarRemate->geometry().bottom() + 4, 8775 / 15, 6650 / 15);
    // Needed because the panel overlaps the cells; raise puts it above its sibling widgets.
    Frame9->raise();
}

void Frame_Remate::Combo11_GotFocus()
{
    Combo11->clear();
    try {
        AbrirCentrosHipicos();
        Resultado& centros = RsCentrosHipicos();
        for (centros.primero(); !centros.eof(); centros.siguiente())
            Combo11->addItem(centros.texto(u"ch"));
        // The result is shared, so its cursor is put back on the first row instead of being left
        // at the end.
        centros.primero();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS CENTROS HIPICOS"), e);
    }
    Combo11->addItem(QStringLiteral("TODOS"));
    PonerFondo(*Combo11, AmarilloCasa);
}

void Frame_Remate::Combo11_LostFocus() { PonerFondo(*Combo11, Blanco); }

void Frame_Remate::Combo_Hipodromo3_GotFocus()
{
    Combo_Hipodromo3->clear();
    try {
        // Asks for the tracks of the date in DTPicker3, so changing the date takes effect the next
        // time this list is entered.
        for (const HipodromoTablero& h : HipodromosConCarreras(ConexionCentral(), DTPicker3->date()))
            Combo_Hipodromo3->addItem(h.nombre);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS HIPODROMOS"), e);
    }
    Combo_Hipodromo3->addItem(QStringLiteral("TODOS"));
    PonerFondo(*Combo_Hipodromo3, AmarilloCasa);
}

void Frame_Remate::Combo_Hipodromo3_LostFocus() { PonerFondo(*Combo_Hipodromo3, AzulLista); }

void Frame_Remate::Combo_Hipodromo3_Click()
{
    // Set before the lookup, so the search date is recorded even when the track is not found or
    // the database fails; cargarHoja later sets it again from the race it loads.
    FechaDia = DTPicker3->date().toString(QStringLiteral("yyyy-MM-dd"));
    try {
        // The lookup comes before the race list is cleared: if it throws, the previous races stay,
        // while a name that matches no track leaves the list empty.
        const std::optional<qint64> id = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo3->currentText());
        Combo10->clear();
        if (!id)
            return;
        for (const int carrera : CarrerasConRemate(ConexionCentral(), DTPicker3->date(), *id, false))
            Combo10->addItem(QString::number(carrera));
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LAS CARRERAS"), e);
    }
}

void Frame_Remate::mostrarLista(bool confirmadas)
{
    // Shown before the query runs, so a failure leaves an empty grid on screen and not rows from
    // an earlier search that could be taken for the answer.
    DataGrid1->setVisible(true);
    try {
        llenarRejilla(*modeloRejilla, CarrerasDeRemate(ConexionCentral(), DTPicker3->date(), confirmadas));
        DataGrid1->resizeColumnsToContents();
    } catch (const std::exception& e) {
        modeloRejilla->clear();
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS REMATES"), e);
    }
}

void Frame_Remate::Bton_MonitorRemate_Click() { mostrarLista(false); }

void Frame_Remate::Command7_Click() { mostrarLista(true); }

// Las revisiones de la vista completa y de "Buscar": carrera, hipódromo y centro.
std::optional<CarreraRemate> Frame_Remate::carreraElegida()
{
    // Accepts races 1 to 32767. The range test comes before the cast, and what the cast truncates
    // to 0 is also refused: 5.9 becomes race 5, but 0.5 passes the test, turns into 0 and gets the
    // message.
    const double numero = LecturaNumeroInicial(Combo10->currentText());
    const int carrera = std::isfinite(numero) && numero > 0 && numero < 32768 ? static_cast<int>(numero) : 0;
    if (carrera == 0) {
        MsgBox(QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"), Icono::Critico, kTituloValidacion);
        return std::nullopt;
    }
    try {
        // The database is asked only once the number is valid. The checks run in order, race,
        // track and centre, and the first that fails shows its message and ends the search.
        const std::optional<qint64> hipodromo = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo3->currentText());
        if (!hipodromo) {
            MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, kTituloValidacion);
            return std::nullopt;
        }
        const std::optional<qint64> centro = BuscarCentro(ConexionCentral(), Combo11->currentText());
        if (!centro) {
            MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPICO O COLOCAR LA PALABRA TODOS"), Icono::Critico,
                   kTituloValidacion);
            return std::nullopt;
        }
        // A snapshot of the controls: later changes in the panel do not alter the race already
        // returned.
        return CarreraRemate{DTPicker3->date(), carrera, *centro, *hipodromo};
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO BUSCAR LA CARRERA"), e);
        return std::nullopt;
    }
}

void Frame_Remate::Command6_Click()
{
    // Fills the grid and the sheet from the same race key, so both show the same race and centre.
    // If the grid query throws, the sheet is not touched; cargarHoja reports its own read failure.
    const std::optional<CarreraRemate> c = carreraElegida();
    if (!c)
        return;
    try {
        llenarRejilla(*modeloRejilla,
                      FilasCompletasRemate(ConexionCentral(), c->fecha, c->carrera, c->idHipodromo, c->idCentro));
        DataGrid1->setVisible(true);
        DataGrid1->resizeColumnsToContents();
        cargarHoja(*c);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL REMATE"), e);
    }
}

void Frame_Remate::Command9_Click()
{
    // The panel closes before the choice is checked, so it is closed even when a message follows
    // and no race is loaded.
    Frame9->hide();
    if (const std::optional<CarreraRemate> c = carreraElegida())
        cargarHoja(*c);
}

// --- hoja ------------------------------------------------------------------------------

void Frame_Remate::cargarHoja(const CarreraRemate& carrera)
{
    // Read into a local list first: if the read fails, the function returns with the former race,
    // its cells and its leida rows intact.
    QList<FilaTablero> filas;
    try {
        filas = LeerFilasTablero(ConexionCentral(), carrera);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL REMATE"), e);
        return;
    }
    // Bound even when the race has no rows. In that case every leida ends up empty, and guardar
    // then has nothing to write to.
    carreraHoja = carrera;
    FechaDia = carrera.fecha.toString(QStringLiteral("yyyy-MM-dd"));
    // The two names go in a single arg call, so a name that happens to contain a marker such as %3
    // is not substituted again.
    Label_CarreraHoja->setText(filas.isEmpty()
                                   ? QStringLiteral("LA CARRERA %1 NO TIENE REMATE EN ESE CENTRO").arg(carrera.carrera)
                                   : QStringLiteral("Carrera %1 - %2 - %3")
                                         .arg(carrera.carrera)
                                         .arg(Combo_Hipodromo3->currentText(), Combo11->currentText()));
    // While this is set guardar returns at once, so a focus change in the middle of the rewrite
    // cannot store the text of one race in the row of another.
    cargando_ = true;
    for (int i = 0; i < kRenglones; ++i) {
        Renglon& r = renglones[static_cast<size_t>(i)];
        // Every row is reset, including those past the end of the list: with 8 horses read,
        // indexes 0 to 7 are filled and the rest are blanked, leaving no cell or leida from the
        // previous race.
        r.leida.reset();
        if (i < filas.size())
            r.leida = filas[i];
        const bool hay = r.leida.has_value();
        // An amount of 0 is shown as a blank cell by textoMonto, so an unsold horse does not
        // display a zero.
        r.Text_Tabla1->setText(hay ? textoMonto(r.leida->tabla1) : QString());
        r.Text_Mesa1->setText(hay ? r.leida->mesa1 : QString());
        r.Text_Tabla2->setText(hay ? textoMonto(r.leida->tabla2) : QString());
        r.Text_Mesa2->setText(hay ? r.leida->mesa2 : QString());
        r.Label_numero->setToolTip(hay ? r.leida->caballo : QString());
    }
    // The pot belongs to the race and is repeated in its rows, so the first one is enough. Unlike
    // the amounts, it does not go through textoMonto.
    Text_Pote->setText(filas.isEmpty() ? QString() : TextoMontoTablero(filas.front().pote));
    cargando_ = false;
    // Called explicitly because setText emits no signal when the text is unchanged; the shared
    // house percentage may have changed since the last load, and the totals must follow it.
    recalcular(1);
    recalcular(2);
}

// The argument refers to the value inside carreraHoja itself, so cargarHoja must not reset that
// member before it has finished using the race.
void Frame_Remate::recargarHoja()
{
    if (carreraHoja)
        cargarHoja(*carreraHoja);
}

// The inverse of the CeldaDeCampo lookup in eventFilter: both must be given the same rows and the
// same pot field for a cell to map back to its widget.
QLineEdit* Frame_Remate::celda(CeldaTablero c) const { return CampoDeCelda(renglones, Text_Pote, c); }

// Hands PasarFoco the saving of the cell being left as a callback, with desde captured by value.
// If the destination has no field, neither the focus nor the data changes.
void Frame_Remate::irA(CeldaTablero desde, CeldaTablero hacia)
{
    if (QLineEdit* destino = celda(hacia))
        PasarFoco(celda(desde), *destino, [this, desde] { Celda_LostFocus(desde); });
}

// Adds up the texts on screen, not the stored rows, so the total follows the typing before
// anything is saved. A tanda other than 1 is treated as the second round.
void Frame_Remate::recalcular(int tanda)
{
    QList<double> montos;
    for (const Renglon& r : renglones)
        montos.append(MontoCeldaOCero((tanda == 1 ? r.Text_Tabla1 : r.Text_Tabla2)->text()));
    (tanda == 1 ? text_total_t1 : text_total_t2)->setText(TotalNetoTanda(montos, PorcentajeCasa(), false));
}

// Works from the texts of the round totals, so the grand total matches what is displayed. With
// totals of 800 and 150 and a pot of 50 the sum is 1000; the pot is added after the round totals
// are computed, so the house percentage is not applied to it here.
void Frame_Remate::Calcular()
{
    Text_TotalTabla->setText(TextoMontoTablero(MontoCeldaOCero(text_total_t1->text()) + MontoCeldaOCero(text_total_t2->text()) +
                                        MontoCeldaOCero(Text_Pote->text())));
}

void Frame_Remate::Text_Pote_Change() { Calcular(); }

// Returning true consumes the event and false lets the cell go on handling it. Objects that are
// neither row cells nor the pot go to the base class.
bool Frame_Remate::eventFilter(QObject* objeto, QEvent* evento)
{
    const std::optional<CeldaTablero> cual = CeldaDeCampo(renglones, Text_Pote, objeto);
    if (!cual)
        return QFrame::eventFilter(objeto, evento);
    // Saves on leaving by any route, such as a mouse click elsewhere, and returns false because
    // the line edit still needs the event for its own cursor and repaint.
    if (evento->type() == QEvent::FocusOut) {
        Celda_LostFocus(*cual);
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const TeclaCasilla tecla =
        LeerTeclaCasilla(*static_cast<const QKeyEvent*>(evento), *qobject_cast<QLineEdit*>(objeto));
    switch (tecla.manejador) {
    case TeclaCasilla::Manejador::Pulsada:
        Celda_KeyPress(*cual, tecla.codigo);
        // Keys classified as Pulsada are consumed even if Celda_KeyPress does nothing with them;
        // only Ninguno reaches the line edit.
        return true;
    case TeclaCasilla::Manejador::Abajo:
        Celda_KeyDown(*cual, tecla.codigo);
        return true;
    case TeclaCasilla::Manejador::Ninguno:
        break;
    }
    return false;
}

void Frame_Remate::Celda_KeyDown(CeldaTablero desde, int codigo)
{
    // The order of this array must follow the codes 37 to 40: code 39 gives index 2, Derecha. The
    // range check keeps the index inside the array.
    const Flecha flechas[] = {Flecha::Izquierda, Flecha::Arriba, Flecha::Derecha, Flecha::Abajo};
    if (codigo < 37 || codigo > 40)
        return;
    if (const auto destino = DestinoFlechaHoja(desde, flechas[codigo - 37]))
        irA(desde, *destino);
}

void Frame_Remate::Celda_KeyPress(CeldaTablero c, int tecla)
{
    // The pot is handled before the row is looked up, since it belongs to no single horse. Enter
    // saves it and leaves the focus where it is.
    if (c.columna == ColumnaTablero::Pote) {
        if (tecla == kTeclaEnter)
            guardarPote();
        return;
    }
    Renglon& r = renglones[static_cast<size_t>(c.fila)];
    if (tecla == kTeclaRetroceso) {
        // Moves only when DestinoRetrocesoHoja names a cell; otherwise nothing happens here.
        if (const auto destino = DestinoRetrocesoHoja(c))
            irA(c, *destino);
        return;
    }
    if (tecla != kTeclaEnter)
        return;
    // Only the first-round columns have extra work on Enter, copying something to the second
    // round. The other columns fall through to the focus move, and leaving the cell saves them.
    switch (c.columna) {
    case ColumnaTablero::Tabla1: {
        // Un monto que no se guardaría (con decimales, 20 cifras) no propone mitad: al dejar
        // la celda se avisa de él. La mitad sale del monto de la tanda 1 ya guardado: si éste
        // se niega (otro puesto lo cambió), la tanda 2 queda como estaba, en la hoja y en la fila.
        const std::optional<QString> mitad = MitadPropuesta(ReglasCasillasHoja(), r.Text_Tabla1->text());
        // guardar also returns true when no race or row is loaded, so in that case the half
        // appears on the sheet without being written anywhere.
        if (mitad && guardar(c)) {
            r.Text_Tabla2->setText(*mitad);
            guardar({ColumnaTablero::Tabla2, c.fila});
        }
        break;
    }
    case ColumnaTablero::Mesa1:
        // Converted before saving, so that the stored buyer, the cell and the copy for the second
        // round carry the same text.
        r.Text_Mesa1->setText(CompradorTanda2(r.Text_Mesa1->text()));
        // La copia a la tanda 2, igual: sólo tras guardar el comprador de la tanda 1.
        if (guardar(c)) {
            r.Text_Mesa2->setText(r.Text_Mesa1->text());
            guardar({ColumnaTablero::Mesa2, c.fila});
        }
        break;
    default:
        break;
    }
    // Reached even after a refused save: by then guardar has shown the reason and reloaded the
    // sheet, and the focus still advances from fresh data.
    const std::optional<CeldaTablero> destino = DestinoEnterHoja(c);
    if (destino)
        irA(c, *destino);
    if (c.columna == ColumnaTablero::Mesa2) {
        // El comprador convertido después de dejar la celda también se guarda.
        r.Text_Mesa2->setText(CompradorTanda2(r.Text_Mesa2->text()));
        guardar(c);
    }
}

void Frame_Remate::Celda_LostFocus(CeldaTablero c)
{
    // Single entry for saving on departure, used both by the real focus event and by the callback
    // of irA; the pot is sent apart because it has no row of its own.
    if (c.columna == ColumnaTablero::Pote)
        guardarPote();
    else
        guardar(c);
}

// Guarda la celda en la fila de su caballo (el pote, en todas las de la carrera), si cambió,
// con las reglas de la hoja.
bool Frame_Remate::guardar(CeldaTablero c)
{
    // The pot uses row 0 as its representative, so with no horse loaded in that row there is
    // nothing to save.
    Renglon& r = renglones[static_cast<size_t>(c.columna == ColumnaTablero::Pote ? 0 : c.fila)];
    // True here means nothing was refused, not that something was written. Callers use the result
    // only to decide whether to go on to the second round.
    if (cargando_ || !carreraHoja || !r.leida)
        return true;
    try {
        // Sends the row as last read along with the text on screen, so leida has to reflect the
        // database and not unsaved typing.
        const CasillaGuardada hecho = GuardarCasilla(ConexionCentral(), ReglasCasillasHoja(), SesionActual().NivelActual,
                                                     *carreraHoja, *r.leida, c.columna, celda(c)->text());
        if (!hecho.guardada()) {
            AvisarTablero(hecho.aviso);
            // A refusal rereads the whole sheet, replacing the rejected text and bringing in the
            // rows as they are now stored.
            recargarHoja();
            return false;
        }
        if (c.columna != ColumnaTablero::Pote) {
            // The returned row becomes the base for the next save of any cell in this row; keeping
            // the old one would make later saves start from outdated values.
            r.leida = hecho.fila;
            return true;
        }
        // Only the pot is copied into the other rows. Assigning the whole returned row would give
        // every horse the amounts and buyers of row 0.
        for (Renglon& otro : renglones) {
            if (otro.leida)
                otro.leida->pote = hecho.fila.pote;
        }
        return true;
    } catch (const std::exception& e) {
        // On an exception the typed text and leida stay as they were, so leaving the cell again
        // repeats the attempt.
        AvisarNoGuardado(e);
        return false;
    }
}

// Row 0 matches the representative row that guardar picks for the pot.
void Frame_Remate::guardarPote() { guardar({ColumnaTablero::Pote, 0}); }
