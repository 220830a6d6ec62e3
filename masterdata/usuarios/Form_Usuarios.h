#pragma once

#include "masterdata/marco/MarcoMaestro.h"

#include <QDate>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "CONTROL DE USUARIOS": las cuentas de `usuarios`. La navegación recorre RsUsuarios (todos
// menos los "Administrador Oculto" cuando la abre un "Administrador"); la rejilla lista
// los usuarios del centro elegido en Combo_Carreras2. Cambios y borrados se aplican al
// usuario en pantalla por su clave id_usuario.
class Form_Usuarios : public MarcoMaestro {
    Q_OBJECT

public:
    explicit Form_Usuarios(QWidget* padre = nullptr);

    // El usuario en pantalla (0 si ninguno).
    qint64 usuarioMostrado() const { return idMostrado_; }

public slots:
    void Nuevo() override;
    void Guardar() override;
    void LIMPIAR() override;
    void Botones_Libres() override;
    bool Mostrar() override;
    void Buscar() override;
    void Modificar() override;
    void Eliminar() override;
    void Cancelar() override;
    void Llenar_datagrip() override;

    void Form_Load();
    void DataGrid_Usuarios_Click();
    void Combo_Carreras2_Click();
    void Combo_Carreras2_GotFocus();
    void Combo_grupo_GotFocus();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Unload() override;

private:
    void construir();
    void llenarCentros(QComboBox& lista);
    void accionCentro(int accion);
    void mostrarUltimoIngreso(bool visible);
    bool leerCentro(qint64& idCentro);

    std::array<QLineEdit*, 3> textDatos_{};
    QComboBox* comboEstatus_ = nullptr;
    QComboBox* comboGrupo_ = nullptr;
    QComboBox* comboNivel_ = nullptr;
    QComboBox* comboMascara_ = nullptr;
    QDateEdit* dtPicker1_ = nullptr;
    QLabel* label1_8_ = nullptr;
    QComboBox* comboCarreras2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    qint64 idMostrado_ = 0;
    QString nivelMostrado_;
    QDate fechaMostrada_;  // fecha_ingreso tal como se leyó al mostrar el usuario
};
