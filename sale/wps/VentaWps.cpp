#include "sale/wps/VentaWps.h"

#include "core/db/ErrorBD.h"
#include "sale/ReintentarTransaccion.h"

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

// El insert posicional de las 21 columnas, sólo si el corredor sigue vendible y su carrera
// conserva los caballos que corren que pide la venta; la lectura bloquea (compartidas) las
// filas de la carrera hasta el final de la transacción, de modo que un cierre o un retiro
// espera a esta venta o esta venta lo ve.
const QString& sqlInsertar()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO ma_principal "
        "SELECT NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '0', 0, '', '0', '0', '0', '0', '0', '0', ? "
        "FROM carreras c WHERE c.fecha = ? AND c.id_hipodromo = ? AND c.carrera = ? AND c.nu_caballo = ? "
        "AND c.venta = 1 AND c.retirado <> 1 AND c.estado NOT IN (1, 2) AND c.caballo <> '' "
        "AND (SELECT COUNT(*) FROM carreras r WHERE r.fecha = c.fecha AND r.id_hipodromo = c.id_hipodromo "
        "AND r.carrera = c.carrera AND r.retirado = 0) >= ? "
        "ORDER BY c.id_carrera LIMIT 1 LOCK IN SHARE MODE RETURNING numero");
    return sql;
}

std::optional<BoletoVendido> intentarVenta(Conexion& con, const SolicitudWps& s, const LecturaVentaWps& l,
                                           const MontosWps& m)
{
    const ConfiguracionVenta& cfg = l.configuracion;
    Transaccion t(con);
    // RETURNING gives the new row's key in the same exchange as the insert itself.
    const Resultado fila = con.consultar(
        sqlInsertar(), {s.carrera, s.caballo, m.win, m.place, m.show, s.idUsuario, s.idCentro,
                        cfg.hora.toString(QStringLiteral("HH:mm:ss")), cfg.fecha, s.idHipodromo, cfg.fecha,
                        s.idHipodromo, s.carrera, s.caballo, kMinimoCorriendo});
    if (fila.filas() != 1)
        return std::nullopt;  // la carrera o el caballo cambió desde la lectura
    const qint64 clave = fila.valor(0, 0).toLongLong();
    if (clave <= 0)
        throw ErrorBD(QStringLiteral("La base no devolvió el número de la fila del boleto."));

    BoletoVendido b;
    b.numero = clave;
    b.nuBoleto = NumeroBoletoWps(cfg.fecha, b.numero);
    b.montos = m;
    b.claves = ClavesSelloBoletoWps(s.caballo, m.total(), s.carrera, s.idCentro, b.nuBoleto);
    b.sellos = SellarBoletoWps(b.claves, b.nuBoleto);
    b.configuracion = cfg;
    b.corredor = *l.corredor;
    const Ejecucion sello = con.ejecutar(
        QStringLiteral("UPDATE ma_principal SET nu_boleto = ?, llave = ?, llave2 = ?, llave5 = ? WHERE numero = ?"),
        {b.nuBoleto, b.sellos.llave, b.sellos.llave2, b.sellos.llave5, b.numero});
    if (sello.filas != 1)
        throw ErrorBD(QStringLiteral("No se pudo sellar el boleto %1; no se guardó.").arg(b.nuBoleto));
    t.confirmar();
    return b;
}

}  // namespace

VentaRechazada::VentaRechazada(RechazoVenta rechazo, std::optional<CorredorVenta> corredor)
    : std::runtime_error(rechazo.mensaje.toStdString()), rechazo_(std::move(rechazo)), corredor_(std::move(corredor))
{
}

LecturaVentaWps LeerVentaWps(Conexion& con, qint64 idHipodromo, qint64 carrera, qint64 caballo)
{
    const Resultado r = con.consultar(
        QStringLiteral(
            "SELECT cfg.fecha, cfg.hora, cfg.cab_max, cfg.dias, cfg.empresa, cfg.rif, cfg.impresion_datos, "
            "cfg.topeboleto, c.id_carrera, c.caballo, c.retirado, c.estado, c.venta, "
            "(SELECT COUNT(*) FROM carreras r WHERE r.carrera = c.carrera AND r.fecha = c.fecha "
            "AND r.id_hipodromo = c.id_hipodromo AND r.retirado = 0) AS corriendo "
            "FROM configuracion cfg LEFT JOIN carreras c ON c.fecha = cfg.fecha AND c.id_hipodromo = ? "
            "AND c.carrera = ? AND c.nu_caballo = ? ORDER BY cfg.id_configuracion, c.id_carrera LIMIT 1"),
        {idHipodromo, carrera, caballo});
    LecturaVentaWps l;
    ConfiguracionVenta& cfg = l.configuracion;
    LeerConfiguracionBoleto(r, cfg);
    cfg.cabMax = r.valor(0, u"cab_max").toLongLong();
    cfg.topeBoleto = r.valor(0, u"topeboleto").toDouble();
    if (!r.valor(0, u"id_carrera").isNull())
        l.corredor = CorredorVenta{r.valor(0, u"caballo").toString(), r.valor(0, u"retirado").toInt(),
                                   r.valor(0, u"estado").toInt(), r.valor(0, u"venta").toInt(),
                                   r.valor(0, u"corriendo").toLongLong()};
    return l;
}

BoletoVendido VenderWps(Conexion& con, const SolicitudWps& s)
{
    for (int intento = 1;; ++intento) {
        const LecturaVentaWps lectura = LeerVentaWps(con, s.idHipodromo, s.carrera, s.caballo);
        const RevisionWps revision = revisionDe(s, lectura);
        if (auto rechazo = RevisarVentaWps(revision))
            throw VentaRechazada(std::move(*rechazo), lectura.corredor);
        try {
            if (auto boleto = intentarVenta(con, s, lectura, MontosEnDolares(revision)))
                return *boleto;
        } catch (const ErrorBD& e) {
            if (!SePuedeRepetir(e, intento))
                throw;
            continue;
        }
        // Entre la lectura y el insert la carrera se cerró o el caballo dejó de poderse
        // vender: se vuelve a leer para dar el motivo; si ya no hay motivo, la carrera
        // cambió de nuevo y se da por cerrada.
        if (intento >= kIntentosTransaccion)
            throw VentaRechazada({MensajeCarreraCerrada(), TituloValidacion(), CampoVenta::Ninguno},
                                 lectura.corredor);
    }
}
