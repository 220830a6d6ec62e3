#pragma once

#include "admin/monitor/ConsultaMonitor.h"
#include "admin/monitor/ReglasMonitor.h"
#include "core/PanelesAdmin.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class ErrorBD;

namespace monitor {

// La lista de una búsqueda del monitor para una rejilla: de sólo lectura, con las filas que
// ya se leyeron; la rejilla pide las páginas siguientes (fetchMore) a medida que se
// desplaza, así un día entero queda al alcance sin leerlo de una vez.
class ModeloBoletos : public QAbstractTableModel {
    Q_OBJECT

public:
    // Lee la página que sigue a la fila de esa clave.
    using Paginador = std::function<PaginaBoletos(qint64 despuesDe)>;
    // Qué hacer cuando una página no se pudo leer (la lista se queda como está).
    using AvisoFalla = std::function<void(const ErrorBD&)>;

    explicit ModeloBoletos(QObject* padre = nullptr);

    // La lista de una búsqueda: su primera página, las columnas que la consulta devuelve y
    // cómo se muestran (sin descripción, con sus nombres como encabezados).
    void fijar(TablaBoletos tabla, PaginaBoletos primera, std::span<const ColumnaMonitor> columnas,
               Paginador siguiente);
    void fijarAvisoFalla(AvisoFalla aviso) { aviso_ = std::move(aviso); }

    // El boleto de una fila: su tabla, su clave y su número.
    std::optional<BoletoElegido> boleto(int fila) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;

private:
    struct Columna {
        int indice = -1;  // en las filas leídas
        QString encabezado;
        std::optional<Qt::Alignment> alineacion;
    };

    void agregar(const Resultado& filas);

    TablaBoletos tabla_ = TablaBoletos::GanadorPlaceShow;
    QList<Columna> columnas_;
    QList<Resultado::Fila> filas_;
    int indiceClave_ = -1;
    int indiceNumero_ = -1;
    Paginador siguiente_;
    AvisoFalla aviso_;
    bool hayMas_ = false;
    qint64 ultimaClave_ = 0;
};

}  // namespace monitor
