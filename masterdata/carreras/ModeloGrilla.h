#pragma once

#include "core/widgets/ModeloResultado.h"

// Modelo de sólo lectura de las rejillas de la ventana de carreras: un ModeloResultado
// de columnas fijas (las tiene ya antes de la primera consulta), cuyos encabezados se
// alinean como su columna.
namespace carreras {

class ModeloGrilla : public ModeloResultado {
    Q_OBJECT

public:
    // Cada columna con su alineación.
    explicit ModeloGrilla(QList<ColumnaRejilla> columnas, QObject* padre = nullptr);

    // Muestra estas filas en las columnas de la grilla.
    void fijar(Resultado filas);

    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
};

}  // namespace carreras
