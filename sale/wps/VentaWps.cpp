#include "sale/wps/VentaWps.h"

#include "core/db/ErrorBD.h"
#include "core/ReintentarTransaccion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/VentaEnDuda.h"

namespace {

RevisionWps revisionDe(const SolicitudWps& s, const LecturaVentaWps& l)
{
    RevisionWps r;
    r.moneda = s.moneda;
    r.valorDolar = s.valorDolar;
    r.corredor = l.corredor;
    r.caballo = s.caballo;
    r.win = s.win;
    r.place = s.place;
    r.show = s.show;
    r.limites = {l.configuracion.cabMax, l.configuracion.topeBoleto, s.maxWin, s.maxPlace, s.maxShow};
    return r;
}

// El boleto entero en un insert posicional de sus 21 columnas, con su clave, su número y sus
// sellos, sólo si en ese momento el corredor sigue vendible y su carrera conserva los
// caballos que corren que pide la venta. Una pasada por las filas de la carrera da las dos
// cosas: cuántas corren y si la del caballo está abierta (venta 1), sin retirar, sin
// bloquear y con nombre. Una sola sentencia en autocommit: es atómica, y la carrera se
// revisa en el instante de escribir (sus filas quedan bloqueadas, compartidas, mientras dura
// la sentencia: un cierre o un retiro en curso la hace esperar y luego lo ve).
const QString& sqlInsertar()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO ma_principal "
        "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, '', ?, ?, '0', '0', ?, '0', ? "
        "FROM carreras c WHERE c.fecha = ? AND c.id_hipodromo = ? AND c.carrera = ? "
        "HAVING SUM(c.retirado = 0) >= ? AND SUM(c.nu_caballo = ? AND c.venta = 1 AND c.retirado <> 1 "
        "AND c.estado NOT IN (1, 2) AND c.caballo <> '') > 0 "
        "LOCK IN SHARE MODE");
    return sql;
}

std::optional<BoletoVendido> intentarVenta(Conexion& con, const SolicitudWps& s, const LecturaVentaWps& l,
                                           const MontosWps& m)
{
    if (l.clave <= 0)
        throw ErrorBD(QStringLiteral("La base no dio el número del boleto."));
    const ConfiguracionVenta& cfg = l.configuracion;
    BoletoVendido b;
    b.numero = l.clave;
    b.nuBoleto = NumeroBoletoWps(cfg.fecha, b.numero);
    b.montos = m;
    b.claves = ClavesSelloBoletoWps(s.caballo, m.total(), s.carrera, s.idCentro, b.nuBoleto);
    b.sellos = SellarBoletoWps(b.claves, b.nuBoleto);
    b.configuracion = cfg;
    b.corredor = *l.corredor;
    // La clave es la que tomó la lectura: las filas que cuenta el propio insert, en el mismo
    // intercambio, dicen si se escribió. Sin RETURNING: en un nodo Galera una sentencia en
    // autocommit se certifica después de mandar sus filas, y un resultado seguido del error de
    // certificación deja al controlador esperando filas que nunca llegan.
    AsegurarNumeroTomado(con);
    qint64 escritas = 0;
    try {
        escritas = con.escribir(
            sqlInsertar(), {b.numero, s.carrera, s.caballo, m.win, m.place, m.show, s.idUsuario, s.idCentro,
                            cfg.hora, cfg.fecha, b.nuBoleto, b.sellos.llave,
                            b.sellos.llave2, b.sellos.llave5, s.idHipodromo, cfg.fecha, s.idHipodromo, s.carrera,
                            kMinimoCorriendo, s.caballo});
    } catch (const ErrorBD& e) {
        // Perdida la respuesta del insert, lo guardado lo dice.
        if (!e.conexionPerdida()
            || !BoletoGuardadoTrasPerdida(con, e, {TablaBoleto::Principal, b.numero, b.nuBoleto, s.idUsuario,
                                                   b.sellos.llave, b.sellos.llave2, QString()}))
            throw;
        escritas = 1;
    }
    if (escritas != 1)
        return std::nullopt;  // la carrera o el caballo cambió desde la lectura
    return b;
}

enum class Lectura {
    ParaVender,  // con la clave de la fila; sin contar los caballos que corren (lo revisa el insert)
    Completa,    // con los caballos que corren; sin tomar clave
};

// La configuración y la fila del corredor en una consulta (la clave del corredor es única:
// a lo sumo una fila; configuracion tiene una sola). El texto de cada lectura se arma una vez:
// la conexión la tiene preparada por él.
QString sqlLectura(Lectura tipo)
{
    const bool paraVender = tipo == Lectura::ParaVender;
    return QStringLiteral(
               "SELECT cfg.fecha, cfg.hora, cfg.cab_max, cfg.dias, cfg.empresa, cfg.rif, cfg.impresion_datos, "
               "cfg.topeboleto, %1 AS clave, %2 AS corriendo, c.id_carrera, c.caballo, c.retirado, c.estado, c.venta "
               "FROM configuracion cfg LEFT JOIN carreras c ON c.fecha = cfg.fecha AND c.id_hipodromo = ? "
               "AND c.carrera = ? AND c.nu_caballo = ? LIMIT 1")
        .arg(paraVender ? SiguienteClavePrincipal() : QStringLiteral("0"),
             paraVender ? QStringLiteral("0")
                        : QStringLiteral("(SELECT COUNT(*) FROM carreras r WHERE r.fecha = c.fecha "
                                         "AND r.id_hipodromo = c.id_hipodromo AND r.carrera = c.carrera "
                                         "AND r.retirado = 0)"));
}

LecturaVentaWps leer(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo, Lectura tipo)
{
    static const QString paraVender = sqlLectura(Lectura::ParaVender);
    static const QString completa = sqlLectura(Lectura::Completa);
    const Resultado r =
        con.consultar(tipo == Lectura::ParaVender ? paraVender : completa, {idHipodromo, carrera, caballo});
    LecturaVentaWps l;
    ConfiguracionVenta& cfg = l.configuracion;
    LeerConfiguracionBoleto(r, cfg);
    cfg.cabMax = r.valor(0, u"cab_max").toLongLong();
    cfg.topeBoleto = r.valor(0, u"topeboleto").toDouble();
    l.clave = r.valor(0, u"clave").toLongLong();
    if (!r.valor(0, u"id_carrera").isNull())
        l.corredor = CorredorVenta{r.valor(0, u"caballo").toString(), r.valor(0, u"retirado").toInt(),
                                   r.valor(0, u"estado").toInt(), r.valor(0, u"venta").toInt(),
                                   tipo == Lectura::ParaVender ? kMinimoCorriendo
                                                               : r.valor(0, u"corriendo").toLongLong()};
    return l;
}

}  // namespace

VentaRechazada::VentaRechazada(RechazoVenta rechazo, std::optional<CorredorVenta> corredor)
    : VentaRechazadaPor(std::move(rechazo)), corredor_(std::move(corredor))
{
}

LecturaVentaWps LeerVentaWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo)
{
    return leer(con, idHipodromo, carrera, caballo, Lectura::Completa);
}

LecturaVentaWps LeerParaVenderWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo)
{
    return leer(con, idHipodromo, carrera, caballo, Lectura::ParaVender);
}

std::optional<BoletoVendido> InsertarBoletoWps(Conexion& con, const SolicitudWps& s, const LecturaVentaWps& lectura)
{
    return intentarVenta(con, s, lectura, MontosEnDolares(revisionDe(s, lectura)));
}

BoletoVendido VenderWps(Conexion& con, const SolicitudWps& s)
{
    for (int intento = 1;; ++intento) {
        const LecturaVentaWps lectura = LeerParaVenderWps(con, s.idHipodromo, s.carrera, s.caballo);
        const RevisionWps revision = revisionDe(s, lectura);
        if (!RevisarVentaWps(revision)) {
            try {
                if (auto boleto = intentarVenta(con, s, lectura, MontosEnDolares(revision)))
                    return *boleto;
            } catch (const ErrorBD& e) {
                if (!SePuedeRepetir(e, intento))
                    throw;
                continue;
            }
        }
        // La lectura o el insert la rechazó (entre uno y otro la carrera pudo cerrarse o el
        // caballo dejar de poderse vender): la lectura completa, con los caballos que corren,
        // da el motivo en el orden de las revisiones. Si ya no hay motivo, la carrera cambió
        // de nuevo: se intenta otra vez y, tras el último intento, se da por cerrada.
        const LecturaVentaWps completa = LeerVentaWps(con, s.idHipodromo, s.carrera, s.caballo);
        if (auto rechazo = RevisarVentaWps(revisionDe(s, completa)))
            throw VentaRechazada(std::move(*rechazo), completa.corredor);
        if (intento >= kIntentosTransaccion)
            throw VentaRechazada({MensajeCarreraCerrada(), TituloValidacion(), CampoVenta::Ninguno},
                                 completa.corredor);
    }
}
