/*
 * Read-only queries about the day's racetracks, races, runners and pick openings, plus the dollar
 * rate of a centre. The carreras table holds one row per runner, so race-level answers have to
 * group those rows or choose one of them. Values travel as placeholders, while the SQL fragments
 * inserted into the text come from constants in this code. No query here takes a lock, so an
 * answer may be out of date by the time a sale is made.
 */
#include "sale/wps/ConsultasVenta.h"

#include <array>
#include <stdexcept>

namespace {

QString columnaPick(int n)
{
    static const std::array<const char*, 5> columnas = {"ventap2", "ventap3", "ventap4", "ventap5", "ventap6"};
    // Checked before indexing, since the array has no entry for other sizes; n = 2 maps to index 0
    // and n = 6 to index 4.
    if (n < 2 || n > 6)
        throw std::invalid_argument("Un pick abarca de 2 a 6 carreras");
    return QString::fromLatin1(columnas[static_cast<std::size_t>(n - 2)]);
}

QList<CarreraDelDia> carreras(Conexion& con, QDate fecha, qint64 idHipodromo, bool soloAbiertas)
{
    // MIN(venta) reduces the runners to one value per race: rows with 1, 1 and 0 give 0, so the
    // race is left out when only open ones are wanted. The filter goes in HAVING because WHERE
    // would discard the 0 row before grouping and the race would look open.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT carrera, MIN(venta) AS venta, MIN(hora) AS hora FROM carreras "
                       "WHERE fecha = ? AND id_hipodromo = ? GROUP BY carrera %1 ORDER BY carrera")
            .arg(soloAbiertas ? QStringLiteral("HAVING MIN(venta) = 1") : QString()),
        {fecha, idHipodromo});
    QList<CarreraDelDia> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista.append({r.valor(i, u"carrera").toLongLong(), r.valor(i, u"venta").toInt(),
                      r.valor(i, u"hora").toTime()});
    return lista;
}

}  // namespace

QList<HipodromoDelDia> HipodromosDelDia(Conexion& con, QDate fecha, bool ordenados)
{
    // EXISTS yields each racetrack once however many runner rows it has that day; a plain join
    // would repeat it per row. Without `ordenados` the order is up to the database.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT h.hipodromo, h.id_hipodromo FROM hipodromos h WHERE h.estatus = 1 AND EXISTS "
                       "(SELECT 1 FROM carreras c WHERE c.id_hipodromo = h.id_hipodromo AND c.fecha = ?)%1")
            .arg(ordenados ? QStringLiteral(" ORDER BY h.hipodromo, h.id_hipodromo") : QString()),
        {fecha});
    QList<HipodromoDelDia> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista.append({r.valor(i, u"id_hipodromo").toLongLong(), r.valor(i, u"hipodromo").toString()});
    return lista;
}

QList<CarreraDelDia> CarrerasDelHipodromo(Conexion& con, QDate fecha, qint64 idHipodromo)
{
    return carreras(con, fecha, idHipodromo, false);
}

QList<CarreraDelDia> CarrerasAbiertas(Conexion& con, QDate fecha, qint64 idHipodromo)
{
    return carreras(con, fecha, idHipodromo, true);
}

QList<CorredorCarrera> CorredoresDeCarrera(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera)
{
    // Retired runners are included with their flag, so the caller decides how to treat them;
    // id_carrera settles the order between rows with the same number.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT id_carrera, nu_caballo, caballo, retirado, hora FROM carreras "
                       "WHERE carrera = ? AND fecha = ? AND id_hipodromo = ? ORDER BY nu_caballo, id_carrera"),
        {carrera, fecha, idHipodromo});
    QList<CorredorCarrera> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista.append({r.valor(i, u"id_carrera").toLongLong(), r.valor(i, u"nu_caballo").toLongLong(),
                      r.valor(i, u"caballo").toString(), r.valor(i, u"retirado").toInt(),
                      r.valor(i, u"hora").toTime()});
    return lista;
}

std::optional<CaballoBuscado> BuscarCaballo(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera,
                                            qint64 caballo)
{
    // If a number appears twice in the race, the row with the lowest id_carrera is the one
    // returned.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT caballo, retirado, venta FROM carreras WHERE carrera = ? AND fecha = ? "
                       "AND nu_caballo = ? AND id_hipodromo = ? ORDER BY nu_caballo, id_carrera LIMIT 1"),
        {carrera, fecha, caballo, idHipodromo});
    if (r.vacio())
        return std::nullopt;
    return CaballoBuscado{r.valor(0, u"caballo").toString(), r.valor(0, u"retirado").toInt(),
                          r.valor(0, u"venta").toInt()};
}

double ValorDolarCentro(Conexion& con, qint64 idCentro)
{
    const Resultado r =
        con.consultar(QStringLiteral("SELECT valor_dolar FROM centroshipicos WHERE id_ch = ? LIMIT 1"), {idCentro});
    // A centre with no row gives 0, the same as a stored rate of 0; RevisarVentaPick rejects that
    // value for a national currency office.
    return r.vacio() ? 0.0 : r.valor(0, 0).toDouble();
}

std::optional<qint64> PrimeraCarreraPick(Conexion& con, QDate fecha, qint64 idHipodromo, int n)
{
    // One runner row with the column at 1 is enough for its race to count here.
    const Resultado r = con.consultar(QStringLiteral("SELECT MIN(carrera) FROM carreras WHERE id_hipodromo = ? "
                                                     "AND fecha = ? AND %1 = 1")
                                          .arg(columnaPick(n)),
                                      {idHipodromo, fecha});
    // MIN without GROUP BY returns a row even when nothing matches, holding NULL, so the null
    // check is what detects that no race is open; without it the result would be race 0.
    if (r.vacio() || r.valor(0, 0).isNull())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

bool PickAbierto(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera, int n)
{
    const Resultado r = con.consultar(QStringLiteral("SELECT %1 FROM carreras WHERE id_hipodromo = ? AND fecha = ? "
                                                     "AND carrera = ? ORDER BY id_carrera LIMIT 1")
                                          .arg(columnaPick(n)),
                                      {idHipodromo, fecha, carrera});
    // Looks only at the row with the lowest id_carrera, whereas RevisarVentaPick requires the
    // column at 1 in all the rows of the first race; a true here does not guarantee the sale.
    return !r.vacio() && r.valor(0, 0).toInt() == 1;
}
