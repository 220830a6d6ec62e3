#pragma once

#include "core/db/Resultado.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ErrorBD;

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
//
// Una lista larga puede llegar por páginas: con un paginador, la rejilla pide las páginas
// siguientes (fetchMore) a medida que se desplaza, así una lista entera queda al alcance sin
// leerla de una vez.
class ModeloResultado : public QAbstractTableModel {
    Q_OBJECT

public:
    // La página que sigue a las filas ya leídas, y si puede haber otra después de ella.
    struct Pagina {
        Resultado filas;
        bool hayMas = false;
    };
    using Paginador = std::function<Pagina()>;
    // Qué hacer cuando una página no se pudo leer (la lista se queda como está).
    using AvisoFalla = std::function<void(const ErrorBD&)>;

    explicit ModeloResultado(QObject* padre = nullptr);

    // Las filas que se muestran; con un paginador, la primera página de una lista que puede
    // seguir (sin él, la lista está entera).
    void fijar(Resultado filas, QList<ColumnaRejilla> columnas = {}, Paginador siguiente = {});
    void fijarAvisoFalla(AvisoFalla aviso) { aviso_ = std::move(aviso); }
    const Resultado& filas() const { return filas_; }
    const QList<ColumnaRejilla>& columnas() const { return columnas_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;

    // Texto con que se muestra un valor de la base: fechas 'dd/MM/yyyy' (la de toda la pantalla), horas
    // 'HH:mm:ss', números con "." decimal y sin ceros finales.
    static QString textoDeValor(const QVariant& valor);

private:
    Resultado filas_;
    QList<ColumnaRejilla> columnas_;
    QList<int> indices_;  // índice en el resultado de cada columna mostrada
    Paginador siguiente_;
    AvisoFalla aviso_;
    bool hayMas_ = false;
};
