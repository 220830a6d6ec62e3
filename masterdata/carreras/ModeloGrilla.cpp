/*
 * Holds one set of columns in the base model while the rows change: the constructor loads it with
 * an empty result, and later loads hand the same columns back.
 */
#include "masterdata/carreras/ModeloGrilla.h"

#include <utility>

namespace carreras {

ModeloGrilla::ModeloGrilla(QList<ColumnaRejilla> columnas, QObject* padre) : ModeloResultado(padre)
{
    ModeloResultado::fijar(Resultado(), std::move(columnas));
}

void ModeloGrilla::fijar(Resultado filas) { ModeloResultado::fijar(std::move(filas), columnas()); }

QVariant ModeloGrilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // The bounds test guards at(); a column without an alignment answers with an empty QVariant,
    // leaving the choice to the view.
    if (orientacion == Qt::Horizontal && rol == Qt::TextAlignmentRole && seccion >= 0 && seccion < columnas().size()) {
        const std::optional<Qt::Alignment>& alineacion = columnas().at(seccion).alineacion;
        return alineacion ? QVariant(alineacion->toInt()) : QVariant();
    }
    return ModeloResultado::headerData(seccion, orientacion, rol);
}

}  // namespace carreras
