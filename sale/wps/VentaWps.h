#pragma once

#include "core/Codigos.h"
#include "core/db/Conexion.h"
#include "sale/ConfiguracionBoleto.h"
#include "sale/wps/ReglasWps.h"
#include "sale/wps/SellosWps.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

// La venta de un boleto de ganador/place/show: revisiones, fila de ma_principal, número
// y sellos, en una sola transacción. Operación de datos: no lee ventanas ni la sesión.

struct SolicitudWps {
    qint64 idUsuario = 0;
    qint64 idCentro = 0;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;  // de la taquilla en moneda nacional
    qint64 idHipodromo = 0;
    qint64 carrera = 0;
    qint64 caballo = 0;
    // Montos tal como se teclearon (en la moneda de la taquilla); nullopt si no son números.
    MontoTecleado win;
    MontoTecleado place;
    MontoTecleado show;
    // Máximos por jugada del centro, en dólares (0: sin límite).
    double maxWin = 0;
    double maxPlace = 0;
    double maxShow = 0;
};

// Lo que la venta tomó de configuracion al empezar.
struct ConfiguracionVenta : ConfiguracionBoleto {
    qint64 cabMax = 0;
    double topeBoleto = 0;
};

struct BoletoVendido {
    qint64 numero = 0;  // `numero` de la fila, la clave que dio el insert
    QString nuBoleto;
    MontosWps montos;   // en dólares, como quedaron guardados
    ClavesSelloWps claves;
    SellosWps sellos;
    ConfiguracionVenta configuracion;
    CorredorVenta corredor;
};

// Una venta rechazada por una de sus revisiones; no se guardó nada.
class VentaRechazada : public std::runtime_error {
public:
    VentaRechazada(RechazoVenta rechazo, std::optional<CorredorVenta> corredor);
    const RechazoVenta& rechazo() const { return rechazo_; }
    // El corredor que se leyó, si había fila.
    const std::optional<CorredorVenta>& corredor() const { return corredor_; }

private:
    RechazoVenta rechazo_;
    std::optional<CorredorVenta> corredor_;
};

// Revisa la jugada en el orden de la venta y, si pasa, guarda la fila (las 21 columnas de
// ma_principal), toma su clave del propio insert, escribe el número y los sellos y
// confirma. Dentro de la transacción vuelve a exigir que la carrera siga abierta (venta 1)
// y que el caballo siga corriendo sin retirar ni bloquear; si no, no guarda nada y lanza
// VentaRechazada. Lanza VentaRechazada por cualquier revisión y ErrorBD por fallas de la
// base (tras deshacer la transacción).
BoletoVendido VenderWps(Conexion& con, const SolicitudWps& solicitud);

// La configuración de la venta y el corredor (con sus caballos corriendo), en una lectura.
struct LecturaVentaWps {
    ConfiguracionVenta configuracion;
    std::optional<CorredorVenta> corredor;
};
LecturaVentaWps LeerVentaWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo);
