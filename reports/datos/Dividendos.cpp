/*
 * Looks up racetracks and reads the results of a day's races, then turns a row into display texts.
 * A single column table drives both the SELECT and the texts, so a column added there reaches the
 * query and the list together. The window's headings have to follow that same order.
 */
#include "reports/datos/Dividendos.h"

#include "core/Montos.h"
#include "core/db/Conexion.h"
#include "reports/datos/ConsultasReporte.h"

#include <array>

namespace {

struct Columna {
    const char* nombre;
    // With true, a stored 2.5 is shown as 5; with false it stays 2.5.
    bool doble;  // se muestra por dos unidades
};

// Las columnas de la lista después del número de carrera, en orden.
constexpr std::array<Columna, 33> kColumnas{{
    {"llegada1a", false},   {"div_win1a", true},    {"div_place1a", true},  {"div_show1a", true},
    {"llegada2a", false},   {"div_place2a", true},  {"div_show2a", true},   {"llegada3a", false},
    {"div_show3a", true},   {"div_exacta", true},   {"div_trifecta", false}, {"div_superfecta", false},
    {"llegadap2", false},   {"div_pick2", false},   {"llegadap3", false},   {"div_pick3", false},
    {"llegadap4", false},   {"div_pick4", false},   {"llegadap5", false},   {"div_pick5", false},
    {"llegadap6", false},   {"div_pick6", false},   {"llegada4a", false},   {"llegada1b", false},
    {"div_win1b", true},    {"div_place1b", true},  {"div_show1b", true},   {"llegada2b", false},
    {"div_place2b", true},  {"div_show2b", true},   {"llegada3b", false},   {"div_show3b", true},
    {"llegada4b", false},
}};

QString texto(const QVariant& v, bool doble)
{
    // Doubling forces a number, so a null dividend counts as 0; the other branch formats the value
    // according to its own type.
    return doble ? TextoNumeroSello(v.toDouble() * 2) : TextoCelda(v);
}

}  // namespace

QList<HipodromoDividendos> HipodromosActivos(Conexion& central)
{
    const Resultado r = central.consultar(
        QStringLiteral("SELECT h.hipodromo, h.id_hipodromo FROM hipodromos h WHERE h.estatus = 1 ORDER BY h.hipodromo"));
    QList<HipodromoDividendos> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista.append({r.valor(i, 0).toString(), r.valor(i, 1).toLongLong()});
    return lista;
}

std::optional<qint64> HipodromoDeNombre(Conexion& central, const QString& nombre)
{
    // The status is not filtered here, so an inactive racetrack is also found by name, unlike in
    // HipodromosActivos.
    const Resultado h = central.consultar(
        QStringLiteral("SELECT id_hipodromo FROM hipodromos WHERE hipodromo = ? ORDER BY id_hipodromo LIMIT 1"), {nombre});
    if (h.vacio())
        return std::nullopt;
    return h.valor(0, 0).toLongLong();
}

Resultado DividendosDelDia(Conexion& central, qint64 idHipodromo, QDate fecha)
{
    QStringList columnas{QStringLiteral("carrera")};
    for (const Columna& c : kColumnas)
        columnas << QLatin1String(c.nombre);
    // DISTINCT merges only rows equal in all the selected columns; two rows of one race that
    // differ in a single dividend both stay. Only fixed names from the table enter the SQL text,
    // while date and racetrack are bound.
    return central.consultar(QStringLiteral("SELECT DISTINCT %1 FROM carreras WHERE fecha = ? AND id_hipodromo = ? "
                                            "AND llegada1a > 0 ORDER BY carrera")
                                 .arg(columnas.join(QStringLiteral(", "))),
                             {fecha, idHipodromo});
}

QStringList TextosDividendos(const Resultado& filas, qsizetype fila)
{
    // The race number is added apart because the table starts after it: 1 plus 33 gives the 34
    // texts. Values are read by column name, so the order of the output depends on the table and
    // not on the SELECT.
    QStringList textos{texto(filas.valor(fila, u"carrera"), false)};
    for (const Columna& c : kColumnas)
        textos << texto(filas.valor(fila, QString::fromLatin1(c.nombre)), c.doble);
    return textos;
}
