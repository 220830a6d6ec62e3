#include "admin/boletos/AnulacionAdmin.h"

#include "admin/carrera/CarreraAdmin.h"
#include "core/Codigos.h"
#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

namespace admin {
namespace {

// La copia al registro sale de la misma fila que se borra, sólo si sigue en estatus 0.
const QString kCopiaDirecta = QStringLiteral(
    "INSERT INTO bitacora (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, "
    "estatus, nu_boleto, cobrado, motivo, id_usuariointo, accion, id_hipodromo, hora_operacion) "
    "SELECT numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, 5, ?, cobrado, "
    "?, ?, 'ANULADO', id_hipodromo, ? FROM ma_principal WHERE numero = ? AND estatus = 0");
const QString kCopiaExotica = QStringLiteral(
    "INSERT INTO bitacora_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, "
    "carrera, nu_boleto, hora, cantidad, id_usuario, factor, id_juego, id_usuariointo, motivo, hora_operacion) "
    "SELECT id_exotica, id_ch, fecha, jugada, monto, 5, cobrado, id_hipodromo, carrera, ?, hora, "
    "cantidad, id_usuario, factor, id_juego, ?, 'ANULADO', ? FROM ma_exoticas WHERE id_exotica = ? AND estatus = 0");

struct Tabla {
    QString nombre;
    QString clave;
};

Tabla tablaDe(bool exotico)
{
    return exotico ? Tabla{QStringLiteral("ma_exoticas"), QStringLiteral("id_exotica")}
                   : Tabla{QStringLiteral("ma_principal"), QStringLiteral("numero")};
}

bool conResultado(Conexion& con, const QVariant& fecha, const QVariant& hipodromo, const QVariant& carrera)
{
    const Resultado r = con.consultar(
        QStringLiteral("SELECT COUNT(*) FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                       "AND llegada1a <> 0"),
        {fecha, hipodromo, carrera});
    return r.valor(0, 0).toLongLong() > 0;
}

}  // namespace

std::optional<BoletoAdmin> BuscarBoletoAdmin(Conexion& con, const QString& codigo)
{
    if (codigo.isEmpty() || !codigo.at(0).isDigit() || codigo.at(0).unicode() > '9')
        return std::nullopt;
    const bool exotico = codigo.at(0) != QLatin1Char('1');
    const Tabla t = tablaDe(exotico);
    const Resultado fila = con.consultar(
        QStringLiteral("SELECT b.*, ch.ch AS nombre_centro FROM %1 b LEFT JOIN centroshipicos ch ON ch.id_ch = b.id_ch "
                       "WHERE b.nu_boleto = ? ORDER BY b.%2 LIMIT 1")
            .arg(t.nombre, t.clave),
        {codigo});
    if (fila.vacio())
        return std::nullopt;
    BoletoAdmin b;
    b.exotico = exotico;
    b.clave = fila.valor(0, t.clave).toLongLong();
    b.nuBoleto = codigo;
    b.centro = fila.valor(0, u"nombre_centro").toString();
    b.carrera = fila.valor(0, u"carrera").toLongLong();
    b.estatus = fila.valor(0, u"estatus").toInt();
    if (exotico) {
        b.monto = fila.valor(0, u"monto").toDouble();
        b.caballo = QStringLiteral("EX");
    } else {
        b.monto = fila.valor(0, u"win").toDouble() + fila.valor(0, u"place").toDouble() +
                  fila.valor(0, u"showj").toDouble();
        b.caballo = QString::number(fila.valor(0, u"caballo").toLongLong());
    }
    b.conResultado =
        conResultado(con, fila.valor(0, u"fecha"), fila.valor(0, u"id_hipodromo"), fila.valor(0, u"carrera"));
    return b;
}

RechazoAnulacionAdmin RevisarAnulacion(const BoletoAdmin& b, bool conClave)
{
    if (b.conResultado && !conClave)
        return RechazoAnulacionAdmin::CarreraProcesada;
    const auto estatus = estatusBoletoDesdeEntero(b.estatus);
    if (estatus == EstatusBoleto::SinPremio)
        return RechazoAnulacionAdmin::Ninguno;
    if (estatus && esPagado(*estatus))
        return RechazoAnulacionAdmin::YaPagado;
    return RechazoAnulacionAdmin::TienePremio;
}

RechazoAnulacionAdmin AnularBoletoAdmin(Conexion& con, const BoletoAdmin& b, const QString& motivo, bool conClave,
                                        qint64 idOperador)
{
    const Tabla t = tablaDe(b.exotico);
    return ReintentarTransaccion([&] {
        Transaccion tr(con);
        const Resultado clave = con.consultar(
            QStringLiteral("SELECT fecha, id_hipodromo, carrera, %3 AS id_juego FROM %1 WHERE %2 = ? AND nu_boleto = ?")
                .arg(t.nombre, t.clave, b.exotico ? QStringLiteral("id_juego") : QStringLiteral("0")),
            {b.clave, b.nuBoleto});
        if (clave.vacio())
            return RechazoAnulacionAdmin::Cambio;
        // La carrera primero, como la venta y el proceso de resultados; luego el boleto.
        BoletoAdmin actual = b;
        BloquearCarrera(con, CarreraAdmin{clave.valor(0, u"fecha").toDate(), clave.valor(0, u"id_hipodromo").toLongLong(),
                                          clave.valor(0, u"carrera").toLongLong()});
        actual.conResultado = conResultado(con, clave.valor(0, u"fecha"), clave.valor(0, u"id_hipodromo"),
                                           clave.valor(0, u"carrera"));
        const Resultado fila = con.consultar(
            QStringLiteral("SELECT estatus FROM %1 WHERE %2 = ? FOR UPDATE").arg(t.nombre, t.clave), {b.clave});
        if (fila.vacio())
            return RechazoAnulacionAdmin::Cambio;
        actual.estatus = fila.valor(0, 0).toInt();
        if (const RechazoAnulacionAdmin r = RevisarAnulacion(actual, conClave); r != RechazoAnulacionAdmin::Ninguno)
            return r;

        const QString hora = con.consultar(QStringLiteral("SELECT DATE_FORMAT(hora, '%H:%i:%s') FROM configuracion "
                                                          "ORDER BY id_configuracion LIMIT 1"))
                                 .valor(0, 0)
                                 .toString();
        const Ejecucion registro =
            b.exotico ? con.ejecutar(kCopiaExotica, {b.nuBoleto, idOperador, hora, b.clave})
                      : con.ejecutar(kCopiaDirecta, {b.nuBoleto, motivo.left(255), idOperador, hora, b.clave});
        const Ejecucion borrado =
            con.ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND estatus = 0").arg(t.nombre, t.clave), {b.clave});
        if (registro.filas != 1 || borrado.filas != 1)
            return RechazoAnulacionAdmin::Cambio;  // la transacción se deshace al salir
        // Las combinaciones del boleto se van con él, sea exótico o pick: un cálculo de
        // resultados o un archivo posterior no debe verlas.
        if (b.exotico) {
            const auto juego = codigoJuegoDesdeEntero(clave.valor(0, u"id_juego").toInt());
            if (juego)
                con.ejecutar(QStringLiteral("DELETE FROM %1 WHERE nu_boleto = ? AND fecha = ?").arg(tablaDetalleJuego(*juego)),
                             {b.nuBoleto, clave.valor(0, u"fecha")});
        }
        tr.confirmar();
        return RechazoAnulacionAdmin::Ninguno;
    });
}

QString MensajeRechazoAdmin(RechazoAnulacionAdmin rechazo)
{
    switch (rechazo) {
    case RechazoAnulacionAdmin::Ninguno:
        return QString();
    case RechazoAnulacionAdmin::NoEncontrado:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO");
    case RechazoAnulacionAdmin::CarreraProcesada:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE PROCESADA");
    case RechazoAnulacionAdmin::TienePremio:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, TIENE UN PREMIO O DEVOLUCION POR PAGAR");
    case RechazoAnulacionAdmin::YaPagado:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO");
    case RechazoAnulacionAdmin::Cambio:
        return QStringLiteral("EL BOLETO NO SE ANULO: CAMBIO MIENTRAS SE ANULABA, BUSQUELO DE NUEVO");
    }
    return QString();
}

QString TextoConfirmacionAdmin(const BoletoAdmin& b)
{
    const QString cr(QLatin1Char('\r'));
    return QStringLiteral(".") + cr + cr + cr + QStringLiteral("BOLETO PERTENECE AL HIPICO : ") + b.centro + cr + cr +
           cr + QStringLiteral("POR UN MONTO DE  ") + TextoNumeroSello(b.monto) + cr + cr +
           QStringLiteral("AL CABALLO: ") + b.caballo + cr + cr + QStringLiteral("EN LA CARRERA N#: ") +
           QString::number(b.carrera) + QStringLiteral(" ") + cr + cr + QStringLiteral(".");
}

}  // namespace admin
