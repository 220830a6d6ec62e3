#include "sale/payment/ConsultaCobro.h"

#include "core/Codigos.h"
#include "core/NumerosBoleto.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

namespace {

// La fila que sólo trae la configuración (el número no está en el histórico) lleva este
// número de tabla.
constexpr int kFilaConfiguracion = 9;

// Las columnas comunes de las tablas del boleto, de la fila `b`.
QString columnasBoleto(bool exotico)
{
    return QStringLiteral("b.nu_boleto, b.estatus, b.cobrado, b.fecha, b.carrera, b.id_hipodromo, b.id_usuario, "
                          "b.id_ch, b.llave2, b.llave5, b.llave6, ") +
           (exotico ? QStringLiteral("0 AS caballo, b.id_juego, b.monto AS apuesta, b.llave1 AS sello_juego, j.juego")
                    : QStringLiteral("b.caballo, 0 AS id_juego, b.win + b.showj + b.place AS apuesta, "
                                     "b.llave AS sello_juego, NULL AS juego"));
}

QString juegoDe(bool exotico)
{
    return exotico ? QStringLiteral(" LEFT JOIN juegos AS j ON j.id_juego = b.id_juego") : QString();
}

// Una sola ida al servidor por las dos tablas donde puede estar el boleto: la del día y su
// histórico, con la configuración. El número no lleva año, así que en el histórico se toma
// la fila más reciente que no sea posterior a la fecha de negocio; si el histórico no lo
// tiene, su rama trae sólo la configuración. Cada fila lleva su número de tabla, que es el
// orden de la búsqueda: la del día va primero.
QString armarBusqueda(TablaBoleto delDia, TablaBoleto historico)
{
    const DatosTablaBoleto& d = DatosTabla(delDia);
    const DatosTablaBoleto& h = DatosTabla(historico);
    const QString columnas = columnasBoleto(d.exotico);
    return QStringLiteral("(SELECT %1 AS tabla, CAST(b.%2 AS SIGNED) AS clave, %3, NULL AS hoy, 0 AS dias, "
                          "0 AS funtdolar FROM %4 AS b%5 WHERE b.nu_boleto = ? LIMIT 1)")
               .arg(static_cast<int>(delDia))
               .arg(d.clave, columnas, d.tabla, juegoDe(d.exotico)) +
           QStringLiteral(" UNION ALL (SELECT IF(b.%2 IS NULL, %6, %1), b.%2, %3, c.fecha, c.dias, c.funtdolar "
                          "FROM configuracion AS c LEFT JOIN %4 AS b ON b.nu_boleto = ? AND b.fecha <= c.fecha%5 "
                          "ORDER BY b.fecha DESC, b.%2 DESC LIMIT 1)")
               .arg(static_cast<int>(historico))
               .arg(h.clave, columnas, h.tabla, juegoDe(h.exotico))
               .arg(kFilaConfiguracion);
}

// La primera cifra del número es su tipo: un "1" es de ganador/place/show; cualquier otra,
// de exóticos y picks (como en la anulación).
const QString& busquedaPara(const QString& numero)
{
    static const QString directas = armarBusqueda(TablaBoleto::Principal, TablaBoleto::PrincipalPasada);
    static const QString exoticas = armarBusqueda(TablaBoleto::Exoticas, TablaBoleto::ExoticasPasada);
    return tipoDeNumeroBoleto(numero) == TipoBoleto::GanadorPlaceShow ? directas : exoticas;
}

BoletoCobro leerBoleto(const Resultado& r)
{
    const auto v = [&](const char16_t* columna) { return r.valor(0, QStringView(columna)); };
    BoletoCobro b;
    b.tabla = static_cast<TablaBoleto>(v(u"tabla").toInt());
    b.clave = v(u"clave").toLongLong();
    b.nuBoleto = v(u"nu_boleto").toString();
    b.estatus = v(u"estatus").toInt();
    b.cobrado = v(u"cobrado").toDouble();
    b.fechaVenta = v(u"fecha").toDate();
    b.carrera = v(u"carrera").toLongLong();
    b.hipodromo = v(u"id_hipodromo").toLongLong();
    b.idUsuario = v(u"id_usuario").toLongLong();
    b.idCentro = v(u"id_ch").toLongLong();
    b.caballo = v(u"caballo").toLongLong();
    b.idJuego = v(u"id_juego").toLongLong();
    if (!b.exotico())
        b.juego = QStringLiteral("DIRECTA");
    else if (const QVariant juego = v(u"juego"); !juego.isNull())
        b.juego = juego.toString();
    else
        b.juego = QStringLiteral("JUEGO %1").arg(b.idJuego);
    return b;
}

DatosSello datosSello(const BoletoCobro& b, const Resultado& r)
{
    DatosSello d;
    d.exotico = b.exotico();
    d.nuBoleto = b.nuBoleto;
    d.caballo = b.caballo;
    d.idJuego = b.idJuego;
    d.apuesta = r.valor(0, u"apuesta").toDouble();
    d.carrera = b.carrera;
    d.fecha = b.fechaVenta;
    d.estatus = b.estatus;
    d.selloJuego = r.valor(0, u"sello_juego").toString();
    d.selloMonto = r.valor(0, u"llave2").toString();
    d.selloCarrera = r.valor(0, u"llave5").toString();
    d.selloPremio = r.valor(0, u"llave6").toString();
    return d;
}

// La configuración viene en la rama del histórico, que siempre da una fila.
ConfiguracionCobro configuracionDe(const Resultado& filas)
{
    for (qsizetype i = 0; i < filas.filas(); ++i) {
        if (filas.valor(i, u"hoy").isNull())
            continue;
        ConfiguracionCobro c;
        c.fecha = filas.valor(i, u"hoy").toDate();
        c.dias = filas.valor(i, u"dias").toInt();
        c.funtdolar = filas.valor(i, u"funtdolar").toInt();
        return c;
    }
    throw ErrorBD(QStringLiteral("No hay fila de configuración"));
}

// La fila del boleto de la primera tabla que tiene el número.
std::optional<qsizetype> filaDelBoleto(const Resultado& filas)
{
    std::optional<qsizetype> elegida;
    int primera = kFilaConfiguracion;
    for (qsizetype i = 0; i < filas.filas(); ++i) {
        const int tabla = filas.valor(i, u"tabla").toInt();
        if (tabla < primera) {
            elegida = i;
            primera = tabla;
        }
    }
    return elegida;
}

}  // namespace

RespuestaCobro RespuestaPorEstatus(int estatus, bool caducado)
{
    switch (estatusBoletoDesdeEntero(estatus).value_or(EstatusBoleto::Anulado)) {
    case EstatusBoleto::SinPremio:
        return RespuestaCobro::NoGanador;
    case EstatusBoleto::PremioPorPagar:
        return caducado ? RespuestaCobro::Caducado : RespuestaCobro::Ganador;
    case EstatusBoleto::DevolucionPorPagar:
        return caducado ? RespuestaCobro::Caducado : RespuestaCobro::Retirado;
    case EstatusBoleto::PremioPagado:
    case EstatusBoleto::DevolucionPagada:
        return RespuestaCobro::YaPagado;
    case EstatusBoleto::Anulado:
        break;
    }
    return RespuestaCobro::OtroEstatus;
}

ResultadoBusqueda BuscarBoletoCobro(Conexion& conexion, QStringView numeroTecleado, const ContextoTaquilla& taquilla)
{
    ResultadoBusqueda resultado;
    const std::optional<QString> numero = NumeroBoletoTecleado(numeroTecleado);
    const QString buscado = numero && *numero != QLatin1String("0") ? *numero : QString();
    const Resultado filas = conexion.consultar(busquedaPara(buscado), {buscado, buscado});
    const ConfiguracionCobro config = configuracionDe(filas);
    const std::optional<qsizetype> encontrada = filaDelBoleto(filas);
    if (buscado.isEmpty() || !encontrada)
        return resultado;
    const Resultado fila(filas.nombresColumnas(), {filas.fila(*encontrada)});
    const BoletoCobro boleto = leerBoleto(fila);
    resultado.boleto = boleto;
    if (!boleto.pasado()) {
        const DatosSello sellos = datosSello(boleto, fila);
        resultado.claves = ClavesDeSello(sellos, taquilla.idCentro);
        resultado.falla = VerificarSellos(sellos, taquilla.idCentro, taquilla.claveCifrado, config.funtdolar > 0);
        if (resultado.falla != FallaSello::Ninguna) {
            resultado.respuesta = RespuestaCobro::Alterado;
            return resultado;
        }
    }
    if (boleto.idUsuario != taquilla.idUsuario) {
        resultado.respuesta = RespuestaCobro::NoPertenece;
        return resultado;
    }
    resultado.respuesta = RespuestaPorEstatus(boleto.estatus, Caducado(boleto.fechaVenta, config.fecha, config.dias));
    return resultado;
}

QString TextoRespuestaCobro(RespuestaCobro respuesta)
{
    switch (respuesta) {
    case RespuestaCobro::NoEncontrado:
        return QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO");
    case RespuestaCobro::NoPertenece:
        return QStringLiteral("EL BOLETO NO PERTENECE A ESTA TAQUILLA");
    case RespuestaCobro::NoGanador:
        return QStringLiteral("BOLETO NO GANADOR");
    case RespuestaCobro::Ganador:
        return QStringLiteral("BOLETO GANADOR");
    case RespuestaCobro::Retirado:
        return QStringLiteral("CABALLO RETIRADO");
    case RespuestaCobro::Caducado:
        return QStringLiteral("BOLETO CADUCADO");
    case RespuestaCobro::YaPagado:
        return QStringLiteral("BOLETO YA PAGADO");
    case RespuestaCobro::Alterado:
    case RespuestaCobro::OtroEstatus:
        break;
    }
    return QString();
}
