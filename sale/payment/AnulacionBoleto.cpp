#include "sale/payment/AnulacionBoleto.h"

#include "core/Codigos.h"
#include "core/Montos.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "core/db/LecturaTrasPerdida.h"
#include "sale/VentaEnDuda.h"
#include "sale/payment/BoletoCobro.h"

namespace {

// Las columnas de la fila del boleto que se copian al registro, en el orden del registro.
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

QLatin1StringView tablaDe(bool exotico)
{
    return DatosTabla(exotico ? TablaBoleto::Exoticas : TablaBoleto::Principal).tabla;
}

QLatin1StringView claveDe(bool exotico)
{
    return DatosTabla(exotico ? TablaBoleto::Exoticas : TablaBoleto::Principal).clave;
}

// Lo que la anulación mira de la carrera del boleto (CarreraAnulacion). Con `bloquear`, las
// filas leídas quedan bloqueadas (compartidas) hasta el final de la transacción: ni un cierre
// ni un proceso de resultados la cambian mientras se anula.
CarreraAnulacion leerCarrera(Conexion& conexion, const QVariant& fecha, const QVariant& hipodromo,
                             const QVariant& carrera, bool bloquear)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COALESCE(MAX(venta = 1), 0) AS abierta, COALESCE(MAX(llegada1a <> 0), 0) AS llegada "
                       "FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?") +
            (bloquear ? QStringLiteral(" LOCK IN SHARE MODE") : QString()),
        {fecha, hipodromo, carrera});
    return {r.valor(0, u"abierta").toLongLong() == 1, r.valor(0, u"llegada").toLongLong() == 1};
}

// Lo que el criterio pide de quién es el boleto, como condiciones de la consulta y sus valores.
QString condicionesDeQuien(const CriterioAnulacion& criterio, QVariantList& parametros)
{
    QString condiciones;
    if (criterio.vendedor) {
        condiciones += QStringLiteral(" AND id_usuario = ?");
        parametros.append(*criterio.vendedor);
    }
    if (criterio.centro) {
        condiciones += QStringLiteral(" AND id_ch = ?");
        parametros.append(*criterio.centro);
    }
    return condiciones;
}

}  // namespace

CriterioAnulacion CriterioTaquilla(qint64 idUsuario, qint64 idCentro)
{
    CriterioAnulacion c;
    c.vendedor = idUsuario;
    c.centro = idCentro;
    c.regla = ReglaCarreraAnulacion::VentaAbierta;
    return c;
}

RechazoAnulacion RevisarAnulacion(int estatus, const CarreraAnulacion& carrera, const CriterioAnulacion& criterio)
{
    const bool taquilla = criterio.regla == ReglaCarreraAnulacion::VentaAbierta;
    const bool cumple = criterio.conClave || (taquilla ? carrera.abierta : !carrera.conLlegada);
    const RechazoAnulacion porCarrera = cumple     ? RechazoAnulacion::Ninguno
                                        : taquilla ? RechazoAnulacion::CarreraCerrada
                                                   : RechazoAnulacion::CarreraProcesada;
    // La administración dice la carrera procesada antes que el premio que el proceso le dio.
    if (!taquilla && porCarrera != RechazoAnulacion::Ninguno)
        return porCarrera;
    const auto e = estatusBoletoDesdeEntero(estatus);
    if (e && esPagado(*e))
        return RechazoAnulacion::YaPagado;
    if (e != EstatusBoleto::SinPremio)
        return RechazoAnulacion::TienePremio;
    return porCarrera;
}

ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, const CriterioAnulacion& criterio)
{
    ConsultaAnulacion consulta;
    const std::optional<QString> numero = NumeroBoletoTecleado(codigo);
    if (!numero) {
        consulta.rechazo = RechazoAnulacion::CodigoInvalido;
        return consulta;
    }
    const bool exotico = !numero->startsWith(QLatin1Char('1'));
    const QLatin1StringView clave = claveDe(exotico);
    QVariantList parametros = {*numero};
    const QString deQuien = condicionesDeQuien(criterio, parametros);
    const Resultado fila = conexion.consultar(
        QStringLiteral("SELECT b.*, ch.ch AS nombre_centro FROM (SELECT * FROM %1 WHERE nu_boleto = ?%3 "
                       "ORDER BY %2 LIMIT 1) b LEFT JOIN centroshipicos ch ON ch.id_ch = b.id_ch")
            .arg(tablaDe(exotico), clave, deQuien),
        parametros);
    if (fila.vacio())
        return consulta;

    BoletoAnulable b;
    b.exotico = exotico;
    b.clave = fila.valor(0, QString(clave)).toLongLong();
    b.nuBoleto = fila.valor(0, u"nu_boleto").toString();
    b.centro = fila.valor(0, u"nombre_centro").toString();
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
    consulta.boleto = b;
    consulta.rechazo = RevisarAnulacion(
        fila.valor(0, u"estatus").toInt(),
        leerCarrera(conexion, fila.valor(0, u"fecha"), fila.valor(0, u"id_hipodromo"), b.carrera, false), criterio);
    return consulta;
}

ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, qint64 idUsuario, qint64 idCentro)
{
    return BuscarBoletoAnulable(conexion, codigo, CriterioTaquilla(idUsuario, idCentro));
}

namespace {

// Lo que la anulación en curso ya hizo: hasta dónde llegó su transacción, y la fecha del boleto.
struct AnulacionEnCurso {
    FaseTransaccion fase;
    QVariant fecha;
};

RechazoAnulacion anularUnaVez(Conexion& conexion, const SolicitudAnulacion& s, AnulacionEnCurso& curso)
{
    curso = {};
    const QLatin1StringView tabla = tablaDe(s.exotico);
    const QLatin1StringView clave = claveDe(s.exotico);
    QVariantList parametros = {s.clave, s.nuBoleto};
    const QString deQuien = condicionesDeQuien(s, parametros);
    const QString buscar = QStringLiteral("SELECT estatus, fecha, id_hipodromo, carrera, %3 AS id_juego FROM %1 "
                                          "WHERE %2 = ? AND nu_boleto = ?%4")
                               .arg(tabla, clave, s.exotico ? QStringLiteral("id_juego") : QStringLiteral("0"), deQuien);

    Transaccion transaccion(conexion);
    // La carrera primero, como la venta y el proceso de resultados; luego el boleto.
    const Resultado donde = conexion.consultar(buscar, parametros);
    if (donde.vacio())
        return RechazoAnulacion::NoEncontrado;
    const QVariant fecha = donde.valor(0, u"fecha");
    curso.fase.bloqueo = true;
    const CarreraAnulacion carrera =
        leerCarrera(conexion, fecha, donde.valor(0, u"id_hipodromo"), donde.valor(0, u"carrera"), true);
    const Resultado fila = conexion.consultar(buscar + QStringLiteral(" FOR UPDATE"), parametros);
    if (fila.vacio())
        return RechazoAnulacion::NoEncontrado;
    if (const RechazoAnulacion r = RevisarAnulacion(fila.valor(0, u"estatus").toInt(), carrera, s);
        r != RechazoAnulacion::Ninguno)
        return r;

    // El registro es copia de la misma fila que se borra, dentro de la transacción.
    const QString horaOperacion = LeerConfiguracionCobro(conexion).hora.toString(QStringLiteral("HH:mm:ss"));
    const Ejecucion registro =
        s.exotico ? conexion.ejecutar(kCopiaExotica, {s.nuBoleto, s.idOperador, horaOperacion, s.clave})
                  : conexion.ejecutar(kCopiaDirecta, {s.nuBoleto, s.motivo.left(kLargoMotivoAnulacion), s.idOperador,
                                                      horaOperacion, s.clave});
    const Ejecucion borrado = conexion.ejecutar(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND estatus = 0").arg(tabla, clave), {s.clave});
    if (registro.filas != 1 || borrado.filas != 1)
        return RechazoAnulacion::NoEncontrado;  // la transacción se deshace al salir

    // Las combinaciones del boleto se van con él: un cálculo de resultados posterior o el
    // archivo del día no deben verlas.
    if (s.exotico) {
        if (const auto juego = codigoJuegoDesdeEntero(fila.valor(0, u"id_juego").toInt()))
            conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE nu_boleto = ? AND fecha = ?")
                                  .arg(tablaDetalleJuego(*juego)),
                              {s.nuBoleto, fecha});
    }
    // Desde aquí una conexión perdida deja la anulación en duda.
    curso.fecha = fecha;
    curso.fase.confirmando = true;
    transaccion.confirmar();
    return RechazoAnulacion::Ninguno;
}

// Tras perder la conexión en el COMMIT de la anulación, terminada ya la sesión perdida: true si esta anulación quedó hecha, con su registro (el boleto y la fecha, estatus
// 5, quien anula) y sin el boleto en su tabla del día.
bool anuladoPorEstaAnulacion(Conexion& conexion, const SolicitudAnulacion& s, const QVariant& fecha)
{
    const QLatin1StringView clave = claveDe(s.exotico);
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE %2 = ? AND nu_boleto = ? AND fecha = ? AND estatus = 5 "
                       "AND id_usuariointo = ?) AS registro, "
                       "(SELECT COUNT(*) FROM %3 WHERE %2 = ? AND nu_boleto = ?) AS boleto")
            .arg(s.exotico ? QStringLiteral("bitacora_exoticas") : QStringLiteral("bitacora"), clave, tablaDe(s.exotico)),
        {s.clave, s.nuBoleto, fecha, s.idOperador, s.clave, s.nuBoleto});
    return r.valor(0, u"registro").toLongLong() > 0 && r.valor(0, u"boleto").toLongLong() == 0;
}

}  // namespace

// Una anulación que pierde ante un cobro o un premio en otro nodo vuelve como bloqueo mutuo
// sin nada escrito; la segunda pasada ve lo que hizo el ganador.
RechazoAnulacion AnularBoleto(Conexion& conexion, const SolicitudAnulacion& solicitud)
{
    AnulacionEnCurso curso;
    try {
        return ReintentarTransaccion([&] { return anularUnaVez(conexion, solicitud, curso); });
    } catch (const ErrorBD& e) {
        // Perdida la respuesta del COMMIT, lo guardado lo dice; antes del COMMIT, la pérdida
        // deja el boleto sin anular.
        if (!e.conexionPerdida())
            throw;
        if (!BoletoHechoTrasPerdida(conexion, e, curso.fase, solicitud.nuBoleto, "anulado",
                                    [&] { return anuladoPorEstaAnulacion(conexion, solicitud, curso.fecha); }))
            throw;
        return RechazoAnulacion::Ninguno;
    }
}

RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo,
                              const CriterioAnulacion& criterio, qint64 idOperador)
{
    SolicitudAnulacion s;
    static_cast<CriterioAnulacion&>(s) = criterio;
    s.exotico = boleto.exotico;
    s.clave = boleto.clave;
    s.nuBoleto = boleto.nuBoleto;
    s.motivo = motivo;
    s.idOperador = idOperador;
    return AnularBoleto(conexion, s);
}

RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo, qint64 idUsuario,
                              qint64 idCentro)
{
    return AnularBoleto(conexion, boleto, motivo, CriterioTaquilla(idUsuario, idCentro), idUsuario);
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
    case RechazoAnulacion::CarreraProcesada:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE PROCESADA");
    case RechazoAnulacion::TienePremio:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, TIENE UN PREMIO O DEVOLUCION POR PAGAR");
    case RechazoAnulacion::YaPagado:
        return QStringLiteral("EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO");
    }
    return QString();
}

QString MensajeAnulacionEnDuda(const QString& nuBoleto)
{
    return QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto %1 quedó "
                          "anulado: anúlelo de nuevo cuando vuelva la conexión; si dice que no se encuentra el "
                          "código, ya quedó anulado.")
        .arg(nuBoleto);
}

QString TextoConfirmacionAnulacion(const BoletoAnulable& b)
{
    const QString cr(QLatin1Char('\r'));
    return QStringLiteral(".") + cr + cr + cr + QStringLiteral("BOLETO PERTENECE AL HIPICO : ") + b.centro + cr + cr +
           cr + QStringLiteral("POR UN MONTO DE  ") + TextoNumeroSello(b.monto) + cr + cr + QStringLiteral("AL CABALLO: ") +
           b.caballo + cr + cr + QStringLiteral("EN LA CARRERA N#: ") + QString::number(b.carrera) + QStringLiteral(" ") +
           cr + cr + QStringLiteral(".");
}
