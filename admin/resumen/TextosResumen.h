#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Las líneas que muestran el monitor de ventas, el resumen del día y el cuadre de caja.
namespace admin {

struct VentaCaballo {
    qint64 caballo = 0;
    double venta = 0;
};

// Las líneas de Listado: cabecera, línea vacía y una por caballo.
QStringList LineasMonitor(const QList<VentaCaballo>& ventas);
// Las dos líneas de List_total: unidades ("#,#", el 0 sin cifras) y dinero ("$#,##0.00").
QStringList TotalesMonitor(const QList<VentaCaballo>& ventas, double valorGanador);

// Sumas del día de ganador/place/show; ausentes cuando no hay filas que sumar.
struct ResumenDia {
    std::optional<double> unidades;
    std::optional<double> pagado;   // estatus 2 y 3
    std::optional<double> premios;  // estatus 1 a 4
};

// Las cuatro líneas de list_resume_diario (la primera vacía): PREVIA con lo pagado, REAL con
// todos los premios. Un monto ausente se muestra sin cifras.
QStringList LineasResumen(const ResumenDia& resumen, double valorGanador, bool real);
// REAL en verde: las dos cuentas dan lo mismo (nada por pagar) y ninguna falta.
bool ResumenCuadra(const ResumenDia& resumen, double valorGanador);

}  // namespace admin
