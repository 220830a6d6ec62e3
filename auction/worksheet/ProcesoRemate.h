#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Conexion;

// "Procesar Remate" del administrador: registra el ganador y el segundo lugar del remate de
// una carrera y liquida cada centro que la remató con la liquidación compartida
// (auction/settlement/Liquidacion.h), en una transacción: primero bloquea las filas de la
// carrera en carreras, después todas sus filas de carreras_remate (una sola lectura), y
// escribe win, segundolugar, monto_casa, pote y monto_casa2 = 0 de todos los centros con una
// sentencia por tanda de centros.

struct PedidoProcesoRemate {
    QDate fecha;
    int carrera = 0;
    qint64 idHipodromo = 0;
    int ganador = 0;    // 0: sin ganador (la carrera queda sin procesar)
    int segundo = 0;
    // El centro cuyo ganador se registra; nullopt: todos. Todos los centros se liquidan.
    std::optional<qint64> idCentro;
};

enum class EstadoProcesoRemate {
    Procesado,
    SinFilas,       // la carrera no tiene filas de remate
    RemateAbierto,  // la carrera sigue abierta para el remate
    Rechazado,      // la liquidación de un centro no pasa sus revisiones; nada se escribió
};

struct ResultadoProcesoRemate {
    EstadoProcesoRemate estado = EstadoProcesoRemate::SinFilas;
    QString mensaje;           // para el operador, cuando no se procesó
    double porcentaje = 0;     // porcentaje de la última fila leída
    int centros = 0;           // centros liquidados
    qint64 filasEscritas = 0;

    bool procesado() const { return estado == EstadoProcesoRemate::Procesado; }
};

// Lanza ErrorBD si falla la base; entonces no queda nada escrito.
ResultadoProcesoRemate ProcesarRemate(Conexion& conexion, const PedidoProcesoRemate& pedido);

// El porcentaje con que se procesó el último remate en esta corrida (0 hasta el primero); la
// hoja del administrador lo usa para sus totales.
double& PorcentajeCasa();
