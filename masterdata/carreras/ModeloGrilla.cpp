#include "masterdata/carreras/ModeloGrilla.h"

#include <QDate>
#include <QTime>

namespace carreras {

ModeloGrilla::ModeloGrilla(QList<ColumnaGrilla> columnas, QObject* padre)
    : QAbstractTableModel(padre), columnas_(std::move(columnas))
{
}

void ModeloGrilla::fijar(Resultado filas)
{
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

QString ModeloGrilla::texto(int fila, int columna) const
{
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount() || columna >= filas_.columnas())
        return {};
    const QVariant& valor = filas_.valor(fila, columna);
    switch (valor.typeId()) {
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return valor.toString();
    }
}

int ModeloGrilla::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() || !filas_.abierto() ? 0 : static_cast<int>(filas_.filas());
}

int ModeloGrilla::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloGrilla::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return texto(indice.row(), indice.column());
    if (rol == Qt::TextAlignmentRole)
        return QVariant(columnas_.at(indice.column()).alineacion.toInt());
    return {};
}

QVariant ModeloGrilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnas_.size())
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    if (rol == Qt::DisplayRole)
        return columnas_.at(seccion).encabezado;
    if (rol == Qt::TextAlignmentRole)
        return QVariant(columnas_.at(seccion).alineacion.toInt());
    return {};
}

}  // namespace carreras
