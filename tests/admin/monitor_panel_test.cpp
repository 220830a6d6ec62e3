// La búsqueda de boletos de la pestaña "B0LETOS", hecha por su fábrica dentro de una ventana de
// prueba, fuera de pantalla: las cajas que se llenan al entrar, "Buscar" y la altura de la
// rejilla según el juego, los totales y el resultado vacío, los filtros rechazados, la lista de
// todos los juegos, las páginas al desplazarse, el clic que pasa el boleto a la ventana y una
// conexión perdida.

#include "admin/monitor/Frame_BuscarBoletos.h"
#include "admin/monitor/ReglasMonitor.h"
#include "core/PanelesAdmin.h"
#include "core/widgets/ColoresVenta.h"
#include "core/widgets/Marcos.h"
#include "support/DialogosGuion.h"
#include "tests/admin/monitor_datos.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace monitor_prueba;
using marcos::px;

namespace {

// Lo que la ventana de administración ofrece al panel: su fecha y sus acciones de boleto, que
// aquí sólo anotan el boleto elegido y lo escriben en Text_boleto.
class AdminDePrueba : public ContextoAdmin {
public:
    // Day handed to the panel through Fecha(). It starts as kHoy, the date that venderDirecto and
    // venderExotico give a ticket by default, so those tickets fall on the day being searched.
    QDate fecha = kHoy;
    // Tickets in the order they were clicked. Tests clear it before a click, or look at its last
    // entry, to tie a result to one click.
    QList<BoletoElegido> elegidos;
    // Not owned here: the parent window deletes it. It may stay null, in which case ElegirBoleto
    // only records the ticket.
    QLineEdit* Text_boleto = nullptr;

    qint64 IdHipodromo() const override { return 0; }
    int Carrera() const override { return 0; }
    QDate Fecha() const override { return fecha; }
    void RecargarCarrera() override {}
    // Stores the whole ticket before copying its number to the text box, so a test can check
    // table, key and number as well as the visible text.
    void ElegirBoleto(const BoletoElegido& boleto) override
    {
        elegidos.append(boleto);
        if (Text_boleto)
            Text_boleto->setText(boleto.nuBoleto);
    }
};

// Reads the items by index, so the result keeps list order and any duplicates. That lets a test
// catch a list filled twice or in the wrong order.
QStringList elementos(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l.append(c.itemText(i));
    return l;
}

QStringList encabezados(const QTableView& r)
{
    QStringList l;
    for (int i = 0; i < r.model()->columnCount(); ++i)
        l.append(r.model()->headerData(i, Qt::Horizontal).toString());
    return l;
}

// Returns the display text of a cell, so numeric keys have to be compared as strings, for example
// with QString::number.
QString celda(const QTableView& r, int fila, int columna)
{
    return r.model()->index(fila, columna).data().toString();
}

// Gives each test a fresh database, a parent window and a panel built by the factory. The tests
// then drive the panel through its public controls and read back its grids, its totals and the
// dialogs it raised.
class MonitorPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables and the business date must be ready before the panel exists, because its
        // lists and searches read from them.
        prepararBase();
        padre_ = std::make_unique<QWidget>();
        padre_->resize(900, 800);
        admin_.Text_boleto = new QLineEdit(padre_.get());  // lo borra la ventana de prueba
        admin_.Text_boleto->setObjectName(QStringLiteral("Text_boleto"));
        // Goes through the factory with the registered name instead of constructing the class
        // directly, so the registration is tested too. The cast then confirms that the name leads
        // to the expected panel type.
        QWidget* hecho = CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Boletos), admin_, padre_.get());
        panel_ = qobject_cast<Frame_BuscarBoletos*>(hecho);
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to
        // dereference a null panel_.
        ASSERT_NE(panel_, nullptr);
        padre_->show();
        // Qt delivers focus events only inside the active window. Without this the focus tests
        // would call setFocus and see neither the lists fill nor the colours change.
        QApplication::setActiveWindow(padre_.get());
    }
    // Deletes the window together with its children, Text_boleto among them, while admin_ is still
    // alive. The raw pointers to those children must not be used after this.
    void TearDown() override { padre_.reset(); }

    // Writes all six filters on each call, so an argument left out clears what an earlier search
    // had typed. setEditText changes only the text and not the selected index, so this covers
    // typed filters; choosing a row from a list is tested separately with setCurrentIndex.
    void buscar(const QString& juego, const QString& centro = {}, const QString& taquilla = {},
                const QString& carrera = {}, const QString& estatus = {}, const QString& caballo = {})
    {
        panel_->Combo_Juegos->setEditText(juego);
        panel_->Combo_Grupo2->setEditText(centro);
        panel_->Combo8->setEditText(taquilla);
        panel_->Combo6->setEditText(carrera);
        panel_->Combo7->setEditText(estatus);
        panel_->Combo9->setEditText(caballo);
        panel_->BtonBuscarBOletos->click();
    }

    // Texts of the total boxes in index order: amount sold, amount paid out, the balance after
    // paid and pending prizes, and prizes still to be paid.
    QStringList totales() const
    {
        QStringList l;
        for (const QLineEdit* t : panel_->Text_datos2)
            l.append(t->text());
        return l;
    }

    // Sends a real press and release to the viewport, which is the widget that receives mouse
    // input in an item view. The ASSERT leaves only this helper and not the calling test, so
    // callers must check for themselves that a ticket arrived in elegidos.
    void clic(QTableView& r, int fila, int columna)
    {
        const QRect celdaVista = r.visualRect(r.model()->index(fila, columna));
        ASSERT_TRUE(celdaVista.isValid());
        const QPointF punto = celdaVista.center();
        QMouseEvent pulsar(QEvent::MouseButtonPress, punto, r.viewport()->mapToGlobal(punto), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent soltar(QEvent::MouseButtonRelease, punto, r.viewport()->mapToGlobal(punto), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(r.viewport(), &pulsar);
        QApplication::sendEvent(r.viewport(), &soltar);
    }

    // Desplaza la rejilla hasta el final, leyendo las páginas que pida.
    void hastaElFinal(QTableView& r)
    {
        // Each page lengthens the list and moves its end, so one scroll is not enough. Twenty
        // rounds are ample for the 450 rows used here, which need two more pages after the first,
        // and the fixed limit ends the loop even when a page cannot be read.
        for (int i = 0; i < 20; ++i) {
            r.scrollToBottom();
            QApplication::processEvents();
        }
    }

    int altoRejilla() const { return panel_->DataGrid_Tickets->height(); }

    // Records the dialogs so that tests can read their text, title and icon. Being declared before
    // padre_, it is constructed before the panel and destroyed after it.
    GuionDeDialogos dialogos_;
    AdminDePrueba admin_;
    std::unique_ptr<QWidget> padre_;
    // Points into the tree owned by padre_, so it is valid only between SetUp and TearDown.
    Frame_BuscarBoletos* panel_ = nullptr;
};

TEST_F(MonitorPanel, LaFabricaDaElPanelConSusControles)
{
    EXPECT_TRUE(PanelAdminRegistrado(QString::fromLatin1(PanelesAdmin::Boletos)));
    EXPECT_EQ(panel_->objectName(), QStringLiteral("Frame_BuscarBoletos"));
    // Looks the controls up by object name from the parent window, so renaming one breaks this
    // test even if the member keeps its name.
    for (const char* nombre : {"Combo_Juegos", "Combo_Grupo2", "Combo8", "Combo6", "Combo7", "Combo9"})
        EXPECT_NE(padre_->findChild<QComboBox*>(QLatin1String(nombre)), nullptr) << nombre;
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(padre_->findChild<QLineEdit*>(QStringLiteral("Text_datos2(%1)").arg(i)), nullptr) << i;
    EXPECT_NE(padre_->findChild<QTableView*>(QStringLiteral("DataGrid_Tickets2")), nullptr);
    EXPECT_FALSE(panel_->BtonImprimirBoletos->isVisible());
    // Before any search the upper grid has its short height, the one that leaves room for the
    // second grid. A search for a single game stretches it to px(3735).
    EXPECT_EQ(altoRejilla(), px(1695));
    EXPECT_EQ(elementos(*panel_->Combo7).back(), QStringLiteral("PEGADOS"));
    EXPECT_EQ(panel_->Combo6->count(), 34);
    EXPECT_TRUE(panel_->Combo_Juegos->currentText().isEmpty());
}

TEST_F(MonitorPanel, LasCajasSeLlenanAlEntrarYCambianDeColor)
{
    panel_->Combo_Juegos->setFocus(Qt::TabFocusReason);
    panel_->Combo_Grupo2->setFocus(Qt::TabFocusReason);  // el juego pierde el foco
    panel_->Combo_Juegos->setFocus(Qt::TabFocusReason);  // y lo vuelve a tener: la lista no se dobla
    const QStringList juegos = elementos(*panel_->Combo_Juegos);
    EXPECT_EQ(juegos.size(), 10);
    EXPECT_EQ(juegos.front(), QStringLiteral("WPS"));
    EXPECT_EQ(juegos.back(), QStringLiteral("TODOS"));
    // Yellow marks the box that has the focus. Moving on to Combo8 turns the game box white again.
    EXPECT_EQ(ColoresVenta::Fondo(*panel_->Combo_Juegos), ColoresVenta::AmarilloClaro);
    panel_->Combo8->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ColoresVenta::Fondo(*panel_->Combo_Juegos), ColoresVenta::Blanco);

    // This list was filled when the box received the focus near the start of the test; nothing has
    // been chosen in it yet.
    EXPECT_EQ(elementos(*panel_->Combo_Grupo2),
              (QStringList{QStringLiteral("CENTRO ALFA"), QStringLiteral("CENTRO BETA"), QStringLiteral("TODOS")}));
    EXPECT_EQ(ColoresVenta::Fondo(*panel_->Combo_Grupo2), ColoresVenta::AmarilloClaro);
    // Elegir un centro llena las taquillas visibles de ese centro.
    panel_->Combo_Grupo2->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it to trigger the loading of the cashiers.
    emit panel_->Combo_Grupo2->activated(0);
    // The user "oculto" also belongs to CENTRO ALFA but has the level "Administrador Oculto", so
    // it must be missing from this list.
    EXPECT_EQ(elementos(*panel_->Combo8),
              (QStringList{QStringLiteral("taqa1"), QStringLiteral("taqa2"), QStringLiteral("TODOS")}));
    EXPECT_EQ(ColoresVenta::Fondo(*panel_->Combo8), ColoresVenta::AmarilloClaro);
    panel_->Combo_Grupo2->setCurrentIndex(2);
    emit panel_->Combo_Grupo2->activated(2);
    EXPECT_EQ(elementos(*panel_->Combo8), QStringList{QStringLiteral("TODOS")});
    EXPECT_EQ(ColoresVenta::Fondo(*panel_->Combo_Grupo2), ColoresVenta::AmarilloClaro);  // no vuelve a blanco
}

// Checks which grid layout, height and row count each game text produces, including an empty text
// and one that differs from the list only in case.
TEST_F(MonitorPanel, BuscarSegunElJuegoConSuRejillaYSuAltura)
{
    venderDirecto({});
    venderExotico({2});
    venderExotico({6});
    struct Caso {
        const char* juego;
        int alto;
        const char* primerEncabezado;
        const char* sexto;
        int filas;
    };
    // The sales above are one direct ticket, one exotic with juego 2 (EXACTA) and one with juego 6
    // (PICK3), so TRIFECTA finds nothing. The empty text and "wps" match no game: they get the
    // pick headers, no rows and the message, which shows that the comparison is case sensitive.
    const Caso casos[] = {
        {"WPS", 3735, " Nº ", " CAB ", 1},
        {"EXACTA", 3735, " Nº ", " JUGADA ", 1},
        {"TRIFECTA", 3735, " Nº ", " JUGADA ", 0},
        {"PICK3", 3735, "id_exotica", "jugada", 1},
        {"TODOS", 1695, " Nº ", " CAB ", 1},
        {"", 3735, "id_exotica", "jugada", 0},
        {"wps", 3735, "id_exotica", "jugada", 0},
    };
    for (const Caso& c : casos) {
        dialogos_->limpiar();
        buscar(QString::fromLatin1(c.juego));
        EXPECT_EQ(altoRejilla(), px(c.alto)) << c.juego;
        const QStringList h = encabezados(*panel_->DataGrid_Tickets);
        ASSERT_EQ(h.size(), 13) << c.juego;
        EXPECT_EQ(h[0], QString::fromUtf8(c.primerEncabezado)) << c.juego;
        EXPECT_EQ(h[5], QString::fromUtf8(c.sexto)) << c.juego;
        EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), c.filas) << c.juego;
        const bool conMensaje = QLatin1String(c.juego) != QLatin1String("TODOS") && c.filas == 0;
        EXPECT_EQ(!dialogos_->mostrados.isEmpty(), conMensaje) << c.juego;
    }
    EXPECT_EQ(panel_->FechaDia(), QStringLiteral("2026-12-22"));
    // Las columnas con los anchos dados.
    buscar(QStringLiteral("EXACTA"));
    // Column 5 is the play in the EXACTA layout, whose widths differ from those of WPS, so both
    // layouts are applied in turn to the same grid.
    EXPECT_EQ(panel_->DataGrid_Tickets->columnWidth(5), px(2000));
    buscar(QStringLiteral("WPS"));
    EXPECT_EQ(panel_->DataGrid_Tickets->columnWidth(7), px(1000));
}

// The braces fill Directo in field order: centre, cashier, race, horse, win, place, show, status
// and amount collected. The four tickets have different statuses, so each total can be traced to
// its rows.
TEST_F(MonitorPanel, TotalesPorEstatusYResultadoVacio)
{
    venderDirecto({kCentroA, kTaqA1, 1, 1, 10, 0, 0, 2, 30});   // pagado
    venderDirecto({kCentroA, kTaqA1, 1, 2, 20, 0, 0, 1, 50});   // por pagar
    venderDirecto({kCentroA, kTaqA2, 1, 3, 1000, 0, 0, 0, 0});  // sin premio
    venderDirecto({kCentroB, kTaqB1, 1, 1, 5, 0, 0, 3, 5});     // devolución pagada

    buscar(QStringLiteral("WPS"));
    // Sold is 10 + 20 + 1000 + 5 = 1035. Paid is 30 + 5 = 35, because a paid refund counts as
    // paid. Pending is 50, and the balance is 1035 - 35 - 50 = 950.
    EXPECT_EQ(totales(), (QStringList{"$1,035.00", "$35.00", "$950.00", "$50.00"}));
    EXPECT_TRUE(panel_->BtonImprimirBoletos->isVisible());
    EXPECT_EQ(panel_->DataGrid_Tickets->currentIndex().row(), 0);
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());

    buscar(QStringLiteral("WPS"), QString(), QString(), QString(), QStringLiteral("POR PAGAR"));
    // Only the 20 ticket is left, with 50 pending and nothing paid: 20 - 0 - 50 = -30. The minus
    // sign goes before the currency sign.
    EXPECT_EQ(totales(), (QStringList{"$20.00", "$0.00", "-$30.00", "$50.00"}));
    buscar(QStringLiteral("WPS"), QStringLiteral("CENTRO ALFA"), QString(), QString(), QStringLiteral("PAGADOS"));
    EXPECT_EQ(totales(), (QStringList{"$10.00", "$30.00", "-$20.00", "$0.00"}));

    // Nada: ceros, el mensaje y sin "Imprimir".
    buscar(QStringLiteral("WPS"), QStringLiteral("CENTRO BETA"), QString(), QString(), QStringLiteral("PAGADOS"));
    EXPECT_EQ(totales(), (QStringList{"$0.00", "$0.00", "$0.00", "$0.00"}));
    EXPECT_FALSE(panel_->BtonImprimirBoletos->isVisible());
    // The list of dialogs was not cleared between searches, so a size of one also proves that the
    // earlier ones raised none.
    ASSERT_EQ(dialogos_->mostrados.size(), 1);
    EXPECT_EQ(dialogos_->ultimo(), QStringLiteral("No se encontro Ningun registro"));
    EXPECT_EQ(dialogos_->mostrados.back().titulo, QStringLiteral(" Busqueda "));
    EXPECT_EQ(dialogos_->mostrados.back().icono, Icono::Informacion);
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 0);
}

// A filter that fails validation must stop the search before it touches the grid or the totals. A
// good WPS search runs first, and each bad one is compared with what it left on screen.
TEST_F(MonitorPanel, FiltrosRechazadosDejanLaListaComoEstaba)
{
    venderDirecto({kCentroA, kTaqA1, 1, 1, 10, 0, 0, 2, 30});
    venderExotico({6});
    buscar(QStringLiteral("WPS"));
    const QStringList antes = totales();
    struct Caso {
        const char* juego;
        const char* centro;
        const char* taquilla;
        const char* carrera;
        const char* estatus;
        const char* caballo;
        const char* mensaje;
    };
    // Ticket types must match the list exactly, including case. "PEGADOS" is refused outside PICK2
    // to PICK6, even for a game that does not exist such as PICK9. Race and horse must be numbers
    // as a whole, so "1 OR 1=1" is refused and not shortened to 1. A cashier needs a specific
    // centre, and it must be the cashier's own.
    const Caso casos[] = {
        {"WPS", "", "", "", "TODAS", "", "EL TIPO DE BOLETO \"TODAS\" NO EXISTE: ELIJA UNO DE LA LISTA"},
        {"WPS", "", "", "", "pagados", "", "EL TIPO DE BOLETO \"pagados\" NO EXISTE: ELIJA UNO DE LA LISTA"},
        {"WPS", "", "", "", "PEGADOS", "", "LOS BOLETOS PEGADOS SOLO SE BUSCAN EN LOS JUEGOS PICK2 A PICK6"},
        {"EXACTA", "", "", "", "PEGADOS", "", "LOS BOLETOS PEGADOS SOLO SE BUSCAN EN LOS JUEGOS PICK2 A PICK6"},
        {"TODOS", "", "", "", "PEGADOS", "", "LOS BOLETOS PEGADOS SOLO SE BUSCAN EN LOS JUEGOS PICK2 A PICK6"},
        {"PICK9", "", "", "", "PEGADOS", "", "LOS BOLETOS PEGADOS SOLO SE BUSCAN EN LOS JUEGOS PICK2 A PICK6"},
        {"WPS", "", "", "1 OR 1=1", "", "", "LA CARRERA \"1 OR 1=1\" NO ES VALIDA: ESCRIBA SOLO EL NUMERO DE LA CARRERA"},
        {"WPS", "", "", "", "", "x", "EL CABALLO \"x\" NO ES VALIDO: ESCRIBA SOLO EL NUMERO DEL CABALLO"},
        {"WPS", "CENTRO GAMA", "", "", "", "", "El centro hípico \"CENTRO GAMA\" no existe; elíjalo de la lista"},
        // La taquilla sin centro, o de otro centro.
        {"WPS", "", "taqa1", "", "", "", "El usuario no esta asignado a ningún centro hípico"},
        {"WPS", "TODOS", "taqa1", "", "", "", "El usuario no esta asignado a ningún centro hípico"},
        {"TODOS", "CENTRO BETA", "taqa1", "", "", "", "El usuario no esta asignado a ningún centro hípico"},
    };
    for (const Caso& c : casos) {
        dialogos_->limpiar();
        buscar(QString::fromLatin1(c.juego), QString::fromUtf8(c.centro), QString::fromLatin1(c.taquilla),
               QString::fromLatin1(c.carrera), QString::fromLatin1(c.estatus), QString::fromLatin1(c.caballo));
        ASSERT_EQ(dialogos_->mostrados.size(), 1) << c.mensaje;
        EXPECT_EQ(dialogos_->ultimo(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos_->mostrados.back().titulo, QStringLiteral("Verifique y pruebe nuevamente"));
        EXPECT_EQ(totales(), antes) << c.mensaje;
        EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1) << c.mensaje;
        // In the WPS layout column 5 is the horse, here 1. The exotic ticket would show its play,
        // "1-2", so this tells the two lists apart even though both have one row.
        EXPECT_EQ(celda(*panel_->DataGrid_Tickets, 0, 5), QStringLiteral("1")) << c.mensaje;  // sigue el WPS
        EXPECT_TRUE(panel_->BtonImprimirBoletos->isVisible());
    }
    // Un caballo escrito no cuenta para los exóticos.
    dialogos_->limpiar();
    // The same "x" that WPS refuses is ignored here, because the horse filter does not apply to
    // exotic games.
    buscar(QStringLiteral("PICK3"), QString(), QString(), QString(), QString(), QStringLiteral("x"));
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
}

TEST_F(MonitorPanel, TaquillaElegidaPorSuClaveYPegadosEnElPick)
{
    // El taquillero elegido en la lista es el de su fila (por llave).
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO usuarios (usuario, id_ch, nivel, id_usuario) VALUES ('taqa3', ?, 'Taquilla', 13)"),
        {kCentroA});
    venderDirecto({kCentroA, kTaqA1, 1, 1, 10});
    const qint64 delSegundo = venderDirecto({kCentroA, 13, 1, 2, 20});
    const qint64 pegado = venderExotico({5, kCentroA, 13, 1, 7});
    // The matching row in ma_pks2 with ver at 1 is what makes this PICK2 ticket count as
    // "PEGADOS". The one sold next has no such row and belongs to another cashier.
    combinacionPick(QStringLiteral("ma_pks2"), numeroExotico(pegado), 1);
    venderExotico({5, kCentroA, kTaqA1, 1, 9});

    // Calls the handlers directly, in the order a user would cause them: the focus fills the
    // centres, and the click then loads the cashiers of the selected one. Combo8 has nothing to
    // select until both have run.
    panel_->Combo_Grupo2_GotFocus();
    panel_->Combo_Grupo2->setCurrentIndex(0);
    panel_->Combo_Grupo2_Click();
    ASSERT_EQ(panel_->Combo8->itemText(2), QStringLiteral("taqa3"));  // por id_usuario: 11, 12, 13
    panel_->Combo8->setCurrentIndex(2);
    panel_->Combo_Juegos->setEditText(QStringLiteral("WPS"));
    panel_->BtonBuscarBOletos_Click();
    ASSERT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    EXPECT_EQ(celda(*panel_->DataGrid_Tickets, 0, 0), QString::number(delSegundo));

    // Pegados de ese centro y esa taquilla.
    panel_->Combo_Juegos->setEditText(QStringLiteral("PICK2"));
    // Only the game and the type change here. The centre and cashier chosen by row stay selected,
    // so the same choice must also work for a pick search.
    panel_->Combo7->setEditText(QStringLiteral("PEGADOS"));
    panel_->BtonBuscarBOletos_Click();
    ASSERT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    EXPECT_EQ(celda(*panel_->DataGrid_Tickets, 0, 0), QString::number(pegado));
    EXPECT_EQ(encabezados(*panel_->DataGrid_Tickets).back(), QStringLiteral("ver"));
    EXPECT_EQ(totales(), (QStringList{"$7.00", "$0.00", "$7.00", "$0.00"}));
}

TEST_F(MonitorPanel, TodosLosJuegosEnDosRejillasConLasCajasDeTotalesVacias)
{
    venderDirecto({kCentroA, kTaqA1, 1, 1, 10, 0, 0, 2, 30});
    const qint64 otroCaballo = venderDirecto({kCentroA, kTaqA1, 1, 2, 10});
    const qint64 deB = venderDirecto({kCentroB, kTaqB1, 1, 1, 10});
    const qint64 exa = venderExotico({2, kCentroA, kTaqA1});
    const qint64 tri = venderExotico({3, kCentroA, kTaqA2});
    const qint64 pk = venderExotico({6, kCentroB, kTaqB1});

    // Puts real amounts in the total boxes first. Otherwise the later check for empty boxes could
    // pass simply because nothing had been written to them.
    buscar(QStringLiteral("WPS"));
    ASSERT_NE(totales().front(), QStringLiteral("$0.00"));
    dialogos_->limpiar();
    buscar(QStringLiteral("TODOS"));
    EXPECT_EQ(altoRejilla(), px(1695));
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 3);
    // Both grids list the newest first: the last direct ticket sold is on top, and below, the pick
    // comes before the trifecta and the exacta.
    EXPECT_EQ(celda(*panel_->DataGrid_Tickets, 0, 0), QString::number(deB));
    // This reference is reused after later searches, so it depends on the lower grid keeping the
    // same model object and only changing its contents.
    const QAbstractItemModel& abajo = *panel_->DataGrid_Tickets2->model();
    ASSERT_EQ(abajo.rowCount(), 3);
    EXPECT_EQ(abajo.index(0, 0).data().toString(), QString::number(pk));
    EXPECT_EQ(abajo.index(2, 0).data().toString(), QString::number(exa));
    EXPECT_EQ(abajo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("id_exotica"));
    // Sin sumas propias: las cuatro cajas vacías, ni "$0.00" ni los totales del WPS de antes.
    EXPECT_EQ(totales(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());

    // El caballo limita sólo la de arriba; centro y taquilla, las dos.
    buscar(QStringLiteral("TODOS"), QString(), QString(), QString(), QString(), QStringLiteral("02"));
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    EXPECT_EQ(celda(*panel_->DataGrid_Tickets, 0, 0), QString::number(otroCaballo));
    EXPECT_EQ(abajo.rowCount(), 3);
    buscar(QStringLiteral("TODOS"), QStringLiteral("CENTRO ALFA"), QStringLiteral("taqa2"));
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 0);
    ASSERT_EQ(abajo.rowCount(), 1);
    EXPECT_EQ(abajo.index(0, 0).data().toString(), QString::number(tri));
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());  // sin mensaje aunque arriba no haya nada

    // Después, un juego solo estira la de arriba otra vez y trae sus totales.
    buscar(QStringLiteral("WPS"));
    EXPECT_EQ(altoRejilla(), px(3735));
    // Three direct tickets of 10 each give 30, once the centre and cashier filters have been
    // cleared by the new call.
    EXPECT_EQ(totales().front(), QStringLiteral("$30.00"));
}

// Extra tickets are sold so that the expected one is not the only row: the WPS ticket has an older
// one beneath it, and the EXACTA ticket sits at row 1 below a newer one. A handler that took a
// fixed row would fail.
TEST_F(MonitorPanel, ElClicPasaElBoletoDeLaFilaDeCadaLista)
{
    venderDirecto({});
    const qint64 wps = venderDirecto({});
    const qint64 exa = venderExotico({2});
    venderExotico({2});
    const qint64 pk = venderExotico({7});
    const qint64 tri = venderExotico({3});

    struct Caso {
        const char* juego;
        bool rejillaDeAbajo;
        int fila;
        const char* tabla;
        qint64 clave;
        QString numero;
    };
    // The expected numbers are read from the tables, so the ticket passed on is compared with what
    // the sale stored and not with a number rebuilt by the test.
    const Caso casos[] = {
        {"WPS", false, 0, "ma_principal", wps, numeroDirecto(wps)},
        {"EXACTA", false, 1, "ma_exoticas", exa, numeroExotico(exa)},
        {"PICK4", false, 0, "ma_exoticas", pk, numeroExotico(pk)},
        {"TODOS", false, 0, "ma_principal", wps, numeroDirecto(wps)},
        {"TODOS", true, 0, "ma_exoticas", tri, numeroExotico(tri)},
    };
    for (const Caso& c : casos) {
        buscar(QString::fromLatin1(c.juego));
        QTableView& r = c.rejillaDeAbajo ? *panel_->DataGrid_Tickets2 : *panel_->DataGrid_Tickets;
        admin_.elegidos.clear();
        clic(r, c.fila, 5);  // cualquier columna: se pasa el boleto de la fila, no la celda
        ASSERT_EQ(admin_.elegidos.size(), 1) << c.juego;
        EXPECT_EQ(admin_.elegidos[0].tabla, QLatin1String(c.tabla)) << c.juego;
        EXPECT_EQ(admin_.elegidos[0].clave, c.clave) << c.juego;
        EXPECT_EQ(admin_.elegidos[0].nuBoleto, c.numero) << c.juego;
        EXPECT_EQ(admin_.Text_boleto->text(), c.numero);
    }
}

TEST_F(MonitorPanel, LasPaginasLleganAlDesplazarseYNoTraenLoVendidoDespues)
{
    muchosDirectos(Frame_BuscarBoletos::kFilasPorPagina * 2 + 50);
    buscar(QStringLiteral("WPS"));
    QTableView& r = *panel_->DataGrid_Tickets;
    EXPECT_EQ(r.model()->rowCount(), Frame_BuscarBoletos::kFilasPorPagina);
    // Only 200 rows are loaded at this point, yet the total covers all 450 tickets at 1 each, so
    // it cannot be a sum of the visible rows.
    EXPECT_EQ(totales().front(), QStringLiteral("$450.00"));
    // Una taquilla vende mientras se recorre la lista.
    Conexion otra = kt::nuevaConexion();
    // This ticket gets number 451 and would belong at the top. If pages were counted from the
    // current start of the list, it would shift the rows and repeat one at the page boundary.
    venderDirecto({kCentroA, kTaqA1, 1, 1, 99}, otra);
    hastaElFinal(r);
    // 450 rows running from ticket 450 down to 1 show that the new sale stayed out and that the
    // pages joined correctly.
    ASSERT_EQ(r.model()->rowCount(), 450);
    EXPECT_EQ(celda(r, 0, 0), QStringLiteral("450"));
    EXPECT_EQ(celda(r, 449, 0), QStringLiteral("1"));
    clic(r, r.model()->rowCount() - 1, 1);
    ASSERT_FALSE(admin_.elegidos.isEmpty());
    EXPECT_EQ(admin_.elegidos.back().clave, 1);
}

TEST_F(MonitorPanel, UnaConexionPerdidaSeRecuperaYUnaConsultaFallidaSeDice)
{
    venderDirecto({});
    buscar(QStringLiteral("WPS"));
    ASSERT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    // La búsqueda siguiente vuelve a abrir una conexión que el servidor cortó, y lista.
    const qint64 id = kt::central().consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong();
    // The KILL is sent from a second connection, against the identifier just read from the central
    // one.
    kt::nuevaConexion().ejecutar(QStringLiteral("KILL ?"), {id});
    dialogos_->limpiar();
    buscar(QStringLiteral("WPS"));
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    // Una consulta que falla lo dice y deja la lista como estaba, nunca vacía.
    kt::central().ejecutar(QStringLiteral("RENAME TABLE ma_exoticas TO ma_exoticas_fuera"));
    dialogos_->limpiar();
    buscar(QStringLiteral("EXACTA"));
    // The name is restored before any check, because a failed ASSERT would leave the test at once
    // with the table still renamed.
    kt::central().ejecutar(QStringLiteral("RENAME TABLE ma_exoticas_fuera TO ma_exoticas"));
    ASSERT_EQ(dialogos_->mostrados.size(), 1);
    EXPECT_TRUE(dialogos_->ultimo().startsWith(QStringLiteral("No se pudo consultar los boletos"))) << dialogos_->ultimo().toStdString();
    EXPECT_EQ(dialogos_->mostrados.back().titulo, QStringLiteral("ADMINISTRACION DEL SISTEMA"));
    EXPECT_EQ(dialogos_->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
    dialogos_->limpiar();
    buscar(QStringLiteral("WPS"));
    EXPECT_TRUE(dialogos_->mostrados.isEmpty());
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
}

TEST_F(MonitorPanel, UnaPaginaQueNoSePuedeLeerSeDiceYLaListaQuedaComoEstaba)
{
    // 220 tickets: one full page that loads normally, and a second of 20 that is requested only by
    // scrolling, after the table has been renamed.
    muchosDirectos(Frame_BuscarBoletos::kFilasPorPagina + 20);
    buscar(QStringLiteral("WPS"));
    QTableView& r = *panel_->DataGrid_Tickets;
    ASSERT_EQ(r.model()->rowCount(), Frame_BuscarBoletos::kFilasPorPagina);
    kt::central().ejecutar(QStringLiteral("RENAME TABLE ma_principal TO ma_principal_fuera"));
    dialogos_->limpiar();
    hastaElFinal(r);
    kt::central().ejecutar(QStringLiteral("RENAME TABLE ma_principal_fuera TO ma_principal"));
    ASSERT_EQ(dialogos_->mostrados.size(), 1);  // una vez, no en cada desplazamiento
    EXPECT_TRUE(dialogos_->ultimo().startsWith(QStringLiteral("No se pudo consultar los boletos")));
    EXPECT_EQ(r.model()->rowCount(), Frame_BuscarBoletos::kFilasPorPagina);
    // La búsqueda siguiente vuelve a conectar y a paginar.
    buscar(QStringLiteral("WPS"));
    // Reaching 220 rows shows that the failed page did not leave paging switched off for the next
    // search.
    hastaElFinal(r);
    EXPECT_EQ(r.model()->rowCount(), Frame_BuscarBoletos::kFilasPorPagina + 20);
}

TEST_F(MonitorPanel, EnterEnUnFiltroBusca)
{
    venderDirecto({});
    panel_->Combo_Juegos->setEditText(QStringLiteral("WPS"));
    panel_->Combo7->setFocus(Qt::TabFocusReason);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the inner line edit, which holds the keyboard input of an editable combo
    // box. sendEvent returns after the event is handled, so the rows can be checked straight away
    // without pressing the search button.
    QApplication::sendEvent(panel_->Combo7->lineEdit(), &enter);
    EXPECT_EQ(panel_->DataGrid_Tickets->model()->rowCount(), 1);
}

}  // namespace
