#pragma once

#include "core/PanelesAdmin.h"

#include <QFrame>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// El panel de resultados "Premio del Caballo" de la ventana de administración: la llegada
// de una carrera con sus dividendos, los dividendos exóticos con su factor, el centro
// elegido y los botones que liquidan la carrera. Trabaja sobre el hipódromo elegido en la
// ventana (ContextoAdmin::IdHipodromo) y la fecha de negocio de configuracion. Coloca dentro de
// sí los paneles de picks y de "Procesar Remate" y es su ContextoAdmin: les pasa lo de la
// ventana y se les da como su panel de resultados.
class Frame_Procesar : public QFrame, public ContextoAdmin, public OperacionesResultados {
    Q_OBJECT

public:
    Frame_Procesar(ContextoAdmin& admin, QWidget* padre = nullptr);

    // ContextoAdmin de los paneles que coloca dentro de sí: lo de la ventana, y él mismo.
    qint64 IdHipodromo() const override;
    int Carrera() const override;
    QDate Fecha() const override;
    void RecargarCarrera() override;
    void ElegirBoleto(const BoletoElegido& boleto) override;
    OperacionesResultados* PanelResultados() override { return this; }

    // OperacionesResultados.
    void Abrir() override { Bton_Procesar_Click(); }
    void PonerCarrera(qint64 carrera) override;
    LlegadaResultados Llegada() const override;
    void AnotarGanadorRemate(qint64 ganador) override;

public slots:
    // Lo que hace el botón "Premiar" del panel de carreras: muestra el panel, pone el foco en
    // el ganador y el centro en "TODOS".
    void Bton_Procesar_Click();
    void Boton_procesar_Click();
    void Btn_Exacta_Click();
    void Btn_Trifecta_Click();
    void Btn_Superfecta_Click();
    void BtnLimpiar_Click();
    void Btn_SalirProcesar_Click();
    void Command8_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void construirLlegada();
    void construirExoticas();
    void construirComandos();

    void Combo_Hipicos_GotFocus();
    // true cuando la tecla se atendió aquí.
    bool Text_Datos_KeyPress(int indice, int tecla);
    bool Text_divExoticas_KeyPress(int indice, int tecla);
    void enfocar(QLineEdit* campo);

    std::array<QString, 22> campos() const;
    void procesarExotica(int indice);

    ContextoAdmin& admin_;
    std::array<QLineEdit*, 22> textDatos_{};
    std::array<QLineEdit*, 3> divExoticas_{};
    std::array<QComboBox*, 3> comboFactor_{};
    QComboBox* comboHipicos_ = nullptr;
    QCheckBox* checkLimpiar_ = nullptr;
    QPushButton* botonProcesar_ = nullptr;
};
