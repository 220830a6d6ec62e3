#include "auction/printouts/ReportesTablero.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/printouts/Frame_Diario.h"
#include "auction/printouts/Frame_ReporteCarrera.h"
#include "auction/printouts/PanelesRemate.h"
#include "core/Centrado.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// reporte_menu_Click y rpt_dia_Click: muestra el panel con su tamaño, centrado en
// Frame_Principal y encima de lo demás. Los dos paneles de reportes caen en el mismo lugar:
// se ve uno a la vez, y el otro se oculta con lo que tenía elegido.
void mostrarPanel(QFrame& panel, QFrame& otro, QWidget& framePrincipal, int anchoTwips, int altoTwips)
{
    otro.hide();
    ColocarTwips(panel, 0, 0, anchoTwips, altoTwips);
    CentrarFrameEnFrame(panel, framePrincipal);
    panel.show();
    panel.raise();
    panel.setFocus();
}

}  // namespace

void InstalarReportesRemate(QMainWindow& tablero, QWidget& framePrincipal, ContextoTableroRemate& contexto)
{
    auto* carrera = new Frame_ReporteCarrera(contexto, &framePrincipal);
    auto* diario = new Frame_Diario(&framePrincipal);

    QMenu* menu = tablero.menuBar()->addMenu(QStringLiteral("&Reportes"));
    menu->setObjectName(QStringLiteral("reportes_menu"));
    QAction* reporte = menu->addAction(QStringLiteral("Reporte de la Carrera "));
    reporte->setObjectName(QStringLiteral("reporte_menu"));
    QAction* dia = menu->addAction(QStringLiteral("Reporte del Dia"));
    dia->setObjectName(QStringLiteral("rpt_dia"));

    QWidget* principal = &framePrincipal;
    QObject::connect(reporte, &QAction::triggered, carrera,
                     [carrera, diario, principal] { mostrarPanel(*carrera, *diario, *principal, 6735, 3135); });
    QObject::connect(dia, &QAction::triggered, diario,
                     [diario, carrera, principal] { mostrarPanel(*diario, *carrera, *principal, 6615, 2415); });
}
