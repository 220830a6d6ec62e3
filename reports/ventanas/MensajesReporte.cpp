#include "reports/ventanas/MensajesReporte.h"

#include "core/Dialogos.h"
#include "sale/payment/AyudasMarcos.h"

#include <QTreeWidget>

void MostrarSinRegistros()
{
    MsgBox(QStringLiteral("No se encontro Ningun registro"), Icono::Informacion, QStringLiteral(" Busqueda "));
}

void MostrarFallaReporte(const ErrorBD& error)
{
    marcos_cobro::MostrarFallaBD(error, QStringLiteral("No se pudo hacer el reporte"));
}

void MostrarFallaReporte(const ErrorBD& error, QTreeWidget& lista)
{
    lista.clear();
    MostrarFallaReporte(error);
}
