#pragma once

#include "masterdata/centros/CamposCentro.h"
#include "masterdata/marco/MarcoMaestro.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Control de Centro Hipicos": los centros de `centroshipicos` y, sobre la rejilla, el
// filtro por grupo y los botones que crean y renombran grupos (`grupos`). La navegación
// recorre RsCentrosHipicos; cambios, cambio de nombre y borrado se aplican al centro en
// pantalla por su clave id_ch.
class Form_Hipicos : public MarcoMaestro {
    Q_OBJECT

public:
    explicit Form_Hipicos(QWidget* padre = nullptr);

    // El centro en pantalla (0 si ninguno).
    qint64 IdCentro() const { return idCentro_; }

public slots:
    void Nuevo() override;
    void Guardar() override;
    void LIMPIAR() override;
    void Botones_Libres() override;
    bool Mostrar() override;
    void Modificar() override;
    void Eliminar() override;
    void Cancelar() override;
    void Llenar_datagrip() override;

    void Form_Load();
    void DataGrid1_Click();
    void Text_Grupo_Change();
    void Text_Grupo_KeyPress(int tecla);
    void Command2_Click();
    void Combo_grupo_GotFocus();
    void Combo_grupo_LostFocus();

    // Grupos.
    void Combo1_GotFocus();
    void Combo1_Click();
    void Command1_Click();
    void Command3_Click();

protected:
    void Form_Unload() override;

private:
    void construir();
    void construirFicha();
    void construirRejilla();
    void construirMenu();
    // Abre de nuevo el conjunto de navegación y, si se da, se queda en ese centro (true
    // si lo halló; si no, queda en la primera fila).
    bool abrirNavegacion(qint64 enCentro = 0);
    // Deja la navegación en el centro de esa clave y lo muestra; false si no está.
    bool mostrarCentro(qint64 idCentro);
    bool puedeEscribir() const;
    bool leerFicha(FichaCentro& ficha);

    std::array<QLineEdit*, kNumeroCajas> textDatos_{};
    QComboBox* comboGrupo_ = nullptr;
    QDateEdit* dtPicker1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLineEdit* textGrupo_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QToolButton* command1_ = nullptr;
    QToolButton* command3_ = nullptr;
    qint64 idCentro_ = 0;
};
