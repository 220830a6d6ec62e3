#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// Ventana de configuración de impresión: muestra los ajustes de QL2.bin, deja cambiarlos
// y los vuelve a guardar. Los campos de letra, código de barras e impresora sólo se ven
// con el destino "WINDOWS2:".
class Form_ConfImpresion : public QWidget {
    Q_OBJECT

public:
    explicit Form_ConfImpresion(QWidget* parent = nullptr);

public slots:
    // Centra la ventana, lee el archivo y muestra sus valores; un fallo de lectura deja
    // los campos siguientes vacíos, sin mensaje.
    void Form_Load();
    // Al elegir una entrada de la lista de destinos (no al teclear).
    void Combo2_Click();
    void Image3_Click();
    // "Guardar Cambios".
    void Command1_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarCamposImpresoraQt(bool visibles);

    QComboBox* Combo2;        // PUERTO
    QComboBox* Combo1;        // IMPRESIÓN DE TICKET
    QComboBox* Combo3;        // TAMAÑO LETRA
    QComboBox* Combo4;        // CODIGO DE BARRAS
    QComboBox* c_impresoras;  // IMPRESORA PRINCIPAL
    QLabel* Image3;
    QPushButton* Command1;
    // 0 "PUERTO", 1 "TAMAÑO LETRA", 2 "CODIGO DE BARRAS", 3 "IMPRESIÓN DE TICKET",
    // 4 "IMPRESORA PRINCIPAL".
    std::array<QLabel*, 5> N{};
};
