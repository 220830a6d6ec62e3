#pragma once

#include "core/Montos.h"
#include "core/db/Conexion.h"
#include "sale/ConfiguracionBoleto.h"
#include "sale/VentaRechazadaPor.h"
#include "sale/wps/ReglasWps.h"
#include "sale/wps/SellosWps.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// La venta de un boleto de ganador/place/show: revisiones y la fila de ma_principal con su
// número y sus sellos, escrita de una vez. Operación de datos: no lee ventanas ni la sesión.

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
    qint64 numero = 0;  // `numero` de la fila, la clave que dio la secuencia
    QString nuBoleto;
    MontosWps montos;   // en dólares, como quedaron guardados
    ClavesSelloWps claves;
    SellosWps sellos;
    ConfiguracionVenta configuracion;
    CorredorVenta corredor;
};

// Una venta de ganador/place/show rechazada; trae también el corredor que se leyó.
class VentaRechazada : public VentaRechazadaPor<RechazoVenta> {
public:
    VentaRechazada(RechazoVenta rechazo, std::optional<CorredorVenta> corredor);
    // El corredor que se leyó, si había fila.
    const std::optional<CorredorVenta>& corredor() const { return corredor_; }

private:
    std::optional<CorredorVenta> corredor_;
};

// Revisa la jugada en el orden de la venta y, si pasa, guarda el boleto en dos intercambios
// con el servidor: la lectura (configuración, corredor y la clave de la fila, que da la
// secuencia) y un único insert con guarda de las 21 columnas de ma_principal, con su número
// y sus sellos ya calculados, en autocommit. El insert vuelve a exigir, en el instante de
// escribir, que la carrera siga abierta (venta 1), que el caballo siga corriendo sin
// retirar ni bloquear y que corran al menos kMinimoCorriendo; si no, no guarda nada (la
// clave tomada queda sin usar) y lanza VentaRechazada. Lanza VentaRechazada por cualquier
// revisión y ErrorBD por fallas de la base. Si la conexión se pierde en el insert, busca el
// boleto (BoletoGuardadoTrasPerdida): guardado, la venta se hizo; si no, lanza la pérdida;
// BoletoEnDuda si no se pudo saber.
BoletoVendido VenderWps(Conexion& con, const SolicitudWps& solicitud);

// Lo que lee la venta: la configuración, el corredor y la clave que tendrá la fila del
// boleto (0 si la lectura no la tomó).
struct LecturaVentaWps {
    ConfiguracionVenta configuracion;
    std::optional<CorredorVenta> corredor;
    qint64 clave = 0;
};
// La configuración de la venta y el corredor con los caballos que corren en su carrera, en
// una lectura; no toma clave. Es la que da el motivo de un rechazo.
LecturaVentaWps LeerVentaWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo);

// Los dos intercambios de VenderWps, uno por uno, para medirlos por separado: la lectura que
// toma la clave (configuración, corredor y clave; sin contar los caballos que corren), y el
// insert con guarda del boleto con la clave de esa lectura (nullopt si la guarda no lo dejó
// escribir). Sin revisiones ni reintentos: para vender, VenderWps.
LecturaVentaWps LeerParaVenderWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo);
std::optional<BoletoVendido> InsertarBoletoWps(Conexion& con, const SolicitudWps& solicitud,
                                               const LecturaVentaWps& lectura);
