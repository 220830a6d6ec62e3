#include "sale/payment/AnulacionBoleto.h"

#include "core/Codigos.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "sale/payment/BoletoCobro.h"

namespace {

// Las columnas de la fila del boleto que se copian al registro, en el orden del registro.
const QString kCopiaDirecta = QStringLiteral(
    "INSERT INTO bitacora (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, "
    "estatus, nu_boleto, cobrado, motivo, id_usuariointo, accion, id_hipodromo, hora_operacion) "
    "SELECT numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, 5, nu_boleto, cobrado, "
    "?, ?, 'ANULADO', id_hipodromo, ? FROM ma_principal WHERE numero = ? AND estatus = 0");
const QString kCopiaExotica = QStringLiteral(
    "INSERT INTO bitacora_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, "
    "carrera, nu_boleto, hora, cantidad, id_usuario, factor, id_juego, id_usuariointo, motivo, hora_operacion) "
    "SELECT id_exotica, id_ch, fecha, jugada, monto, 5, cobrado, id_hipodromo, carrera, nu_boleto, hora, "
    "cantidad, id_usuario, factor, id_juego, ?, 'ANULADO', ? FROM ma_exoticas WHERE id_exotica = ? AND estatus = 0");

QLatin1StringView tablaDe(bool exotico)
{
    return DatosTabla(exotico ? TablaBoleto::Exoticas : TablaBoleto::Principal).tabla;
}

QLatin1StringView claveDe(bool exotico)
{
    return DatosTabla(exotico ? TablaBoleto::Exoticas : TablaBoleto::Principal).clave;
}

RechazoAnulacion rechazoPorEstatus(int estatus)
{
    const auto e = estatusBoletoDesdeEntero(estatus);
    if (e == EstatusBoleto::SinPremio)
        return RechazoAnulacion::Ninguno;
    if (e && esPagado(*e))
        return RechazoAnulacion::YaPagado;
    return RechazoAnulacion::TienePremio;
}

// La carrera está abierta cuando alguna de sus filas tiene venta 1. Con `bloquear`, las
// filas leídas quedan bloqueadas para que nadie cierre la carrera antes de terminar.
bool carreraAbierta(Conexion& conexion, const QVariant& fecha, const QVariant& hipodromo, const QVariant& carrera,
                    bool bloquear)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*) AS abiertas FROM carreras WHERE fecha = ? AND id_hipodromo = ? "
                       "AND carrera = ? AND venta = 1") +
            (bloquear ? QStringLiteral(" LOCK IN SHARE MODE") : QString()),
        {fecha, hipodromo, carrera});
    return r.valor(0, u"abiertas").toLongLong() > 0;
}

}  // namespace

ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, qint64 idUsuario, qint64 idCentro)
{
    ConsultaAnulacion consulta;
    const std::optional<QString> numero = NumeroBoletoTecleado(codigo);
    if (!numero) {
        consulta.rechazo = RechazoAnulacion::CodigoInvalido;
        return consulta;
    }
    const bool exotico = !numero->startsWith(QLatin1Char('1'));
    const Resultado fila = conexion.consultar(
        QStringLiteral("SELECT * FROM %1 WHERE nu_boleto = ? AND id_ch = ? AND id_usuario = ? LIMIT 1")
            .arg(tablaDe(exotico)),
        {*numero, idCentro, idUsuario});
    if (fila.vacio())
        return consulta;

    BoletoAnulable b;
    b.exotico = exotico;
    b.clave = fila.valor(0, QString(claveDe(exotico))).toLongLong();
    b.nuBoleto = fila.valor(0, u"nu_boleto").toString();
    b.carrera = fila.valor(0, u"carrera").toLongLong();
    if (exotico) {
        b.monto = fila.valor(0, u"monto").toDouble();
        b.caballo = QStringLiteral("EX");
        b.idJuego = fila.valor(0, u"id_juego").toLongLong();
    } else {
        b.monto = fila.valor(0, u"win").toDouble() + fila.valor(0, u"place").toDouble() +
                  fila.valor(0, u"showj").toDouble();
        b.caballo = QString::number(fila.valor(0, u"caballo").toLongLong());
    }
    const Resultado centro = conexion.consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = ?"),
                                                {fila.valor(0, u"id_ch")});
    if (!centro.vacio())
        b.centro = centro.valor(0, u"ch").toString();
    consulta.boleto = b;

    consulta.rechazo = rechazoPorEstatus(fila.valor(0, u"estatus").toInt());
    if (consulta.rechazo == RechazoAnulacion::Ninguno &&
        !carreraAbierta(conexion, fila.valor(0, u"fecha"), fila.valor(0, u"id_hipodromo"), b.carrera, false))
        consulta.rechazo = RechazoAnulacion::CarreraCerrada;
    return consulta;
}

namespace {

RechazoAnulacion anularUnaVez(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo, qint64 idUsuario,
                              qint64 idCentro)
{
    const QLatin1StringView tabla = tablaDe(boleto.exotico);
    const QLatin1StringView clave = claveDe(boleto.exotico);

    Transaccion transaccion(conexion);
    const QString horaOperacion = LeerConfiguracionCobro(conexion).hora.toString(QStringLiteral("HH:mm:ss"));
    const Resultado fila = conexion.consultar(
        QStringLiteral("SELECT estatus, fecha, id_hipodromo, carrera, %3 AS id_juego FROM %1 WHERE %2 = ? "
                       "AND nu_boleto = ? AND id_usuario = ? AND id_ch = ? FOR UPDATE")
            .arg(tabla, clave, boleto.exotico ? QStringLiteral("id_juego") : QStringLiteral("0")),
        {boleto.clave, boleto.nuBoleto, idUsuario, idCentro});
    if (fila.vacio())
        return RechazoAnulacion::NoEncontrado;
    const RechazoAnulacion porEstatus = rechazoPorEstatus(fila.valor(0, u"estatus").toInt());
    if (porEstatus != RechazoAnulacion::Ninguno)
        return porEstatus;
    const QVariant fecha = fila.valor(0, u"fecha");
    const QVariant hipodromo = fila.valor(0, u"id_hipodromo");
    const QVariant carrera = fila.valor(0, u"carrera");
    if (!carreraAbierta(conexion, fecha, hipodromo, carrera, true))
        return RechazoAnulacion::CarreraCerrada;

    // El registro es copia de la misma fila que se borra, dentro de la transacción.
    const Ejecucion registro =
        boleto.exotico
            ? conexion.ejecutar(kCopiaExotica, {idUsuario, horaOperacion, boleto.clave})
            : conexion.ejecutar(kCopiaDirecta, {motivo.left(kLargoMotivoAnulacion), idUsuario, horaOperacion, boleto.clave});
    if (registro.filas != 1)
        return RechazoAnulacion::NoEncontrado;
    const Ejecucion borrado = conexion.ejecutar(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND estatus = 0 AND EXISTS (SELECT 1 FROM carreras c "
                       "WHERE c.fecha = ? AND c.id_hipodromo = ? AND c.carrera = ? AND c.venta = 1)")
            .arg(tabla, clave),
        {boleto.clave, fecha, hipodromo, carrera});
    if (borrado.filas != 1)
        return RechazoAnulacion::CarreraCerrada;

    // Las combinaciones del boleto se van con él: un cálculo de resultados posterior no debe
    // verlas.
    if (boleto.exotico) {
        if (const auto juego = codigoJuegoDesdeEntero(fila.valor(0, u"id_juego").toInt()))
            conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE nu_boleto = ? AND fecha = ?")
                                  .arg(tablaDetalleJuego(*juego)),
                              {boleto.nuBoleto, fecha});
    }
    transaccion.confirmar();
    return RechazoAnulacion::Ninguno;
}

}  // namespace

// A cancellation that loses to a payment or a prize on another node comes back as a deadlock
// with nothing written; the second pass sees what the winner did.
RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo, qint64 idUsuario,
                              qint64 idCentro)
{
    return ReintentarTransaccion([&] { return anularUnaVez(conexion, boleto, motivo, idUsuario, idCentro); });
}

QString MensajeRechazoAnulacion(RechazoAnulacion rechazo)
{
    switch (rechazo) {
    case RechazoAnulacion::Ninguno:
        return QString();
    case RechazoAnulacion::CodigoInvalido:
    case RechazoAnulacion::NoEncontrado:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO");
    case RechazoAnulacion::CarreraCerrada:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE CERRADA");
    case RechazoAnulacion::TienePremio:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, TIENE UN PREMIO O DEVOLUCION POR PAGAR");
    case RechazoAnulacion::YaPagado:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO");
    }
    return QString();
}

QString TextoConfirmacionAnulacion(const BoletoAnulable& b)
{
    const QString cr(QLatin1Char('\r'));
    return QStringLiteral(".") + cr + cr + cr + QStringLiteral("BOLETO PERTENECE AL HIPICO : ") + b.centro + cr + cr +
           cr + QStringLiteral("POR UN MONTO DE  ") + TextoNumeroSello(b.monto) + cr + cr + QStringLiteral("AL CABALLO: ") +
           b.caballo + cr + cr + QStringLiteral("EN LA CARRERA N#: ") + QString::number(b.carrera) + QStringLiteral(" ") +
           cr + cr + QStringLiteral(".");
}
