#pragma once

#include "sale/payment/BoletoCobro.h"
#include "sale/payment/ConsultaCobro.h"

class Conexion;

struct ResultadoPago {
    bool pagado = false;
    int estatusNuevo = 0;  // 2 (premio pagado) o 3 (devolución pagada)
    double monto = 0;      // el `cobrado` de la fila pagada
    QDate fechaCobro;      // la fecha de negocio del pago
    // Sin pago: el estado en que está el boleto ahora.
    RespuestaCobro estado = RespuestaCobro::NoEncontrado;
    // Pagado según lo guardado, tras perder la respuesta del COMMIT (ver PagarBoleto).
    bool segunLoGuardado = false;
};

// Paga el boleto que la búsqueda encontró: en una transacción, bloquea su fila, vuelve a
// ver que siga por pagar (1 o 4), que sea del usuario y que no haya caducado, la pasa a 2
// o 3 con la fecha de negocio como fecha de cobro, y en un boleto de un día pasado mueve su
// premio de `monto_porpagar` a `cobrado` en la fila de ventas_general de su centro y fecha.
// Si el boleto ya no está por pagar no cambia nada y dice su estado.
//
// Si la conexión se pierde antes del COMMIT, nada se confirmó: termina la sesión perdida (que
// no siga bloqueando el boleto) y lanza la pérdida. Si se pierde en el COMMIT, reabre, termina
// la sesión perdida y lee el boleto: pagado por este pago, el pago se hizo; sin pagar, lanza
// la pérdida. BoletoEnDuda (sale/VentaEnDuda.h) si no se pudo saber.
ResultadoPago PagarBoleto(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario);

// El mensaje para el taquillero cuando no se pudo saber si el boleto quedó pagado.
QString MensajePagoEnDuda(const QString& nuBoleto);

// El mensaje para el taquillero cuando el pago no se hizo.
QString MensajeBoletoNoPagado(const ResultadoPago& resultado);
