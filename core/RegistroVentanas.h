#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// La ventana principal abre las ventanas de trabajo por su nombre. Cada ventana registra aquí
// cómo se hace (una ventana que vive toda la corrida devuelve siempre el mismo objeto); un
// nombre que nadie registró no abre nada.
using FabricaVentana = std::function<QWidget*()>;

void RegistrarVentana(const QString& nombre, FabricaVentana fabrica);
bool VentanaDisponible(const QString& nombre);
// Los nombres de todas las ventanas registradas, en orden alfabético.
QStringList VentanasRegistradas();
// La ventana, hecha por su fábrica; nullptr cuando el nombre no está registrado.
QWidget* ObtenerVentana(const QString& nombre);

// Registra una ventana al arrancar, desde el propio archivo fuente de la ventana:
//   static const RegistroVentana registro(QStringLiteral("Form_Venta"), [] { ... });
struct RegistroVentana {
    RegistroVentana(const QString& nombre, FabricaVentana fabrica) { RegistrarVentana(nombre, std::move(fabrica)); }
};

// Lo que las ventanas de trabajo pueden pedirle a la ventana principal al cerrarse: la barra
// de herramientas, el temporizador Timer_Activo y el título: "MENU PRINCIPAL -  " + NombreCentro,
// o (la ventana de venta) la etiqueta de la ventana principal, "MENU PRINCIPAL".
class ServiciosPrincipal {
public:
    virtual ~ServiciosPrincipal() = default;
    virtual void MostrarBarra(bool visible) = 0;
    virtual void ActivarTimer(bool activo) = 0;
    virtual void RestaurarTitulo() = 0;
    virtual void TituloEtiqueta() = 0;
};

// La ventana principal abierta, o nullptr.
ServiciosPrincipal* VentanaPrincipal();
void FijarVentanaPrincipal(ServiciosPrincipal* principal);
