#pragma once

#include "core/Montos.h"
#include "sale/FramesVenta.h"
#include "sale/pick/JugadaPick.h"

#include <QFrame>

#include <array>

class Form_Venta;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// El marco de los picks de la ventana de venta (Frame_Pick6): una fila de 22 casillas por
// pata (Check_PS1 a Check_PS6; la casilla i es el caballo i + 1), con su número de pata
// Label_CAB(k) y su botón de limpiar bt_EliminarPS(k); la cantidad con "+" y "-", el costo
// y la venta. La ventana pone en la franja de arriba los campos de la primera y la última
// carrera (Text_datos_V1(8) y (9)), Label_Pick y las dos etiquetas de precio
// (Label_Factor(6) y (7)).
//
// Colores de una casilla: gris (192, 192, 192) corredor libre, amarillo marcada, rojo y
// deshabilitada caballo retirado, morado oscuro y deshabilitada número sin corredor en la
// carrera de la pata. Sólo se habilitan las casillas de los números que tienen fila de
// corredor sin retirar. Cada cambio de una casilla (por clic o desde una operación) la
// vuelve a pintar y recalcula el costo; también cada cambio del texto de la cantidad.
class FramePick : public QFrame, public OperacionesExoticas {
    Q_OBJECT

public:
    static constexpr int kPatas = 6;
    using Rejilla = std::array<QCheckBox*, kCaballosPorPata>;

    explicit FramePick(Form_Venta& venta);

    // Los caballos marcados de cada una de las seis patas, en orden ascendente.
    PatasPick patas() const;

    // Limpia las filas de las patas del pick en uso (ModoApuesta): casillas sin marcar, en
    // gris y deshabilitadas hasta que MostraCasillasPicks las marque; oculta las de las patas
    // que el pick no usa, que guardan lo que tenían. Con otro modo no hace nada.
    void LimpiarCasPicks();
    // Marca cada pata con los corredores de su carrera (primera carrera del campo 8 más k − 1,
    // en la fecha de negocio y el hipódromo de la ventana) y cuenta las filas en
    // CantidadCaballos. Una carrera sin filas da "NO SE ENCONTRO INFORMACION SOBRE ESA
    // CARRERA" y deja su fila deshabilitada; un error de la base da su mensaje y deja
    // deshabilitadas las patas que faltaban.
    void MostraCasillasPicks();
    // Recalcula MontoBoleto (combinaciones de las patas en juego × cantidad × FactorPrecio;
    // 0 si la cantidad no es un entero de 1 en adelante) y lo muestra en Text_MontoPKS en la
    // moneda de la taquilla. Con un modo que no es de pick sólo muestra MontoBoleto.
    void CalcularPKS();

    // OperacionesExoticas, para la ventana.
    void LimpiarCasillas() override { LimpiarCasPicks(); }
    void Calcular() override { CalcularPKS(); }
    void MostrarCasillas() override { MostraCasillasPicks(); }

    std::array<Rejilla, kPatas> Check_PS{};  // Check_PS[0] es Check_PS1 ...
    Rejilla& Check_PS1;
    Rejilla& Check_PS2;
    Rejilla& Check_PS3;
    Rejilla& Check_PS4;
    Rejilla& Check_PS5;
    Rejilla& Check_PS6;
    std::array<QLabel*, kPatas> Label_CAB{};
    std::array<QPushButton*, kPatas> bt_EliminarPS{};
    QLabel* Label16_2 = nullptr;  // "Label16(2)"
    QPushButton* Btn_SalirPS = nullptr;
    QFrame* Frame7 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Text_CantidadPS = nullptr;
    QPushButton* Btn_IncrementarPS = nullptr;
    QPushButton* Btn_RestarPS = nullptr;
    QPushButton* Bton_ProcesarPS = nullptr;
    QLineEdit* Text_MontoPKS = nullptr;

public slots:
    void Check_PS1_Click(int Index);
    void Check_PS2_Click(int Index);
    void Check_PS3_Click(int Index);
    void Check_PS4_Click(int Index);
    void Check_PS5_Click(int Index);
    void Check_PS6_Click(int Index);
    void bt_EliminarPS_Click(int Index);
    void Btn_IncrementarPS_Click();
    void Btn_RestarPS_Click();
    void Btn_SalirPS_Click();
    void Bton_ProcesarPS_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void construir();
    // El orden del tabulador del marco, detrás de `primero` cuando se da.
    void ordenarTabulador(QWidget* primero);
    void construirFilas(QWidget& panel, QVBoxLayout& disposicion);
    void construirBarra(QWidget& panel, QVBoxLayout& disposicion);
    void casillaCambiada(int pata, int indice);
    void deshabilitarPata(int pata, const QColor& color);
    void grisEnHabilitadas(int pata);
    void reiniciarTrasVenta(double primerFactor);
    int patasEnJuego() const;
    ModoMoneda moneda() const;  // la de la taquilla de la sesión

    Form_Venta& venta_;
};
