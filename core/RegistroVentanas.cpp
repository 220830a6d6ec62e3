/*
 * Maps window names to factories and holds the main window's services pointer. ObtenerVentana runs
 * the factory on each request, so the factory decides whether a window is new or reused.
 */
#include "core/RegistroVentanas.h"

#include <QHash>

namespace {
QHash<QString, FabricaVentana>& registro()
{
    static QHash<QString, FabricaVentana> r;
    return r;
}

ServiciosPrincipal*& principal()
{
    // Borrowed pointer: nothing here deletes it, so whoever sets it must clear it before the
    // object dies.
    static ServiciosPrincipal* p = nullptr;
    return p;
}
}  // namespace

void RegistrarVentana(const QString& nombre, FabricaVentana fabrica) { registro().insert(nombre, std::move(fabrica)); }

bool VentanaDisponible(const QString& nombre) { return registro().contains(nombre); }

QStringList VentanasRegistradas()
{
    QStringList nombres = registro().keys();
    nombres.sort();
    return nombres;
}

QWidget* ObtenerVentana(const QString& nombre)
{
    const auto it = registro().constFind(nombre);
    return it == registro().constEnd() ? nullptr : (*it)();
}

ServiciosPrincipal* VentanaPrincipal() { return principal(); }

void FijarVentanaPrincipal(ServiciosPrincipal* p) { principal() = p; }
