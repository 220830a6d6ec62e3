/*
 * Implements the ticket search panel of the administration window: filter boxes, four totals and
 * two overlapping grids. A search goes from BtonBuscarBOletos_Click, which picks a routine by
 * game, to mostrarUnJuego or MostrarBoletosTodos; these read the filters, run BuscarBoletos and
 * pass the first page to mostrarLista, which also gives the grid a function for fetching later
 * pages. tabla_ and tabla2_ remember the table behind each grid, so that a clicked row can be
 * handed to admin_ as a BoletoElegido. Database errors are reported through avisarFalla.
 */
#include "admin/monitor/Frame_BuscarBoletos.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/OperacionLarga.h"
#include "core/PanelesAdmin.h"
#include "core/db/ErrorBD.h"
#include "core/widgets/ColoresVenta.h"
#include "core/widgets/CarrerasDeDiseno.h"
#include "core/widgets/AnchoColumnas.h"
#include "core/widgets/Marcos.h"
#include "core/widgets/ModeloResultado.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

using namespace marcos;
using namespace monitor;

namespace {

// Built during static initialization; it hands the registry a factory for this panel under the
// panel's name.
const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Boletos),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_BuscarBoletos(admin, padre);  // lo adopta la ventana
                                  });

const QString kTituloVerificar = QStringLiteral("Verifique y pruebe nuevamente");
const QString kNombreBusqueda = QStringLiteral("Buscar boletos");

// Disposición en twips, como la ventana de administración.
constexpr int kAnchoMarco = 7335;
constexpr int kAltoMarco = 6975;
constexpr int kIzquierdaRejillas = 120;
constexpr int kArribaRejilla = 3120;
constexpr int kArribaRejilla2 = 5040;
// The frame width of 7335 less a margin of 120 on each side.
constexpr int kAnchoRejillas = 7095;
// The lower grid ends at 5040 + 1815 = 6855, within the frame height of 6975.
constexpr int kAltoRejilla2 = 1815;

QComboBox& caja(QWidget& padre, const char* nombre, int x, int y, int ancho)
{
    auto* c = new QComboBox(&padre);  // lo borra su padre
    c->setObjectName(QLatin1String(nombre));
    PrepararListaEditable(*c);
    c->setMaxVisibleItems(20);
    colocar(*c, x, y, ancho, 315);
    return *c;
}

QStringList carrerasDeLista() { return QStringList{QString(kTodas)} + CarrerasDeDiseno(); }

QStringList estatusDeLista()
{
    QStringList l{QString(kTodos)};
    for (const OpcionEstatus& o : kOpcionesFiltroEstatus)
        l.append(QString(o.texto));
    // The entry for marked picks goes last; it is a separate class of filter, not one of the
    // status codes listed above it.
    l.append(QString(kPegados));
    return l;
}

QStringList caballosDeLista()
{
    QStringList l;
    // Numbers are padded to two digits, from 01 to 17.
    for (int i = 1; i <= 17; ++i)
        l.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    l.append(QString(kTodos));
    return l;
}

// Each entry carries its id as item data. The final "all" entry has none, and that is how
// idElegido tells it from a real one.
void llenarConOpciones(QComboBox& c, const QList<OpcionMonitor>& opciones)
{
    c.clear();
    for (const OpcionMonitor& o : opciones)
        c.addItem(o.texto, o.id);
    c.addItem(QString(kTodos));
    // Filling an empty combo box selects its first entry, so the text is cleared to leave the
    // filter unset. The current index may still point at that entry, which is why idElegido also
    // compares the text.
    c.setEditText(QString());
}

QTableView& rejilla(QWidget& padre, const char* nombre, int arriba, int alto, ModeloResultado& modelo)
{
    auto* r = new QTableView(&padre);  // lo borra su padre
    r->setObjectName(QLatin1String(nombre));
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setSelectionBehavior(QAbstractItemView::SelectRows);
    r->setSelectionMode(QAbstractItemView::SingleSelection);
    r->verticalHeader()->setDefaultSectionSize(px(255));
    r->setModel(&modelo);
    colocar(*r, kIzquierdaRejillas, arriba, kAnchoRejillas, alto);
    return *r;
}

// Cada columna con el ancho que le toca (el de la lista, o el de su contenido en las que no
// lo dan), nunca más angosta que su encabezado y sus celdas; la rejilla, a lo ancho del marco,
// tan ancha como todas sus columnas: ninguna queda a medias en su borde.
void ponerAnchos(QTableView& r, std::span<const ColumnaMonitor> columnas)
{
    // A view without a model has no columns to size.
    const int cuantas = r.model() ? r.model()->columnCount() : 0;
    for (int i = 0; i < cuantas; ++i) {
        r.resizeColumnToContents(i);
        if (static_cast<std::size_t>(i) < columnas.size())
            r.setColumnWidth(i, std::max(r.columnWidth(i), px(columnas[static_cast<std::size_t>(i)].anchoTwips)));
    }
    AnchoParaTodasLasColumnas(r);
    r.resize(std::max(px(kAnchoRejillas), r.minimumWidth()), r.height());
}

// Changes only the height, so the width set by ponerAnchos survives.
void ponerAlto(QTableView& r, int altoTwips) { r.resize(r.width(), px(altoTwips)); }

QList<ColumnaRejilla> columnasRejilla(std::span<const ColumnaMonitor> columnas)
{
    QList<ColumnaRejilla> r;
    for (const ColumnaMonitor& c : columnas)
        r.append({QString::fromLatin1(c.columna), QString::fromUtf8(c.encabezado), c.anchoTwips, c.alineacion});
    return r;
}

// El boleto de una fila de la lista: su tabla, su clave y su número.
std::optional<BoletoElegido> boletoDeFila(const Resultado& filas, TablaBoletos tabla, int fila)
{
    const int clave = filas.indiceColumna(ColumnaClave(tabla));
    const int numero = filas.indiceColumna(u"nu_boleto");
    // A row out of range, or a result lacking either column, gives no ticket instead of reading
    // with a bad index.
    if (fila < 0 || fila >= filas.filas() || clave < 0 || numero < 0)
        return std::nullopt;
    return BoletoElegido{NombreTabla(tabla), filas.valor(fila, clave).toLongLong(),
                         filas.valor(fila, numero).toString()};
}

}  // namespace

// Returns the text as it stands in the box, unchecked: it can be empty, the "all" entry or
// something typed by hand.
QString Frame_BuscarBoletos::CarreraElegida() const { return Combo6->currentText(); }

Frame_BuscarBoletos::Frame_BuscarBoletos(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    setObjectName(QString::fromLatin1(PanelesAdmin::Boletos));
    dimensionar(*this, kAnchoMarco, kAltoMarco);

    rotulo(*this, QStringLiteral("JUEGO"), 120, 120, 1500, 240);
    rotulo(*this, QStringLiteral("HIPICO"), 1740, 120, 2000, 240);
    rotulo(*this, QStringLiteral("TAQUILLA"), 3860, 120, 1600, 240);
    Combo_Juegos = &caja(*this, "Combo_Juegos", 120, 360, 1500);
    Combo_Grupo2 = &caja(*this, "Combo_Grupo2", 1740, 360, 2000);
    Combo8 = &caja(*this, "Combo8", 3860, 360, 1600);

    rotulo(*this, QStringLiteral("CARRERA"), 120, 780, 1000, 240);
    rotulo(*this, QStringLiteral("TIPO DE BOLETO"), 1240, 780, 2000, 240);
    rotulo(*this, QStringLiteral("CABALLO"), 3360, 780, 1000, 240);
    Combo6 = &caja(*this, "Combo6", 120, 1020, 1000);
    Combo7 = &caja(*this, "Combo7", 1240, 1020, 2000);
    Combo9 = &caja(*this, "Combo9", 3360, 1020, 1000);
    Combo6->addItems(carrerasDeLista());
    Combo7->addItems(estatusDeLista());
    Combo9->addItems(caballosDeLista());
    // addItems leaves the first entry selected, so the texts are cleared for the panel to open
    // with blank filters.
    for (QComboBox* c : {Combo_Juegos, Combo_Grupo2, Combo8, Combo6, Combo7, Combo9})
        c->setEditText(QString());

    BtonBuscarBOletos = &boton(*this, "BtonBuscarBOletos", QStringLiteral("&Buscar"),
                               QStringLiteral("Buscar los boletos del juego y los filtros elegidos"), 5580, 240, 1635, 555);
    BtonImprimirBoletos =
        &boton(*this, "BtonImprimirBoletos", QStringLiteral("&Imprimir"), QString(), 5580, 900, 1635, 555);
    // Stays hidden until aplicarResultado finds rows for a single-game search.
    BtonImprimirBoletos->hide();

    // Titles and positions follow the index of Text_datos2, which mostrarTotales fills in the
    // order of TextosTotales. That is not the screen order: index 2, SALDO, sits at 5520, to the
    // right of index 3 at 3720.
    const std::array<const char*, 4> titulos = {"VENTA", "PAGADO", "SALDO", "POR PAGAR"};
    // De izquierda a derecha: venta, pagado, por pagar y saldo.
    const std::array<int, 4> izquierdas = {120, 1920, 5520, 3720};
    for (std::size_t i = 0; i < Text_datos2.size(); ++i) {
        rotulo(*this, QLatin1String(titulos[i]), izquierdas[i], 1500, 1695, 240);
        auto* t = new QLineEdit(this);  // lo borra el marco
        t->setObjectName(nombreIndice("Text_datos2", static_cast<int>(i)));
        t->setReadOnly(true);
        // The mouse can reach these boxes to select and copy a total, but Tab skips them.
        t->setFocusPolicy(Qt::ClickFocus);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colocar(*t, izquierdas[i], 1740, 1695, 315);
        Text_datos2[i] = t;
    }
    const std::array<const char*, 4> leyendas = {"1-Ganador  Por Pagar ", "2-Ganador Pago", "3-Retirado Pago",
                                                 "4-Retirado Por Pagar"};
    // Steps of 1800 from 120 give 120, 1920, 3720 and 5520, the same left edges as the totals
    // boxes.
    for (std::size_t i = 0; i < leyendas.size(); ++i)
        rotulo(*this, QLatin1String(leyendas[i]), 120 + static_cast<int>(i) * 1800, 2280, 1750, 255);

    // The models must exist before the grids, because rejilla attaches one to each grid as it
    // creates it.
    modelo_ = new ModeloResultado(this);  // lo borra el marco
    modelo2_ = new ModeloResultado(this);
    // Later pages are fetched through the model, outside the try block of the search, so the model
    // needs its own route to avisarFalla.
    for (ModeloResultado* m : {modelo_, modelo2_})
        m->fijarAvisoFalla([this](const ErrorBD& e) { avisarFalla(e); });
    DataGrid_Tickets = &rejilla(*this, "DataGrid_Tickets", kArribaRejilla, kAltoRejillaDoble, *modelo_);
    DataGrid_Tickets2 = &rejilla(*this, "DataGrid_Tickets2", kArribaRejilla2, kAltoRejilla2, *modelo2_);
    DataGrid_Tickets->raise();  // estirada, tapa a la de abajo

    // The game and center lists are queried when their box is entered, not here, so each visit
    // refreshes them.
    RellenarAlEntrar(*Combo_Juegos,
                     {[this] { Combo_Juegos_GotFocus(); }, [this] { Combo_Juegos_LostFocus(); }, TextoAlEntrar::Vaciar});
    RellenarAlEntrar(*Combo_Grupo2, {[this] { Combo_Grupo2_GotFocus(); }, {}, TextoAlEntrar::Vaciar});
    // activated fires on a user's choice, not when code refills the list, so llenarConOpciones
    // does not set off another load.
    connect(Combo_Grupo2, &QComboBox::activated, this, &Frame_BuscarBoletos::Combo_Grupo2_Click);
    connect(BtonBuscarBOletos, &QPushButton::clicked, this, &Frame_BuscarBoletos::BtonBuscarBOletos_Click);
    connect(BtonImprimirBoletos, &QPushButton::clicked, this, &Frame_BuscarBoletos::BtonImprimirBoletos_Click);
    connect(DataGrid_Tickets, &QTableView::clicked, this, &Frame_BuscarBoletos::DataGrid_Tickets_Click);
    connect(DataGrid_Tickets2, &QTableView::clicked, this, &Frame_BuscarBoletos::DataGrid_Tickets2_Click);
    // Together with clicked, this lets a row be chosen from the keyboard too. The slots ignore the
    // index in the signal and use the grid's current one.
    connect(DataGrid_Tickets, &QTableView::activated, this, &Frame_BuscarBoletos::DataGrid_Tickets_Click);
    connect(DataGrid_Tickets2, &QTableView::activated, this, &Frame_BuscarBoletos::DataGrid_Tickets2_Click);
    // Enter en un filtro busca, como el botón (en el centro no: elegirlo rehace la lista de
    // taquillas).
    for (QComboBox* c : {Combo_Juegos, Combo8, Combo6, Combo7, Combo9})
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, &Frame_BuscarBoletos::BtonBuscarBOletos_Click);
}

void Frame_BuscarBoletos::Combo_Juegos_GotFocus()
{
    Combo_Juegos->clear();
    try {
        Combo_Juegos->addItems(JuegosMonitor(ConexionCentral()));
    } catch (const ErrorBD& e) {
        avisarFalla(e);
    }
    // Added whether or not the query failed, so the box still offers a usable choice after an
    // error.
    Combo_Juegos->addItem(QString(kTodos));
    ColoresVenta::PonerFondo(*Combo_Juegos, ColoresVenta::AmarilloClaro);
}

void Frame_BuscarBoletos::Combo_Juegos_LostFocus() { ColoresVenta::PonerFondo(*Combo_Juegos, ColoresVenta::Blanco); }

void Frame_BuscarBoletos::Combo_Grupo2_GotFocus()
{
    QList<OpcionMonitor> centros;
    try {
        centros = CentrosMonitor(ConexionCentral());
    } catch (const ErrorBD& e) {
        avisarFalla(e);
    }
    // After a failed query centros is empty and the list holds just the "all" entry.
    llenarConOpciones(*Combo_Grupo2, centros);
    ColoresVenta::PonerFondo(*Combo_Grupo2, ColoresVenta::AmarilloClaro);
}

void Frame_BuscarBoletos::Combo_Grupo2_Click()
{
    QList<OpcionMonitor> taquillas;
    // Cleared first, so a lookup that fails does not leave the ticket office list tied to the
    // previous center.
    centroDeTaquillas_.reset();
    const QString centro = Combo_Grupo2->currentText();
    try {
        // An entry picked from the list gives its own id, which matters when two centers share a
        // name; a typed name has to be looked up.
        std::optional<qint64> id = SinFiltro(centro, kTodos) ? std::nullopt : idElegido(*Combo_Grupo2);
        if (!id && !SinFiltro(centro, kTodos))
            id = CentroPorNombre(ConexionCentral(), centro);
        // leerFiltros trusts an id picked in Combo8 only when this value matches the center being
        // searched, so it must change together with that list.
        centroDeTaquillas_ = id;
        if (id)
            taquillas = TaquillasDeCentro(ConexionCentral(), *id);
    } catch (const ErrorBD& e) {
        avisarFalla(e);
    }
    // Without a known center the list is emptied down to the "all" entry, instead of keeping the
    // previous center's users.
    llenarConOpciones(*Combo8, taquillas);
    ColoresVenta::PonerFondo(*Combo8, ColoresVenta::AmarilloClaro);
}

void Frame_BuscarBoletos::BtonBuscarBOletos_Click()
{
    // A click or an Enter that arrives while a long operation is running is dropped.
    if (OperacionLargaEnCurso())
        return;
    const JuegoMonitor juego = JuegoDeTexto(Combo_Juegos->currentText());
    // The grid keeps this height if a database error ends the search. Otherwise the last line sets
    // the height for the kind of list, even when a filter was refused.
    ponerAlto(*DataGrid_Tickets, kAltoRejillaSola);
    try {
        switch (juego.lista) {
        case Lista::GanadorPlaceShow:
            MostrarBoletosWPS();
            break;
        case Lista::Exotica:
            // An exotic code other than Exacta or Trifecta ends in the Superfecta list.
            if (juego.codigo == CodigoJuego::Exacta)
                MostrarBoletosExactas();
            else if (juego.codigo == CodigoJuego::Trifecta)
                MostrarBoletosTrifectas();
            else
                MostrarBoletosSuperfectas();
            break;
        case Lista::Pick:
            MostrarBoletosP2();
            break;
        case Lista::Todos:
            MostrarBoletosTodos();
            break;
        }
    } catch (const ErrorBD& e) {
        avisarFalla(e);
        return;
    }
    ponerAlto(*DataGrid_Tickets, AltoRejillaTrasBusqueda(juego.lista));
}

void Frame_BuscarBoletos::BtonImprimirBoletos_Click() {}

void Frame_BuscarBoletos::DataGrid_Tickets_Click() { elegirBoleto(*DataGrid_Tickets, *modelo_); }

void Frame_BuscarBoletos::DataGrid_Tickets2_Click() { elegirBoleto(*DataGrid_Tickets2, *modelo2_); }

// Shared by both grids and by clicks and activation: the model's identity tells which table its
// rows came from.
void Frame_BuscarBoletos::elegirBoleto(const QTableView& r, const ModeloResultado& modelo)
{
    const QModelIndex actual = r.currentIndex();
    if (!actual.isValid())
        return;
    const TablaBoletos tabla = &modelo == modelo_ ? tabla_ : tabla2_;
    if (const std::optional<BoletoElegido> b = boletoDeFila(modelo.filas(), tabla, actual.row()))
        admin_.ElegirBoleto(*b);
}

void Frame_BuscarBoletos::MostrarBoletosWPS() { mostrarUnJuego(TablaBoletos::GanadorPlaceShow, std::nullopt, false); }

void Frame_BuscarBoletos::MostrarBoletosExactas() { mostrarUnJuego(TablaBoletos::Exoticas, CodigoJuego::Exacta, false); }

void Frame_BuscarBoletos::MostrarBoletosTrifectas()
{
    mostrarUnJuego(TablaBoletos::Exoticas, CodigoJuego::Trifecta, false);
}

void Frame_BuscarBoletos::MostrarBoletosSuperfectas()
{
    mostrarUnJuego(TablaBoletos::Exoticas, CodigoJuego::Superfecta, false);
}

void Frame_BuscarBoletos::MostrarBoletosP2()
{
    std::optional<CodigoJuego> juego = JuegoDeTexto(Combo_Juegos->currentText()).codigo;
    // A code that is not a pick is dropped here. mostrarUnJuego then shows an empty list without
    // querying; passing it on as an unset filter would list all exotic tickets.
    if (juego && !esPick(*juego))
        juego.reset();
    mostrarUnJuego(TablaBoletos::Exoticas, juego, true);
}

void Frame_BuscarBoletos::Ver_DatagridBoletos() { ponerAnchos(*DataGrid_Tickets, ColumnasExoticas()); }

void Frame_BuscarBoletos::MostrarBoletosTodos()
{
    if (OperacionLargaEnCurso())
        return;
    const std::optional<Filtros> f = leerFiltros(true);
    // The combined list is not a pick list, so asking for marked picks is refused here.
    if (!f || !estatusAdmitido(f->estatus, false))
        return;
    // The values are positional and follow the member order of ConsultaBoletos; a field inserted
    // in that struct would shift them.
    ConsultaBoletos directas{TablaBoletos::GanadorPlaceShow, f->fecha, f->centro, std::nullopt, f->carrera,
                             std::nullopt, f->caballo, std::nullopt, false};
    // Other status classes leave the filter unset, which means tickets in any status.
    if (f->estatus.clase == EstatusMonitor::Clase::Codigo)
        directas.estatus = f->estatus.codigo;
    // La taquilla sólo limita las dos listas junto con un centro.
    if (f->centro)
        directas.taquilla = f->taquilla;
    ConsultaBoletos exoticas = directas;
    exoticas.tabla = TablaBoletos::Exoticas;
    // The horse limits only the win/place/show list. With horse 05 chosen, the second grid still
    // shows exotic tickets that match the other filters.
    exoticas.caballo.reset();
    // Both queries go in one call so that BuscarBoletos reads them in a single transaction. The
    // locals are captured by reference, which works because the call hands back the result before
    // they go out of scope.
    const QList<BusquedaBoletos> b = EjecutarOperacionLarga(this, kNombreBusqueda, [&](Conexion& c) {
        return BuscarBoletos(c, {directas, exoticas}, kFilasPorPagina);
    });
    mostrarLista(*DataGrid_Tickets, *modelo_, directas, b.at(0).primera, ColumnasGanadorPlaceShow());
    // With no column descriptions, ponerAnchos sizes this grid by its content alone.
    mostrarLista(*DataGrid_Tickets2, *modelo2_, exoticas, b.at(1).primera, {});
    // Esta lista no suma nada: las cajas de totales quedan vacías, ni "$0.00" (un total que
    // no se calculó) ni los de la búsqueda anterior, que no son de esta lista.
    for (QLineEdit* caja : Text_datos2)
        caja->clear();
}

void Frame_BuscarBoletos::mostrarUnJuego(TablaBoletos tabla, std::optional<CodigoJuego> juego, bool esListaPick)
{
    if (OperacionLargaEnCurso())
        return;
    // The horse box is read only for win/place/show, so an invalid text left in it does not block
    // an exotic search.
    const std::optional<Filtros> f = leerFiltros(tabla == TablaBoletos::GanadorPlaceShow);
    // Marked picks are admitted only with a known pick game. Otherwise condiciones would throw
    // invalid_argument, which the handler for ErrorBD in the button's method does not catch.
    if (!f || !estatusAdmitido(f->estatus, esListaPick && juego))
        return;
    ConsultaBoletos c{tabla, f->fecha, f->centro, f->taquilla, f->carrera, std::nullopt, std::nullopt, juego, false};
    if (f->estatus.clase == EstatusMonitor::Clase::Codigo)
        c.estatus = f->estatus.codigo;
    c.pegados = f->estatus.clase == EstatusMonitor::Clase::Pegados;
    if (tabla == TablaBoletos::GanadorPlaceShow)
        c.caballo = f->caballo;
    // Pick lists get an empty span and so take their widths from the content.
    const std::span<const ColumnaMonitor> columnas = esListaPick ? std::span<const ColumnaMonitor>()
                                                     : tabla == TablaBoletos::GanadorPlaceShow
                                                         ? ColumnasGanadorPlaceShow()
                                                         : ColumnasExoticas();
    BusquedaBoletos b;
    // The grid keeps its column names but has no rows, and the totals stay at their defaults, so
    // aplicarResultado reports that nothing was found.
    if (esListaPick && !juego)
        b.primera.filas = Resultado(ColumnasListadas(c), {});  // ningún pick se llama así
    else
        b = EjecutarOperacionLarga(this, kNombreBusqueda,
                                   [&c](Conexion& conexion) { return BuscarBoletos(conexion, c, kFilasPorPagina); });
    // Only the page is moved out of b; its totals are still intact for the two calls below.
    mostrarLista(*DataGrid_Tickets, *modelo_, c, std::move(b.primera), columnas);
    mostrarTotales(b.totales.montos);
    aplicarResultado(b.totales.filas);
}

void Frame_BuscarBoletos::mostrarLista(QTableView& r, ModeloResultado& modelo, const ConsultaBoletos& consulta,
                                       PaginaBoletos primera, std::span<const ColumnaMonitor> columnas)
{
    (&modelo == modelo_ ? tabla_ : tabla2_) = consulta.tabla;
    // Cada página sigue a la última fila leída: las claves bajan.
    ModeloResultado::Paginador siguiente;
    // With no further page the function stays empty, and the model receives nothing to call.
    if (primera.hayMas) {
        // The query is copied because the closure outlives this call, and mutable lets it advance
        // its own key: after a page ending at 950 it asks for keys below 950, and if that one ends
        // at 850, the next goes below 850. An empty page reports key 0, so the previous key is
        // kept.
        siguiente = [consulta, ultima = primera.ultimaClave]() mutable {
            PaginaBoletos p = PaginaSiguiente(ConexionCentral(), consulta, ultima, kFilasPorPagina);
            if (!p.filas.vacio())
                ultima = p.ultimaClave;
            return ModeloResultado::Pagina{std::move(p.filas), p.hayMas};
        };
    }
    modelo.fijar(std::move(primera.filas), columnasRejilla(columnas), std::move(siguiente));
    // Widths are measured from the cells, so the rows must already be in the model.
    ponerAnchos(r, columnas);
    r.scrollToTop();
}

void Frame_BuscarBoletos::mostrarTotales(const TotalesMonitor& totales)
{
    const std::array<QString, 4> textos = TextosTotales(totales);
    // Both arrays have four entries in the same index order; the boxes' places on screen play no
    // part.
    for (std::size_t i = 0; i < Text_datos2.size(); ++i)
        Text_datos2[i]->setText(textos[i]);
}

void Frame_BuscarBoletos::aplicarResultado(qint64 filas)
{
    // filas counts the whole list, not just the page shown. The second test makes sure that row 0
    // exists before it is selected.
    if (filas > 0 && modelo_->rowCount() > 0) {
        // Selecting by code emits neither clicked nor activated, so no ticket is passed to admin_
        // until the user acts on a row.
        DataGrid_Tickets->setCurrentIndex(modelo_->index(0, 0));
        BtonImprimirBoletos->show();
        return;
    }
    BtonImprimirBoletos->hide();
    MsgBox(QStringLiteral("No se encontro Ningun registro"), Icono::Informacion, QStringLiteral(" Busqueda "));
}

std::optional<qint64> Frame_BuscarBoletos::idElegido(const QComboBox& c)
{
    const int i = c.currentIndex();
    // Typing over a chosen entry can leave the index on the old one: with "A" picked and "B"
    // typed, the texts differ and no id is returned, so the caller looks up "B" by name.
    if (i < 0 || c.itemText(i) != c.currentText())
        return std::nullopt;
    const QVariant id = c.itemData(i);
    // The "all" entry carries no data, so it gives an invalid value and no id.
    return id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
}

// Checks center, ticket office, race and, if asked, horse in that order. The first bad one shows
// its message and returns an empty optional, which callers must take as "do not search".
std::optional<Frame_BuscarBoletos::Filtros> Frame_BuscarBoletos::leerFiltros(bool usaCaballo)
{
    AbrirConfiguracion();
    const Resultado& configuracion = RsConfiguracion();
    // If the configuration has no row, fechaDia_ keeps its earlier value.
    if (!configuracion.vacio())
        fechaDia_ = configuracion.valor(0, u"fecha").toDate().toString(QStringLiteral("yyyy-MM-dd"));
    Filtros f;
    // The search uses the date of the administration window, not the fechaDia_ just refreshed.
    f.fecha = admin_.Fecha();

    const QString centro = Combo_Grupo2->currentText();
    if (!SinFiltro(centro, kTodos)) {
        f.centro = idElegido(*Combo_Grupo2);
        if (!f.centro)
            f.centro = CentroPorNombre(ConexionCentral(), centro);
        // An unknown center stops the search; leaving the filter empty would list the tickets of
        // all centers.
        if (!f.centro) {
            MsgBox(QStringLiteral("El centro hípico \"%1\" no existe; elíjalo de la lista").arg(centro), Icono::Critico,
                   kTituloVerificar);
            return std::nullopt;
        }
    }
    const QString taquilla = Combo8->currentText();
    if (!SinFiltro(taquilla, kTodos)) {
        // Elegida de la lista que llenó este mismo centro, por su clave; escrita, por su
        // nombre (sin centro, con el centro 0).
        const std::optional<qint64> elegida = idElegido(*Combo8);
        // If the list was loaded for center 3 and center 5 was typed afterwards, the chosen id
        // belongs to 3, so the name is looked up in 5 instead. With no center loaded, the empty
        // optional equals no number and the name is used as well.
        if (elegida && centroDeTaquillas_ == f.centro.value_or(0))
            f.taquilla = elegida;
        else
            f.taquilla = TaquillaPorNombre(ConexionCentral(), f.centro.value_or(0), taquilla);
        if (!f.taquilla) {
            MsgBox(QStringLiteral("El usuario no esta asignado a ningún centro hípico"), Icono::Critico,
                   kTituloVerificar);
            return std::nullopt;
        }
    }
    const NumeroMonitor carrera = NumeroDeFiltro(Combo6->currentText(), kTodas);
    // Text that cannot be read as a race number stops the search instead of counting as no filter,
    // which would show tickets of every race.
    if (!carrera.valido) {
        MsgBox(QStringLiteral("LA CARRERA \"%1\" NO ES VALIDA: ESCRIBA SOLO EL NUMERO DE LA CARRERA")
                   .arg(Combo6->currentText()),
               Icono::Critico, kTituloVerificar);
        return std::nullopt;
    }
    f.carrera = carrera.valor;
    // The status is only parsed here. Whether it is acceptable depends on the kind of list, so
    // callers pass it to estatusAdmitido.
    f.estatus = EstatusDeTexto(Combo7->currentText());
    // For lists without a horse the box is not even checked, and caballo stays unset.
    if (!usaCaballo)
        return f;
    const NumeroMonitor caballo = NumeroDeFiltro(Combo9->currentText(), kTodos);
    if (!caballo.valido) {
        MsgBox(QStringLiteral("EL CABALLO \"%1\" NO ES VALIDO: ESCRIBA SOLO EL NUMERO DEL CABALLO")
                   .arg(Combo9->currentText()),
               Icono::Critico, kTituloVerificar);
        return std::nullopt;
    }
    f.caballo = caballo.valor;
    return f;
}

// Callers must run this before building the query; a false result means the user has already seen
// the reason.
bool Frame_BuscarBoletos::estatusAdmitido(const EstatusMonitor& estatus, bool esListaPick)
{
    if (estatus.clase == EstatusMonitor::Clase::Invalido) {
        MsgBox(QStringLiteral("EL TIPO DE BOLETO \"%1\" NO EXISTE: ELIJA UNO DE LA LISTA").arg(Combo7->currentText()),
               Icono::Critico, kTituloVerificar);
        return false;
    }
    // esListaPick must be true only for a pick list with a known game, because condiciones needs
    // that game to find the table of combinations.
    if (estatus.clase == EstatusMonitor::Clase::Pegados && !esListaPick) {
        MsgBox(QStringLiteral("LOS BOLETOS PEGADOS SOLO SE BUSCAN EN LOS JUEGOS PICK2 A PICK6"), Icono::Critico,
               kTituloVerificar);
        return false;
    }
    return true;
}

void Frame_BuscarBoletos::avisarFalla(const ErrorBD& error)
{
    // A lost connection gets a fixed phrase; other errors show the message they carry.
    const QString causa = error.conexionPerdida() ? QStringLiteral("se perdió la conexión con el servidor central")
                                                  : error.mensaje();
    MsgBox(QStringLiteral("No se pudo consultar los boletos (%1). INTENTE NUEVAMENTE").arg(causa), Icono::Critico,
           QStringLiteral("ADMINISTRACION DEL SISTEMA"));
}
