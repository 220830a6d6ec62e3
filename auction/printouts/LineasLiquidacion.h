#pragma once

#include "auction/printouts/ImpresoRemate.h"
#include "auction/settlement/Liquidacion.h"

#include <QDate>
#include <QTime>

// Las líneas de los tres reportes de liquidación de una carrera, en los dos caminos. Las
// cifras son siempre las de la liquidación (LiquidarCarreraRemate).

struct EncabezadoRemate {
    QString nombreCentro;  // NombreCentro de la sesión
    QDate fecha;           // la de la carrera
    QTime hora;            // el reloj del PC al imprimir
    int carrera = 0;
};

// "Completo" del panel de reportes: encabezado, cada caballo con sus dos tandas, los
// deudores y el resumen.
DocumentoRemate LineasReporteCompleto(const EncabezadoRemate& encabezado, const QList<FilaRemate>& filas,
                                      const Liquidacion& liquidacion);
// "REPORTE REMATE" del botón de imprimir del tablero: lo mismo, con su propio título y
// resumen.
DocumentoRemate LineasReporteTablero(const EncabezadoRemate& encabezado, const QList<FilaRemate>& filas,
                                     const Liquidacion& liquidacion);
// "Resumido" del panel ("REPORTE REMATE TG"): sin las líneas de los caballos.
DocumentoRemate LineasReporteResumido(const EncabezadoRemate& encabezado, const Liquidacion& liquidacion);

// "hh:mm:ss", la hora de los encabezados.
QString TextoHoraRemate(const QTime& hora);
