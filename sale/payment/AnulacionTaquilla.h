#pragma once

#include <QObject>

class Form_Venta;

// La anulación de un boleto desde la ventana de venta (opción "Anular Boleto" del menú y
// botón "Anular") y la apertura del reporte de boletos eliminados.
class AnulacionTaquilla : public QObject {
    Q_OBJECT

public:
    AnulacionTaquilla(Form_Venta& venta, QObject* padre);

    // Pide el código y el motivo, muestra el boleto, pide la confirmación y lo anula.
    void Qanularboleto();

public slots:
    void anular_menu_Click();
    void Btn_AnularBoletos_Click();
    void bbmenuanu_Click();

private:
    Form_Venta& venta_;
};
