/*
 * Records the result of a race's auction and settles its centres in one transaction. Each attempt
 * locks the race, reads its auction rows, groups them by centre, settles the centres in memory and
 * only then writes and commits. A rejected centre therefore ends the attempt before any UPDATE has
 * run. The percentage read travels back in the result; PorcentajeCasa is separate state that
 * ProcesarRemate does not touch.
 */
#include "auction/worksheet/ProcesoRemate.h"

#include "auction/settlement/Liquidacion.h"
#include "auction/settlement/LiquidacionRemate.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"

#include <QMap>

namespace {

// Centros por sentencia de escritura (cinco parámetros cada uno).
constexpr int kCentrosPorSentencia = 200;

// What one centre gets written; the same values go to all of its rows for the race.
struct EscrituraCentro {
    qint64 idCentro = 0;
    int win = 0;
    int segundo = 0;
    double montoCasa = 0;
    double pote = 0;
};

// Falls back to the id as text when the centre has no row, so the rejection message can still
// identify it.
QString nombreCentro(Conexion& conexion, qint64 idCentro)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = ?"), {idCentro});
    return r.vacio() ? QString::number(idCentro) : r.valor(0, 0).toString();
}

qint64 escribir(Conexion& conexion, const PedidoProcesoRemate& pedido, const QList<EscrituraCentro>& centros)
{
    qint64 filas = 0;
    // 450 centres go out as 0-199, 200-399 and 400-449. A full batch binds 200 x 5 + 3 = 1003
    // parameters.
    for (qsizetype desde = 0; desde < centros.size(); desde += kCentrosPorSentencia) {
        const qsizetype hasta = std::min<qsizetype>(centros.size(), desde + kCentrosPorSentencia);
        QString valores;
        QVariantList p;
        for (qsizetype i = desde; i < hasta; ++i) {
            // Only the first SELECT names the columns, because a UNION takes its column names from
            // there.
            valores += i == desde ? QStringLiteral("SELECT ? AS id_ch, ? AS win, ? AS segundo, ? AS monto, ? AS pote")
                                  : QStringLiteral(" UNION ALL SELECT ?, ?, ?, ?, ?");
            const EscrituraCentro& c = centros[i];
            p << c.idCentro << c.win << c.segundo << c.montoCasa << c.pote;
        }
        // Placeholders bind by position: the race values go last because the WHERE follows the
        // joined list in the statement.
        p << pedido.fecha << pedido.carrera << pedido.idHipodromo;
        filas += conexion
                     .ejecutar(QStringLiteral("UPDATE carreras_remate r JOIN (") + valores +
                                   QStringLiteral(") v ON r.id_ch = v.id_ch"
                                                  " SET r.win = v.win, r.segundolugar = v.segundo,"
                                                  " r.monto_casa = v.monto, r.pote = v.pote, r.monto_casa2 = 0"
                                                  " WHERE r.fecha = ? AND r.carrera = ? AND r.id_hipodromo = ?"),
                               p)
                     .filas;
    }
    return filas;
}

ResultadoProcesoRemate intentar(Conexion& conexion, const PedidoProcesoRemate& pedido)
{
    ResultadoProcesoRemate resultado;
    Transaccion t(conexion);
    const QVariantList carrera{pedido.fecha, pedido.carrera, pedido.idHipodromo};
    const Resultado corredores = conexion.consultar(
        QStringLiteral("SELECT venta_rm FROM carreras WHERE fecha = ? AND carrera = ? AND id_hipodromo = ? FOR UPDATE"),
        carrera);
    // A single row still on sale for the auction stops the whole race, before its auction rows are
    // locked.
    for (qsizetype i = 0; i < corredores.filas(); ++i) {
        if (corredores.valor(i, 0).toInt() == 1) {
            resultado.estado = EstadoProcesoRemate::RemateAbierto;
            resultado.mensaje = QStringLiteral("LA CARRERA SIGUE ABIERTA PARA EL REMATE: CIERRELA ANTES DE PROCESARLA");
            return resultado;
        }
    }
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_ch, nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2, pote, porcentaje, tablacasa,"
                       " win, win2, segundolugar, retirado, invalidado FROM carreras_remate"
                       " WHERE fecha = ? AND carrera = ? AND id_hipodromo = ? ORDER BY id_ch, nu_caballo FOR UPDATE"),
        carrera);
    // The state needs no assignment here, since a new result already starts as SinFilas.
    if (r.vacio()) {
        resultado.mensaje = QStringLiteral("LA CARRERA NO TIENE FILAS DE REMATE EN NINGUN CENTRO HIPICO");
        return resultado;
    }
    QMap<qint64, QList<FilaRemate>> porCentro;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 centro = r.valor(i, u"id_ch").toLongLong();
        FilaRemate f = FilaRemateDeResultado(r, i);
        // Only the requested centre takes the new winner and second place. The others keep the
        // ones stored in their rows and are settled again with those.
        if (!pedido.idCentro || *pedido.idCentro == centro) {
            f.win = pedido.ganador;
            f.segundolugar = pedido.segundo;
        }
        porCentro[centro].append(f);
        // Overwritten on each row, so the highest id_ch decides: with centres 3 and 8, the last
        // row of 8 gives the percentage.
        resultado.porcentaje = f.porcentaje;
    }
    QList<EscrituraCentro> escrituras;
    // QMap iterates by ascending id_ch, so with several faulty centres the one with the lowest id
    // is reported.
    for (auto it = porCentro.cbegin(); it != porCentro.cend(); ++it) {
        const QList<FilaRemate>& filas = it.value();
        // The centre's last row supplies the starting values. Without a winner they are written as
        // they are: win 0, house amount 0 and the pot already stored.
        EscrituraCentro e{it.key(), filas.back().win, filas.back().segundolugar, 0, filas.back().pote};
        if (e.win != 0) {
            const ResultadoLiquidacion liquidacion = LiquidarCarreraRemate(filas);
            if (liquidacion.rechazada()) {
                const RechazoLiquidacion& rechazo = *liquidacion.rechazo;
                resultado.estado = EstadoProcesoRemate::Rechazado;
                resultado.mensaje = QStringLiteral("EL REMATE NO SE PROCESO. CENTRO HIPICO %1").arg(nombreCentro(conexion, it.key()));
                if (rechazo.nuCaballo != 0)
                    resultado.mensaje += QStringLiteral(", CABALLO %1").arg(rechazo.nuCaballo);
                resultado.mensaje += QStringLiteral(": ") + rechazo.mensaje;
                return resultado;
            }
            const Liquidacion& l = liquidacion.liquidacion;
            // The winner written is the one the settlement returns, not necessarily the one
            // requested. The pot read from the row stays unless the settlement says it must be
            // saved.
            e.win = l.ganador;
            e.montoCasa = l.montoCasa;
            if (l.guardaPote())
                e.pote = l.pote;
        }
        escrituras.append(e);
    }
    resultado.filasEscritas = escribir(conexion, pedido, escrituras);
    t.confirmar();
    resultado.estado = EstadoProcesoRemate::Procesado;
    resultado.centros = static_cast<int>(escrituras.size());
    return resultado;
}

}  // namespace

ResultadoProcesoRemate ProcesarRemate(Conexion& conexion, const PedidoProcesoRemate& pedido)
{
    // The lambda may run more than once, so intentar opens its own transaction and rebuilds its
    // result from fresh reads on every call.
    return ReintentarTransaccion([&] { return intentar(conexion, pedido); });
}

double& PorcentajeCasa()
{
    // Lives for the whole run and is returned by reference, so callers both read it and assign to
    // it.
    static double porcentaje = 0;
    return porcentaje;
}
