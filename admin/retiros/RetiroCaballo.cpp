/*
 * Withdraws a horse from a race, or undoes it, and moves the affected tickets between sold and
 * refund due in a single transaction. Both directions follow the same order: lock the race, change
 * the horse's row, count the runners, derive the effect with EfectoDeRetiro, then update
 * win/place/show tickets and the three exotic games. SQL is assembled from fragments with
 * positional parameters, so each helper's values must be appended in the order its text appears in
 * the statement. PreverRetiro only reads, to feed the confirmation question.
 */
#include "admin/retiros/RetiroCaballo.h"

#include "core/Cifrado.h"
#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

#include <QStringList>

namespace admin {
namespace {

// The two statuses the updates move tickets between. Filtering on the starting one keeps tickets
// in other statuses, such as refunds already paid, out of the change and out of the row counts.
constexpr int kVendido = aEntero(EstatusBoleto::SinPremio);
constexpr int kDevolucion = aEntero(EstatusBoleto::DevolucionPorPagar);

MinimosExoticos leerMinimos(Conexion& con)
{
    const Resultado r = con.consultar(
        QStringLiteral("SELECT exacta_cantcab, trifecta_cantcab, super_cantcab FROM configuracion "
                       "ORDER BY id_configuracion LIMIT 1"));
    // Without a configuration row the minimums stay at 0, so no exotic game is refunded in full.
    if (r.vacio())
        return {};
    return {r.valor(0, 0).toLongLong(), r.valor(0, 1).toLongLong(), r.valor(0, 2).toLongLong()};
}

// "CASE <columna> WHEN ? THEN ? ... ELSE llave6 END" con el sello de cada centro que tiene
// boletos en la carrera, y sus parámetros. Los centros salen de la base; los sellos los hace
// el cifrado del sistema.
struct SelloPorCentro {
    // Goes together with parametros: wherever this text is placed, its values must be bound at
    // that same point.
    QString expresion;
    QVariantList parametros;
};

SelloPorCentro sellosDeCentros(Conexion& con, const CarreraAdmin& c, const QString& clave, const QString& alias)
{
    // UNION drops duplicates, so a centre with tickets in both tables gets one WHEN. The race
    // parameters are bound twice, once for each SELECT.
    const Resultado centros = con.consultar(
        QStringLiteral("SELECT id_ch FROM ma_principal") + kDeLaCarrera +
            QStringLiteral(" UNION SELECT id_ch FROM ma_exoticas") + kDeLaCarrera,
        c.parametros() + c.parametros());
    SelloPorCentro s;
    s.expresion = QStringLiteral("CASE %1id_ch").arg(alias);
    for (qsizetype i = 0; i < centros.filas(); ++i) {
        // Centres 3 and 12 give two "WHEN ? THEN ?" pairs, bound as 3, its seal, 12, its seal. The
        // seal depends on the centre, hence a CASE instead of one value for the race.
        const qint64 centro = centros.valor(i, 0).toLongLong();
        s.expresion += QStringLiteral(" WHEN ? THEN ?");
        s.parametros << centro << Encriptar(TextoSelloDevolucion(c.carrera, centro), clave);
    }
    // Sin boletos en la carrera no hay centro que sellar: el sello queda como estaba.
    s.expresion = centros.vacio() ? alias + QStringLiteral("llave6")
                                  : s.expresion + QStringLiteral(" ELSE %1llave6 END").arg(alias);
    return s;
}

// "d.c1 = ? OR d.c2 = ? ..." para los puestos del juego, con el caballo en cada uno.
QString algunPuesto(CodigoJuego juego, QVariantList& parametros, qint64 caballo)
{
    // Appends one value per position to the caller's list, so the values of earlier placeholders
    // must already be there.
    QStringList puestos;
    for (int k = 1; k <= PuestosExotico(juego); ++k) {
        puestos << QStringLiteral("d.c%1 = ?").arg(k);
        parametros << caballo;
    }
    return puestos.join(QStringLiteral(" OR "));
}

// Las marcas de retiro (ret1..ret4) de los puestos donde va el caballo.
void marcarPuestos(Conexion& con, const CarreraAdmin& c, CodigoJuego juego, qint64 caballo, int marca)
{
    QStringList asignaciones;
    QVariantList parametros;
    for (int k = 1; k <= PuestosExotico(juego); ++k) {
        // IF writes the old mark back where another horse runs, so marks of other withdrawals
        // survive. For horse 7 in an Exacta with mark 1, the values added are 7, 1, 7, 1.
        asignaciones << QStringLiteral("d.ret%1 = IF(d.c%1 = ?, ?, d.ret%1)").arg(k);
        parametros << caballo << marca;
    }
    parametros << c.parametros();
    // Called after the race parameters were added, because its placeholders come last in the
    // WHERE.
    const QString condicion = algunPuesto(juego, parametros, caballo);
    con.ejecutar(QStringLiteral("UPDATE %1 d SET %2 WHERE d.fecha = ? AND d.id_hipodromo = ? AND d.carrera = ? AND (%3)")
                     .arg(tablaDetalleJuego(juego), asignaciones.join(QStringLiteral(", ")), condicion),
                 parametros);
}

// Los boletos de una sola combinación del juego que llevan el caballo, como unión de
// ma_exoticas e: sus números salen de una pasada por las combinaciones de la carrera (por su
// índice) y se unen a cada boleto por su número. Una subconsulta por boleto recorría las
// combinaciones de la carrera una vez por cada boleto, con la carrera bloqueada.
QString boletosDeUnaCombinacion(const CarreraAdmin& c, CodigoJuego juego, QVariantList& parametros, qint64 caballo,
                                const QString& ademas)
{
    // The JOIN stands before SET in the final UPDATE, so callers pass a list that is still empty
    // and add the SET and WHERE values afterwards. DISTINCT leaves each ticket number once.
    parametros << c.parametros();
    const QString puestos = algunPuesto(juego, parametros, caballo);
    return QStringLiteral(" JOIN (SELECT DISTINCT d.nu_boleto FROM %1 d WHERE d.fecha = ? AND d.id_hipodromo = ? "
                          "AND d.carrera = ? AND d.aptas = 1 AND (%2)%3) u ON u.nu_boleto = e.nu_boleto")
        .arg(tablaDetalleJuego(juego), puestos, ademas);
}

qint64 devolverWps(Conexion& con, const CarreraAdmin& c, const SelloPorCentro& sello, const qint64* caballo)
{
    QVariantList parametros = sello.parametros;
    // Order of the placeholders: seal, new status, race, current status and, when given, the
    // horse. A null caballo widens the refund to the whole race.
    parametros << kDevolucion << c.parametros() << kVendido;
    QString sql = QStringLiteral("UPDATE ma_principal SET llave6 = %1, estatus = ?, cobrado = win + place + showj")
                      .arg(sello.expresion) +
                  kDeLaCarrera + QStringLiteral(" AND estatus = ?");
    if (caballo) {
        sql += QStringLiteral(" AND caballo = ?");
        parametros << *caballo;
    }
    return con.ejecutar(sql, parametros).filas;
}

ResultadoRetiro retirar(Conexion& con, const CarreraAdmin& c, qint64 caballo, bool retirarRemate, const QString& clave)
{
    ResultadoRetiro r;
    Transaccion t(con);
    // Leaving here skips confirmar and reports encontrado as false; nothing has been updated yet.
    if (!BloquearCarrera(con, c).contains(caballo))
        return r;
    r.encontrado = true;
    const QVariantList delCaballo = c.parametros() << caballo;
    // Primero el caballo: desde aquí ninguna venta lo lleva.
    con.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1") + kDeLaCarrera + QStringLiteral(" AND nu_caballo = ?"),
                 delCaballo);
    if (retirarRemate)
        con.ejecutar(QStringLiteral("UPDATE carreras_remate SET retirado = 1, tabla1 = 0, mesa1 = 'RET', tabla2 = 0, "
                                    "mesa2 = 'RET', tablacasa = 0, tablacasa2 = 0, invalidado = 0, invalidado2 = 0") +
                         kDeLaCarrera + QStringLiteral(" AND nu_caballo = ?"),
                     delCaballo);

    const SelloPorCentro sello = sellosDeCentros(con, c, clave, QString());
    // Counted after the horse's own update and inside the same transaction, since the effect
    // depends on the runners that remain.
    r.corredores = CorredoresEnCarrera(con, c);
    r.efecto = EfectoDeRetiro(r.corredores, leerMinimos(con));
    // With 4 runners left every sold ticket of the race is refunded; with 5, only those on this
    // horse.
    r.boletosDevueltos = devolverWps(con, c, sello, r.efecto.carreraCompleta ? nullptr : &caballo);

    // Built again with the "e." prefix because the exotic UPDATE names its ticket table e.
    const SelloPorCentro selloExotico = sellosDeCentros(con, c, clave, QStringLiteral("e."));
    for (const CodigoJuego juego : kJuegosExoticos) {
        QVariantList parametros;
        QString sql;
        // A full refund needs no look at the combinations: it takes the game's sold tickets by
        // id_juego and leaves llave6 and the position marks as they are.
        if (r.efecto.juegosCompletos.contains(juego)) {
            parametros << kDevolucion << c.parametros() << aEntero(juego) << kVendido;
            sql = QStringLiteral("UPDATE ma_exoticas e SET e.estatus = ?, e.cobrado = e.monto WHERE e.fecha = ? "
                                 "AND e.id_hipodromo = ? AND e.carrera = ? AND e.id_juego = ? AND e.estatus = ?");
        } else {
            // Marks every combination with the horse, including those of tickets that the aptas =
            // 1 condition below keeps from being refunded.
            marcarPuestos(con, c, juego, caballo, 1);
            const QString unaCombinacion = boletosDeUnaCombinacion(c, juego, parametros, caballo, QString());
            // The join's values are already in the list; the seal, the status and the WHERE values
            // follow in the order of the text.
            parametros << selloExotico.parametros << kDevolucion << c.parametros() << aEntero(juego) << kVendido;
            sql = QStringLiteral("UPDATE ma_exoticas e%1 SET e.llave6 = %2, e.estatus = ?, e.cobrado = e.monto "
                                 "WHERE e.fecha = ? AND e.id_hipodromo = ? AND e.carrera = ? AND e.id_juego = ? "
                                 "AND e.estatus = ?")
                      .arg(unaCombinacion, selloExotico.expresion);
        }
        r.exoticosDevueltos += con.ejecutar(sql, parametros).filas;
    }
    t.confirmar();
    return r;
}

ResultadoRetiro devolver(Conexion& con, const CarreraAdmin& c, qint64 caballo)
{
    ResultadoRetiro r;
    Transaccion t(con);
    if (!BloquearCarrera(con, c).contains(caballo))
        return r;
    r.encontrado = true;
    const QVariantList delCaballo = c.parametros() << caballo;
    // Must come before the exotic tickets are examined: the NOT EXISTS below looks for withdrawn
    // horses and would otherwise find this one.
    con.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0") + kDeLaCarrera + QStringLiteral(" AND nu_caballo = ?"),
                 delCaballo);
    con.ejecutar(QStringLiteral("UPDATE carreras_remate SET retirado = 0") + kDeLaCarrera +
                     QStringLiteral(" AND nu_caballo = ?"),
                 delCaballo);
    r.corredores = CorredoresEnCarrera(con, c);
    // Con el campo todavía por debajo del mínimo, la devolución entera sigue debida.
    r.efecto = EfectoDeRetiro(r.corredores, leerMinimos(con));
    // If 4 runners remain even with the horse back, the win, place and show refunds stand. With 5,
    // this horse's unpaid refunds go back to sold, with cobrado and llave6 reset.
    if (!r.efecto.carreraCompleta)
        r.boletosDevueltos = con.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = ?, cobrado = 0, llave6 = '0'") +
                                              kDeLaCarrera + QStringLiteral(" AND caballo = ? AND estatus = ?"),
                                          QVariantList{kVendido} + delCaballo + QVariantList{kDevolucion})
                                 .filas;
    for (const CodigoJuego juego : kJuegosExoticos) {
        // Before the continue, so the horse's marks are cleared even when the game stays refunded
        // in full.
        marcarPuestos(con, c, juego, caballo, 0);
        if (r.efecto.juegosCompletos.contains(juego))
            continue;
        // Sólo vuelve a venta el boleto cuya combinación no lleva otro caballo retirado.
        QStringList otros;
        // All positions are listed, this horse's too, which is harmless because it is no longer
        // withdrawn. With 3 and 7 both withdrawn, an Exacta 3-7 stays refunded when 3 returns and
        // goes back to sold when 7 does.
        for (int k = 1; k <= PuestosExotico(juego); ++k)
            otros << QStringLiteral("d.c%1").arg(k);
        // Carries no placeholders, so it can be added to the join without changing the parameter
        // order.
        const QString sinOtroRetirado =
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM carreras x WHERE x.fecha = d.fecha AND x.id_hipodromo = "
                           "d.id_hipodromo AND x.carrera = d.carrera AND x.retirado = 1 AND x.nu_caballo IN (%1))")
                .arg(otros.join(QStringLiteral(", ")));
        QVariantList parametros;
        const QString unaCombinacion = boletosDeUnaCombinacion(c, juego, parametros, caballo, sinOtroRetirado);
        parametros << kVendido << c.parametros() << aEntero(juego) << kDevolucion;
        const QString sql = QStringLiteral("UPDATE ma_exoticas e%1 SET e.estatus = ?, e.cobrado = 0, e.llave6 = '0' "
                                           "WHERE e.fecha = ? AND e.id_hipodromo = ? AND e.carrera = ? "
                                           "AND e.id_juego = ? AND e.estatus = ?")
                                .arg(unaCombinacion);
        r.exoticosDevueltos += con.ejecutar(sql, parametros).filas;
    }
    t.confirmar();
    return r;
}

}  // namespace

PrevisionRetiro PreverRetiro(Conexion& con, const CarreraAdmin& c, qint64 caballo)
{
    PrevisionRetiro p;
    // Each comparison counts as 1 or 0, so the sums count rows. "quedan" leaves the horse out
    // whether or not it is already withdrawn: 7 horses with another one withdrawn give 5. A race
    // without rows gives NULL sums, read as 0, and encontrado stays false.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT SUM(nu_caballo = ?) AS esta, SUM(nu_caballo = ? AND retirado = 1) AS retirado, "
                       "SUM(retirado = 0 AND nu_caballo <> ?) AS quedan FROM carreras") +
            kDeLaCarrera,
        QVariantList{caballo, caballo, caballo} + c.parametros());
    p.encontrado = r.valor(0, u"esta").toLongLong() > 0;
    p.retirado = r.valor(0, u"retirado").toLongLong() > 0;
    p.corredoresDespues = r.valor(0, u"quedan").toLongLong();
    // No lock is held after this reading, so the field may change before the user confirms;
    // retirar counts again under its own lock.
    p.minimos = leerMinimos(con);
    return p;
}

ResultadoRetiro RetirarCaballo(Conexion& con, const CarreraAdmin& c, qint64 caballo, bool retirarRemate,
                               const QString& claveSello)
{
    // The result and the Transaccion are created inside retirar, so a repeated run starts its
    // counts from zero.
    return ReintentarTransaccion([&] { return retirar(con, c, caballo, retirarRemate, claveSello); });
}

ResultadoRetiro DevolverRetiro(Conexion& con, const CarreraAdmin& c, qint64 caballo)
{
    return ReintentarTransaccion([&] { return devolver(con, c, caballo); });
}

}  // namespace admin
