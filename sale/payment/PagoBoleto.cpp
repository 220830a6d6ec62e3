#include "sale/payment/PagoBoleto.h"

#include "core/Codigos.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

namespace {

ResultadoPago pagarUnaVez(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario)
{
    const DatosTablaBoleto& t = DatosTabla(boleto.tabla);
    ResultadoPago resultado;

    Transaccion transaccion(conexion);
    const ConfiguracionCobro config = LeerConfiguracionCobro(conexion);
    const Resultado fila = conexion.consultar(
        QStringLiteral("SELECT estatus, cobrado, fecha, id_ch FROM %1 WHERE %2 = ? AND nu_boleto = ? "
                       "AND id_usuario = ? FOR UPDATE")
            .arg(t.tabla, t.clave),
        {boleto.clave, boleto.nuBoleto, idUsuario});
    if (fila.vacio())
        return resultado;

    const int estatus = fila.valor(0, u"estatus").toInt();
    const QDate fechaVenta = fila.valor(0, u"fecha").toDate();
    resultado.estado = RespuestaPorEstatus(estatus, Caducado(fechaVenta, config.fecha, config.dias));
    if (resultado.estado != RespuestaCobro::Ganador && resultado.estado != RespuestaCobro::Retirado)
        return resultado;

    const int nuevo = estatus == aEntero(EstatusBoleto::PremioPorPagar) ? aEntero(EstatusBoleto::PremioPagado)
                                                                        : aEntero(EstatusBoleto::DevolucionPagada);
    const double monto = fila.valor(0, u"cobrado").toDouble();
    const QString fechaCobro = config.fecha.toString(QStringLiteral("yyyy-MM-dd"));
    const Ejecucion cambio = conexion.ejecutar(
        QStringLiteral("UPDATE %1 SET estatus = ?, fecha_cobro = ? WHERE %2 = ? AND estatus IN (1, 4)")
            .arg(t.tabla, t.clave),
        {nuevo, fechaCobro, boleto.clave});
    if (cambio.filas != 1)
        throw ErrorBD(QStringLiteral("El pago del boleto %1 cambió %2 filas").arg(boleto.nuBoleto).arg(cambio.filas));

    if (t.pasado) {
        // El saldo del día ya contaba los premios por pagar: no cambia.
        conexion.ejecutar(QStringLiteral("UPDATE ventas_general SET cobrado = cobrado + ?, "
                                         "monto_porpagar = monto_porpagar - ? "
                                         "WHERE fecha = ? AND id_ch = ? ORDER BY id LIMIT 1"),
                          {monto, monto, fechaVenta, fila.valor(0, u"id_ch")});
    }
    transaccion.confirmar();

    resultado.pagado = true;
    resultado.estatusNuevo = nuevo;
    resultado.monto = monto;
    resultado.fechaCobro = config.fecha;
    resultado.estado = RespuestaCobro::YaPagado;
    return resultado;
}

}  // namespace

// Dos taquillas que cobran el mismo boleto en dos nodos del cluster: la que pierde la
// certificación recibe un bloqueo mutuo al confirmar, sin nada escrito, y su segunda pasada
// lee el boleto ya pagado.
ResultadoPago PagarBoleto(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario)
{
    return ReintentarTransaccion([&] { return pagarUnaVez(conexion, boleto, idUsuario); });
}

QString MensajeBoletoNoPagado(const ResultadoPago& resultado)
{
    const QString estado = TextoRespuestaCobro(resultado.estado);
    if (estado.isEmpty())
        return QStringLiteral("EL BOLETO NO SE PAGO");
    return QStringLiteral("EL BOLETO NO SE PAGO: ") + estado;
}
