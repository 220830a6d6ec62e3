#pragma once

#include "results/picks/MarcosPick.h"

#include <QFrame>
#include <QList>

class ContextoAdmin;
class Frame_PC;
class QComboBox;
class QLineEdit;
class QPushButton;

// El panel de resultados de picks "Frame_Picks2", dentro del panel de resultados
// (Frame_Procesar) de la ventana de administración: el juego, sus carreras, los ganadores
// de cada pata (hasta cuatro, por empates), el dividendo con su factor, y los botones que
// limpian o procesan el pick. Su botón Btn_Picks2 queda en el panel de resultados, de cuya
// llegada (ContextoAdmin::PanelResultados) lee la carrera y el centro.
class Frame_Picks2 : public QFrame {
    Q_OBJECT

public:
    Frame_Picks2(ContextoAdmin& admin, QWidget* padre);

    // Los controles de un marco de entrada.
    struct Entrada {
        const MarcoPick* marco = nullptr;
        QFrame* frame = nullptr;
        QList<QLineEdit*> casillas;  // "Text_DatosP6(0)" ...
        QComboBox* factor = nullptr; // "Combo_Factor(7)"
        QPushButton* limpiar = nullptr;
        QPushButton* procesar = nullptr;
    };

    QPushButton* Btn_Picks2 = nullptr;  // en el panel de resultados
    QComboBox* Combo_Juego2 = nullptr;
    QPushButton* Btn_ConfPicks = nullptr;
    QPushButton* Btn_PremiarPks = nullptr;
    QPushButton* Btn_SalirFramePIcks = nullptr;
    Frame_PC* Frame_PC_ = nullptr;  // objectName "Frame_PC"
    QList<Entrada> entradas;        // Pick 2 a Pick 6

    const Entrada& entrada(const MarcoPick& marco) const;
    // Oculta los cinco marcos de entrada.
    void OcultarMarcos();

public slots:
    void Btn_Picks2_Click();
    void Btn_SalirFramePIcks_Click();
    void Combo_Juego2_GotFocus();
    void Combo_Juego2_Click();
    void Btn_PremiarPks_Click();
    void Btn_ConfPicks_Click();

    void BtnPick2_Click();
    void BtnPick3_Click();
    void BtnPick4_Click();
    void BtnPick5_Click();
    void BtnPick6_Click();
    void Btn_LimpiarPicks2_Click();
    void Btn_LimpiarPicks3_Click();
    void Btn_LimpiarPicks4_Click();
    void Btn_LimpiarPicks5_Click();
    void Command4_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirEntrada(const MarcoPick& marco);
    // Una tecla de una casilla del marco: KeyAscii es el código de la tecla; el filtro lo
    // cambia (0 la descarta). Enter (13) pasa a la casilla siguiente; Retroceso (8) en una
    // vacía, a la anterior.
    void teclaCasilla(const MarcoPick& marco, int indice, int& KeyAscii);
    void mostrarMarco(const Entrada& e);
    void procesar(const MarcoPick& marco);
    void limpiar(const MarcoPick& marco);
    qint64 carreraDelPanelDeResultados() const;
    QString centroDelPanelDeResultados() const;

    ContextoAdmin& admin_;
};
