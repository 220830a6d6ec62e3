/*
 * Defines the columns of the three centre lists and refills the group combo. The definitions carry
 * field names and headings in the same order as the fields selected by the matching query, so a
 * change in one side has to be made in the other. Two lists share a builder and differ in their
 * hidden first column; the list for one group has its own set.
 */
#include "masterdata/centros/ControlesCentros.h"

#include "core/Conexiones.h"
#include "masterdata/centros/DatosGrupos.h"
#include "masterdata/marco/ListasMaestras.h"

#include <QComboBox>

namespace {

const QString kTodos = QStringLiteral("TODOS");

// Columnas 1 a 7 de las listas de todos los centros y de la búsqueda, tras la columna 0
// oculta (id_ch o id_grupo).
QList<ColumnaRejilla> columnasCentros(const QString& oculta)
{
    return {
        {oculta, QString(), 0, std::nullopt},
        {QStringLiteral("ch"), QStringLiteral(" CENTRO HÍPICO "), 2500, std::nullopt},
        {QStringLiteral("contacto"), QStringLiteral(" CONTACTO "), 1500, std::nullopt},
        {QStringLiteral("telefono"), QStringLiteral(" TELEFONO "), 1500, std::nullopt},
        {QStringLiteral("fecha_ingreso"), QStringLiteral(" F.INGRESO "), 1000, std::nullopt},
        {QStringLiteral("por_ch"), QStringLiteral(" POR CH "), 1300, std::nullopt},
        {QStringLiteral("por_casa"), QStringLiteral(" POR CASA "), 1300, std::nullopt},
        {QStringLiteral("por_admin"), QStringLiteral(" POR ADMIN "), -1, std::nullopt},
    };
}

}  // namespace

void RellenarListaGrupos(QComboBox& lista)
{
    RellenarLista(lista, [] { return NombresGrupos(ConexionCentral()) << kTodos; });
}

QList<ColumnaRejilla> ColumnasListaCentros() { return columnasCentros(QStringLiteral("id_ch")); }

// Column 0 holds the group's id here, not the centre's. The search query returns id_ch as a ninth
// field, after these eight, so the centre's key has to be taken from there.
QList<ColumnaRejilla> ColumnasBusquedaCentros() { return columnasCentros(QStringLiteral("id_grupo")); }

QList<ColumnaRejilla> ColumnasCentrosDelGrupo()
{
    // Nine definitions for a query of ten fields: id_ch comes last and has none here. The name
    // iniciales is an alias set in that query, so both must change together.
    return {
        {QStringLiteral("id_grupo"), QString(), 0, std::nullopt},
        {QStringLiteral("ch"), QStringLiteral(" CENTRO HÍPICO "), 2200, std::nullopt},
        {QStringLiteral("contacto"), QStringLiteral(" CONTACTO "), 1300, std::nullopt},
        {QStringLiteral("telefono"), QStringLiteral(" TELEFONO "), 1000, std::nullopt},
        {QStringLiteral("iniciales"), QStringLiteral(" INICIALES "), 900, std::nullopt},
        {QStringLiteral("fecha_ingreso"), QStringLiteral(" F.INGRESO "), 1000, std::nullopt},
        {QStringLiteral("por_ch"), QStringLiteral(" POR CH "), 1000, std::nullopt},
        {QStringLiteral("por_casa"), QStringLiteral(" POR CASA "), 1000, std::nullopt},
        {QStringLiteral("por_admin"), QStringLiteral(" POR ADMIN "), 1000, std::nullopt},
    };
}
