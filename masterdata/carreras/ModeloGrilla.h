#pragma once

#include "core/db/Resultado.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// Modelo de sólo lectura de las rejillas de la ventana de carreras: la columna i muestra
// la columna i del resultado, con su encabezado y alineación.
namespace carreras {

struct ColumnaGrilla {
    QString encabezado;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
};

class ModeloGrilla : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloGrilla(QList<ColumnaGrilla> columnas, QObject* padre = nullptr);

    void fijar(Resultado filas);
    const Resultado& filas() const { return filas_; }
    // Texto de una celda, como se muestra.
    QString texto(int fila, int columna) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

private:
    QList<ColumnaGrilla> columnas_;
    Resultado filas_;
};

}  // namespace carreras
