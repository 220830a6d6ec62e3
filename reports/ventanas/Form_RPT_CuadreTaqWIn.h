#pragma once

#include "reports/ventanas/MarcoReporte.h"

// "CUADRE POR TAQUILLA": el balance por taquilla de un centro y fecha, hacia
// rpt_resultadostaqs y el reporte 2.
class Form_RPT_CuadreTaqWIn : public VentanaReporte {
    Q_OBJECT

public:
    Form_RPT_CuadreTaqWIn();

    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo_grupo = nullptr;
    QLabel* Label_H = nullptr;
    QPushButton* Boton_procesar = nullptr;
    QPushButton* boton_Impresion = nullptr;
    QTreeWidget* ListView3 = nullptr;

    void Limpiar_ListView3();

public slots:
    void Boton_procesar_Click();
    void boton_Impresion_Click();
};
