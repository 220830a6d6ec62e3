/*
 * Adds the reports menu to the auction board and ties its two entries to two panels that live
 * inside framePrincipal. The panels are created once, at installation, and each click sizes,
 * centres and raises the same object again.
 */
#include "auction/reports/ReportesTablero.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/reports/Frame_Diario.h"
#include "auction/reports/Frame_ReporteCarrera.h"
#include "auction/reports/PanelesRemate.h"
#include "core/Centrado.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// reporte_menu_Click y rpt_dia_Click: muestra el panel con su tamaño, centrado en
// Frame_Principal y encima de lo demás.
void mostrarPanel(QFrame& panel, QWidget& framePrincipal, int anchoTwips, int altoTwips)
{
    // The size has to be set before centring, which depends on it; position 0, 0 is just a
    // starting point.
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
    // The panel is also the context object of the connection, so Qt drops the lambda when the
    // panel is destroyed and the captured pointer is not used afterwards.
    QObject::connect(reporte, &QAction::triggered, carrera,
                     [carrera, principal] { mostrarPanel(*carrera, *principal, 6735, 3135); });
    QObject::connect(dia, &QAction::triggered, diario,
                     [diario, principal] { mostrarPanel(*diario, *principal, 6615, 2415); });
}
