#pragma once

#include <QFrame>

class ContextoAdmin;
class QLabel;
class QPushButton;
class QToolButton;

// "Procesar Remate", dentro del panel de resultados "Premio del Caballo" de la ventana de
// administración. Lee del panel la carrera (Text_Datos(0)), el primero (Text_Datos(1)), el
// segundo (Text_Datos(5)) y el centro (Combo_Hipicos); el hipódromo, del de la ventana.
class Frame_ProcesarRemate : public QFrame {
    Q_OBJECT

public:
    Frame_ProcesarRemate(ContextoAdmin& admin, QWidget* padre);

    QPushButton* Btn_ProcesarRemate = nullptr;
    QLabel* Label_ProcesarRemate = nullptr;
    QToolButton* Image1 = nullptr;

public slots:
    void Btn_ProcesarRemate_Click();
    void Image1_Click();

private:
    ContextoAdmin& admin_;
};
