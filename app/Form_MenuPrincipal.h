#pragma once

#include "core/RegistroVentanas.h"

#include <QMainWindow>
#include <QString>
#include <QStringView>

#include <array>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

// What the main window offers each level.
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

// The menus shown and the toolbar buttons enabled for a level (compared exactly).
MenusNivel MenusDeNivel(QStringView nivel);

// Every action of the main window's menus and toolbar.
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
    BotonVenta,         // toolbar button 1
    BotonSubasta,       // toolbar button 2
    BotonSalir,         // toolbar button 3
};

// Whether a level may use the action: its menu is shown (or its button enabled) for the
// level, and the level passes the action's own level check.
bool OpcionPermitida(OpcionPrincipal opcion, QStringView nivel);

// The program's main window: menus and toolbar by level, the status bar, the
// configuration refresh every minute, and the one place that opens the working windows.
class Form_MenuPrincipal : public QMainWindow, public ServiciosPrincipal {
    Q_OBJECT
public:
    explicit Form_MenuPrincipal(QWidget* padre = nullptr);
    ~Form_MenuPrincipal() override;

    // The contract with the working windows.
    void MostrarBarra(bool visible) override;
    void ActivarTimer(bool activo) override;
    void RestaurarTitulo() override;

    bool BarraVisible() const;
    bool TimerActivo() const;
    const QString& DireccionDescarga() const { return direccionDescarga_; }
    // True once the program was told to end (an exit, or the update offer's Yes).
    bool Terminando() const { return terminando_; }

public slots:
    void MDIForm_Load();
    void Actualizar_Parametros();
    void Timer_Activo_Timer();
    void Toolbar1_ButtonClick(int indice);

    void dd_admin_menu_Click();
    void cerrar_menu_Click();
    void vg_menu_Click();
    void configuracion_menu_Click();
    void cg_menu_Click();
    void grupos_menu_Click();
    void hipodromos_menu_Click();
    void carreras_menu_Click();
    void cu_menu_Click();
    void mcc_Click();
    void gd_menu_Click();
    void CT_ADMIN_MENU_Click();
    void bt_menu_Click();
    void pimp_menu_Click();
    void cc_menu_Click();
    void bdlocalmenu_Click();
    void acerca_menu_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Apertura;

    void construirMenus();
    void construirBarras();
    QAction* agregarOpcion(QMenu& menu, const char* nombre, const QString& texto, void (Form_MenuPrincipal::*slot)());
    void aplicarNivel(const MenusNivel& menus);
    void actualizarReloj();
    bool permitir(OpcionPrincipal opcion);
    void abrir(OpcionPrincipal opcion, const Apertura& apertura);
    void ofrecerActualizacion(qint64 versionDisponible);

    QMenu* mnuAcciones_ = nullptr;
    QMenu* mnuAplicaciones_ = nullptr;
    QMenu* mnuAdministracion_ = nullptr;
    QMenu* mnuReportes_ = nullptr;
    QMenu* mnuConfiguracion_ = nullptr;
    QMenu* mnuAcerca_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    std::array<QAction*, 3> botones_{};
    std::array<QLabel*, 7> paneles_{};
    QLabel* Picture_Descarga_ = nullptr;
    QTimer* Timer_Activo_ = nullptr;
    QTimer* relojBarra_ = nullptr;

    QString direccionDescarga_;
    bool terminando_ = false;
};
