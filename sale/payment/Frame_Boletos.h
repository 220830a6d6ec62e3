#pragma once

#include <QFrame>

#include <array>

class Form_Venta;
class ModeloResultado;
class QPushButton;
class QRadioButton;
class QTableView;

// El marco "VENTAS Y PAGOS": los boletos del taquillero en la fecha de negocio, todos o los
// pagados, de ganador/place/show o exóticos y picks.
class Frame_Boletos : public QFrame {
    Q_OBJECT

public:
    explicit Frame_Boletos(Form_Venta& venta);

    QPushButton* Command10 = nullptr;  // "Ventas"
    QPushButton* Command12 = nullptr;  // "Pagos"
    QPushButton* Command11 = nullptr;  // cierra
    std::array<QRadioButton*, 2> Option1{};  // 0 "Directa", 1 "Exoticas"
    QTableView* DataGrid1 = nullptr;

public slots:
    void Boton_Buscar_Click();
    void Command11_Click();
    void Command10_Click();
    void Command12_Click();

private:
    void listar(bool soloPagados);

    ModeloResultado* modelo_ = nullptr;
};
