#include "admin/boletos/AnulacionAdmin.h"

#include "core/Codigos.h"
#include "core/db/Conexion.h"
#include "sale/payment/AnulacionBoleto.h"

namespace admin {
namespace {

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
    // La misma anulación que la de la taquilla: de cualquier vendedor y centro, con la regla
    // de la carrera sin llegada que la clave de anulación levanta.
    SolicitudAnulacion s;
    s.exotico = b.exotico;
    s.clave = b.clave;
    s.nuBoleto = b.nuBoleto;
    s.regla = ReglaCarreraAnulacion::SinLlegada;
    s.conClave = conClave;
    s.motivo = motivo;
    s.idOperador = idOperador;
    switch (AnularBoleto(con, s)) {
    case RechazoAnulacion::Ninguno:
        return RechazoAnulacionAdmin::Ninguno;
    case RechazoAnulacion::CarreraProcesada:
        return RechazoAnulacionAdmin::CarreraProcesada;
    case RechazoAnulacion::TienePremio:
        return RechazoAnulacionAdmin::TienePremio;
    case RechazoAnulacion::YaPagado:
        return RechazoAnulacionAdmin::YaPagado;
    case RechazoAnulacion::CodigoInvalido:
    case RechazoAnulacion::NoEncontrado:
    case RechazoAnulacion::CarreraCerrada:
        break;
    }
    return RechazoAnulacionAdmin::Cambio;  // el boleto cambió o desapareció desde que se buscó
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
