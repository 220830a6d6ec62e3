/*
 * Reads the auction rows of a race, settles them with LiquidarCarreraRemate and, on request,
 * stores the house amount. LiquidarRemate owns the transaction and its retries, while
 * LiquidarRemateEnTransaccion works inside one opened by its caller and leaves the commit to it.
 * Rows are locked before they are read and stay locked until the transaction ends, so the stored
 * amount matches the rows it was computed from.
 */
#include "auction/settlement/LiquidacionRemate.h"

#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"

namespace {

// FilaRemateDeResultado looks these columns up by name, so a field added there has to be added
// here too.
const QString kColumnas = QStringLiteral(
    "nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2, pote, porcentaje, tablacasa, win, win2, segundolugar, "
    "retirado, invalidado");
const QString kDondeCarrera =
    QStringLiteral(" FROM carreras_remate WHERE fecha = ? AND carrera = ? AND id_ch = ? AND id_hipodromo = ?");

// Same order as the placeholders of kDondeCarrera and of the UPDATE below; the values are bound by
// position, so a swap would select another race.
QVariantList parametros(const ClaveCarreraRemate& clave)
{
    return {clave.fecha, clave.carrera, clave.idCentro, clave.idHipodromo};
}

QList<FilaRemate> filasDe(const Resultado& r)
{
    QList<FilaRemate> filas;
    filas.reserve(r.filas());
    for (qsizetype i = 0; i < r.filas(); ++i) {
        filas.append(FilaRemateDeResultado(r, i));
    }
    return filas;
}

// Bloquea las filas de la carrera en carreras; true si alguna tiene el remate abierto.
bool bloquearCarrera(Conexion& conexion, const ClaveCarreraRemate& clave)
{
    // The placeholders here follow another order, racetrack before race, so parametros cannot be
    // reused. The query locks all matching rows, whichever one ends the loop.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT venta_rm FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? FOR UPDATE"),
        {clave.fecha, clave.idHipodromo, clave.carrera});
    for (qsizetype i = 0; i < r.filas(); ++i) {
        if (r.valor(i, u"venta_rm").toInt() == 1)
            return true;
    }
    return false;
}

}  // namespace

QString MotivoNoGuardada(GuardadoLiquidacion guardado)
{
    switch (guardado) {
    case GuardadoLiquidacion::Guardada:
    case GuardadoLiquidacion::NoPedido:
        return {};
    case GuardadoLiquidacion::SinResultado:
        return QStringLiteral("LA CARRERA AUN NO TIENE GANADOR: LA LIQUIDACION NO SE GUARDO");
    case GuardadoLiquidacion::RemateAbierto:
        return QStringLiteral("EL REMATE DE LA CARRERA SIGUE ABIERTO: LA LIQUIDACION NO SE GUARDO");
    case GuardadoLiquidacion::Rechazada:
        return QStringLiteral("LA LIQUIDACION NO SE GUARDO");
    }
    return {};
}

QList<FilaRemate> LeerFilasRemate(Conexion& conexion, const ClaveCarreraRemate& clave)
{
    // id_carrera settles the order of rows with the same nu_caballo, which keeps the order of
    // debtors stable between readings.
    return filasDe(conexion.consultar(QStringLiteral("SELECT ") + kColumnas + kDondeCarrera +
                                          QStringLiteral(" ORDER BY nu_caballo, id_carrera"),
                                      parametros(clave)));
}

LiquidacionGuardada LiquidarRemateEnTransaccion(Conexion& conexion, const ClaveCarreraRemate& clave, bool guardar)
{
    // Locks carreras first and carreras_remate second, even when nothing is to be saved; code that
    // locks both should keep this order to avoid deadlocks. An open auction does not stop the
    // calculation, just the saving.
    const bool remateAbierto = bloquearCarrera(conexion, clave);
    LiquidacionGuardada hecho;
    hecho.filas = filasDe(conexion.consultar(QStringLiteral("SELECT ") + kColumnas + kDondeCarrera +
                                                 QStringLiteral(" ORDER BY nu_caballo, id_carrera FOR UPDATE"),
                                             parametros(clave)));
    hecho.resultado = LiquidarCarreraRemate(hecho.filas);
    if (hecho.resultado.rechazada()) {
        hecho.guardado = GuardadoLiquidacion::Rechazada;
        return hecho;
    }
    const Liquidacion& l = hecho.resultado.liquidacion;
    // The order of these tests decides the reason reported: a race without a winner whose auction
    // is still open gives SinResultado, not RemateAbierto.
    if (!guardar)
        hecho.guardado = GuardadoLiquidacion::NoPedido;
    else if (!l.tieneResultado())
        hecho.guardado = GuardadoLiquidacion::SinResultado;
    else if (remateAbierto)
        hecho.guardado = GuardadoLiquidacion::RemateAbierto;
    else {
        // Values are appended in the order of the question marks: montoCasa, pote in a tie, then
        // the key.
        QVariantList valores{l.montoCasa};
        QString sql = QStringLiteral("UPDATE carreras_remate SET monto_casa = ?");
        if (l.guardaPote()) {
            sql += QStringLiteral(", pote = ?");
            valores.append(l.pote);
        }
        sql += QStringLiteral(" WHERE fecha = ? AND carrera = ? AND id_ch = ? AND id_hipodromo = ?");
        valores += parametros(clave);
        // The condition names no horse, so every row of the race gets the same monto_casa, as the
        // daily summary's grouping expects.
        hecho.filasEscritas = conexion.ejecutar(sql, valores).filas;
        hecho.guardado = GuardadoLiquidacion::Guardada;
    }
    return hecho;
}

LiquidacionGuardada LiquidarRemate(Conexion& conexion, const ClaveCarreraRemate& clave, bool guardar)
{
    // The body may run more than once, so each attempt opens its own transaction, and reads and
    // settles afresh; effects outside the database do not belong in it.
    return ReintentarTransaccion([&] {
        Transaccion transaccion(conexion);
        LiquidacionGuardada hecho = LiquidarRemateEnTransaccion(conexion, clave, guardar);
        // The other outcomes have written nothing, so there is nothing to confirm.
        if (hecho.guardada())
            transaccion.confirmar();
        return hecho;
    });
}

// A null QVariant converts to 0 or to empty text, so a null win reads as no result and a null
// mesa1 as no buyer.
FilaRemate FilaRemateDeResultado(const Resultado& r, qsizetype i)
{
    FilaRemate f;
    f.nuCaballo = r.valor(i, u"nu_caballo").toInt();
    f.caballo = r.valor(i, u"caballo").toString();
    f.tabla1 = r.valor(i, u"tabla1").toDouble();
    f.mesa1 = r.valor(i, u"mesa1").toString();
    f.tabla2 = r.valor(i, u"tabla2").toDouble();
    f.mesa2 = r.valor(i, u"mesa2").toString();
    f.pote = r.valor(i, u"pote").toDouble();
    f.porcentaje = r.valor(i, u"porcentaje").toDouble();
    f.tablacasa = r.valor(i, u"tablacasa").toDouble();
    f.win = r.valor(i, u"win").toInt();
    f.win2 = r.valor(i, u"win2").toInt();
    f.segundolugar = r.valor(i, u"segundolugar").toInt();
    f.retirado = r.valor(i, u"retirado").toInt();
    f.invalidado = r.valor(i, u"invalidado").toInt();
    return f;
}
