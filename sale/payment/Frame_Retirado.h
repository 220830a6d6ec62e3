#pragma once

#include <QFrame>

class Form_Venta;
class QComboBox;
class QPushButton;
class QTreeWidget;

// El marco "RETIRADOS DEL DIA": los caballos retirados en la fecha de negocio en un
// hipódromo, una línea por carrera, y su hoja impresa.
class Frame_Retirado : public QFrame {
    Q_OBJECT

public:
    explicit Frame_Retirado(Form_Venta& venta);

    QComboBox* Combo_Hipodromo3 = nullptr;
    QPushButton* Command7 = nullptr;  // busca
    QPushButton* Command9 = nullptr;  // cierra
    QPushButton* Command8 = nullptr;  // imprime la hoja del día
    QTreeWidget* ListView1 = nullptr;

    void Limpiar_ListView1();

public slots:
    void ret_menu_Click();
    void Command9_Click();
    void Command7_Click();
    void Command8_Click();
};
