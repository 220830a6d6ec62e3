#pragma once

#include "reports/ventanas/MarcoReporte.h"

// "Resumen de Ventas": the balance of centres over a range of dates, into rpt_diario and
// report 1.
class Form_RVC_WIN : public VentanaReporte {
    Q_OBJECT

public:
    Form_RVC_WIN();

    QDateEdit* DTPicker1 = nullptr;  // DESDE
    QDateEdit* DTPicker2 = nullptr;  // HASTA
    QComboBox* Combo_grupo = nullptr;
    QLabel* Label1_2 = nullptr;      // "HIPICO"
    QPushButton* Command3 = nullptr;  // "Procesar"
    QPushButton* boton_Impresion = nullptr;

    int HayDatos = 0;
    int TipoReporte = 0;

public slots:
    void Command3_Click();
    void boton_Impresion_Click();
};

// Shows the report viewer on a report number (the print buttons of the balance windows).
void MostrarVisorReporte(int numero);
