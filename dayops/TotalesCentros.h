#pragma once

#include <QDate>

class Conexion;

// Las sumas del día de un centro, leídas de sus boletos y de sus filas de remate.
struct SumasCentro {
    double ventaWps = 0;       // ganador + place + show
    double premiosWps = 0;     // todo premio y devolución, pagado o por pagar
    double porPagarWps = 0;    // premios y devoluciones por pagar (estatus 1 o 4)
    double ventaExoticas = 0;  // boletos exóticos y de picks
    double premiosExoticas = 0;
    double porPagarExoticas = 0;
    double remate = 0;      // tabla1 + tabla2 de las filas de remate
    double casaTanda1 = 0;  // tabla1 de las filas que compró la casa en la tanda 1
    double casaTanda2 = 0;
    double potes = 0;       // un pote por carrera
    double montosCasa = 0;  // un monto de la casa por carrera
};

struct PorcentajesCentro {
    double porCh = 0;
    double porCasa = 0;
    double porRemate = 0;
};

// Una fila de ventas_general, columnas 4 a 10.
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
