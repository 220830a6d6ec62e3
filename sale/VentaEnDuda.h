#pragma once

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "sale/TablasBoleto.h"

#include <QString>

// La venta cuya escritura o cuyo COMMIT perdió la conexión no sabe, por la respuesta, si el
// servidor guardó el boleto. Como la venta ya tiene la clave y el número del boleto antes de
// escribir, al perder la conexión reabre, se asegura de que la sesión perdida ya no puede
// confirmar nada (Conexion::terminarSesionPerdida) y busca su propio boleto: si está, la
// venta se hizo (se imprime y se cuenta como cualquier otra); si no, no se vendió nada.

// El boleto de una venta que perdió la conexión sin que se pudiera saber si quedó guardado:
// el servidor no volvió a tiempo, o la sesión perdida no terminó. Es una conexión perdida.
class BoletoEnDuda : public ErrorBD {
public:
    BoletoEnDuda(const ErrorBD& perdida, QString nuBoleto);
    const QString& nuBoleto() const { return nuBoleto_; }

private:
    QString nuBoleto_;
};

// Tras `perdida` (un ErrorBD de conexión perdida en la escritura o el COMMIT de la venta,
// fuera ya de su transacción): true si el boleto de esa clave y ese número quedó guardado en
// su tabla del día (Principal o Exoticas), false si no. BoletoEnDuda si no se pudo saber.
bool BoletoGuardadoTrasPerdida(Conexion& con, const ErrorBD& perdida, TablaBoleto tabla, qint64 clave,
                               const QString& nuBoleto);
