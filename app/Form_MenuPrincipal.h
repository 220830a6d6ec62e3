#pragma once

#include "app/MenusPorNivel.h"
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

// La ventana principal del programa: menús y barra de herramientas por nivel, la barra de
// estado, la actualización de la configuración cada minuto, y el único lugar que abre las
// ventanas de trabajo.
class Form_MenuPrincipal : public QMainWindow, public ServiciosPrincipal {
    Q_OBJECT
public:
    explicit Form_MenuPrincipal(QWidget* padre = nullptr);
    ~Form_MenuPrincipal() override;

    // El contrato con las ventanas de trabajo.
    void MostrarBarra(bool visible) override;
    void ActivarTimer(bool activo) override;
    void RestaurarTitulo() override;
    void TituloEtiqueta() override;

    bool BarraVisible() const;
    bool TimerActivo() const;
    const QString& DireccionDescarga() const { return direccionDescarga_; }
    // true una vez que se le dijo al programa que termine (una salida, o el Sí de la oferta de
    // actualización).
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
