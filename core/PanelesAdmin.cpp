/*
 * Keeps one table from place name to panel factory, which CrearPanelAdmin consults, putting a
 * disabled frame where the place is unknown or its factory returns null.
 */
#include "core/PanelesAdmin.h"

#include <QFrame>
#include <QHash>

namespace {
QHash<QString, FabricaPanelAdmin>& registro()
{
    // Built on first use, so static objects in other source files can register before main
    // whatever their initialization order.
    static QHash<QString, FabricaPanelAdmin> r;
    return r;
}
}  // namespace

void RegistrarPanelAdmin(const QString& lugar, FabricaPanelAdmin fabrica) { registro().insert(lugar, std::move(fabrica)); }

bool PanelAdminRegistrado(const QString& lugar) { return registro().contains(lugar); }

QWidget* CrearPanelAdmin(const QString& lugar, ContextoAdmin& admin, QWidget* padre)
{
    QWidget* panel = nullptr;
    const auto it = registro().constFind(lugar);
    if (it != registro().constEnd())
        panel = (*it)(admin, padre);
    if (!panel) {
        auto* vacio = new QFrame(padre);
        vacio->setEnabled(false);
        panel = vacio;
    }
    panel->setObjectName(lugar);
    return panel;
}
