#pragma once

#include "sale/payment/CuadreTaquilla.h"

#include <QDate>
#include <QFrame>
#include <QString>

#include <array>
#include <optional>

class Form_Venta;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
struct LlegadaCarrera;

// El marco "RESUMEN DE VENTAS DEL DIA": lo vendido, pagado, por pagar y anulado del
// taquillero en la fecha de negocio, la búsqueda de esas cifras por fecha, hipódromo y
// carrera (con el resultado de la carrera) y la hoja del día impresa.
class Frame_CuadreFinal : public QFrame {
    Q_OBJECT

public:
    explicit Frame_CuadreFinal(Form_Venta& venta);

    // 0 a 4 montos (venta, pagado, por pagar, saldo, caja), 5 a 8 cantidades (vendidos,
    // pagados, por pagar, anulados), 9 a 20 el resultado de la carrera.
    std::array<QLineEdit*, 21> Label_Resultados{};
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo_Hipodromo2 = nullptr;
    QComboBox* Combo_Carrera = nullptr;
    QPushButton* bton_buscar = nullptr;
    QPushButton* Bton_ImprimirRV = nullptr;
    QPushButton* Bton_SalirFEV = nullptr;

    // Las cifras del día del taquillero, sin filtros.
    void Totalizar_Dia();

public slots:
    void boton_cuadrefinal_Click();
    void tpt_menu_opciones_Click();
    void Bton_SalirFEV_Click();
    void bton_buscar_Click();
    void Bton_ImprimirRV_Click();

private:
    // Lo que muestran las casillas: de qué fecha, hipódromo y carrera son.
    struct CifrasMostradas {
        QDate fecha;
        QString hipodromo;
        QString carrera;
    };

    void abrir(bool centrar);
    void escribirCifras(const CuadreTaquilla& cuadre, bool convertir);
    void escribirResultado(const LlegadaCarrera& llegada);

    Form_Venta& venta_;
    std::optional<CifrasMostradas> mostradas_;
};
