/*
 * Feeds a table view from a Resultado and extends it page by page. fijar() replaces the contents
 * inside a model reset and resolves each shown column to its index in the result, which data()
 * then uses without searching by name. When the view wants more rows, fetchMore() calls the stored
 * paginator, checks the page and appends it, and hayMas_ decides whether it may ask again. A
 * failed page ends the paging until the next fijar().
 */
#include "core/widgets/ModeloResultado.h"

#include "core/NumerosTecleados.h"
#include "core/db/ErrorBD.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <utility>

ModeloResultado::ModeloResultado(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloResultado::fijar(Resultado filas, QList<ColumnaRejilla> columnas, Paginador siguiente)
{
    beginResetModel();
    // The rows move in first because the default columns and the indices below are both taken from
    // filas_.
    filas_ = std::move(filas);
    indices_.clear();
    if (columnas.isEmpty()) {
        for (int i = 0; i < filas_.columnas(); ++i) {
            const QString& nombre = filas_.nombresColumnas().at(i);
            columnas.append(ColumnaRejilla{nombre, nombre, -1, std::nullopt});
        }
    }
    columnas_ = std::move(columnas);
    // A column that the result lacks gets index -1: it keeps its place and header, and data()
    // leaves its cells empty.
    for (const ColumnaRejilla& c : std::as_const(columnas_))
        indices_.append(filas_.indiceColumna(c.columna));
    siguiente_ = std::move(siguiente);
    // With a paginator another page is assumed until one says otherwise, so the first request may
    // bring no rows.
    hayMas_ = static_cast<bool>(siguiente_);
    endResetModel();
}

int ModeloResultado::rowCount(const QModelIndex& padre) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return padre.isValid() ? 0 : static_cast<int>(filas_.filas());
}

int ModeloResultado::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloResultado::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= filas_.filas() || indice.column() >= indices_.size())
        return {};
    const int columna = indices_.at(indice.column());
    if (rol == Qt::TextAlignmentRole) {
        const auto& alineacion = columnas_.at(indice.column()).alineacion;
        return alineacion ? QVariant(static_cast<int>(*alineacion)) : QVariant();
    }
    if (rol != Qt::DisplayRole || columna < 0)
        return {};
    return textoDeValor(filas_.fila(indice.row()).at(columna));
}

QVariant ModeloResultado::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Vertical)
        return seccion + 1;
    if (seccion < 0 || seccion >= columnas_.size())
        return {};
    return columnas_.at(seccion).encabezado;
}

bool ModeloResultado::canFetchMore(const QModelIndex& padre) const { return !padre.isValid() && hayMas_; }

void ModeloResultado::fetchMore(const QModelIndex& padre)
{
    if (!canFetchMore(padre))
        return;
    Pagina pagina;
    try {
        pagina = siguiente_();
        // A page with rows must bring the same names in the same order, because agregarFilas()
        // does not compare them and indices_ would otherwise point at the wrong values.
        if (!pagina.filas.vacio() && pagina.filas.nombresColumnas() != filas_.nombresColumnas())
            throw ErrorBD(QStringLiteral("La página siguiente de la lista no trae sus columnas."));
    } catch (const ErrorBD& e) {
        // Cleared before the notice runs, so that a view asking again in the meantime does not
        // repeat the failed request.
        hayMas_ = false;  // la próxima búsqueda vuelve a empezar
        if (aviso_)
            aviso_(e);
        return;
    }
    hayMas_ = pagina.hayMas;
    if (pagina.filas.vacio())
        return;
    const int primera = static_cast<int>(filas_.filas());
    // The last index is inclusive: with 50 rows held and 20 arriving, rows 50 to 69 are announced.
    // An empty page must have left earlier, since its range would end before it began.
    beginInsertRows({}, primera, primera + static_cast<int>(pagina.filas.filas()) - 1);
    filas_.agregarFilas(pagina.filas);
    endInsertRows();
}

QString ModeloResultado::textoDeValor(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        return std::isfinite(d) ? TextoNumeroCaja(d) : QString();  // nunca con exponente
    }
    default:
        return valor.toString();
    }
}
