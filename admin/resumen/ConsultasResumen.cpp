/*
 * Queries for the sales monitor, the day's summary and the till balance, plus the two writers of
 * the general messages. The functions share no state beyond the connection they are given. Sales
 * per horse and the day's sums come back as the structs that LineasMonitor and LineasResumen turn
 * into text. The till balance is built in steps: the centre, its users, then the sums of two
 * ticket tables, matched in memory by user id. The message writers lock and count the
 * configuration rows before they update.
 */
#include "admin/resumen/ConsultasResumen.h"

#include "core/db/Conexion.h"

#include <QHash>

namespace admin {

QList<VentaCaballo> VentasPorCaballo(Conexion& con, const CarreraAdmin& c, PoolMonitor pool)
{
    // A column name can't be bound as a parameter, so it is put into the SQL text from these three
    // fixed literals; a value other than Win or Place reads showj.
    const QString columna = pool == PoolMonitor::Win     ? QStringLiteral("win")
                            : pool == PoolMonitor::Place ? QStringLiteral("place")
                                                         : QStringLiteral("showj");
    const Resultado r = con.consultar(QStringLiteral("SELECT caballo, SUM(%1) AS venta FROM ma_principal").arg(columna) +
                                          kDeLaCarrera + QStringLiteral(" GROUP BY caballo ORDER BY caballo"),
                                      c.parametros());
    QList<VentaCaballo> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista << VentaCaballo{r.valor(i, 0).toLongLong(), r.valor(i, 1).toDouble()};
    return lista;
}

double ValorGanador(Conexion& con)
{
    return con.consultar(QStringLiteral("SELECT valor_ganador FROM configuracion ORDER BY id_configuracion LIMIT 1"))
        .valor(0, 0)
        .toDouble();
}

ResumenDia LeerResumenDia(Conexion& con, const QDate& fecha)
{
    // Without GROUP BY the query gives one row even on a date with no tickets, with its sums NULL.
    // The CASEs have no ELSE, so pagado is also NULL on a day with sales but no ticket of status 2
    // or 3.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT SUM(win + place + showj) AS unidades, "
                       "SUM(CASE WHEN estatus IN (2, 3) THEN cobrado END) AS pagado, "
                       "SUM(CASE WHEN estatus IN (1, 2, 3, 4) THEN cobrado END) AS premios "
                       "FROM ma_principal WHERE fecha = ?"),
        {fecha});
    // Keeps NULL apart from 0, because the texts show an absent amount without digits.
    const auto opcional = [&](QStringView columna) -> std::optional<double> {
        const QVariant v = r.valor(0, columna);
        return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    };
    return {opcional(u"unidades"), opcional(u"pagado"), opcional(u"premios")};
}

CuadreCaja LeerCuadreCaja(Conexion& con, const QString& centro, const QDate& fecha)
{
    CuadreCaja cuadre;
    const Resultado ch = con.consultar(QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? LIMIT 1"), {centro});
    if (ch.vacio())
        return cuadre;
    // From here on an empty list means that nobody sold, not that the centre is unknown.
    cuadre.centroEncontrado = true;
    const QVariant idCentro = ch.valor(0, 0);
    const Resultado usuarios =
        con.consultar(QStringLiteral("SELECT id_usuario, usuario FROM usuarios WHERE id_ch = ?"), {idCentro});

    // The zero defaults matter: QHash::value returns them for a user with no row in one of the
    // tables.
    struct Sumas {
        double venta = 0, pagado = 0, porPagar = 0;
    };
    // Cada mitad (directas, exóticas) por separado: la que no pasa de 0 cuenta 0.
    const auto sumar = [&](const QString& montoVenta, const QString& tabla, QHash<qint64, Sumas>& destino) {
        const Resultado r = con.consultar(
            QStringLiteral("SELECT id_usuario, SUM(%1) AS venta, SUM(CASE WHEN estatus IN (2, 3) THEN cobrado ELSE 0 END) "
                           "AS pagado, SUM(CASE WHEN estatus IN (1, 4) THEN cobrado ELSE 0 END) AS porpagar "
                           "FROM %2 WHERE fecha = ? AND id_ch = ? GROUP BY id_usuario")
                .arg(montoVenta, tabla),
            {fecha, idCentro});
        // GROUP BY gives one row per user, so insert doesn't replace an earlier sum. Clamping
        // happens before the halves are added: sums of -5 and 20 count as 20, not 15.
        for (qsizetype i = 0; i < r.filas(); ++i)
            destino.insert(r.valor(i, 0).toLongLong(),
                           Sumas{std::max(0.0, r.valor(i, 1).toDouble()), std::max(0.0, r.valor(i, 2).toDouble()),
                                 std::max(0.0, r.valor(i, 3).toDouble())});
    };
    QHash<qint64, Sumas> directas;
    QHash<qint64, Sumas> exoticas;
    sumar(QStringLiteral("win + place + showj"), QStringLiteral("ma_principal"), directas);
    sumar(QStringLiteral("monto"), QStringLiteral("ma_exoticas"), exoticas);

    for (qsizetype i = 0; i < usuarios.filas(); ++i) {
        CuadreTaquillero t;
        t.idUsuario = usuarios.valor(i, 0).toLongLong();
        t.usuario = usuarios.valor(i, 1).toString();
        const Sumas d = directas.value(t.idUsuario);
        const Sumas e = exoticas.value(t.idUsuario);
        t.venta = d.venta + e.venta;
        t.pagado = d.pagado + e.pagado;
        t.porPagar = d.porPagar + e.porPagar;
        // A user without sales is left out of the totals too: with venta 0 and pagado 40,
        // total.pagado doesn't change.
        if (t.venta <= 0)
            continue;
        cuadre.taquilleros << t;
        cuadre.total.venta += t.venta;
        cuadre.total.pagado += t.pagado;
        cuadre.total.porPagar += t.porPagar;
    }
    return cuadre;
}

bool GuardarMensaje(Conexion& con, const QString& mensaje)
{
    Transaccion t(con);
    // FOR UPDATE holds the rows until the transaction ends. Counting first makes the result say
    // whether a row exists, whatever the UPDATE changes.
    if (con.consultar(QStringLiteral("SELECT COUNT(*) FROM configuracion FOR UPDATE")).valor(0, 0).toLongLong() == 0)
        return false;
    // There is no WHERE, so the message goes to every configuration row, cut to its first
    // kLargoMensaje characters.
    con.ejecutar(QStringLiteral("UPDATE configuracion SET mensajetaq = ?"), {mensaje.left(kLargoMensaje)});
    t.confirmar();
    return true;
}

bool BorrarMensajes(Conexion& con)
{
    Transaccion t(con);
    if (con.consultar(QStringLiteral("SELECT COUNT(*) FROM configuracion FOR UPDATE")).valor(0, 0).toLongLong() == 0)
        return false;
    con.ejecutar(QStringLiteral("UPDATE configuracion SET mensajetaq = '', mensajeclientes = ''"));
    t.confirmar();
    return true;
}

}  // namespace admin
