#include "auction/reports/ReportesTablero.h"

#include "auction/ContextoTableroRemate.h"

#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

void InstalarReportesRemate(QMainWindow& tablero, QWidget& framePrincipal, ContextoTableroRemate& contexto)
{
    Q_UNUSED(contexto);
    QMenu* menu = tablero.menuBar()->addMenu(QStringLiteral("&Reportes"));
    menu->setObjectName(QStringLiteral("reportes_menu"));
    for (const auto& [nombre, texto] : {std::pair{"Frame_ReporteCarrera", "Reporte de la Carrera "},
                                        std::pair{"Frame_Diario", "Reporte del Dia"}}) {
        auto* panel = new QFrame(&framePrincipal);
        panel->setObjectName(QString::fromLatin1(nombre));
        panel->hide();
        QAction* accion = menu->addAction(QString::fromLatin1(texto));
        QObject::connect(accion, &QAction::triggered, panel, &QWidget::show);
    }
    menu->actions().at(0)->setObjectName(QStringLiteral("reporte_menu"));
    menu->actions().at(1)->setObjectName(QStringLiteral("rpt_dia"));
}

void ImprimirReporteTablero(ContextoTableroRemate& contexto) { Q_UNUSED(contexto); }
