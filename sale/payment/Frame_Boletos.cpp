/*
 * Builds the panel that lists the cashier's tickets and fills its grid on request. The two list
 * buttons both end in listar, which reads the radio buttons, asks ListaBoletosTaquilla for the
 * rows and hands them to the model with the matching column table. Opening the panel runs no
 * query, so the grid keeps its previous rows until a list button is pressed. Database errors are
 * caught in listar and shown to the user.
 */
#include "sale/payment/Frame_Boletos.h"

#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "core/widgets/ModeloResultado.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/payment/BoletoCobro.h"
#include "sale/payment/ListasTaquilla.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

using namespace marcos;

namespace {

// A namespace-scope object, so its constructor runs during static initialization; it receives the
// frame's name and the factory that builds it for a given sale window.
const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::Boletos), [](Form_Venta& venta) -> QFrame* {
    return new Frame_Boletos(venta);  // lo adopta la ventana
});

// One grid column: the field name in the result, its heading, whether it is centred and its
// minimum width in twips.
struct Columna {
    const char* columna;
    const char* encabezado;
    bool centrada;
    int anchoTwips;
};

constexpr std::array<Columna, 8> kDirectas = {{
    {"carrera", " CAR. ", true, 500},
    {"caballo", " CAB ", true, 500},
    {"win", " WIN ", true, 700},
    {"place", " PLACE ", false, 700},
    {"showj", " SHOW ", true, 800},
    {"hora", " HORA ", true, 900},
    {"estatus", " ESTATUS ", true, 900},
    {"cobrado", " COBRADO ", true, 1100},
}};

constexpr std::array<Columna, 6> kExoticas = {{
    {"carrera", " CARRERA ", true, 500},
    {"jugada", " JUGADA ", true, 2500},
    {"monto", " MONTO ", true, 700},
    {"hora", " HORA ", false, 800},
    {"estatus", " ESTATUS ", true, 700},
    {"cobrado", " COBRADO ", true, 900},
}};

// Templated on the size because the two tables have 8 and 6 columns and std::array carries its
// length in the type.
template <std::size_t N>
QList<ColumnaRejilla> columnasRejilla(const std::array<Columna, N>& columnas)
{
    QList<ColumnaRejilla> l;
    for (const Columna& c : columnas) {
        // A column that is not centred carries nullopt rather than a left alignment, so no
        // alignment is imposed from here.
        l.append(ColumnaRejilla{QString::fromLatin1(c.columna), QString::fromLatin1(c.encabezado), c.anchoTwips,
                                c.centrada ? std::optional<Qt::Alignment>(Qt::AlignCenter) : std::nullopt});
    }
    return l;
}

}  // namespace

Frame_Boletos::Frame_Boletos(Form_Venta& venta)
{
    setObjectName(QString::fromLatin1(FramesVenta::Boletos));
    prepararMarco(*this, 7215, 4935);

    QLabel& titulo = rotulo(*this, QStringLiteral("VENTAS Y PAGOS"), 120, 60, 6975, 360);
    titulo.setAlignment(Qt::AlignCenter);
    Option1[0] = new QRadioButton(QStringLiteral("&Directa"), this);  // los borra el marco
    Option1[1] = new QRadioButton(QStringLiteral("&Exoticas"), this);
    for (int i = 0; i < 2; ++i) {
        Option1[static_cast<std::size_t>(i)]->setObjectName(nombreIndice("Option1", i));
        colocar(*Option1[static_cast<std::size_t>(i)], 120 + i * 1500, 480, 1400, 360);
    }
    Option1[0]->setChecked(true);
    Command10 = &boton(*this, "Command10", QStringLiteral("&Ventas"), QString(), 3240, 440, 1200, 420);
    // Alt+G: la P es del "Procesar" de la venta, que sigue visible bajo el panel.
    Command12 = &boton(*this, "Command12", QStringLiteral("Pa&gos"), QString(), 4560, 440, 1200, 420);
    Command11 = &boton(*this, "Command11", QStringLiteral("&Salir"), QStringLiteral("SALIR"), 5880, 440, 1200, 420);

    DataGrid1 = new QTableView(this);  // lo borra el marco
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    colocar(*DataGrid1, 120, 960, 6975, 3855);
    // The model is a child of the grid, not of the frame, and starts without rows; listar fills
    // it.
    modelo_ = new ModeloResultado(DataGrid1);  // lo borra la rejilla
    DataGrid1->setModel(modelo_);

    connect(Command10, &QPushButton::clicked, this, &Frame_Boletos::Command10_Click);
    connect(Command12, &QPushButton::clicked, this, &Frame_Boletos::Command12_Click);
    connect(Command11, &QPushButton::clicked, this, &Frame_Boletos::Command11_Click);
    // The window may not offer this button; connecting a null sender would only produce a Qt
    // warning and no connection.
    if (QPushButton* buscar = venta.mandosCobro().Boton_Buscar)
        connect(buscar, &QPushButton::clicked, this, &Frame_Boletos::Boton_Buscar_Click);
}

void Frame_Boletos::Boton_Buscar_Click()
{
    // The size is set again on every opening, before centring, because the centred position
    // depends on it.
    dimensionar(*this, 7215, 4935);
    mostrarCentrado(*this);
}

void Frame_Boletos::Command11_Click() { hide(); }

void Frame_Boletos::Command10_Click() { listar(false); }

void Frame_Boletos::Command12_Click() { listar(true); }

void Frame_Boletos::listar(bool soloPagados)
{
    // The choice is read only when a list button is pressed; switching the radio button alone does
    // not refresh the grid.
    const bool exoticas = Option1[1]->isChecked();
    const Resultado& configuracion = RsConfiguracion();
    try {
        // The business date comes from the configuration already loaded, and is queried only if
        // that result is closed or empty. The expression stays inside the try because the fallback
        // goes to the database.
        const QDate fecha = configuracion.abierto() && !configuracion.vacio()
                                ? configuracion.valor(0, u"fecha").toDate()
                                : LeerConfiguracionCobro(ConexionCentral()).fecha;
        Resultado filas = ListaBoletosTaquilla(ConexionCentral(), fecha, SesionActual().IdUsuario,
                                               exoticas ? ClaseBoletos::Exoticas : ClaseBoletos::Directas, soloPagados);
        const QList<ColumnaRejilla> columnas = exoticas ? columnasRejilla(kExoticas) : columnasRejilla(kDirectas);
        // The rows are moved into the model, so filas must not be used after this call; columnas
        // is still needed for the widths below.
        modelo_->fijar(std::move(filas), columnas);
        // El ancho dado, o el que piden el encabezado y el contenido con la letra de la
        // rejilla si es mayor: nada se ve cortado.
        for (int i = 0; i < columnas.size(); ++i) {
            // This must come before columnWidth is read: it sets the natural width, which the next
            // line then compares with the configured minimum.
            DataGrid1->resizeColumnToContents(i);
            DataGrid1->setColumnWidth(i, std::max(px(columnas.at(i).anchoTwips), DataGrid1->columnWidth(i)));
        }
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo listar los boletos"));
    }
}
