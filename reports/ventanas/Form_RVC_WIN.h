#pragma once

#include "reports/ventanas/MarcoReporte.h"

// "Resumen de Ventas": el balance de los centros en un rango de fechas, hacia rpt_diario y
// el reporte 1.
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

// Muestra el visor de reportes en un número de reporte (los botones de imprimir de las ventanas de
// balance).
void MostrarVisorReporte(int numero);
