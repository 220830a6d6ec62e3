#include "core/widgets/AnchoColumnas.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// El borde que el escritorio pone a cada lado de una ventana (que aún no se conoce al
// construirla): el de los escritorios corrientes, o menos.
constexpr int kBordeVentana = 8;

QHeaderView* encabezadoDe(QAbstractItemView& vista)
{
    if (auto* tabla = qobject_cast<QTableView*>(&vista))
        return tabla->horizontalHeader();
    if (auto* arbol = qobject_cast<QTreeView*>(&vista))
        return arbol->header();
    return nullptr;
}

}  // namespace

void AnchoParaTodasLasColumnas(QAbstractItemView& vista)
{
    QHeaderView* encabezado = encabezadoDe(vista);
    if (encabezado == nullptr)
        return;
    // Lo que piden las columnas a la vista; la última estirada, lo que pediría sin estirarse.
    int columnas = 0;
    int ultima = -1;
    for (int c = 0; c < encabezado->count(); ++c)
        if (!encabezado->isSectionHidden(c) && encabezado->sectionSize(c) > 0) {
            columnas += encabezado->sectionSize(c);
            ultima = c;
        }
    if (ultima >= 0 && encabezado->stretchLastSection())
        columnas += std::max(encabezado->sectionSizeHint(ultima), encabezado->defaultSectionSize()) -
                    encabezado->sectionSize(ultima);
    int filas = 0;
    if (auto* tabla = qobject_cast<QTableView*>(&vista); tabla && tabla->verticalHeader()->isVisible())
        filas = tabla->verticalHeader()->sizeHint().width();
    const int marco = 2 * vista.frameWidth();
    const int barra = vista.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista.verticalScrollBar());
    int ancho = columnas + filas + marco + barra;
    // A lo sumo la pantalla, menos el borde de la ventana y los márgenes de las capas que rodean
    // la vista.
    if (const QScreen* pantalla = vista.screen()) {
        int margenes = 2 * kBordeVentana;
        for (const QWidget* padre = vista.parentWidget(); padre != nullptr; padre = padre->parentWidget())
            if (const QLayout* capa = padre->layout())
                margenes += capa->contentsMargins().left() + capa->contentsMargins().right();
        ancho = std::min(ancho, pantalla->availableGeometry().width() - margenes);
    }
    vista.setMinimumWidth(ancho);
}
