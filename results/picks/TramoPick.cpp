/*
 * Holds the queries that cleaning and processing a pick share: the business day, the lock on the
 * races, the count of paid tickets and the reset. These functions open no transaction, so the
 * caller must already hold one for the locks to last, and must call BloquearTramoPick before
 * writing. Tickets are found by first race and game, combinations by first and last race in the
 * table of the game.
 */
#include "results/picks/TramoPick.h"

#include "core/db/Conexion.h"

#include <QVariantList>

namespace {

// Condición de los boletos del pick en ma_exoticas, con sus parámetros.
QString condicionBoletos(const TramoPick& t, QDate fecha, std::optional<qint64> centro, QVariantList& parametros)
{
    // The list is replaced, not extended, so this must run before the caller adds values of its
    // own.
    parametros = {t.primera, fecha, t.idHipodromo, aEntero(t.juego.codigo)};
    QString condicion = QStringLiteral("carrera = ? AND fecha = ? AND id_hipodromo = ? AND id_juego = ?");
    if (centro) {
        condicion += QStringLiteral(" AND id_ch = ?");
        parametros.append(*centro);
    }
    return condicion;
}

}  // namespace

DiaNegocio LeerDiaNegocio(Conexion& con)
{
    const Resultado r =
        con.consultar(QStringLiteral("SELECT fecha, hora FROM configuracion ORDER BY id_configuracion LIMIT 1"));
    if (r.vacio())
        throw PickNoProcesado(QStringLiteral("NO HAY CONFIGURACION DEL SISTEMA: NO SE CONOCE LA FECHA DEL DIA"));
    return DiaNegocio{r.valor(0, u"fecha").toDate(), r.valor(0, u"hora").toTime()};
}

QStringList NombresJuegosPick(Conexion& con)
{
    const Resultado juegos =
        con.consultar(QStringLiteral("SELECT juego FROM juegos WHERE id_tipojuego = 3 ORDER BY id_juego"));
    QStringList nombres;
    for (qsizetype i = 0; i < juegos.filas(); ++i)
        nombres.append(juegos.valor(i, 0).toString());
    return nombres;
}

bool BloquearTramoPick(Conexion& con, const TramoPick& t, QDate fecha)
{
    // FOR UPDATE holds the rows of the first race until the transaction ends, so operations on the
    // same first race queue here.
    const Resultado primera = con.consultar(
        QStringLiteral("SELECT %1 AS abierta FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                       "ORDER BY id_carrera FOR UPDATE")
            .arg(t.juego.columnaVenta),
        {fecha, t.idHipodromo, t.primera});
    // DISTINCT keeps a repeated race from hiding a gap: races 3 to 8 need 8 - 3 + 1 = 6 different
    // numbers.
    const Resultado tramo = con.consultar(
        QStringLiteral("SELECT COUNT(DISTINCT carrera) FROM carreras WHERE fecha = ? AND id_hipodromo = ? "
                       "AND carrera BETWEEN ? AND ?"),
        {fecha, t.idHipodromo, t.primera, t.ultima});
    if (primera.vacio() || tramo.valor(0, 0).toLongLong() != t.ultima - t.primera + 1)
        throw PickNoProcesado(QStringLiteral("LAS CARRERAS %1 A %2 DEL %3 NO ESTAN TODAS EN EL PROGRAMA DEL %4 "
                                             "DE ESTE HIPODROMO")
                                  .arg(t.primera)
                                  .arg(t.ultima)
                                  .arg(t.juego.nombre, fecha.toString(QStringLiteral("yyyy-MM-dd"))));
    // One open row is enough to report the pick as still on sale, even if the race has several
    // rows.
    for (qsizetype i = 0; i < primera.filas(); ++i)
        if (primera.valor(i, 0).toLongLong() == 1)
            return true;
    return false;
}

qint64 ContarPagadosPick(Conexion& con, const TramoPick& t, QDate fecha, std::optional<qint64> centro)
{
    QVariantList parametros;
    const QString condicion = condicionBoletos(t, fecha, centro, parametros);
    // The shared lock keeps the counted tickets from being changed by others until the transaction
    // ends. COUNT returns one row even with no matches, so row 0 can be read directly.
    return con
        .consultar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE %1 AND estatus IN (2, 3) LOCK IN SHARE MODE").arg(condicion),
                   parametros)
        .valor(0, 0)
        .toLongLong();
}

ReinicioPick ReiniciarPick(Conexion& con, const TramoPick& t, QDate fecha, std::optional<qint64> centro)
{
    QVariantList parametros;
    const QString condicion = condicionBoletos(t, fecha, centro, parametros);
    ReinicioPick r;
    // Only estatus 0 and 1 are reset, so the tickets that ContarPagadosPick counts, 2 and 3, keep
    // their prize and seals.
    r.boletos = con.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 0, cobrado = 0, llave3 = '0', llave4 = '0' "
                                            "WHERE %1 AND estatus IN (0, 1)")
                                 .arg(condicion),
                             parametros)
                    .filas;

    QVariantList marcas{t.idHipodromo, fecha, t.primera, t.ultima};
    // The ver <> 0 condition limits the update, and so the returned count, to combinations that
    // were marked.
    QString sql = QStringLiteral("UPDATE %1 SET ver = 0 WHERE id_hipodromo = ? AND fecha = ? AND carrera_inicio = ? "
                                 "AND carrera_final = ? AND ver <> 0")
                      .arg(t.juego.tabla());
    if (centro) {
        sql += QStringLiteral(" AND id_ch = ?");
        marcas.append(*centro);
    }
    r.combinaciones = con.ejecutar(sql, marcas).filas;
    return r;
}
