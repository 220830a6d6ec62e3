/*
 * Gathers the message boxes of the report windows, so that an empty result, a rejected centre and
 * a database failure are each worded in one place.
 */
#include "reports/ventanas/MensajesReporte.h"

#include "core/Dialogos.h"
#include "core/widgets/Marcos.h"

#include <QString>
#include <QTreeWidget>

void MostrarSinRegistros()
{
    MsgBox(QStringLiteral("No se encontro Ningun registro"), Icono::Informacion, QStringLiteral(" Busqueda "));
}

void MostrarCentroDeOtroGrupo(const QString& centro)
{
    MsgBox(QStringLiteral("El centro hípico \"%1\" no pertenece a su grupo; no se puede consultar.").arg(centro),
           Icono::Exclamacion, QStringLiteral(" Busqueda "));
}

void MostrarFallaReporte(const ErrorBD& error)
{
    marcos::MostrarFallaBD(error, QStringLiteral("No se pudo hacer el reporte"));
}

// The list is cleared first, so the partial rows are gone before the message appears.
void MostrarFallaReporte(const ErrorBD& error, QTreeWidget& lista)
{
    lista.clear();
    MostrarFallaReporte(error);
}
