/*
 * Holds the rows of one ticket search in memory and serves them to a Qt view, growing page by page
 * as the view scrolls. A search replaces everything through fijar, which also stores the callback
 * that reads later pages. From then on canFetchMore and fetchMore continue from the key of the
 * last page read, and both paths add rows through agregar. Display columns are mapped to positions
 * in the read rows once per search, so later pages must have the same column layout as the first.
 */
#include "admin/monitor/ModeloBoletos.h"

#include "core/db/ErrorBD.h"
#include "core/ModeloResultado.h"

#include <utility>

namespace monitor {

ModeloBoletos::ModeloBoletos(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloBoletos::fijar(TablaBoletos tabla, PaginaBoletos primera, std::span<const ColumnaMonitor> columnas,
                          Paginador siguiente)
{
    // The reset brackets cover columns as well as rows, since both change here; views drop their
    // old indexes and read the new shape after endResetModel.
    beginResetModel();
    tabla_ = tabla;
    const Resultado& r = primera.filas;
    columnas_.clear();
    if (columnas.empty()) {
        for (int i = 0; i < r.columnas(); ++i)
            columnas_.append(Columna{i, r.nombresColumnas().at(i), std::nullopt});
    } else {
        for (const ColumnaMonitor& c : columnas) {
            columnas_.append(Columna{r.indiceColumna(QString::fromLatin1(c.columna)), QString::fromUtf8(c.encabezado),
                                     c.alineacion});
        }
    }
    // The key and number positions are looked up in the result itself, not in the displayed
    // columns, so boleto works even when neither is shown.
    indiceClave_ = r.indiceColumna(ColumnaClave(tabla));
    indiceNumero_ = r.indiceColumna(u"nu_boleto");
    filas_.clear();
    agregar(r);
    siguiente_ = std::move(siguiente);
    // Tests the member, because the parameter has already been moved from. Without a callback the
    // list ends at its first page, so fetchMore never calls an empty function.
    hayMas_ = primera.hayMas && siguiente_;
    ultimaClave_ = primera.ultimaClave;
    endResetModel();
}

void ModeloBoletos::agregar(const Resultado& filas)
{
    for (qsizetype i = 0; i < filas.filas(); ++i)
        filas_.append(filas.fila(i));
}

std::optional<BoletoElegido> ModeloBoletos::boleto(int fila) const
{
    // Negative column positions mean the result lacks the key or the number, so no ticket can be
    // identified from any row.
    if (fila < 0 || fila >= filas_.size() || indiceClave_ < 0 || indiceNumero_ < 0)
        return std::nullopt;
    const Resultado::Fila& f = filas_.at(fila);
    return BoletoElegido{NombreTabla(tabla_), f.at(indiceClave_).toLongLong(), f.at(indiceNumero_).toString()};
}

int ModeloBoletos::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloBoletos::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloBoletos::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= filas_.size() || indice.column() >= columnas_.size())
        return {};
    const Columna& c = columnas_.at(indice.column());
    if (rol == Qt::TextAlignmentRole)
        return c.alineacion ? QVariant(static_cast<int>(*c.alineacion)) : QVariant();
    // A column with a negative position keeps its heading and alignment but shows blank cells.
    if (rol != Qt::DisplayRole || c.indice < 0)
        return {};
    return ModeloResultado::textoDeValor(filas_.at(indice.row()).at(c.indice));
}

QVariant ModeloBoletos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Vertical)
        return seccion + 1;
    if (seccion < 0 || seccion >= columnas_.size())
        return {};
    return columnas_.at(seccion).encabezado;
}

bool ModeloBoletos::canFetchMore(const QModelIndex& padre) const { return !padre.isValid() && hayMas_; }

void ModeloBoletos::fetchMore(const QModelIndex& padre)
{
    if (!canFetchMore(padre))
        return;
    PaginaBoletos pagina;
    try {
        pagina = siguiente_(ultimaClave_);
    } catch (const ErrorBD& e) {
        hayMas_ = false;  // la próxima búsqueda vuelve a empezar
        if (aviso_)
            aviso_(e);
        return;
    }
    hayMas_ = pagina.hayMas;
    // An empty page must leave before beginInsertRows, whose last row would otherwise fall before
    // its first.
    if (pagina.filas.vacio())
        return;
    ultimaClave_ = pagina.ultimaClave;
    // New rows go after the loaded ones: with 200 loaded and 50 read, the inserted range is 200 to
    // 249.
    const int primera = static_cast<int>(filas_.size());
    beginInsertRows({}, primera, primera + static_cast<int>(pagina.filas.filas()) - 1);
    agregar(pagina.filas);
    endInsertRows();
}

}  // namespace monitor
