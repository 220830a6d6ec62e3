/*
 * Reads and changes the rows of one race in carreras: its runners, the games on sale, the state of
 * each horse and its maximum win bet. The three writers share one shape: inside a retried
 * transaction they lock the race with BloquearCarrera, check that the race or horse is there,
 * update and commit. Their early returns come before any write. The reads take no locks.
 */
#include "admin/carrera/DatosCarrera.h"

#include "core/db/Conexion.h"
#include "core/ReintentarTransaccion.h"

#include <QStringList>

namespace admin {

CarreraCargada CargarCarrera(Conexion& con, const CarreraAdmin& c)
{
    QString columnas;
    // The sale columns follow the five fixed ones in kColumnasVenta order, which is what lets the
    // code below find game j at column 5 + j.
    for (const char* columna : kColumnasVenta)
        columnas += QStringLiteral(", ") + QLatin1String(columna);
    const Resultado r = con.consultar(QStringLiteral("SELECT id_carrera, nu_caballo, caballo, retirado, estado") +
                                          columnas + QStringLiteral(" FROM carreras") + kDeLaCarrera +
                                          QStringLiteral(" ORDER BY id_carrera"),
                                      c.parametros());
    CarreraCargada carga;
    for (qsizetype i = 0; i < r.filas(); ++i)
        carga.corredores << CorredorAdmin{r.valor(i, u"id_carrera").toLongLong(), r.valor(i, u"nu_caballo").toLongLong(),
                                          r.valor(i, u"caballo").toString(), r.valor(i, u"retirado").toInt(),
                                          r.valor(i, u"estado").toInt()};
    // The flags come from the first row, because FijarVenta writes the same value to all rows of
    // the race. Game 2, ventap2, is column 7. Without rows all flags stay false.
    if (!r.vacio())
        for (size_t j = 0; j < kColumnasVenta.size(); ++j)
            carga.abierta[j] = r.valor(0, 5 + static_cast<int>(j)).toInt() == 1;
    return carga;
}

QList<HipodromoDelDia> HipodromosDelDia(Conexion& con, const QDate& fecha, bool porNombre)
{
    const Resultado r = con.consultar(
        QStringLiteral("SELECT h.id_hipodromo, h.hipodromo FROM hipodromos h WHERE h.estatus = 1 AND EXISTS "
                       "(SELECT 1 FROM carreras c WHERE c.id_hipodromo = h.id_hipodromo AND c.fecha = ?)") +
            (porNombre ? QStringLiteral(" ORDER BY h.hipodromo, h.id_hipodromo") : QString()),
        {fecha});
    QList<HipodromoDelDia> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista << HipodromoDelDia{r.valor(i, 0).toLongLong(), r.valor(i, 1).toString()};
    return lista;
}

qint64 CarreraInicial(Conexion& con, qint64 idHipodromo, const QDate& fecha)
{
    const Resultado abierta = con.consultar(
        QStringLiteral("SELECT MIN(carrera) FROM carreras WHERE id_hipodromo = ? AND fecha = ? AND venta = 1"),
        {idHipodromo, fecha});
    // MIN over no matching rows still returns one row holding NULL, so the null test is what
    // detects that no race is open.
    if (!abierta.valor(0, 0).isNull())
        return abierta.valor(0, 0).toLongLong();
    return con.consultar(QStringLiteral("SELECT MAX(carrera) FROM carreras WHERE id_hipodromo = ?"), {idHipodromo})
        .valor(0, 0)
        .toLongLong();
}

bool CarreraProcesada(Conexion& con, const CarreraAdmin& c)
{
    return con.consultar(QStringLiteral("SELECT COUNT(*) FROM carreras") + kDeLaCarrera +
                             QStringLiteral(" AND div_win1a > 0"),
                         c.parametros())
               .valor(0, 0)
               .toLongLong() > 0;
}

qint64 FijarVenta(Conexion& con, const CarreraAdmin& c, const std::array<bool, 7>& juegos, bool abrir)
{
    // The return type is spelled out because the lambda returns both a plain 0 and a qint64, which
    // deduction would reject.
    return ReintentarTransaccion([&]() -> qint64 {
        Transaccion t(con);
        const qint64 filas = BloquearCarrera(con, c).size();
        if (filas == 0)
            return 0;
        const QString valor = abrir ? QStringLiteral("'1'") : QStringLiteral("'0'");
        // vv is assigned even when no game is marked, so the SET list is never empty and the
        // UPDATE stays valid.
        QStringList asignaciones{QStringLiteral("vv = ") + valor};
        // Opening games 0 and 3 yields vv = '1', venta = '1', ventap3 = '1'; unmarked games keep
        // their value.
        for (size_t j = 0; j < juegos.size(); ++j)
            if (juegos[j])
                asignaciones << QLatin1String(kColumnasVenta[j]) + QStringLiteral(" = ") + valor;
        con.ejecutar(QStringLiteral("UPDATE carreras SET ") + asignaciones.join(QStringLiteral(", ")) + kDeLaCarrera,
                     c.parametros());
        t.confirmar();
        return filas;
    });
}

bool FijarEstadoCaballo(Conexion& con, const CarreraAdmin& c, qint64 caballo, EstadoCaballo estado)
{
    return ReintentarTransaccion([&] {
        Transaccion t(con);
        // Looking in the locked list tells an absent horse apart from one that already had this
        // state.
        if (!BloquearCarrera(con, c).contains(caballo))
            return false;
        con.ejecutar(QStringLiteral("UPDATE carreras SET estado = ?") + kDeLaCarrera + QStringLiteral(" AND nu_caballo = ?"),
                     QVariantList{aEntero(estado)} + c.parametros() + QVariantList{caballo});
        t.confirmar();
        return true;
    });
}

qint64 FijarMaximoGanador(Conexion& con, const CarreraAdmin& c, qint64 caballo, qint64 monto)
{
    return ReintentarTransaccion([&]() -> qint64 {
        Transaccion t(con);
        const QList<qint64> numeros = BloquearCarrera(con, c);
        // Horse 0 stands for the whole race and skips this check; another number must be among the
        // locked rows.
        if (caballo != 0 && !numeros.contains(caballo))
            return 0;
        QVariantList parametros = QVariantList{monto} + c.parametros();
        QString sql = QStringLiteral("UPDATE carreras SET apuesta_max_win = ?") + kDeLaCarrera;
        if (caballo != 0) {
            sql += QStringLiteral(" AND nu_caballo = ?");
            parametros << caballo;
        }
        con.ejecutar(sql, parametros);
        t.confirmar();
        // The count comes from the locked rows, not from the UPDATE: a race of eight rows returns
        // 8 even if some already had that amount.
        return caballo != 0 ? qint64{1} : numeros.size();
    });
}

QList<double> CuposDelCentro(Conexion& con, const QString& centro)
{
    const Resultado r = con.consultar(QStringLiteral("SELECT * FROM venta_cupo_ganadores WHERE ch = ?"), {centro});
    QList<double> cupos;
    // Columns are read by name because the query selects them all; horse i ends up at index i - 1.
    if (!r.vacio())
        for (int i = 1; i <= 16; ++i)
            cupos << r.valor(0, QStringLiteral("cab%1").arg(i)).toDouble();
    return cupos;
}

}  // namespace admin
