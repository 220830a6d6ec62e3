#include "sale/payment/PagoBoleto.h"

#include "core/Codigos.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "core/db/LecturaTrasPerdida.h"
#include "sale/VentaEnDuda.h"

namespace {

// Lo que el pago en curso ya hizo: hasta dónde llegó su transacción y el pago que confirma.
struct PagoEnCurso {
    FaseTransaccion fase;
    ResultadoPago pago;
};

ResultadoPago pagarUnaVez(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario, PagoEnCurso& curso)
{
    const DatosTablaBoleto& t = DatosTabla(boleto.tabla);
    ResultadoPago resultado;
    curso = {};

    Transaccion transaccion(conexion);
    const ConfiguracionCobro config = LeerConfiguracionCobro(conexion);
    curso.fase.bloqueo = true;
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
    resultado.pagado = true;
    resultado.estatusNuevo = nuevo;
    resultado.monto = monto;
    resultado.fechaCobro = config.fecha;
    resultado.estado = RespuestaCobro::YaPagado;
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
    // Desde aquí una conexión perdida deja el pago en duda.
    curso.pago = resultado;
    curso.fase.confirmando = true;
    transaccion.confirmar();
    return resultado;
}

// Tras perder la conexión en el COMMIT del pago, terminada ya la sesión perdida: true si el boleto quedó pagado por este pago. Sólo la cuenta que vendió el boleto
// lo cobra y una cuenta trabaja en una sola PC, así que un boleto que pasó del estatus que
// este pago leyó al pagado, con la fecha de cobro de este pago, lo pagó este pago.
bool pagadoPorEstePago(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario, const ResultadoPago& pago)
{
    const DatosTablaBoleto& t = DatosTabla(boleto.tabla);
    const Resultado fila = conexion.consultar(
        QStringLiteral("SELECT estatus, fecha_cobro FROM %1 WHERE %2 = ? AND nu_boleto = ? AND id_usuario = ?")
            .arg(t.tabla, t.clave),
        {boleto.clave, boleto.nuBoleto, idUsuario});
    return !fila.vacio() && fila.valor(0, u"estatus").toInt() == pago.estatusNuevo &&
           fila.valor(0, u"fecha_cobro").toString() == pago.fechaCobro.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

// Dos taquillas que cobran el mismo boleto en dos nodos del cluster: la que pierde la
// certificación recibe un bloqueo mutuo al confirmar, sin nada escrito, y su segunda pasada
// lee el boleto ya pagado.
ResultadoPago PagarBoleto(Conexion& conexion, const BoletoCobro& boleto, qint64 idUsuario)
{
    PagoEnCurso curso;
    try {
        return ReintentarTransaccion([&] { return pagarUnaVez(conexion, boleto, idUsuario, curso); });
    } catch (const ErrorBD& e) {
        // Perdida la respuesta del COMMIT, lo guardado lo dice; antes del COMMIT, la pérdida
        // deja el boleto sin pagar.
        if (!e.conexionPerdida())
            throw;
        if (!BoletoHechoTrasPerdida(conexion, e, curso.fase, boleto.nuBoleto, "pagado",
                                    [&] { return pagadoPorEstePago(conexion, boleto, idUsuario, curso.pago); }))
            throw;
        curso.pago.segunLoGuardado = true;
        return curso.pago;
    }
}

QString MensajePagoEnDuda(const QString& nuBoleto)
{
    return QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto %1 quedó "
                          "pagado: búsquelo en COBRAR cuando vuelva la conexión; si dice BOLETO YA PAGADO, el pago "
                          "se hizo y su recibo no se imprimió.")
        .arg(nuBoleto);
}

QString MensajeBoletoNoPagado(const ResultadoPago& resultado)
{
    const QString estado = TextoRespuestaCobro(resultado.estado);
    if (estado.isEmpty())
        return QStringLiteral("EL BOLETO NO SE PAGO");
    return QStringLiteral("EL BOLETO NO SE PAGO: ") + estado;
}
