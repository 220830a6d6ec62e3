#pragma once

#include <QDate>

class Conexion;

// The sums of one centre's day, read from its tickets and auction rows.
struct SumasCentro {
    double ventaWps = 0;       // win + place + show
    double premiosWps = 0;     // every prize and refund, paid or to pay
    double porPagarWps = 0;    // prizes and refunds to pay (status 1 or 4)
    double ventaExoticas = 0;  // exotic and pick tickets
    double premiosExoticas = 0;
    double porPagarExoticas = 0;
    double remate = 0;      // tabla1 + tabla2 of the auction rows
    double casaTanda1 = 0;  // tabla1 of the rows the house bought in round 1
    double casaTanda2 = 0;
    double potes = 0;       // one pot per race
    double montosCasa = 0;  // one house amount per race
};

struct PorcentajesCentro {
    double porCh = 0;
    double porCasa = 0;
    double porRemate = 0;
};

// One ventas_general row, columns 4 to 10.
struct TotalesCentro {
    double venta = 0;
    double cobrado = 0;
    double saldo = 0;
    double montoPorPagar = 0;
    double montoRemate = 0;
    double comisionCasa = 0;
    double comisionCh = 0;
};

TotalesCentro CalcularTotalesCentro(const SumasCentro& s, const PorcentajesCentro& p);

// Escribe (o recalcula) la fila de ventas_general de la fecha de cada centro que vendió
// boletos ese día, desde los boletos de trabajo y las filas de remate de la fecha, dentro de
// la transacción de quien llama, que ya bloqueó la fila de configuración. Da cuántos centros
// quedaron con su fila al día.
qint64 EscribirTotalesCentros(Conexion& conexion, QDate fecha);

// Lo mismo en una transacción propia que primero bloquea la fila de configuración.
qint64 GuardarTotalesCentros(Conexion& conexion, QDate fecha);
