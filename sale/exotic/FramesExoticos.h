#pragma once

#include "sale/exotic/FrameExotico.h"

// Los tres marcos exóticos de la ventana de venta, con los nombres de sus controles y sus
// manejadores. Se registran en la ventana (sale/FramesVenta.h) desde FramesExoticos.cpp.
// Las casillas son Check_CE1(0) ... Check_CE1(21) y así; los botones de limpiar una llegada,
// bt_Eliminar(0), bt_Eliminar(1) y así.

class FrameExacta : public FrameExotico {
    Q_OBJECT

public:
    explicit FrameExacta(Form_Venta& venta);

    Rejilla& Check_CE1;
    Rejilla& Check_CE2;
    QLineEdit* const Text_CanExacta;
    QLineEdit* const Text_ME;
    QPushButton* const Command2;  // "+"
    QPushButton* const Command3;  // "-"
    QPushButton* const Btn_Combinar;
    QPushButton* const Bt_Salirexacta;
    QPushButton* const Bt_ImprimirExacta;
    // Las dos órdenes alternas de venta de la Exacta, en controles que la ventana crea
    // ocultos: nada los muestra ni los llama. Las dos venden con la misma venta de la Exacta.
    QPushButton* const Bt_ImprimirExactav2;
    QPushButton* const Command6;

public slots:
    void Check_CE1_Click(int Index);
    void Check_CE2_Click(int Index);
    void bt_Eliminar_Click(int Index);
    void Btn_Combinar_Click();
    void Command2_Click();
    void Command3_Click();
    void Bt_Salirexacta_Click();
    void Bt_ImprimirExacta_Click();
    void Bt_ImprimirExactav2_Click();
    void Command6_Click();
    void bt_Eliminar_MouseDown(int Index);
    void bt_Eliminar_MouseUp(int Index);
    void Btn_Combinar_MouseDown();
    void Btn_Combinar_MouseUp();
    void Bt_Salirexacta_MouseDown();
    void Bt_Salirexacta_MouseUp();
    void Bt_ImprimirExacta_MouseDown();
    void Bt_ImprimirExacta_MouseUp();
};

class FrameTrifecta : public FrameExotico {
    Q_OBJECT

public:
    explicit FrameTrifecta(Form_Venta& venta);

    Rejilla& Check_CT1;
    Rejilla& Check_CT2;
    Rejilla& Check_CT3;
    QLineEdit* const Text_CantidadTF;
    QLineEdit* const Text_MontoTF;
    QPushButton* const Btn_IncrementarTF;
    QPushButton* const Btn_RestarTF;
    QPushButton* const Btn_CombinarTF;
    QPushButton* const Btn_SalirTf;
    QPushButton* const Bton_ProcesarTrifecta;

public slots:
    void Check_CT1_Click(int Index);
    void Check_CT2_Click(int Index);
    void Check_CT3_Click(int Index);
    void bt_EliminarTF_Click(int Index);
    void Btn_CombinarTF_Click();
    void Btn_IncrementarTF_Click();
    void Btn_RestarTF_Click();
    void Btn_SalirTf_Click();
    void Bton_ProcesarTrifecta_Click();
};

class FrameSuperfecta : public FrameExotico {
    Q_OBJECT

public:
    explicit FrameSuperfecta(Form_Venta& venta);

    Rejilla& Check_CSF1;
    Rejilla& Check_CSF2;
    Rejilla& Check_CSF3;
    Rejilla& Check_CSF4;
    QLineEdit* const Text_CantidadSF;
    QLineEdit* const Text_MontoSF;
    QPushButton* const Btn_IncrementarSF;
    QPushButton* const Btn_RestarSF;
    QPushButton* const Btn_CombinarSF;
    QPushButton* const Btn_SalirSF;
    QPushButton* const Bton_ProcesarSF;

public slots:
    void Check_CSF1_Click(int Index);
    void Check_CSF2_Click(int Index);
    void Check_CSF3_Click(int Index);
    void Check_CSF4_Click(int Index);
    void bt_EliminarSF_Click(int Index);
    void Btn_CombinarSF_Click();
    void Btn_IncrementarSF_Click();
    void Btn_RestarSF_Click();
    void Btn_SalirSF_Click();
    void Bton_ProcesarSF_Click();
};
