#pragma once

#include "dayops/AjustesGenerales.h"
#include "dayops/EstadoArchivo.h"

#include <QDate>
#include <QWidget>

#include <array>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "CONFIGURACION DEL SISTEMA": la fecha de negocio y los trece ajustes de operación de
// configuracion, y el panel del día: crear el día, guardar las ventas del día, borrar ventas
// guardadas, y los indicadores de archivo de la fecha de negocio.
class Form_ConfiguracionGeneral : public QWidget {
    Q_OBJECT

public:
    explicit Form_ConfiguracionGeneral(QWidget* padre = nullptr);

    static constexpr int kCampos = kAjustes - 1;  // de Text_Datos(0) a (12)

public slots:
    void Form_Load();
    void Btn_GuardarGeneral_Click();
    void Btn_Salir_Click();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Btn_Borrar_Click(int indice);
    void VerficarVentas();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void construir();
    QWidget* construirCampos();
    QWidget* construirPanelDia();
    void pintar(const EstadoArchivo& estado);
    QDate fechaActual();
    void borrar(int fila);

    QFrame* framePrincipal_ = nullptr;
    QDateEdit* dtPicker1_ = nullptr;
    std::array<QLineEdit*, kCampos> textDatos_{};
    std::array<QFrame*, kParesDia> frameJuegos_{};
    std::array<QFrame*, kParesDia + 1> frameJuegos2_{};
    std::array<QPushButton*, kParesDia + 1> btnBorrar_{};
    Ajustes leidos_{};
    QDate fechaInstantanea_;  // la fecha de negocio leída por última vez (la que cuentan los indicadores)
    bool descargada_ = false;
};
