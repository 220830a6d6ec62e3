#pragma once

#include "masterdata/carreras/ReglasCarreras.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class ErrorBD;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace carreras {
class BotonImagen;
class ModeloGrilla;
}  // namespace carreras

// Ingreso de carreras: los caballos de cada carrera de un hipódromo y una fecha, con la
// búsqueda de nombres del catálogo, la hora de partida, los retiros y las purgas de filas
// viejas. Trabaja sobre un hipódromo y dos carreras suyas: la de entrada (DTPicker1,
// Combo_Carreras), donde se inscriben caballos y que muestran las filas de caballos, y la
// revisada (DTPicker2, Combo_Carreras2), que muestra la rejilla y a la que se le cambia
// la hora o se elimina.
class Form_Carreras : public QWidget {
    Q_OBJECT

public:
    explicit Form_Carreras(QWidget* padre = nullptr);
    ~Form_Carreras() override;

    // Llena las filas de caballos con la carrera de entrada.
    void MostrarCarrera();
    // Llena DataGrid_Carrera2 con la carrera revisada.
    void Llenar_DataGrid();

    // Último nombre hallado por la búsqueda o elegido en la rejilla de nombres.
    const QString& caballoElegido() const { return CaballoElegido; }
    // Número de caballo de una fila de caballos; nullopt si la fila no tiene caballo.
    std::optional<qint64> numeroDeFila(int indice) const;

public slots:
    void Combo_Hipodromo_GotFocus();
    void Text_caballo_Change();
    void Text_caballo_KeyPress(int tecla);
    void DataGrid_Carrera_Click();
    void DataGrid_Carrera_KeyPress(int tecla);
    void Text_CaballoSel_GotFocus();
    void Text_CaballoSel_KeyPress(int tecla);
    void Text_nucab_KeyPress(int tecla);
    void Combo_Carreras_Change();
    void Combo_Carreras_Click();
    void Combo_Carreras2_Change();
    void Boton_Aceptar_Click();
    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void Command3_Click();
    void Command4_Click();
    // Devuelve true si se queda con la tecla (Enter, o Retroceso que cambia de fila).
    bool Label_caballos_KeyPress(int indice, int tecla);
    void Bton_Ret_Click(int indice);
    void Bton_Ret_DblClick(int indice);
    void Bton_Eliminar_Click(int indice);
    void Bton_Salir_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void construir();
    QWidget* construirEntrada();
    QWidget* construirCorredores();
    QWidget* construirRevision();
    void conectar();
    void conectarCorredores();
    void ordenarTabulacion();

    // Carrera de una fecha y un número tecleado, en el hipódromo de Combo_Hipodromo;
    // nullopt si el hipódromo no existe o el número no es válido.
    std::optional<carreras::IdCarrera> carreraDe(QDate fecha, const QString& numero) const;
    std::optional<carreras::IdCarrera> carreraEntrada() const;
    std::optional<carreras::IdCarrera> carreraRevisada() const;
    bool puedeModificar() const;
    void avisarError(const ErrorBD& error) const;
    // Vacía Text_caballo y repite la búsqueda aunque ya estuviera vacío.
    void limpiarBusqueda();
    void tomarNombre(const QString& nombre);
    void limpiarFilas();
    void cambiarRetiro(int indice, bool retirado);

    QFrame* Frame_Principal = nullptr;
    QComboBox* Combo_Hipodromo = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QComboBox* Combo_Carreras = nullptr;
    QComboBox* Combo_Carreras2 = nullptr;
    std::array<QComboBox*, 2> Combo_Tiempo{};
    QLineEdit* Text_caballo = nullptr;
    QTableView* DataGrid_Carrera = nullptr;
    QLineEdit* Text_CaballoSel = nullptr;
    QLineEdit* Text_nucab = nullptr;
    QToolButton* Boton_Aceptar = nullptr;
    QToolButton* Command1 = nullptr;
    QTableView* DataGrid_Carrera2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command6 = nullptr;
    std::array<QLineEdit*, carreras::kFilasCorredores> Label_numero{};
    std::array<QLineEdit*, carreras::kFilasCorredores> Label_caballos{};
    std::array<carreras::BotonImagen*, carreras::kFilasCorredores> Bton_Ret{};
    std::array<carreras::BotonImagen*, carreras::kFilasCorredores> Bton_Eliminar{};
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QToolButton* Bton_Salir = nullptr;

    carreras::ModeloGrilla* modeloNombres_ = nullptr;
    carreras::ModeloGrilla* modeloCarrera_ = nullptr;

    QString CaballoElegido;
    // Lo que muestran las filas de caballos: número, nombre guardado y retiro.
    struct FilaCorredor {
        qint64 numero = 0;
        QString caballo;
        bool retirado = false;
    };
    std::array<std::optional<FilaCorredor>, carreras::kFilasCorredores> filas_{};
};
