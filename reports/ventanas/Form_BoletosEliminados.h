#pragma once

#include "reports/ventanas/MarcoReporte.h"

#include <array>

class QRadioButton;

// "BOLETOS ELIMINADOS": los boletos anulados de un centro y fecha, de ganador/place/show o
// exóticos y picks.
class Form_BoletosEliminados : public VentanaReporte {
    Q_OBJECT

public:
    Form_BoletosEliminados();

    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo_grupo = nullptr;
    QLabel* Label_H = nullptr;
    std::array<QRadioButton*, 2> Option1{};  // 0 "Directa", 1 "Exoticas"
    QPushButton* Boton_procesar = nullptr;
    QTreeWidget* ListView3 = nullptr;  // ganador/place/show
    QTreeWidget* ListView1 = nullptr;  // exóticos y picks

    void Limpiar_ListView3();
    void Limpiar_ListView1();

public slots:
    void Boton_procesar_Click();
};
