#pragma once

#include "sale/payment/BoletoCobro.h"

#include <QDate>
#include <QFrame>
#include <QString>

#include <optional>

class Form_Venta;
class QLabel;
class QLineEdit;
class QPushButton;

// El marco "COBRAR UN BOLETO" de la ventana de venta: el taquillero teclea (o el lector de
// código de barras escribe) el número del boleto y Enter lo busca, verifica sus sellos, su
// dueño, su estatus y su edad, y muestra si se paga; el botón de pago lo paga e imprime el
// recibo.
class Frame_CobroBoleto : public QFrame {
    Q_OBJECT

public:
    explicit Frame_CobroBoleto(Form_Venta& venta);

    // El boleto de la última búsqueda, para el pago.
    int EstatusCobro = 0;
    int BoletoExotico = 0;
    int BoletoPasado = 0;
    qint64 CarreraCobro = 0;
    qint64 HipodromoCobro = 0;
    qint64 CaballoCobro = 0;
    QDate FechaVentaCobro;
    QString JuegoCobro;

    QLineEdit* Text_boletoCobro = nullptr;
    QLabel* Label_MCB = nullptr;
    QLabel* Label_PCB = nullptr;
    QPushButton* Boton_Cobrar_Boleto2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Bto_SalirFCB = nullptr;

    // KeyAscii es el código Windows-1252 de la tecla; el filtro lo cambia (0 la descarta).
    // Enter (13) busca el boleto.
    void Text_boletoCobro_KeyPress(int& KeyAscii);

public slots:
    void boton_cobrar_Click();
    void cobrar_menu_opciones_Click();
    void Bto_SalirFCB_Click();
    void Command5_Click();
    void Text_boletoCobro_Change();
    void Text_boletoCobro_LostFocus();
    void Boton_Cobrar_Boleto2_Click();

private:
    void abrir();
    void buscar();
    void mostrarRespuesta(const QString& texto);
    void imprimirRecibo(const BoletoCobro& boleto, double monto, QDate fechaPago);
    void limpiarBoleto();

    Form_Venta& venta_;
    std::optional<BoletoCobro> boleto_;  // sólo mientras se puede pagar
};
