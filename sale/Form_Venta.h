#pragma once

#include "core/widgets/ColoresVenta.h"
#include "core/widgets/EtiquetaClic.h"
#include "sale/EstadoVenta.h"
#include "sale/wps/ConsultasVenta.h"

#include <QDate>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

class ErrorBD;
class OperacionesExoticas;
class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QTimer;
struct BoletoVendido;
struct LineasBoleto;

// La ventana de venta de la taquilla: hipódromo y carrera, tipo de jugada, campos de
// entrada, teclado, caballos, factor de precio, temporizadores y la venta de ganador/place/
// show con su boleto impreso. Hay un solo objeto en toda la corrida (Instancia()); al
// cerrarse se oculta y conserva sus miembros, y al abrirse de nuevo vuelve a cargar.
//
// Sus miembros y controles son privados. Los marcos de exóticas, picks y cobro (ver
// sale/FramesVenta.h) leen su estado por partes (hipodromo(), taquilla(), jugada(),
// corredores() y boleto(), ver sale/EstadoVenta.h) y lo cambian con las pocas operaciones de
// abajo; las pruebas buscan los controles por su objectName, que es el nombre del miembro.
class Form_Venta : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_Venta(QWidget* padre = nullptr);
    ~Form_Venta() override;

    // El objeto de la corrida; se crea la primera vez.
    static Form_Venta& Instancia();

    // --- Estado de la venta, sólo para leer (ver sale/EstadoVenta.h) ----------------------
    const HipodromoVenta& hipodromo() const { return hipodromo_; }
    const TaquillaVenta& taquilla() const { return taquilla_; }
    const JugadaVenta& jugada() const { return jugada_; }
    const CorredoresVenta& corredores() const { return corredores_; }
    const BoletoVentana& boleto() const { return boleto_; }

    // --- Lo que cambian los marcos -------------------------------------------------------
    // El factor de precio y su etiqueta Label_Factor(etiqueta) en uso (su texto y fondo
    // amarillo); con apagarPareja, la otra etiqueta del mismo juego queda en gris.
    void ElegirFactor(int etiqueta, double factor, bool apagarPareja);
    void PonerCantidadCaballos(int cantidad);
    void PonerMontoBoleto(double monto);
    // El último boleto de la ventana, completo.
    void AnotarBoleto(const BoletoVentana& boleto);
    // El texto de la barra del monto (Label_Monto), sin mostrarla ni ocultarla.
    void PonerTextoMonto(const QString& texto);

    // El campo de entrada Text_datos_V1(indice) (0 carrera, 1 caballo, 2 win, 3 place, 4 show,
    // 5 a 7 carrera de Exacta, Trifecta y Superfecta, 8 y 9 primera y última del pick), para
    // ordenar el tabulador de un marco; nullptr fuera de rango.
    QWidget* campoEntrada(int indice) const;
    // Los colores del número de caballo i (0 el 1) en la lista de caballos de la ventana.
    ColoresNumero coloresNumero(int i) const;
    // Los botones y opciones de menú que conectan los marcos de cobro.
    MandosCobro mandosCobro() const;

    // Uno de los marcos de FramesVenta por su nombre; nullptr si no existe.
    QFrame* frame(const QString& nombre) const;

    // --- Operaciones que llaman los marcos y las pruebas ---------------------------------
    void CargarHipodromo();
    void LimpiarBJ();
    void SumarMontosL();
    void LimpiarCasExactas();
    void MostraCasillasPicks();
    void CalcularPKS();

    // La lectura de un campo de entrada como número de carrera o de caballo (número inicial,
    // "." decimal; vacío 0); -1 si no es un entero (no corresponde a ninguna carrera ni
    // caballo).
    qint64 EnteroCampo(int indice) const;

public slots:
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void Timer2_Timer();
    void boton_salir_Click();
    void smenu_Click();

    void Bton_Hipodromos_Click(int Index);
    void Combo_Hipodromo_Click();
    void Combo_Hipodromo_GotFocus();
    void Combo_Hipodromo_LostFocus();
    void Combo_Hipodromo2_GotFocus();
    void Combo_Hipodromo2_LostFocus();
    void Combo_Hipodromo3_GotFocus();
    void Combo_Hipodromo3_LostFocus();

    void Bton_Juegos_Click(int Index);
    void nv_menu_opciones_Click();
    void Label_Factor_Click(int Index);

    void Text_datos_V1_Change(int Index);
    void Text_datos_V1_Click(int Index);
    void Text_datos_V1_GotFocus(int Index);
    void Text_datos_V1_LostFocus(int Index);
    void Label_numero_Click(int Index);

    void Bton_numerico_Click(int Index);
    void Bton_Limpiar_Click();
    void Bton_Ok_Click();
    void Command1_Click();
    void Command4_Click();

    void Boton_procesar_Click();

public:
    // KeyAscii es el código Windows-1252 de la tecla (13 Enter, 8 Retroceso); 0 la descarta.
    void Text_datos_V1_KeyPress(int Index, int& KeyAscii);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // --- Controles (sus objectName son estos mismos nombres; "Nombre(i)" en los arreglos) --
    QFrame* Frame_Principal = nullptr;
    QLabel* Label_Barner = nullptr;
    QLabel* Label_tipomoneda = nullptr;
    QLabel* Label_administrador = nullptr;
    QLabel* Label_tecnico = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, 20> Bton_Hipodromos{};
    QFrame* Frame_Caballos = nullptr;
    std::array<EtiquetaClic*, 15> Label_numero{};
    QLabel* Label_mp = nullptr;
    std::array<QLabel*, 22> Label_nu{};
    std::array<QLabel*, 22> Label_caballo_mostrar{};
    QFrame* Frame_wps = nullptr;
    QComboBox* Combo_Hipodromo = nullptr;
    // 0 carrera, 1 caballo, 2 win, 3 place, 4 show; 5 Exacta, 6 Trifecta, 7 Superfecta;
    // 8 y 9 primera y última carrera del pick.
    std::array<QLineEdit*, 10> Text_datos_V1{};
    QLabel* Label_caballo = nullptr;
    QLabel* Label_Retirado = nullptr;
    QLabel* Label_Monto = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Boton_procesar = nullptr;
    QFrame* Frame_bton_Numericos = nullptr;
    std::array<QPushButton*, 10> Bton_numerico{};
    QPushButton* Bton_Limpiar = nullptr;
    QPushButton* Bton_Ok = nullptr;
    // Columna derecha. boton_cobrar, boton_cuadrefinal, Boton_Buscar y Btn_AnularBoletos
    // los conectan los marcos de cobro (ver mandosCobro()).
    QPushButton* boton_cobrar = nullptr;
    QPushButton* boton_cuadrefinal = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Boton_Buscar = nullptr;
    QPushButton* Btn_AnularBoletos = nullptr;
    QPushButton* boton_salir = nullptr;
    // 9 "WPS", 0 Exacta, 1 Trifecta, 2 Superfecta, 3 a 7 Pick 2 a Pick 6, 8 sin leyenda.
    std::array<QPushButton*, 10> Bton_Juegos{};
    // (0, 1) Exacta, (2, 3) Trifecta, (4, 5) Superfecta, (6, 7) Pick.
    std::array<EtiquetaClic*, 8> Label_Factor{};
    QLabel* Label_Pick = nullptr;
    std::array<QWidget*, 6> Label_CAB{};
    std::array<QWidget*, 6> bt_EliminarPS{};
    QFrame* Frame_Exacta = nullptr;
    QFrame* Frame_Trifecta = nullptr;
    QFrame* Frame_Superfecta = nullptr;
    QFrame* Frame_Pick6 = nullptr;
    QFrame* Frame_CobroBoleto = nullptr;
    QFrame* Frame_CuadreFinal = nullptr;
    QFrame* Frame_Boletos = nullptr;
    QFrame* Frame_Retirado = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo_Hipodromo2 = nullptr;
    QComboBox* Combo_Hipodromo3 = nullptr;
    // Menú "Opciones". cobrar_menu_opciones (F8), ret_menu (F7), anular_menu (F3),
    // tpt_menu_opciones (F6) y bbmenuanu (F4) los conectan los marcos de cobro (ver
    // mandosCobro()).
    QAction* nv_menu_opciones = nullptr;
    QAction* cobrar_menu_opciones = nullptr;
    QAction* ret_menu = nullptr;
    QAction* anular_menu = nullptr;
    QAction* tpt_menu_opciones = nullptr;
    QAction* bbmenuanu = nullptr;
    QAction* smenu = nullptr;

    // --- Operaciones internas ----------------------------------------------------------
    void LimpiarCAbBTn();
    void LimpiarCaballos();
    void CargarCaballos();
    void LIMPIAR();
    void Vender_Ganadores_Cab(int digito);
    void LimpiarCasTrifecta();
    void LimpiarCasSuperfecta();
    void LimpiarCasPicks();
    void CalcularExacta();
    void CalcularTrifecta();
    void CalcularSuperfecta();

    // Un monto en la moneda de esta taquilla ("$#,##0.00", o "Bs " en moneda nacional).
    QString TextoMoneda(double monto) const;

    // Lectura numérica de un campo de entrada (número inicial, "." decimal; vacío 0).
    double ValorCampo(int indice) const;

    // Construcción (Form_Venta_construccion.cpp).
    void construir();
    void construirCabecera();
    void construirHipodromos();
    void construirCaballos();
    void construirEntrada();
    void construirTeclado();
    void construirColumnaDerecha();
    void construirJuegos();
    void construirMenu();
    void construirMarcos();
    void prepararMarcoJuego(QFrame& marco, std::initializer_list<int> campos, int primerFactor);
    void prepararMarcoPick(QFrame& marco);
    void prepararMarcosCobro();
    void conectar();
    void estadoDeDiseno();

    // Ayudas.
    QFrame* marcoJuego(int modo) const;  // 1 Exacta ... 3 Superfecta, 4 a 8 el pick
    OperacionesExoticas* operaciones(int modo) const;
    void ocultarMarcosJuego();
    void colocarMarco(QFrame& marco, bool ancho);
    void seleccionarCampo(int indice);
    void escribirCampo(int indice, const QString& texto);
    QDate fechaNegocio() const;
    QTime horaNegocio() const;
    void centrarPrincipal();
    void llenarListaHipodromos(QComboBox& lista, bool ordenada, bool conTodos);
    void resaltarBotonSeleccionado();
    void sinCarreraActiva(bool refrescarBotones);
    // Sin jugada en los campos: ni nombre de caballo, ni total, ni "RETIRADO" en pantalla.
    void vaciarRotulosJugada();
    void mostrarNumerosCarrera();
    void mostrarMinutosAPost(QTime salida);
    // Busca el caballo de los campos 0 y 1; true si la entrada sigue al campo de win.
    bool buscarCaballoEntrado();
    // Una falla dentro de las teclas de un campo: la conexión perdida se dice una vez y el
    // campo queda con su texto seleccionado (la tecla siguiente lo reemplaza y el Enter
    // siguiente reconecta); cualquier otra falla termina sin mensaje.
    void fallaEnTeclasDeCampo(const ErrorBD& error, int indice);
    void revisarPick();

    // Carga de corredores (Form_Venta_caballos.cpp).
    struct AjustesCarga {
        int juegoLimpiar = 0;   // rejilla que se limpia antes: 1 Exacta, 2 Trifecta, 3 Superfecta
        int juegoMarcar = 0;    // rejilla que se marca
        bool minutosAPost = false;
        bool inhabilitarFaltantes = false;
        bool mensajeSinFilas = false;
    };
    void cargarCorredores(qint64 carrera, const AjustesCarga& ajustes);
    void marcarRejilla(int juego, const QList<CorredorCarrera>& corredores, bool inhabilitarFaltantes);

    // Venta e impresión (Form_Venta_venta.cpp).
    void imprimirBoletoVendido(const BoletoVendido& boleto, qint64 carrera, qint64 caballo);
    void seleccionarTrasRechazo(int campo);

    HipodromoVenta hipodromo_;
    TaquillaVenta taquilla_;
    JugadaVenta jugada_;
    CorredoresVenta corredores_;
    BoletoVentana boleto_;

    QList<HipodromoDelDia> hipodromosBotones_;
    int botonResaltado_ = -1;  // botón de hipódromo elegido, por su hipódromo
    bool cargando_ = false;
};
