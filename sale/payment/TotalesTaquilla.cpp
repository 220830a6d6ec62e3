/*
 * Computes the till balance of one user and date with four aggregate queries, two on the
 * cancellation logs and two on the ticket tables, for direct and exotic bets. CalcularCuadre
 * builds the filter once and shares it, so all four figures cover the same user, date, track and
 * race, then hands them to CombinarCuadre with the rule for counting.
 */
#include "sale/payment/TotalesTaquilla.h"

#include "core/db/Conexion.h"

namespace {

struct Condicion {
    QString sql;
    QVariantList parametros;
};

Condicion condicion(const FiltroCuadre& f)
{
    // Text and parameters must grow together, in the same order, as the marks are positional.
    // Track 3 and race 5 give the values date, user, 3, 5. The WHERE is always there, so callers
    // can append another AND.
    Condicion c{QStringLiteral(" WHERE fecha = ? AND id_usuario = ?"), {f.fecha, f.idUsuario}};
    if (f.idHipodromo != 0) {
        c.sql += QStringLiteral(" AND id_hipodromo = ?");
        c.parametros << f.idHipodromo;
    }
    // Unlike the track, where 0 means all, a race of 0 is a real filter value here.
    if (f.carrera) {
        c.sql += QStringLiteral(" AND carrera = ?");
        c.parametros << *f.carrera;
    }
    return c;
}

SumasTabla sumasDe(Conexion& conexion, const QString& tabla, const QString& apuesta, const Condicion& c)
{
    // A CASE without ELSE yields NULL for other statuses, which SUM and COUNT skip; COALESCE turns
    // a sum over no rows into 0. Rows with a null cobrado are left out of the counts.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COALESCE(SUM(%2), 0) AS venta, COUNT(cobrado) AS cant_venta, "
                       "COALESCE(SUM(CASE WHEN estatus IN (2, 3) THEN cobrado END), 0) AS monto_cobrado, "
                       "COUNT(CASE WHEN estatus IN (2, 3) THEN cobrado END) AS cant_mc, "
                       "COALESCE(SUM(CASE WHEN estatus IN (1, 4) THEN cobrado END), 0) AS monto_porpagar, "
                       "COUNT(CASE WHEN estatus IN (1, 4) THEN cobrado END) AS cant_mpc FROM %1")
                .arg(tabla, apuesta) +
            c.sql,
        c.parametros);
    SumasTabla s;
    s.venta = r.valor(0, u"venta").toDouble();
    s.cantVenta = r.valor(0, u"cant_venta").toLongLong();
    s.pagado = r.valor(0, u"monto_cobrado").toDouble();
    s.cantPagado = r.valor(0, u"cant_mc").toLongLong();
    s.porPagar = r.valor(0, u"monto_porpagar").toDouble();
    s.cantPorPagar = r.valor(0, u"cant_mpc").toLongLong();
    return s;
}

qint64 anuladosDe(Conexion& conexion, const QString& tabla, const QString& columna, const Condicion& c)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(%2) AS cant_anulados FROM %1").arg(tabla, columna) + c.sql +
            QStringLiteral(" AND estatus = 5"),
        c.parametros);
    return r.valor(0, u"cant_anulados").toLongLong();
}

}  // namespace

CuadreTaquilla CalcularCuadre(Conexion& conexion, const FiltroCuadre& filtro)
{
    const Condicion c = condicion(filtro);
    const qint64 anuladosDirectas = anuladosDe(conexion, QStringLiteral("bitacora"), QStringLiteral("numero"), c);
    const qint64 anuladosExoticas =
        anuladosDe(conexion, QStringLiteral("bitacora_exoticas"), QStringLiteral("id_exotica"), c);
    // The historico flag changes only the ticket tables; cancellations come from the same two logs
    // either way.
    const SumasTabla directas =
        sumasDe(conexion, filtro.historico ? QStringLiteral("map_ventaspasadas") : QStringLiteral("ma_principal"),
                QStringLiteral("win + place + showj"), c);
    const SumasTabla exoticas =
        sumasDe(conexion, filtro.historico ? QStringLiteral("maex_ventaspasadas") : QStringLiteral("ma_exoticas"),
                QStringLiteral("monto"), c);
    return CombinarCuadre(directas, exoticas, anuladosDirectas, anuladosExoticas, filtro.regla);
}
