#pragma once

#include "auction/board/DatosTablero.h"
#include "auction/board/EstadoTablero.h"
#include "auction/board/GuardadoCasilla.h"
#include "auction/board/NavegacionTablero.h"

#include <QDate>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ContextoTableroRemate;
class EtiquetaClic;
class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QPushButton;

// El tablero de remate "Remate Internacional": una carrera de un hipódromo a la vez, un
// renglón por caballo (16, o más si la carrera los tiene) con el monto y el comprador de las
// dos tandas, el pote y los totales. Las celdas son una copia de las filas de
// carreras_remate hecha al cargar; cada celda se guarda al dejarla, si cambió.
//
// Sus archivos, por lo que hacen: la carga de carreras (Form_SubastaINT_2T.cpp), la
// construcción (_construccion), lo tecleado (_entrada), el guardado (_guardado), los totales,
// la casa y la invalidación (_acciones) y el menú de reportes (_reportes).
class Form_SubastaINT_2T : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kRenglonesFijos = 16;

    explicit Form_SubastaINT_2T(QWidget* padre = nullptr);
    ~Form_SubastaINT_2T() override;

    // La carrera a la vista y cómo la trata, sólo para leer. Sus controles son privados: las
    // pruebas los buscan por su objectName, el nombre del control ("Text_Tabla1(0)").
    EstadoTablero estado() const;

public slots:
    // --- Carga de carreras --------------------------------------------------------------
    void Form_Load();
    void ac_menu_Click();
    void Image1_Click();
    void Image4_Click();
    void Combo_Hipodromo_GotFocus();
    void Combo_Hipodromo_Click();
    void Combo_Hipodromo_LostFocus();
    void Bton_AbriC_Click();
    void Btn_Left_Click();
    void Btn_Right_Click();
    void LIMPIAR();
    void LimpiarTG();
    void CargarCarrera();
    void MostrarCarrera(int carrera);
    void Cuadrar();
    void Timer2_Timer();
    void cal_menu_Click();
    void Image2_Click();
    void salirsubasta_menu_Click();
    void Btn_Imprimir_Click();

    // --- Montos, compradores y pote -------------------------------------------------------
    void Text_Tabla1_KeyPress(int indice, int tecla);
    void Text_Tabla2_KeyPress(int indice, int tecla);
    void Text_Mesa1_KeyPress(int indice, int tecla);
    void Text_Mesa2_KeyPress(int indice, int tecla);
    void Text_Pote_KeyPress(int tecla);
    // Flechas (37 izquierda, 38 arriba, 39 derecha, 40 abajo) en cualquier celda.
    void Celda_KeyDown(CeldaTablero celda, int codigo);
    void Text_Tabla1_Change(int indice);
    void Text_Tabla2_Change(int indice);
    void Text_Mesa1_Change(int indice);
    void Text_Mesa2_Change(int indice);
    void Text_Pote_Change();
    void Text_Invalidado_Change(int indice);
    void Text_retirado_Change(int indice);
    void Text_Tabla1_LostFocus(int indice);
    void Text_Tabla2_LostFocus(int indice);
    void Text_Mesa1_LostFocus(int indice);
    void Text_Mesa2_LostFocus(int indice);
    void Text_Pote_LostFocus();

    // --- Totales, porcentaje, casa, invalidación, monto final -----------------------------
    void Calcular();
    void Calcular_Tabla1();
    void Calcular_Tabla2();
    void cpm_Click();
    void dupli_menu_Click();
    void Label_numero_Click(int indice);
    void Label_numero_DblClick(int indice);
    void Label2_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    class ContextoReportes;

    // --- Miembros -------------------------------------------------------------------------
    int NumeroCarrera = 0;
    QDate FechaCarrera;
    qint64 IdHipodromo = 0;
    int CarreraCerrada = 0;
    int CarreraElegida = 0;
    int ModoTanda2 = 0;
    int TablaPequena = 0;
    qint64 MontoFinal = 0;
    int UmbralInvalidado = 0;
    int CopiaTabla2 = 0;
    int CopiaMesa2 = 0;

    // --- Un renglón del tablero ----------------------------------------------------------
    // El estado de un renglón que dicen sus cajas ocultas Text_Invalidado y Text_retirado.
    struct MarcasRenglon {
        bool invalidadoPuesto = false;  // la caja de invalidado tiene algún valor
        double invalidado = 0;          // su número (1 invalidado)
        double retirado = 0;            // el número de la caja de retirado (1 retirado)
        bool anulado() const { return invalidado == 1 || retirado == 1; }
    };
    struct Renglon {
        EtiquetaClic* Label_numero = nullptr;
        QLabel* Label_caballos = nullptr;
        QLineEdit* Text_ETI_RET = nullptr;
        QLineEdit* Text_Tabla1 = nullptr;
        QLineEdit* Text_Mesa1 = nullptr;
        QLineEdit* Text_Tabla2 = nullptr;
        QLineEdit* Text_Mesa2 = nullptr;
        QLineEdit* Text_IdCaballo = nullptr;
        // Cajas ocultas de la marca de invalidado y de retirado; sus eventos de cambio
        // ponen las marcas de abajo, que son las que lee el código del tablero.
        QLineEdit* Text_Invalidado = nullptr;
        QLineEdit* Text_retirado = nullptr;
        MarcasRenglon marcas;
        int nuCaballo = 0;
        FilaTablero leida;  // lo guardado, tal como se leyó o se guardó por última vez
    };
    std::vector<Renglon> renglones;

    // --- Controles -----------------------------------------------------------------------
    QFrame* Frame_Principal = nullptr;
    QGridLayout* rejilla = nullptr;
    QLabel* Label_carrera = nullptr;
    QLabel* Label_Barner[2] = {};
    QLabel* Label_estado = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* text_total_t1 = nullptr;
    QLineEdit* text_total_t2 = nullptr;
    QLineEdit* Text_TotalTabla = nullptr;
    EtiquetaClic* Label2 = nullptr;
    QLineEdit* Text_Pote = nullptr;
    QLabel* Label_Hipodromo = nullptr;
    QToolButton* Btn_Left = nullptr;
    QToolButton* Btn_Right = nullptr;
    QToolButton* Image1 = nullptr;
    QToolButton* Image2 = nullptr;
    QToolButton* Btn_Imprimir = nullptr;
    QFrame* Frame_OpenRace = nullptr;
    QComboBox* Combo_Hipodromo = nullptr;
    QComboBox* Combo_C_hip = nullptr;
    QPushButton* Bton_AbriC = nullptr;
    QToolButton* Image4 = nullptr;
    QFrame* Frame_Caballo = nullptr;
    QFrame* Frame_Mensaje = nullptr;
    QFrame* Frame_Tablazo = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;
    QTimer* Timer5 = nullptr;
    QMenu* Archivo_menu = nullptr;
    QMenu* acciones_menu = nullptr;
    QAction* cpm = nullptr;
    QAction* cal_menu = nullptr;
    QAction* salirsubasta_menu = nullptr;
    QAction* dupli_menu = nullptr;
    QAction* ac_menu = nullptr;

    // La carrera a la vista, para las operaciones.
    CarreraRemate carreraActual() const;
    void construir();
    void construirMenus();
    void agregarRenglon();
    void asegurarRenglones(int cantidad);
    QLineEdit* celda(CeldaTablero c) const;
    // Por teclado, de la casilla `desde` a la casilla `hacia`, si está habilitada.
    bool irA(CeldaTablero desde, CeldaTablero hacia);
    // El guardado de la casilla que se deja (sus manejadores LostFocus).
    void dejarCelda(CeldaTablero c);
    QList<RenglonTablero> estadoNavegacion() const;
    void recalcularTanda(int tanda);
    void aplicarEstado(EstadoRemate estado);
    void ponerRenglon(int indice, const FilaTablero& fila);
    void mostrarRenglonGuardado(int indice);
    void mostrarPoteGuardado();
    void recargarCarreraMostrada();
    // El aviso de un guardado negado; la carrera queda cerrada si ya no admite cambios.
    void avisarNegado(const QString& aviso, bool carreraCerrada);
    bool rechazado(Guardado guardado);
    bool nivelGuardaCompradores() const;
    std::optional<CasillaGuardada> guardarCasilla(const FilaTablero& leida, ColumnaTablero columna,
                                                  const QString& texto);
    // Guardan la celda si cambió; false si el guardado se negó (con su aviso) o falló. Una
    // celda sin caballo, o que ya tiene lo guardado, da true.
    bool guardarCelda(int indice, ColumnaTablero columna);
    bool guardarMonto(int indice, CampoMonto campo);
    bool guardarComprador(int indice, CampoComprador campo);
    void guardarPote();
    void marcarInvalidado(int indice);
    bool iniciarCalculadora();
    void cargarSecuencia();
    void instalarReportes();

    // Lo que los reportes leen del tablero (carrera, hipódromo y fecha a la vista).
    std::unique_ptr<ContextoTableroRemate> contextoReportes_;
    bool cargando_ = false;
    bool leyendoCarrera_ = false;
};
