/*
 * Opens, closes, lists and reschedules races directly in the carreras table, where one race can
 * span several rows. Queries on the business date join configuracion, while CerrarCarrera,
 * AbrirCarrera and DesplazarHoras take the date from the caller. Those three run in a retried
 * transaction and commit only on full success, so an early return changes nothing. Time arithmetic
 * in C++ uses whole minutes since midnight.
 */
#include "dayops/CierreCarreras.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

namespace {

const QString kTodos = QStringLiteral("TODOS");
const QString kCerrarTodo = QStringLiteral(
    "venta = 0, venta_rm = 0, ventap2 = 0, ventap3 = 0, ventap4 = 0, ventap5 = 0, ventap6 = 0");

// Seconds are dropped: 14:35:50 gives 14 * 60 + 35 = 875.
int minutosDelDia(QTime t) { return t.hour() * 60 + t.minute(); }

// Shared by closing and opening. yaEstaba must describe exactly the state that sets produces: rows
// already in it are skipped, so a count of 0 means SinCambio, while the earlier SELECT tells a
// race without rows apart as SinCarrera. One differing row is enough for Hecho.
CambioCarrera cambiar(Conexion& c, qint64 idHipodromo, qint64 carrera, QDate fecha, const QString& sets,
                      const QString& yaEstaba)
{
    return ReintentarTransaccion([&] {
        Transaccion t(c);
        const Resultado filas = c.consultar(
            QStringLiteral("SELECT id_carrera FROM carreras WHERE id_hipodromo = ? AND carrera = ? AND fecha = ? "
                           "FOR UPDATE"),
            {idHipodromo, carrera, fecha});
        if (filas.vacio())
            return CambioCarrera::SinCarrera;
        const qint64 cambiadas =
            c.ejecutar(QStringLiteral("UPDATE carreras SET %1 WHERE id_hipodromo = ? AND carrera = ? AND fecha = ? "
                                      "AND NOT %2")
                           .arg(sets, yaEstaba),
                       {idHipodromo, carrera, fecha})
                .filas;
        t.confirmar();
        return cambiadas > 0 ? CambioCarrera::Hecho : CambioCarrera::SinCambio;
    });
}

}  // namespace

// 14:35:50 against a clock of 14:30:10 gives 875 - 870 = 5.
int MinutosHasta(QTime horaCarrera, QTime reloj) { return minutosDelDia(horaCarrera) - minutosDelDia(reloj); }

qint64 NumeroCarreraTecleado(const QString& texto)
{
    qsizetype fin = 0;
    const QString t = texto.trimmed();
    // isDigit also accepts digits of other scripts, hence the limit to codes below 128. Stopping
    // at 9 digits keeps the conversion within range: "12a" gives 12 and "1234567890" gives
    // 123456789.
    while (fin < t.size() && t[fin].isDigit() && t[fin].unicode() < 128 && fin < 9)
        ++fin;
    return fin == 0 ? 0 : t.left(fin).toLongLong();
}

qint64 CerrarCarrerasVencidas(Conexion& conexion)
{
    // A race at 14:30:00 stays open while the clock reads 14:30:45, since that is cut to 14:30:00,
    // and closes from 14:31 on. The final OR group skips rows with every flag at 0, so repeated
    // calls count only real closures.
    return conexion
        .ejecutar(QStringLiteral("UPDATE carreras c JOIN configuracion k ON c.fecha = k.fecha SET c.venta = 0, "
                                 "c.venta_rm = 0, c.ventap2 = 0, c.ventap3 = 0, c.ventap4 = 0, c.ventap5 = 0, "
                                 "c.ventap6 = 0 WHERE c.hora < MAKETIME(HOUR(k.hora), MINUTE(k.hora), 0) AND "
                                 "(c.venta = 1 OR c.venta_rm = 1 OR c.ventap2 = 1 OR c.ventap3 = 1 OR c.ventap4 = 1 "
                                 "OR c.ventap5 = 1 OR c.ventap6 = 1)"))
        .filas;
}

Resultado ListarCarreras(Conexion& conexion, ListaCarreras lista, const QString& hipodromo)
{
    const bool todos = hipodromo == kTodos;
    // Only this case adds id_hipodromo, as a fifth column at the end, so the positions of the
    // other four never shift.
    const bool conId = lista == ListaCarreras::Abiertas && !todos;
    QString sql = QStringLiteral("SELECT DISTINCT h.hipodromo, c.carrera, c.hora, c.venta%1 FROM carreras c "
                                 "JOIN hipodromos h ON h.id_hipodromo = c.id_hipodromo "
                                 "JOIN configuracion k ON k.fecha = c.fecha WHERE 1 = 1")
                      .arg(conId ? QStringLiteral(", c.id_hipodromo") : QString());
    QVariantList parametros;
    if (!todos) {
        sql += QStringLiteral(" AND h.hipodromo = ?");
        parametros.append(hipodromo);
    }
    switch (lista) {
    case ListaCarreras::Todas:
        sql += QStringLiteral(" ORDER BY h.hipodromo, c.hora, c.carrera");
        break;
    case ListaCarreras::Abiertas:
        sql += QStringLiteral(" AND c.venta = 1 ORDER BY c.hora, h.hipodromo, c.carrera");
        break;
    case ListaCarreras::Cerradas:
        // Open and closed here depend on venta alone: a race with venta 0 and ventap3 1 is listed
        // as closed, although HayCarrerasAbiertas would still report it open.
        sql += QStringLiteral(" AND c.venta <> 1 ORDER BY h.hipodromo, c.hora, c.carrera");
        break;
    }
    return conexion.consultar(sql, parametros);
}

QStringList HipodromosDelDia(Conexion& conexion)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT DISTINCT h.hipodromo FROM hipodromos h JOIN carreras c ON c.id_hipodromo = "
                       "h.id_hipodromo JOIN configuracion k ON k.fecha = c.fecha WHERE h.estatus = 1 "
                       "ORDER BY h.hipodromo"));
    QStringList nombres;
    for (qsizetype i = 0; i < r.filas(); ++i)
        nombres.append(r.valor(i, 0).toString());
    return nombres;
}

QStringList CarrerasAbiertasDe(Conexion& conexion, const QString& hipodromo)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT DISTINCT c.carrera, c.hora FROM carreras c JOIN hipodromos h ON h.id_hipodromo = "
                       "c.id_hipodromo JOIN configuracion k ON k.fecha = c.fecha WHERE h.hipodromo = ? AND "
                       "c.venta = 1 ORDER BY c.carrera, c.hora"),
        {hipodromo});
    QStringList carreras;
    for (qsizetype i = 0; i < r.filas(); ++i)
        carreras.append(QString::number(r.valor(i, 0).toLongLong()));
    return carreras;
}

std::optional<qint64> IdHipodromoPorNombre(Conexion& conexion, const QString& hipodromo)
{
    // If a name is repeated, the lowest id wins.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_hipodromo FROM hipodromos WHERE hipodromo = ? ORDER BY id_hipodromo LIMIT 1"),
        {hipodromo});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

CambioCarrera CerrarCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha)
{
    // All seven flags must be 0 to count as closed; a race with only ventap6 open still gives
    // Hecho.
    return cambiar(conexion, idHipodromo, carrera, fecha, kCerrarTodo,
                   QStringLiteral("(venta = 0 AND venta_rm = 0 AND ventap2 = 0 AND ventap3 = 0 AND ventap4 = 0 "
                                  "AND ventap5 = 0 AND ventap6 = 0)"));
}

CambioCarrera AbrirCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha)
{
    // ventap3 to ventap6 are neither set nor checked, so whatever they held before stays.
    return cambiar(conexion, idHipodromo, carrera, fecha, QStringLiteral("venta = 1, venta_rm = 1, ventap2 = 1"),
                   QStringLiteral("(venta = 1 AND venta_rm = 1 AND ventap2 = 1)"));
}

ResultadoDesplazamiento DesplazarHoras(Conexion& conexion, const QString& hipodromo, const QString& carrera,
                                       QDate fecha, int minutos)
{
    return ReintentarTransaccion([&] {
        ResultadoDesplazamiento r;
        Transaccion t(conexion);
        QString sql = QStringLiteral("SELECT c.id_hipodromo, c.carrera, MIN(c.hora), MAX(c.hora) FROM carreras c "
                                     "JOIN hipodromos h ON h.id_hipodromo = c.id_hipodromo WHERE c.fecha = ? AND "
                                     "h.hipodromo = ? AND c.venta = 1");
        QVariantList parametros{fecha, hipodromo};
        if (!carrera.isEmpty() && carrera != QStringLiteral("Todas")) {
            bool esNumero = false;
            const qint64 numero = carrera.toLongLong(&esNumero);
            // Text that isn't a number returns with hecho false and fallida empty, the same answer
            // as when no open race matches.
            if (!esNumero)
                return r;
            sql += QStringLiteral(" AND c.carrera = ?");
            parametros.append(numero);
        }
        sql += QStringLiteral(" GROUP BY c.id_hipodromo, c.carrera ORDER BY c.carrera");
        const Resultado carreras = conexion.consultar(sql, parametros);
        constexpr int kMinutosDia = 24 * 60;
        for (qsizetype i = 0; i < carreras.filas(); ++i) {
            // En 64 bits: los minutos tecleados pueden ser cualquier entero.
            const qint64 desde = qint64{minutosDelDia(carreras.valor(i, 2).toTime())} + minutos;
            const qint64 hasta = qint64{minutosDelDia(carreras.valor(i, 3).toTime())} + minutos;
            // A race at 23:50 is minute 1430: +9 gives 1439 and passes, +10 gives 1440 and is
            // refused. MIN guards the early end and MAX the late one, and every race is checked
            // before any row is updated.
            if (desde < 0 || hasta >= kMinutosDia) {
                r.fallida = carreras.valor(i, 1).toLongLong();
                return r;
            }
        }
        for (qsizetype i = 0; i < carreras.filas(); ++i) {
            const qint64 id = carreras.valor(i, 0).toLongLong();
            const qint64 numero = carreras.valor(i, 1).toLongLong();
            const qint64 movidas =
                conexion
                    .ejecutar(QStringLiteral("UPDATE carreras SET hora = ADDTIME(hora, SEC_TO_TIME(?)) WHERE "
                                             "id_hipodromo = ? AND carrera = ? AND fecha = ?"),
                              {qint64{minutos} * 60, id, numero, fecha})
                    .filas;
            // Nothing is confirmed here, yet carreras may already hold earlier races of the loop,
            // so callers must look at hecho before using the list.
            if (movidas == 0) {
                r.fallida = numero;
                return r;
            }
            r.carreras.append(numero);
            r.idHipodromo = id;
        }
        if (r.carreras.isEmpty())
            return r;
        t.confirmar();
        r.hecho = true;
        return r;
    });
}

std::optional<int> MinutosProximaCarrera(Conexion& conexion, qint64 idHipodromo)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT MIN(c.hora), MAX(k.hora) FROM carreras c JOIN configuracion k ON k.fecha = c.fecha "
                       "WHERE c.id_hipodromo = ? AND c.venta = 1"),
        {idHipodromo});
    // An aggregate without GROUP BY returns one row even when no race matches, so the NULL minimum
    // is what signals that none is open.
    if (r.vacio() || r.valor(0, 0).isNull())
        return std::nullopt;
    return MinutosHasta(r.valor(0, 0).toTime(), r.valor(0, 1).toTime());
}
