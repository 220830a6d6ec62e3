#pragma once

#include "reports/ventanas/MarcoReporte.h"

// "DIVIDENDOS": los resultados y dividendos de las carreras de un hipódromo en una fecha.
class Form_Rpt_Dividendos : public VentanaReporte {
    Q_OBJECT

public:
    Form_Rpt_Dividendos();

    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo_Hipodromo = nullptr;
    QLabel* Label_H = nullptr;
    QPushButton* Boton_procesar = nullptr;
    QTreeWidget* ListView3 = nullptr;

    void Limpiar_ListView3();

public slots:
    void Boton_procesar_Click();

private:
    void llenarHipodromos();
};
