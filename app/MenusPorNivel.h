#pragma once

#include <QStringView>

// Los menús y derechos de la ventana principal por nivel de usuario, sin ventanas: qué menús
// muestra y qué botones de la barra habilita cada nivel, qué acción puede usar cada uno (la
// revisión que repite el manejador de la acción) y a quién se le muestra el mensaje de mora.

// Lo que la ventana principal ofrece a cada nivel.
struct MenusNivel {
    bool acciones = true;
    bool aplicaciones = true;
    bool administracion = false;
    bool reportes = false;
    bool configuracion = true;
    bool botonVenta = true;
    bool botonSubasta = false;
    bool botonSalir = true;
};

// Los menús que se muestran y los botones de la barra habilitados para un nivel (comparados
// exactamente).
MenusNivel MenusDeNivel(QStringView nivel);

// Cada acción de los menús y la barra de herramientas de la ventana principal.
enum class OpcionPrincipal {
    DividendosDia,      // dd_admin_menu
    SalirMenu,          // cerrar_menu
    Venta,              // vg_menu
    Configuracion,      // configuracion_menu
    AdminPremiacion,    // cg_menu
    CentrosHipicos,     // grupos_menu
    Hipodromos,         // hipodromos_menu
    Carreras,           // carreras_menu
    Usuarios,           // cu_menu
    ControlCarreras,    // mcc
    CuadreDia,          // gd_menu
    CuadrePorTaquilla,  // CT_ADMIN_MENU
    BoletosEliminados,  // bt_menu
    PuertoImpresion,    // pimp_menu
    CrearCredenciales,  // cc_menu
    BorrarCredenciales, // bdlocalmenu
    Acerca,             // acerca_menu
    BotonVenta,         // botón 1 de la barra
    BotonSubasta,       // botón 2 de la barra
    BotonSalir,         // botón 3 de la barra
};

// Si un nivel puede usar la acción: su menú se muestra (o su botón se habilita) para el
// nivel, y el nivel pasa la revisión de nivel propia de la acción.
bool OpcionPermitida(OpcionPrincipal opcion, QStringView nivel);

// Los niveles a los que la ventana principal muestra el mensaje de mora de la configuración:
// "Gerente", "Administrador" y "Supervisor" (exactos).
bool VeMensajeMora(QStringView nivel);
