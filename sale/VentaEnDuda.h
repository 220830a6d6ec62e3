#pragma once

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "core/db/LecturaTrasPerdida.h"
#include "sale/TablasBoleto.h"

#include <QList>
#include <QString>

#include <functional>

// La venta cuya escritura o cuyo COMMIT perdió la conexión no sabe, por la respuesta, si el
// servidor guardó el boleto. Como la venta ya tiene la clave y el número del boleto antes de
// escribir, al perder la conexión reabre, se asegura de que la sesión perdida ya no puede
// confirmar nada (Conexion::terminarSesionPerdida) y busca su propio boleto: si está, la
// venta se hizo (se imprime y se cuenta como cualquier otra); si no, no se vendió nada.

// Lo que hace de una fila la de esta venta: bajo su clave y su número sólo cuenta la fila de
// su taquilla con sus sellos (hechos con el caballo o el juego, el monto, la carrera, el centro
// y el número) y, en un exótico o un pick, su jugada. El número solo no basta: se arma con la
// clave, y otra venta pudo recibir la misma.
struct BoletoPropio {
    TablaBoleto tabla = TablaBoleto::Principal;  // Principal o Exoticas
    qint64 clave = 0;
    QString nuBoleto;
    qint64 idUsuario = 0;
    QString sello;   // llave (ganador/place/show) o llave1 (exóticos y picks)
    QString sello2;  // llave2
    QString jugada;  // sólo exóticos y picks
};

// El boleto de una venta que perdió la conexión sin que se pudiera saber si quedó guardado:
// el servidor no volvió a tiempo, o la sesión perdida no terminó. Es una conexión perdida. El
// cobro y la anulación que no pudieron saber si quedaron hechos dan el suyo igual.
class BoletoEnDuda : public ErrorBD {
public:
    BoletoEnDuda(const ErrorBD& perdida, BoletoPropio boleto);
    // El de un cobro o una anulación: sólo su número.
    BoletoEnDuda(const ErrorBD& perdida, const QString& nuBoleto);
    const QString& nuBoleto() const { return boleto_.nuBoleto; }
    const BoletoPropio& boleto() const { return boleto_; }

private:
    BoletoPropio boleto_;
};

// Tras `perdida` (un ErrorBD de conexión perdida en la escritura o el COMMIT de la venta,
// fuera ya de su transacción): true si la fila propia del boleto quedó guardada en su tabla
// del día, false si no. BoletoEnDuda si no se pudo saber.
bool BoletoGuardadoTrasPerdida(Conexion& con, const ErrorBD& perdida, const BoletoPropio& boleto);

// Lo mismo, más tarde (la conexión volvió): termina la sesión perdida que la conexión tenga
// anotada y busca la fila propia. ErrorBD si todavía no se puede saber.
bool BoletoPropioGuardado(Conexion& con, const BoletoPropio& boleto);

// Las ventas que quedaron en duda en esta corrida del programa, hasta que se averigua qué
// pasó con cada una.
struct DudaResuelta {
    QString nuBoleto;
    bool guardado = false;
};

class VentasEnDuda {
public:
    void anotar(const BoletoPropio& boleto);
    bool vacia() const { return pendientes_.isEmpty(); }
    // Averigua cada pendiente en `con`: las que se supieron salen de la lista y se devuelven,
    // en el orden en que quedaron en duda; las demás siguen. Se detiene en la primera conexión
    // perdida.
    QList<DudaResuelta> resolver(Conexion& con);

private:
    QList<BoletoPropio> pendientes_;
};

// Tras `perdida` (un ErrorBD de conexión perdida en la transacción de un cobro o una
// anulación del boleto `nuBoleto`, que llegó hasta `fase`, fuera ya de ella): true si quedó
// hecha, por lo que diga `hecho` leído tras terminar la sesión perdida (HechoTrasPerdida), false
// si no. BoletoEnDuda si no se pudo saber; `que` ("pagado", "anulado") nombra en el aviso lo
// que no se supo.
bool BoletoHechoTrasPerdida(Conexion& con, const ErrorBD& perdida, const FaseTransaccion& fase, const QString& nuBoleto,
                            const char* que, const std::function<bool()>& hecho);
