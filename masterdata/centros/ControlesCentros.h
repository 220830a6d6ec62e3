#pragma once

#include "core/widgets/ModeloResultado.h"

#include <QList>
#include <QString>

class QComboBox;

// Piezas de la ventana de centros hípicos que no son sus operaciones: las listas de
// grupos y las columnas de las tres listas de la rejilla.

// Rehace la lista con los nombres de los grupos, en el orden de la base, y "TODOS" al
// final como una entrada más; el texto que mostraba se conserva. Una falla de la base
// deja la lista como estaba.
void RellenarListaGrupos(QComboBox& lista);

// Columnas de la rejilla: todos los centros, la búsqueda y los centros de un grupo.
QList<ColumnaRejilla> ColumnasListaCentros();
QList<ColumnaRejilla> ColumnasBusquedaCentros();
QList<ColumnaRejilla> ColumnasCentrosDelGrupo();
