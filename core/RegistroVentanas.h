#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The main window opens the working windows by name. Each window registers here how it
// is made (a window that lives for the whole run returns the same object every time);
// a name nobody registered opens nothing.
using FabricaVentana = std::function<QWidget*()>;

void RegistrarVentana(const QString& nombre, FabricaVentana fabrica);
bool VentanaDisponible(const QString& nombre);
// Los nombres de todas las ventanas registradas, en orden alfabético.
QStringList VentanasRegistradas();
// The window, made by its factory; nullptr when the name is not registered.
QWidget* ObtenerVentana(const QString& nombre);

// Registers a window at start-up, from the window's own source file:
//   static const RegistroVentana registro(QStringLiteral("Form_Venta"), [] { ... });
struct RegistroVentana {
    RegistroVentana(const QString& nombre, FabricaVentana fabrica) { RegistrarVentana(nombre, std::move(fabrica)); }
};

// What the working windows may ask of the main window when they close: the toolbar,
// the timer Timer_Activo and the caption "MENU PRINCIPAL -  " + NombreCentro.
class ServiciosPrincipal {
public:
    virtual ~ServiciosPrincipal() = default;
    virtual void MostrarBarra(bool visible) = 0;
    virtual void ActivarTimer(bool activo) = 0;
    virtual void RestaurarTitulo() = 0;
};

// The open main window, or nullptr.
ServiciosPrincipal* VentanaPrincipal();
void FijarVentanaPrincipal(ServiciosPrincipal* principal);
