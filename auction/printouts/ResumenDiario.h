#pragma once

#include "auction/printouts/ImpresoRemate.h"

#include <QDate>
#include <QList>
#include <QTime>

// Resumen diario del remate de un centro, "RPT REMATE FINAL": un reporte por hipódromo, con
// un bloque por carrera que tuvo venta y los totales del hipódromo. No liquida nada: toma
// monto_casa y pote tal como los guardó la liquidación.

// Lo que el resumen lee de una carrera (todas sus filas del centro, agrupadas).
struct VentaCarreraRemate {
    qint64 idHipodromo = 0;
    int carrera = 0;
    double venta = 0;       // Σ tabla1 + tabla2
    double comision = 0;    // venta × porcentaje / 100 (un porcentaje por carrera)
    double casaJugado = 0;  // Σ montos de la casa (EsCompradorCasa) + tablacasa
    double pote = 0;
    int win = 0;
    double montoCasa = 0;
    double porcentaje = 0;

    bool operator==(const VentaCarreraRemate&) const = default;
};

struct HipodromoRemate {
    qint64 idHipodromo = 0;
    QString nombre;
    QList<VentaCarreraRemate> carreras;  // en orden de carrera

    bool operator==(const HipodromoRemate&) const = default;
};

// El tablazo y el porcentaje del rematador no tienen origen en el sistema: valen 0, los
// premios no lo restan y "Tablazo: " no lleva valor.
double PremiosCarrera(const VentaCarreraRemate& c);  // venta − comisión + pote
double GananciaCarrera(const VentaCarreraRemate& c);  // comisión − casa jugado + monto casa − pote

struct TotalesHipodromo {
    double venta = 0;
    double casaJugado = 0;
    double casaGanado = 0;
    double ganancia = 0;
    int ultimoGanador = 0;  // win de la última carrera del hipódromo

    bool operator==(const TotalesHipodromo&) const = default;
};
TotalesHipodromo TotalizarHipodromo(const HipodromoRemate& hipodromo);

struct EncabezadoResumenDiario {
    QString nombreCentro;
    QDate fecha;
    QTime horaNegocio;  // hora de configuracion: la de la impresora de Qt
    QTime horaPC;       // reloj del PC: la del camino en crudo
};

// El reporte de un hipódromo.
DocumentoRemate LineasResumenDiario(const EncabezadoResumenDiario& encabezado, const HipodromoRemate& hipodromo);
