#pragma once

#include "masterdata/hipodromos/LimitesClase.h"
#include "masterdata/marco/MarcoMaestro.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Hipódromos": los hipódromos de `hipodromos` y, en el panel "REGLAS", los límites de
// pago de su clase en `hipodromos_reglas`. La navegación recorre la lista de la rejilla;
// cambios y borrados se aplican al hipódromo en pantalla (IdHipodromo).
class Form_Hipodromos : public MarcoMaestro {
    Q_OBJECT

public:
    explicit Form_Hipodromos(QWidget* padre = nullptr);

    // El hipódromo en pantalla (0 si ninguno).
    qint64 IdHipodromo() const { return idHipodromo_; }

public slots:
    void Nuevo() override;
    void Guardar() override;
    void Botones_Libres() override;
    bool Mostrar() override;
    void Buscar() override;
    void Modificar() override;
    void Eliminar() override;
    void Cancelar() override;
    void Llenar_datagrip() override;

    void Form_Load();
    void DataGrid1_Click();
    void Text_Hipodromo_Change();
    void Combo_Clase_GotFocus();
    void Command1_Click();
    void Btn_GuardarGeneral_Click();
    void Btn_Salir_Click();

private:
    void construir();
    void construirReglas();
    void listar(const QString& filtro);
    // ¿Guarda la base el nombre tal cual? Si no, lo avisa y deja el foco en la caja.
    bool nombreGuardable(const QString& nombre);

    QLineEdit* textDatos0_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* comboClase_ = nullptr;
    QLineEdit* textHipodromo_ = nullptr;
    QPushButton* command1_ = nullptr;
    QFrame* frameReglas_ = nullptr;
    QLabel* n13_ = nullptr;
    std::array<QLineEdit*, kLimitesClase> textDatos2_{};
    QPushButton* btnGuardarGeneral_ = nullptr;
    QPushButton* btnSalir_ = nullptr;
    qint64 idHipodromo_ = 0;
};
