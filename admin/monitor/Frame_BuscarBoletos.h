#pragma once

#include "admin/monitor/ConsultaMonitor.h"
#include "admin/monitor/ReglasMonitor.h"
#include "core/PanelesAdmin.h"

#include <QFrame>
#include <QString>

#include <array>
#include <optional>

class ErrorBD;
class ModeloResultado;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// La búsqueda de boletos de la pestaña "B0LETOS" de la ventana de administración: el juego,
// los filtros de centro, taquilla, carrera, tipo de boleto y caballo, las rejillas y los
// totales. La fecha es DTPicker1 de la ventana; un clic en un boleto de una rejilla se lo
// pasa a la ventana (Text_boleto y sus acciones).
class Frame_BuscarBoletos : public QFrame, public OperacionesBoletos {
    Q_OBJECT

public:
    Frame_BuscarBoletos(ContextoAdmin& admin, QWidget* padre);

    // OperacionesBoletos.
    QString CarreraElegida() const override;

    // Filas que se leen de una vez; la rejilla pide más al desplazarse.
    static constexpr int kFilasPorPagina = 200;

    QComboBox* Combo_Juegos = nullptr;
    QComboBox* Combo_Grupo2 = nullptr;  // centro
    QComboBox* Combo8 = nullptr;        // taquilla
    QComboBox* Combo6 = nullptr;        // carrera
    QComboBox* Combo7 = nullptr;        // tipo de boleto
    QComboBox* Combo9 = nullptr;        // caballo
    QPushButton* BtonBuscarBOletos = nullptr;
    QPushButton* BtonImprimirBoletos = nullptr;
    QTableView* DataGrid_Tickets = nullptr;
    QTableView* DataGrid_Tickets2 = nullptr;
    // 0 "VENTA", 1 "PAGADO", 2 "SALDO", 3 "POR PAGAR".
    std::array<QLineEdit*, 4> Text_datos2{};

    // La fecha de negocio que leyó la última búsqueda ("YYYY-MM-DD").
    const QString& FechaDia() const { return fechaDia_; }

public slots:
    void Combo_Juegos_GotFocus();
    void Combo_Juegos_LostFocus();
    void Combo_Grupo2_GotFocus();
    void Combo_Grupo2_Click();
    void BtonBuscarBOletos_Click();
    void BtonImprimirBoletos_Click();
    void DataGrid_Tickets_Click();
    void DataGrid_Tickets2_Click();

    void MostrarBoletosWPS();
    void MostrarBoletosExactas();
    void MostrarBoletosTrifectas();
    void MostrarBoletosSuperfectas();
    void MostrarBoletosP2();
    void MostrarBoletosTodos();
    void Ver_DatagridBoletos();

private:
    // Los filtros de las cajas, ya resueltos a claves; nullopt si alguno se rechazó (el
    // mensaje ya se mostró). El caballo sólo lo leen las listas que lo usan.
    struct Filtros {
        QDate fecha;
        std::optional<qint64> centro;
        std::optional<qint64> taquilla;
        std::optional<int> carrera;
        monitor::EstatusMonitor estatus;
        std::optional<int> caballo;
    };
    std::optional<Filtros> leerFiltros(bool usaCaballo);
    std::optional<qint64> idElegido(const QComboBox& caja);
    bool estatusAdmitido(const monitor::EstatusMonitor& estatus, bool esListaPick);

    void mostrarUnJuego(monitor::TablaBoletos tabla, std::optional<CodigoJuego> juego, bool esListaPick);
    void mostrarLista(QTableView& rejilla, ModeloResultado& modelo, const monitor::ConsultaBoletos& consulta,
                      monitor::PaginaBoletos primera, std::span<const monitor::ColumnaMonitor> columnas);
    void mostrarTotales(const monitor::TotalesMonitor& totales);
    void aplicarResultado(qint64 filas);
    void elegirBoleto(const QTableView& rejilla, const ModeloResultado& modelo);
    void avisarFalla(const ErrorBD& error);

    ContextoAdmin& admin_;
    ModeloResultado* modelo_ = nullptr;
    ModeloResultado* modelo2_ = nullptr;
    // La tabla de los boletos que lista cada rejilla.
    monitor::TablaBoletos tabla_ = monitor::TablaBoletos::GanadorPlaceShow;
    monitor::TablaBoletos tabla2_ = monitor::TablaBoletos::GanadorPlaceShow;
    QString fechaDia_;
    // El centro cuyas taquillas tiene Combo8.
    std::optional<qint64> centroDeTaquillas_;
};
