#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QAction;
class QPushButton;

// El estado de la ventana de venta que ven sus marcos (exóticas, picks y cobro), por partes.
// La ventana los guarda y los da sólo para leer (ver Form_Venta.h); lo que los marcos
// cambian lo cambian con las pocas operaciones de la ventana.

// El hipódromo elegido en la ventana; id 0 sin ninguno.
struct HipodromoVenta {
    QString nombre;
    qint64 id = 0;
};

// Lo que la taquilla lee de la configuración al abrir la ventana y en cada refresco.
struct TaquillaVenta {
    double valorDolar = 0;  // 0 en una taquilla en dólares
    int diasCaducidad = 0;
    int minCaballosExacta = 0;
    int minCaballosTrifecta = 0;
    int minCaballosSuperfecta = 0;
};

// La jugada en curso: el tipo de jugada, el campo de entrada en uso y el factor de precio.
struct JugadaVenta {
    // 0 ganador/place/show, 1 Exacta, 2 Trifecta, 3 Superfecta, 4 a 8 Pick 2 a Pick 6.
    int modo = 0;
    // El campo de entrada en uso contado desde 1: 1 el de carrera, Text_datos_V1(0) (ver
    // Form_Venta::campoEntrada); 0 ninguno.
    int campoActivo = 0;
    double factor = 0;
};

// Los corredores de la jugada: cuántos hay en la carrera (o en las patas del pick) y el
// caballo del campo de caballo.
struct CorredoresVenta {
    int cantidad = 0;
    QString nombreCaballo;
    int retirado = 0;
};

// El último boleto vendido, cobrado o anulado en la ventana: su monto, su registro, su
// número y las claves de sus sellos.
struct BoletoVentana {
    double monto = 0;
    qint64 numeroRegistro = 0;
    QString nuBoleto;
    QString ClaveSello1;
    QString ClaveSello2;
    QString ClaveSello5;
};

// Los colores fijos de un número de caballo en la lista de la ventana.
struct ColoresNumero {
    std::optional<QColor> fondo;  // sin valor si el número no pinta su fondo
    QColor texto;
};

// Los botones y opciones de menú de la ventana que conectan los marcos de cobro; la ventana
// los crea sin conectar.
struct MandosCobro {
    QPushButton* boton_cobrar = nullptr;
    QPushButton* boton_cuadrefinal = nullptr;
    QPushButton* Boton_Buscar = nullptr;
    QPushButton* Btn_AnularBoletos = nullptr;
    QAction* cobrar_menu_opciones = nullptr;  // F8
    QAction* ret_menu = nullptr;              // F7
    QAction* anular_menu = nullptr;           // F3
    QAction* tpt_menu_opciones = nullptr;     // F6
    QAction* bbmenuanu = nullptr;             // F4
};
