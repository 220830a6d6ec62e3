#pragma once

#include "admin/carrera/DatosCarrera.h"
#include "core/PanelesAdmin.h"

#include <QWidget>

#include <array>
#include <exception>

class EtiquetaClic;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

// La ventana de administración de carreras: hipódromo, carrera y fecha, la venta de cada
// juego, el monitor de ventas, retiros, bloqueos, máximos, mensajes a las taquillas, la
// anulación de boletos por código, los resúmenes del día y el cuadre por taquilla. Aloja los
// paneles de resultados, remate y búsqueda de boletos (core/PanelesAdmin.h).
//
// Sus miembros y controles son privados. Los paneles leen lo que la ventana elige y le piden lo
// que hace por ContextoAdmin; la ventana pide a cada panel lo suyo por la interfaz de su lugar
// (core/PanelesAdmin.h). Lo que la ventana anota de sus acciones se lee con marcas(); las
// pruebas buscan los controles por su objectName, que es el nombre del miembro ("Nombre(i)" en
// los arreglos; Label_numero(16) a (21) son las filas 16 a 21 en los elementos 30 a 35).
class Form_Admin_Win : public QWidget, public ContextoAdmin {
    Q_OBJECT

public:
    static constexpr int kFilas = 22;
    static constexpr int kHipodromos = 14;

    explicit Form_Admin_Win(QWidget* padre = nullptr);
    ~Form_Admin_Win() override;

    // ContextoAdmin.
    qint64 IdHipodromo() const override { return idHipodromo_; }
    int Carrera() const override;
    QDate Fecha() const override;
    void RecargarCarrera() override { CargarCarreraPrincipal(); }
    void ElegirBoleto(const BoletoElegido& boleto) override;

    // Lo que la ventana anota de sus acciones, sólo para leer.
    struct MarcasAdmin {
        int EdicionRetiro = 0;  // 1 mientras se guarda un retiro o su devolución
        int EdicionEstado = 0;  // 1 mientras se guarda un bloqueo o desbloqueo
        int EstadoVenta = 0;    // 1 tras pedir abrir la venta, 0 tras pedir cerrarla
        int VistaVenta = 0;     // el pool del monitor de ventas: 0 ganador, 1 place, 2 show
    };
    const MarcasAdmin& marcas() const { return marcas_; }

    // Operaciones públicas.
    void LIMPIAR();
    void CargarCarreraPrincipal();
    void VerVenta();
    void Limpiar_ListView3();
    void MostrarCupoIndividualCH() {}

    // Manejadores.
    void Form_Load();
    void Labelhip_Click(int indice);
    void Label_Titulo_Click();
    void Label15_Click(int indice);
    void Combo_HipodromoP_GotFocus();
    void Combo_HipodromoP_Click();
    void Combo_grupo_GotFocus();
    void Combo_Grupo3_GotFocus();
    void Bton_GuardarCambios_Click();
    void Bton_GuardarCambios2_Click();
    void Timer1_Timer();
    void Label_bTN_Click(int indice);
    void Frame5_Click();
    void Frame5_DblClick();
    void Label_numero_Click(int fila);
    void Label_numero_DblClick(int fila);
    void Bton_Bloquear_Click(int fila);
    void Bton_Bloquear_DblClick(int fila);
    void Bton_Bloquear_Frame1_Click();
    void Bton_Bloquear_Frame1_DblClick();
    void Bton_Bloquear_frame2_Click();
    void Bton_Bloquear_frame2_DblClick();
    void Text_maxventa_LostFocus(int fila);
    bool Text_maxventa_KeyPress(int fila, int tecla);
    void Text_mv_Enter();
    void Combo2_GotFocus();
    void Combo2_Change();
    void Image4_Click();
    void Command15_Click();
    void Image6_Click();
    void Image5_Click();
    void Bton_Ventas_Dia_Click();
    void Command1_Click();
    void Command17_Click();
    void Image2_Click();
    void Btn_Anular_Click();
    void Command2_Click();
    void Bton_Procesar_Click();
    void Command8_Click();
    void Bton_Salir_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void instalarRellenos();
    QWidget* construirLateral();
    QWidget* construirCarrera();
    QWidget* construirGeneral();
    QWidget* construirBoletos();
    QWidget* construirCuadre();
    QFrame* construirMensaje(QWidget* padre);

    CarreraAdmin carreraElegida() const;
    bool hayCarrera() const;
    bool puedeEscribir() const;
    // ¿Se guarda la apuesta máxima tal cual? Si no, lo avisa nombrando el campo.
    void avisarFalla(const std::exception& error, const QString& queNoSeHizo) const;
    void pintarHipodromos(int elegido);
    void pintarRetiro(int fila);
    void pintarEstado(int fila);
    void pintarAbrir(int juego, bool abierta);
    std::array<bool, 7> juegosMarcados() const;
    void fijarVenta(bool abrir);
    void fijarEstado(int fila, EstadoCaballo estado);
    void llenarCentros(QComboBox& combo, bool grupos);

    qint64 idHipodromo_ = 0;
    std::array<qint64, kFilas> numeros_{};  // nu_caballo de cada fila; 0 sin caballo
    MarcasAdmin marcas_;

    // Controles (objectName = nombre del control).
    QFrame* Frame_Principal = nullptr;
    QFrame* Frame_Hipodromo = nullptr;
    EtiquetaClic* Label_Titulo = nullptr;
    std::array<EtiquetaClic*, kHipodromos> Labelhip{};
    QGroupBox* Frame3 = nullptr;
    std::array<EtiquetaClic*, 2> Label15{};
    QComboBox* Combo_HipodromoP = nullptr;
    QComboBox* Combo_grupo = nullptr;
    std::array<EtiquetaClic*, 3> Label_bTN{};
    QPushButton* Boton_Actualizar = nullptr;
    EtiquetaClic* Frame5 = nullptr;
    EtiquetaClic* Frame6 = nullptr;
    QListWidget* Listado = nullptr;
    QListWidget* List_total = nullptr;
    QPushButton* Bton_Ventas_Dia = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* Frame_verificacion = nullptr;
    QListWidget* list_resume_diario = nullptr;
    QFrame* Frame_Bloqueo = nullptr;
    QFrame* Frame_bloqueo2 = nullptr;
    EtiquetaClic* Bton_Bloquear_Frame1 = nullptr;
    EtiquetaClic* Bton_Bloquear_frame2 = nullptr;
    QTimer* Timer1 = nullptr;

    QFrame* Frame_Carrera = nullptr;
    std::array<QCheckBox*, 7> Checks{};        // Check1 .. Check6, Check8
    std::array<QFrame*, 7> Frame_Abrir{};
    QPushButton* Bton_GuardarCambios = nullptr;
    QPushButton* Bton_GuardarCambios2 = nullptr;
    QPushButton* Bton_Procesar = nullptr;
    QPushButton* Btn_Anular = nullptr;
    QPushButton* Bton_Salir = nullptr;
    QComboBox* Combo_Carreras = nullptr;
    QDateEdit* DTPicker1 = nullptr;

    QTabWidget* SSTab1 = nullptr;
    QCheckBox* Check_RetRemate = nullptr;
    QLineEdit* Text_mv = nullptr;
    QComboBox* Combo2 = nullptr;
    std::array<EtiquetaClic*, kFilas> Label_numero{};
    std::array<QLabel*, kFilas> Label_caballos{};
    std::array<QLabel*, kFilas> Text_ETI_RET{};
    std::array<EtiquetaClic*, kFilas> Bton_Bloquear{};
    std::array<QLineEdit*, kFilas> Text_maxventa{};
    QFrame* Frame_Caballo = nullptr;
    std::array<QLineEdit*, kFilas> Text_IdCaballo{};
    std::array<QLineEdit*, kFilas> Text_retirado{};
    std::array<QLineEdit*, kFilas> Text_estado{};
    QFrame* Frame_OpcionTFCupo = nullptr;
    std::array<QLineEdit*, kFilas> Text_maxventaII{};
    QLineEdit* Text_Cupo2 = nullptr;
    QPushButton* Image4 = nullptr;
    QFrame* Frame_Mensaje = nullptr;
    QPlainTextEdit* Text_Mensaje = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Image6 = nullptr;
    QPushButton* Image5 = nullptr;
    QCheckBox* Check7 = nullptr;
    QLabel* Label_Plantillas = nullptr;
    QComboBox* Combo_Plantillas = nullptr;
    QWidget* Frame_Procesar = nullptr;
    QPushButton* Command8 = nullptr;

    QWidget* Frame_BuscarBoletos = nullptr;
    QLineEdit* Text_boleto = nullptr;
    QPushButton* boton_anular = nullptr;
    QPushButton* boton_cobrar = nullptr;
    QPushButton* boton_retirado = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Bton_AnularCarrera = nullptr;
    QWidget* Frame_Remate = nullptr;

    QComboBox* Combo_Grupo3 = nullptr;
    QPushButton* Command17 = nullptr;
    QToolButton* Image2 = nullptr;
    QTreeWidget* ListView3 = nullptr;
};
