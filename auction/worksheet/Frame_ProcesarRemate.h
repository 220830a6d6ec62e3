#pragma once

#include <QFrame>

class ContextoAdmin;
class QLabel;
class QPushButton;
class QToolButton;

// "Procesar Remate", dentro del panel de resultados "Premio del Caballo" de la ventana de
// administración. Lee de la llegada del panel (ContextoAdmin::PanelResultados) la carrera, el
// primero, el segundo y el centro, y le anota el ganador del remate; el hipódromo, del de la
// ventana.
class Frame_ProcesarRemate : public QFrame {
    Q_OBJECT

public:
    Frame_ProcesarRemate(ContextoAdmin& admin, QWidget* padre);

public slots:
    void Btn_ProcesarRemate_Click();
    void Image1_Click();

private:
    ContextoAdmin& admin_;
    QPushButton* Btn_ProcesarRemate = nullptr;
    QLabel* Label_ProcesarRemate = nullptr;
    QToolButton* Image1 = nullptr;
};
