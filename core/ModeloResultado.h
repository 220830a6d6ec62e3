#pragma once

#include "core/db/Resultado.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <optional>

// Cómo muestra la rejilla una columna del resultado: encabezado, ancho en twips (0 la
// oculta) y alineación (nullopt: la que la rejilla pone por su cuenta).
struct ColumnaRejilla {
    QString columna;     // nombre de la columna del resultado
    QString encabezado;
    int anchoTwips = -1;  // -1: el ancho por omisión de la rejilla
    std::optional<Qt::Alignment> alineacion;
};

// Modelo de sólo lectura sobre un Resultado, para las rejillas de las ventanas. Sin
// columnas descritas muestra todas, con sus nombres como encabezados.
class ModeloResultado : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloResultado(QObject* padre = nullptr);

    void fijar(Resultado filas, QList<ColumnaRejilla> columnas = {});
    const Resultado& filas() const { return filas_; }
    const QList<ColumnaRejilla>& columnas() const { return columnas_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Texto con que se muestra un valor de la base: fechas 'dd/MM/yyyy' (la de toda la pantalla), horas
    // 'HH:mm:ss', números con "." decimal y sin ceros finales.
    static QString textoDeValor(const QVariant& valor);

private:
    Resultado filas_;
    QList<ColumnaRejilla> columnas_;
    QList<int> indices_;  // índice en el resultado de cada columna mostrada
};
