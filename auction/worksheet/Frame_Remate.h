#pragma once

#include "auction/board/DatosTablero.h"
#include "auction/board/NavegacionTablero.h"
#include "auction/worksheet/EstadoHoja.h"
#include "core/PanelesAdmin.h"

#include <QFrame>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// La pestaña "REMATE" de la ventana de administración: la búsqueda de remates (Frame9, con
// sus listas y sus tres vistas en DataGrid1) y la hoja de remate de 22 renglones, atada a la
// carrera y el centro elegidos en la búsqueda: carga sus filas de carreras_remate y guarda
// cada celda en la fila de su caballo (win = 0 y nivel de administrador; una carrera cerrada
// se puede corregir).
class Frame_Remate : public QFrame, public OperacionesRemate {
    Q_OBJECT

public:
    static constexpr int kRenglones = 22;

    Frame_Remate(ContextoAdmin& admin, QWidget* padre);
    ~Frame_Remate() override;

    // OperacionesRemate.
    void PonerFecha(const QDate& fecha) override;

    // Lo que la hoja tiene a la vista, sólo para leer. Sus controles son privados: las
    // pruebas los buscan por su objectName, el nombre del control ("Text_Tabla1(0)").
    EstadoHoja estado() const;

public slots:
    void Bton_BuscarRemate_Click();
    void Combo11_GotFocus();
    void Combo11_LostFocus();
    void Combo_Hipodromo3_GotFocus();
    void Combo_Hipodromo3_Click();
    void Combo_Hipodromo3_LostFocus();
    void Bton_MonitorRemate_Click();
    void Command7_Click();
    void Command6_Click();
    void Command9_Click();
    void Calcular();

    void Celda_KeyPress(CeldaTablero celda, int tecla);
    void Celda_KeyDown(CeldaTablero celda, int codigo);
    void Celda_LostFocus(CeldaTablero celda);
    void Text_Pote_Change();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // 'YYYY-MM-DD' de la búsqueda; vacío hasta elegir un hipódromo.
    QString FechaDia;

    struct Renglon {
        QLabel* Label_numero = nullptr;
        QLineEdit* Text_Tabla1 = nullptr;
        QLineEdit* Text_Mesa1 = nullptr;
        QLineEdit* Text_Tabla2 = nullptr;
        QLineEdit* Text_Mesa2 = nullptr;
        std::optional<FilaTablero> leida;  // la fila del caballo de este renglón, si hay
    };
    std::array<Renglon, kRenglones> renglones{};

    QPushButton* Bton_BuscarRemate = nullptr;
    QFrame* Frame9 = nullptr;
    QDateEdit* DTPicker3 = nullptr;
    QComboBox* Combo11 = nullptr;
    QComboBox* Combo_Hipodromo3 = nullptr;
    QComboBox* Combo10 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Bton_MonitorRemate = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QCheckBox* Check9 = nullptr;
    QTableView* DataGrid1 = nullptr;
    QStandardItemModel* modeloRejilla = nullptr;
    QLineEdit* Text_Pote = nullptr;
    QLineEdit* text_total_t1 = nullptr;
    QLineEdit* text_total_t2 = nullptr;
    QLineEdit* Text_TotalTabla = nullptr;
    QLabel* Label_CarreraHoja = nullptr;

    // La carrera a la que está atada la hoja; nullopt hasta elegir una.
    std::optional<CarreraRemate> carreraHoja;

    void construirBusqueda();
    void construirHoja();
    std::optional<CarreraRemate> carreraElegida();
    void mostrarLista(bool confirmadas);
    void cargarHoja(const CarreraRemate& carrera);
    QLineEdit* celda(CeldaTablero c) const;
    // Por teclado, de la celda `desde` a la celda `hacia`.
    void irA(CeldaTablero desde, CeldaTablero hacia);
    void recalcular(int tanda);
    // Guarda la celda (también la del pote) si cambió; false si el guardado se negó (con su
    // aviso) o falló. Una celda sin fila que guardar, o que ya tiene lo guardado, da true.
    bool guardar(CeldaTablero c);
    void guardarPote();
    void recargarHoja();

    ContextoAdmin& admin_;
    bool cargando_ = false;
};
