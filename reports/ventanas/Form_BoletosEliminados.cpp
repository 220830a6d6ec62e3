/*
 * Shows the cancelled tickets of a center and date in one of two lists, since each ticket type has
 * its own columns. The constructor builds the controls and both lists; the process button then
 * picks the list, resolves the center, runs the query as a long operation and adds the rows as
 * text. The values are placed by position, so headings and query columns must keep the same order.
 * Database errors from any of those steps end in a single handler.
 */
#include "reports/ventanas/Form_BoletosEliminados.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/LetrasPantalla.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "reports/datos/BoletosEliminados.h"
#include "reports/datos/ConsultasReporte.h"
#include "reports/ventanas/MensajesReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
// Constructing this object at program start registers the window under its name, with no call
// needed elsewhere.
const RegistroVentana registro(QStringLiteral("Form_BoletosEliminados"), VentanaReporteUnica<Form_BoletosEliminados>);
}

Form_BoletosEliminados::Form_BoletosEliminados() : VentanaReporte(QStringLiteral("BOLETOS ELIMINADOS"), true)
{
    DTPicker1 = &fecha("DTPicker1");
    QLabel& etiquetaFecha = etiqueta("Label_F", QStringLiteral("&FECHA"), DTPicker1);
    Combo_grupo = &cajaCentros("Combo_grupo", false, true);
    Label_H = &etiqueta("Label_H", QStringLiteral("&HÍPICO"), Combo_grupo);
    // Both radio buttons have the same parent, so Qt keeps them exclusive and checking the first
    // one is enough to know the choice.
    Option1[0] = new QRadioButton(QStringLiteral("&Directa"), this);
    Option1[1] = new QRadioButton(QStringLiteral("&Exoticas"), this);
    Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
    Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
    Option1[0]->setChecked(true);
    Boton_procesar = &boton("Boton_procesar", QStringLiteral("&Procesar "));
    connect(Boton_procesar, &QPushButton::clicked, this, &Form_BoletosEliminados::Boton_procesar_Click);

    // Twelve headings for the twelve columns of the Directa query, in the same order; moving one
    // means moving the other.
    ListView3 = &lista("ListView3", {{QStringLiteral("HIPODROMO"), 2500},
                                     {QStringLiteral("CARRERA"), 600, Qt::AlignHCenter},
                                     {QStringLiteral("CAB"), 600, Qt::AlignHCenter},
                                     {QStringLiteral("WIN"), 600, Qt::AlignRight},
                                     {QStringLiteral("PLACE"), 600, Qt::AlignRight},
                                     {QStringLiteral("SHOW"), 600, Qt::AlignRight},
                                     {QStringLiteral("TAQ"), 1000, Qt::AlignRight},
                                     {QStringLiteral("HORA"), 1200},
                                     {QStringLiteral("Nº BOLETO"), 1100},
                                     {QStringLiteral("MOTIVO"), 1440},
                                     {QStringLiteral("HORA OP."), 1200},
                                     {QStringLiteral("USUARIO"), 1440}});
    // The Exoticas query also gives twelve columns but with other meanings: the third is the
    // amount here and the horse in the other list.
    ListView1 = &lista("ListView1", {{QStringLiteral("HIPODROMO"), 2500},
                                     {QStringLiteral("CARRERA"), 600, Qt::AlignHCenter},
                                     {QStringLiteral("MONTO"), 600, Qt::AlignRight},
                                     {QStringLiteral("JUGADA"), 600, Qt::AlignRight},
                                     {QStringLiteral("FACTOR"), 600, Qt::AlignRight},
                                     {QStringLiteral("TAQ"), 1000, Qt::AlignRight},
                                     {QStringLiteral("HORA"), 1200},
                                     {QStringLiteral("Nº BOLETO"), 1100},
                                     {QStringLiteral("MOTIVO"), 1440},
                                     {QStringLiteral("HORA OP."), 1200},
                                     {QStringLiteral("CANT"), 600},
                                     {QStringLiteral("USUARIO"), 1440}});
    // Los renglones de las dos listas van en Verdana de 6,75 puntos.
    for (QTreeWidget* l : {ListView3, ListView1}) {
        // The font goes first so that the columns are adjusted with the final letter already set.
        l->setFont(LetraVerdana(6.75));
        ajustarColumnas(*l);
    }
    // Al abrirse la ventana, la lista a la vista es la de exóticos, vacía.
    ListView3->hide();

    auto* g = new QGridLayout(this);
    g->addWidget(&etiquetaFecha, 0, 0);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(Label_H, 0, 2);
    g->addWidget(Combo_grupo, 0, 3);
    g->addWidget(Option1[0], 0, 4);
    g->addWidget(Option1[1], 0, 5);
    g->addWidget(Boton_procesar, 0, 6);
    g->addWidget(Command1, 0, 7);
    // Each list has its own row across the eight columns. A hidden widget takes no room in the
    // layout, so the visible list gets the space.
    g->addWidget(ListView3, 1, 0, 1, 8);
    g->addWidget(ListView1, 2, 0, 1, 8);
    g->setColumnStretch(3, 1);
    ocultarCentroSiEsFijo(*Combo_grupo, *Label_H);
    setWindowState(Qt::WindowMaximized);
}

void Form_BoletosEliminados::Limpiar_ListView3() { ListView3->clear(); }
void Form_BoletosEliminados::Limpiar_ListView1() { ListView1->clear(); }

void Form_BoletosEliminados::Boton_procesar_Click()
{
    // A click during a long operation leaves before the lists are touched, so what is on screen
    // stays as it was.
    if (OperacionLargaEnCurso())
        return;
    // The choice is read once and then decides both the list and the ticket type, so the two agree
    // even if the option changes during the query.
    const bool directa = Option1[0]->isChecked();
    QTreeWidget& visible = directa ? *ListView3 : *ListView1;
    ListView3->setVisible(directa);
    ListView1->setVisible(!directa);
    visible.clear();
    try {
        if (rechazarCentroDeOtroGrupo(Combo_grupo->currentText()))
            return;
        // For levels that can choose, an empty box means no center: the query is skipped and the
        // run ends with the no-records message.
        const std::optional<CentroReporte> centro =
            CentroElegido(centrosVisibles(), SesionActual(), Combo_grupo->currentText(), CajaVacia::NingunCentro);
        if (centro) {
            const TipoEliminados tipo = directa ? TipoEliminados::Directa : TipoEliminados::Exoticas;
            const QDate fecha = DTPicker1->date();
            // The lambda captures by reference; type, center and date are locals that outlive this
            // call, which hands back the result.
            const Resultado r = EjecutarOperacionLarga(this, windowTitle(), [&](Conexion& c) {
                return BuscarBoletosEliminados(c, tipo, centro->id, fecha);
            });
            for (qsizetype i = 0; i < r.filas(); ++i) {
                QStringList textos;
                // The count comes from the result, so either query fills its list with this same
                // loop.
                for (int c = 0; c < r.columnas(); ++c)
                    textos << TextoCelda(r.valor(i, c));
                agregarFila(visible, textos);
            }
        }
    } catch (const ErrorBD& e) {
        // Leaving here keeps the no-records message from following an error message.
        MostrarFallaReporte(e, visible);
        return;
    }
    ajustarColumnas(visible);
    // Counting the rows of the list covers both cases: no center chosen and a query without rows.
    if (visible.topLevelItemCount() == 0)
        MostrarSinRegistros();
}
