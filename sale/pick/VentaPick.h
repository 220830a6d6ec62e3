#pragma once

#include "core/Montos.h"
#include "core/db/Conexion.h"
#include "sale/ConfiguracionBoleto.h"
#include "sale/VentaRechazadaPor.h"
#include "sale/exotic/BoletoExotico.h"
#include "sale/pick/JuegosPick.h"
#include "sale/pick/JugadaPick.h"
#include "sale/pick/RevisionPick.h"

#include <QDate>
#include <QString>
#include <QTime>


// La venta de un boleto de Pick 2 a Pick 6: revisiones, fila de ma_exoticas con su número y
// sus sellos, y una fila por combinación en la tabla del pick, todo en una sola
// transacción. Operación de datos: no lee ventanas ni la sesión.

struct SolicitudPick {
    int modo = 0;  // ModoApuesta: 4 Pick 2 ... 8 Pick 6
    qint64 idUsuario = 0;
    qint64 idCentro = 0;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;
    qint64 idHipodromo = 0;
    qint64 primeraCarrera = 0;  // -1 si el campo no tiene un entero
    PatasPick patas;            // los caballos marcados de cada pata; cuentan las N primeras
    QString cantidad;           // como se escribió en la casilla de cantidad
    double factor = 0;          // FactorPrecio
    qint64 maximoCombinaciones = 50000;
};

// Lo que la venta leyó de configuracion, dentro de su transacción.
struct ConfiguracionPick : ConfiguracionBoleto {
    double factor = 0;     // `factor`
    double factorpk1 = 0;  // `factorpk1`
    qint64 clave = 0;      // la clave de la fila del boleto, de la secuencia
};

struct VentaPickHecha {
    JuegoPick juego;
    QString jugada;
    qint64 aptas = 0;  // combinaciones del boleto
    qint64 cantidad = 0;
    double monto = 0;  // en dólares, como se guardó
    qint64 primeraCarrera = 0;
    qint64 ultimaCarrera = 0;
    BoletoExoticoGuardado boleto;
    ConfiguracionPick configuracion;
};

class VentaPickRechazada : public VentaRechazadaPor<RechazoPick> {
public:
    using VentaRechazadaPor::VentaRechazadaPor;
};

// Vende el boleto. Dentro de la transacción lee la configuración y las filas de las N
// carreras del pick con bloqueo compartido (un cierre, un retiro o un bloqueo espera a que
// esta venta termine, o la venta lo ve), y aplica RevisarVentaPick; el primer rechazo lanza
// VentaPickRechazada sin escribir nada. Luego guarda la fila del boleto con su número y sus
// sellos y las combinaciones en el orden de CombinacionesMultiples, en INSERTs de varias
// filas, y confirma. Lanza ErrorBD por fallas de la base, tras deshacer todo: un boleto
// queda entero o no queda. Si la conexión se pierde con la fila del boleto ya escrita o en el
// COMMIT, busca el boleto (BoletoGuardadoTrasPerdida): guardado, la venta se hizo; si no,
// lanza la pérdida; BoletoEnDuda si no se pudo saber. std::invalid_argument si el modo no es
// de pick.
VentaPickHecha VenderPick(Conexion& con, const SolicitudPick& solicitud);
