#pragma once

#include "auction/settlement/Liquidacion.h"

#include <QDate>
#include <QList>

class Conexion;
class Resultado;

// Liquidación guardada de una carrera: lee las filas de carreras_remate de un centro, las
// liquida con LiquidarCarreraRemate y guarda monto_casa (y, en un empate, pote) en esas filas,
// todo en una transacción.
//
// Usada por el "Procesar Remate" del administrador y por los reportes del tablero (Completo,
// Resumido, el reporte del tablero), así que lo guardado es siempre lo que se imprime.

// Las filas de una carrera para un centro.
struct ClaveCarreraRemate {
    QDate fecha;
    int carrera = 0;
    qint64 idCentro = 0;     // id_ch: siempre el centro de la sesión
    qint64 idHipodromo = 0;

    bool operator==(const ClaveCarreraRemate&) const = default;
};

enum class GuardadoLiquidacion {
    Guardada,        // monto_casa (y pote en un empate) quedaron escritos
    NoPedido,        // quien llamó pidió sólo calcular
    SinResultado,    // win = 0: la carrera aún no tiene resultado; no se escribe nada
    RemateAbierto,   // venta_rm = 1 en la carrera: el remate sigue abierto; no se escribe nada
    Rechazada,       // la liquidación se rechazó (ver rechazo); no se escribe nada
};

struct LiquidacionGuardada {
    QList<FilaRemate> filas;          // las filas leídas, en orden de nu_caballo
    ResultadoLiquidacion resultado;   // las cifras o el rechazo
    GuardadoLiquidacion guardado = GuardadoLiquidacion::NoPedido;
    qint64 filasEscritas = 0;         // filas que el UPDATE cambió (0 si ya tenían esos valores)

    bool sinFilas() const { return filas.isEmpty(); }
    bool guardada() const { return guardado == GuardadoLiquidacion::Guardada; }
};

// Texto para el operador de por qué no se guardó (vacío cuando se guardó o no se pidió).
QString MotivoNoGuardada(GuardadoLiquidacion guardado);

// Lee las filas de la carrera (sin bloquear ni escribir), en orden de nu_caballo.
QList<FilaRemate> LeerFilasRemate(Conexion& conexion, const ClaveCarreraRemate& clave);

// Una fila de carreras_remate de un resultado que elige sus columnas por nombre.
FilaRemate FilaRemateDeResultado(const Resultado& r, qsizetype fila);

// Dentro de una transacción ya abierta por quien llama (que la confirma o la deshace):
// bloquea las filas de la carrera en carreras (SELECT ... FOR UPDATE), después las de
// carreras_remate de ese centro, liquida y, si `guardar` y la liquidación no se rechazó, la
// carrera tiene resultado (win > 0) y su remate está cerrado (ninguna fila con venta_rm = 1),
// escribe monto_casa (y pote en un empate) en todas las filas de la carrera de ese centro.
// Lanza ErrorBD si falla la base de datos.
LiquidacionGuardada LiquidarRemateEnTransaccion(Conexion& conexion, const ClaveCarreraRemate& clave, bool guardar);

// Lo mismo en una transacción propia, repetida si el servidor la deshace por un bloqueo
// mutuo; la confirma sólo si escribió. Lanza ErrorBD si falla la base de datos: entonces no
// quedó nada escrito.
LiquidacionGuardada LiquidarRemate(Conexion& conexion, const ClaveCarreraRemate& clave, bool guardar = true);
