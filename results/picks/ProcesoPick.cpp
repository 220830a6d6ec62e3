/*
 * Turns a typed pick result into database changes within one retried transaction. intentar sets
 * the order: lock the races, run the checks that can reject, reset earlier marks and prizes,
 * record the result, mark the combinations still alive and, only when the result is complete,
 * award the prizes. The SQL uses positional placeholders, so code that adds a condition also
 * appends its values to the parameter list in the same order. Prizes are written centre by centre
 * because one of the seals includes the centre.
 */
#include "results/picks/ProcesoPick.h"

#include "core/Enumeraciones.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "results/CaballosLlegada.h"
#include "results/ExpresionesPremio.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

namespace {

// El tope del juego en la clase del hipódromo (0 no limita).
double leerTope(Conexion& con, const TramoPick& t)
{
    // The LEFT JOIN keeps the racecourse row even when its class has no rules, so an empty result
    // means an unknown racecourse and conreglas = 0 a class without limits. A null cap becomes 0.
    // The column name is spliced in because a placeholder can only stand for a value.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT r.id_clase IS NOT NULL AS conreglas, COALESCE(r.%1, 0) AS tope FROM hipodromos h "
                       "LEFT JOIN hipodromos_reglas r ON r.id_clase = h.id_clase WHERE h.id_hipodromo = ? LIMIT 1")
            .arg(ColumnaTopePick(t.juego)),
        {t.idHipodromo});
    if (r.vacio())
        throw PickNoProcesado(QStringLiteral("EL HIPODROMO SELECCIONADO NO EXISTE: NO SE PROCESO EL ") + t.juego.nombre);
    if (r.valor(0, u"conreglas").toLongLong() == 0)
        throw PickNoProcesado(QStringLiteral("LA CLASE DEL HIPODROMO NO TIENE LIMITES DE PAGO: NO SE PROCESO EL ") +
                              t.juego.nombre);
    return r.valor(0, u"tope").toDouble();
}

// std::nullopt stands for all centres and leaves the id_ch filter out later on. If several rows
// share the name, the lowest id_ch wins.
std::optional<qint64> leerCentro(Conexion& con, const QString& texto, const JuegoPick& juego)
{
    if (EsTodosLosCentros(texto))
        return std::nullopt;
    const Resultado r = con.consultar(
        QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? ORDER BY id_ch LIMIT 1"), {texto});
    if (r.vacio())
        throw PickNoProcesado(QStringLiteral("NO EXISTE EL CENTRO HIPICO \"%1\": NO SE PROCESO EL %2")
                                  .arg(texto, juego.nombre));
    return r.valor(0, 0).toLongLong();
}

// Las combinaciones del tramo (de un centro, si se da), con sus parámetros.
QString condicionTramo(const TramoPick& t, QDate fecha, std::optional<qint64> centro, QVariantList& parametros,
                       const QString& alias = {})
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    parametros.append({t.idHipodromo, fecha, t.primera, t.ultima});
    // arg replaces all the %1 marks at once, so alias p gives p.id_hipodromo, p.fecha and so on,
    // and no alias gives bare names. The placeholders follow the order of the values appended
    // above, with the centre last.
    QString c = QStringLiteral("%1id_hipodromo = ? AND %1fecha = ? AND %1carrera_inicio = ? AND %1carrera_final = ?").arg(a);
    if (centro) {
        c += QStringLiteral(" AND %1id_ch = ?").arg(a);
        parametros.append(*centro);
    }
    return c;
}

// Every call inserts a new confirmation row, whereas the dividend overwrites a column of the last
// race: for races 3 to 8 it goes to race 8, although the tickets are found by race 3.
void registrar(Conexion& con, const SolicitudProcesoPick& s, const DiaNegocio& dia)
{
    const TramoPick& t = s.tramo;
    con.ejecutar(QStringLiteral("INSERT INTO confirmaciones_piks (id_confirmacion, fecha, hora, id_hipodromo, "
                                "rango_carreras, dividendo, llegadas, id_usuario, id_juego) "
                                "VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {dia.fecha, dia.hora.toString(QStringLiteral("HH:mm:ss")), t.idHipodromo,
                  TextoCarrerasPick(t.primera, t.ultima), s.dividendo, TextoLlegadasPick(s.patas), s.idUsuario,
                  aEntero(t.juego.codigo)});
    con.ejecutar(QStringLiteral("UPDATE carreras SET %1 = ? WHERE carrera = ? AND fecha = ? AND id_hipodromo = ?")
                     .arg(ColumnaDividendoPick(t.juego)),
                 {s.dividendo, t.ultima, dia.fecha, t.idHipodromo});
}

// ver = 1 en las combinaciones cuyas patas decididas del principio aciertan.
qint64 marcar(Conexion& con, const SolicitudProcesoPick& s, QDate fecha, std::optional<qint64> centro)
{
    const int patas = PatasAMarcar(s.patas);
    // Without this exit the UPDATE would carry only the condition of the run and mark all its
    // combinations.
    if (patas == 0)
        return 0;
    QVariantList parametros;
    QString sql = QStringLiteral("UPDATE %1 SET ver = 1 WHERE ").arg(s.tramo.juego.tabla()) +
                  condicionTramo(s.tramo, fecha, centro, parametros);
    for (int k = 0; k < patas; ++k) {
        QStringList marcas;
        // A leg counted by PatasAMarcar sums more than 0, so at least one horse enters the list
        // and IN is never left empty.
        for (int caballo : s.patas[k]) {
            if (caballo > 0) {  // una casilla vacía no es un caballo
                marcas.append(QStringLiteral("?"));
                parametros.append(caballo);
            }
        }
        // Winners {5,0,0,0} and {3,7,0,0} yield c1 IN (?) AND c2 IN (?,?), with 5, 3 and 7
        // appended in that order.
        sql += QStringLiteral(" AND c%1 IN (%2)").arg(k + 1).arg(marcas.join(u','));
    }
    return con.ejecutar(sql, parametros).filas;
}

// Centros de los boletos del pick que se pueden premiar: cada uno lleva su sello llave6.
QList<qint64> centrosPorPremiar(Conexion& con, const TramoPick& t, QDate fecha, std::optional<qint64> centro)
{
    if (centro)
        return {*centro};
    const Resultado r = con.consultar(
        QStringLiteral("SELECT DISTINCT id_ch FROM ma_exoticas WHERE carrera = ? AND fecha = ? AND id_hipodromo = ? "
                       "AND id_juego = ? AND estatus IN (0, 1) ORDER BY id_ch"),
        {t.primera, fecha, t.idHipodromo, aEntero(t.juego.codigo)});
    QList<qint64> centros;
    for (qsizetype i = 0; i < r.filas(); ++i)
        centros.append(r.valor(i, 0).toLongLong());
    return centros;
}

// Premia de una vez los boletos de un centro: las combinaciones ganadoras limpias (sin
// retirados) contadas por boleto, unidas a sus boletos por pagar o sin premio, con la cuenta
// de PremioExotico (sin devolución de combinaciones: las que llevan un retirado no cuentan).
qint64 premiarCentro(Conexion& con, const SolicitudProcesoPick& s, QDate fecha, double tope, qint64 centro)
{
    const TramoPick& t = s.tramo;
    QStringList limpias;
    for (int k = 1; k <= t.juego.patas; ++k)
        limpias.append(QStringLiteral("p.ret%1 = 0").arg(k));
    const SellosPremioPick sellos = SellosPremio(s.dividendo, t.primera, centro, s.claveSello);

    QVariantList parametros;
    const QString tramo = condicionTramo(t, fecha, centro, parametros, QStringLiteral("p"));
    const QString cobrado = ExpresionPremioExotico({QStringLiteral("g.monto"), QStringLiteral("g.aptas"),
                                                    QStringLiteral("g.cantganadores"), QString(),
                                                    QStringLiteral("q.dividendo"), QStringLiteral("q.tope")});
    // The inner query reduces the marked combinations to one row per ticket, and HAVING drops
    // tickets whose aptas is not above 0. q is a one-row table that binds the dividend and the cap
    // once, however often the prize expression names them.
    const QString sql =
        QStringLiteral("UPDATE ma_exoticas e JOIN (SELECT p.nu_boleto, COUNT(*) AS cantganadores, MAX(p.monto) AS monto, "
                       "MAX(p.aptas) AS aptas FROM %1 p WHERE %2 AND p.ver = 1 AND %3 GROUP BY p.nu_boleto "
                       "HAVING MAX(p.aptas) > 0) g ON g.nu_boleto = e.nu_boleto "
                       "JOIN (SELECT ? AS dividendo, ? AS tope) q "
                       "SET e.cobrado = %4, e.estatus = 1, e.llave3 = ?, e.llave6 = ? "
                       "WHERE e.carrera = ? AND e.fecha = ? AND e.id_hipodromo = ? AND e.id_juego = ? "
                       "AND e.estatus IN (0, 1) AND e.id_ch = ?")
            .arg(t.juego.tabla(), tramo, limpias.join(QStringLiteral(" AND ")), cobrado);
    // Values must follow the text of the statement: the run condition inside the subquery comes
    // first, then q, the seals in SET and the outer WHERE.
    parametros.append({s.dividendo, tope, sellos.llave3, sellos.llave6, t.primera, fecha,
                       t.idHipodromo, aEntero(t.juego.codigo), centro});
    return con.ejecutar(sql, parametros).filas;
}

// Cada ganador tecleado de la pata k corre, sin retirar, en la carrera primera + k − 1; si
// no, PickNoProcesado con la pata nombrada. Una casilla vacía (0) no es un caballo.
void exigirCorredores(Conexion& con, const SolicitudProcesoPick& s, QDate fecha)
{
    const TramoPick& t = s.tramo;
    QList<CaballoTecleado> caballos;
    // k counts from 0: with first race 3, the third leg has k = 2 and is checked against race 5,
    // while the message names it as leg 3.
    for (qsizetype k = 0; k < s.patas.size(); ++k)
        for (int caballo : s.patas[k])
            caballos.append({QStringLiteral("DE LA PATA %1 DEL %2").arg(k + 1).arg(t.juego.nombre), t.primera + k,
                             caballo});
    if (const auto rechazo = RevisarCaballosLlegada(con, fecha, t.idHipodromo, caballos))
        throw PickNoProcesado(*rechazo);
}

ProcesoPickHecho intentar(Conexion& con, const SolicitudProcesoPick& s)
{
    Transaccion transaccion(con);
    const TramoPick& t = s.tramo;
    const DiaNegocio dia = LeerDiaNegocio(con);
    // The lock comes before the other checks so that a second run on the same first race waits
    // here; a true result means that race still sells this pick.
    if (BloquearTramoPick(con, t, dia.fecha))
        throw PickNoProcesado(QStringLiteral("LA CARRERA %1 TODAVIA VENDE EL %2: CIERRE SU VENTA ANTES DE PROCESAR")
                                  .arg(t.primera)
                                  .arg(t.juego.nombre));
    exigirCorredores(con, s, dia.fecha);
    const double tope = leerTope(con, t);
    const std::optional<qint64> centro = leerCentro(con, s.centro, t.juego);

    ProcesoPickHecho hecho;
    // Marks and prizes from an earlier processing go first; otherwise, correcting a winner would
    // leave the old combinations marked beside the new ones.
    ReiniciarPick(con, t, dia.fecha, centro);
    registrar(con, s, dia);
    hecho.marcadas = marcar(con, s, dia.fecha, centro);
    // A partial result can still mark live combinations but awards nothing: winners in only two
    // legs of a Pick 3 give product 0, so completo stays false.
    hecho.completo = ProductoPatas(s.patas) > 0 && s.dividendo > 0;
    if (hecho.completo && hecho.marcadas > 0)
        for (qint64 c : centrosPorPremiar(con, t, dia.fecha, centro))
            hecho.premiados += premiarCentro(con, s, dia.fecha, tope, c);
    hecho.pagadosIntactos = ContarPagadosPick(con, t, dia.fecha, centro);
    transaccion.confirmar();
    return hecho;
}

}  // namespace

ProcesoPickHecho ProcesarPick(Conexion& con, const SolicitudProcesoPick& s)
{
    // A wrong number of legs is a caller's error, thrown before a transaction opens. A longer list
    // could make marcar name columns beyond the legs of the game.
    if (s.patas.size() != s.tramo.juego.patas)
        throw std::invalid_argument("Las patas del resultado no son las del pick");
    // Each attempt builds its own ProcesoPickHecho, so counts from an undone attempt are not added
    // to the next.
    return ReintentarTransaccion([&] { return intentar(con, s); });
}
