/*
 * Lets the user pick a racetrack and a date and lists the results and dividends of that day's
 * races. The constructor builds the controls with the helpers inherited from VentanaReporte, and
 * the racetrack box is refilled from the central database when it gets the focus. Pressing the
 * process button turns the text of the box into an id, runs the query as a long operation and
 * copies its rows into the tree. A failed query and a run without rows end in different messages.
 */
#include "reports/ventanas/Form_Rpt_Dividendos.h"

#include "core/Conexiones.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "reports/datos/Dividendos.h"
#include "reports/ventanas/MensajesReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/widgets/Marcos.h"

namespace {

// Built during static initialisation, which ties the name to its opener with no explicit call.
// VentanaReporteUnica returns the window already open, if there is one, instead of creating
// another.
const RegistroVentana registro(QStringLiteral("Form_Rpt_Dividendos"), VentanaReporteUnica<Form_Rpt_Dividendos>);

// The position in this list is the column number, and titles such as "Place" or "Div" repeat, so a
// column can't be looked up by its title. TextosDividendos has to give its texts in this same
// order.
const QStringList kTitulos{
    QStringLiteral("Carrera"),   QStringLiteral("1er Lugar"),  QStringLiteral("Win"),       QStringLiteral("Place"),
    QStringLiteral("Show"),      QStringLiteral("2do Lugar"),  QStringLiteral("Place"),     QStringLiteral("Show"),
    QStringLiteral("3er Lugar"), QStringLiteral("Show"),       QStringLiteral("Exacta"),    QStringLiteral("Trifecta"),
    QStringLiteral("Superfecta"), QStringLiteral("Pick2"),     QStringLiteral("Div"),       QStringLiteral("Pick3"),
    QStringLiteral("Div"),       QStringLiteral("Pick4"),      QStringLiteral("Div"),       QStringLiteral("Pick5"),
    QStringLiteral("Div"),       QStringLiteral("Pick6"),      QStringLiteral("Div"),       QStringLiteral("4To Lugar"),
    QStringLiteral("1er Lugar"), QStringLiteral("Win"),        QStringLiteral("Place"),     QStringLiteral("Show"),
    QStringLiteral("2do Lugar"), QStringLiteral("Place"),      QStringLiteral("Show"),      QStringLiteral("3er Lugar"),
    QStringLiteral("Show"),      QStringLiteral("4to Lugar")};

}  // namespace

Form_Rpt_Dividendos::Form_Rpt_Dividendos() : VentanaReporte(QStringLiteral("DIVIDENDOS"), true)
{
    DTPicker1 = &fecha("DTPicker1");
    QLabel& etiquetaFecha = etiqueta("Label_F", QStringLiteral("&FECHA"), DTPicker1);
    Combo_Hipodromo = new QComboBox(this);
    Combo_Hipodromo->setObjectName(QStringLiteral("Combo_Hipodromo"));
    PrepararListaEditable(*Combo_Hipodromo);
    AnchoParaNombres(*Combo_Hipodromo);
    Label_H = &etiqueta("Label_H", QStringLiteral("&HIPODROMO"), Combo_Hipodromo);
    // llenarHipodromos leaves the box yellow, so the second callback is what turns it white again
    // on leaving.
    RellenarAlEntrar(*Combo_Hipodromo, {[this] { llenarHipodromos(); },
                                        [this] { ColorCajaConFoco(*Combo_Hipodromo, false); }, TextoAlEntrar::Vaciar});
    Boton_procesar = &boton("Boton_procesar", QStringLiteral("&Procesar "));
    connect(Boton_procesar, &QPushButton::clicked, this, &Form_Rpt_Dividendos::Boton_procesar_Click);

    ListView3 = new QTreeWidget(this);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setRootIsDecorated(false);
    ListView3->setHeaderLabels(kTitulos);
    for (int c = 0; c < kTitulos.size(); ++c) {
        // This also decides how the cells are aligned, because agregarFila copies the alignment of
        // the header.
        ListView3->headerItem()->setTextAlignment(c, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        ListView3->setColumnWidth(c, std::max(marcos::px(1000),
                                              ListView3->fontMetrics().horizontalAdvance(kTitulos[c]) + 16));
    }

    auto* g = new QGridLayout(this);
    g->addWidget(&etiquetaFecha, 0, 0);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(Label_H, 0, 2);
    g->addWidget(Combo_Hipodromo, 0, 3);
    g->addWidget(Boton_procesar, 0, 4);
    // Command1 already exists here: the base constructor created it before this body began.
    g->addWidget(Command1, 0, 5);
    g->addWidget(ListView3, 1, 0, 1, 6);
    g->setColumnStretch(3, 1);
    setWindowState(Qt::WindowMaximized);
}

// Starts from an empty box so that entering it again doesn't duplicate the names.
void Form_Rpt_Dividendos::llenarHipodromos()
{
    Combo_Hipodromo->clear();
    try {
        for (const HipodromoDividendos& h : HipodromosActivos(ConexionCentral()))
            Combo_Hipodromo->addItem(h.nombre, h.id);
    } catch (const ErrorBD& e) {
        MostrarFallaReporte(e);
    }
    // Added outside the try, so the box still offers this entry when the read fails. Unlike the
    // racetracks, it carries no id.
    Combo_Hipodromo->addItem(QStringLiteral("TODOS"));
    ColorCajaConFoco(*Combo_Hipodromo, true);
}

void Form_Rpt_Dividendos::Limpiar_ListView3() { ListView3->clear(); }

void Form_Rpt_Dividendos::Boton_procesar_Click()
{
    // A click during a long operation is dropped before the list is touched, so the rows on screen
    // stay.
    if (OperacionLargaEnCurso())
        return;
    Limpiar_ListView3();
    bool listado = false;
    try {
        // The box is editable, so the id comes from its text and not from the selected item. A
        // text without an id skips the query and ends in the "no records" message.
        if (const std::optional<qint64> id = HipodromoDeNombre(ConexionCentral(), Combo_Hipodromo->currentText())) {
            const qint64 hipodromo = *id;
            const QDate fecha = DTPicker1->date();
            // Racetrack and date are taken from the widgets beforehand, so the lambda touches no
            // widget, and it queries on the connection it is handed.
            const Resultado r = EjecutarOperacionLarga(
                this, windowTitle(), [&](Conexion& c) { return DividendosDelDia(c, hipodromo, fecha); });
            for (qsizetype i = 0; i < r.filas(); ++i) {
                agregarFila(*ListView3, TextosDividendos(r, i));
                listado = true;
            }
        }
    } catch (const ErrorBD& e) {
        // Leaves before the closing row and the "no records" message, so a failure isn't also
        // reported as an empty day.
        MostrarFallaReporte(e, *ListView3);
        return;
    }
    ajustarColumnas(*ListView3);
    // A blank closing row goes in even when nothing was found: 8 races leave 9 items in the tree.
    // The "Space" mark in column 0 tells it apart from a race.
    auto* cierre = new QTreeWidgetItem(ListView3, {QString()});  // lo borra la lista
    cierre->setData(0, Qt::UserRole, QStringLiteral("Space"));
    cierre->setForeground(0, QColor(255, 0, 0));
    if (!listado)
        MostrarSinRegistros();
}
