/*
 * Builds and runs the SELECTs behind the ticket monitor. A ConsultaBoletos becomes a WHERE clause
 * with its bound values, and that same clause feeds the first page, the totals and the later
 * pages, so they cover the same list. BuscarBoletos reads the first page with its totals, and
 * PaginaSiguiente continues from the last key seen instead of an offset. The short queries at the
 * end fill the filter lists and look up ids by name.
 */
#include "admin/monitor/ConsultaMonitor.h"

#include "core/NivelesUsuario.h"
#include "core/db/Conexion.h"

#include <algorithm>
#include <stdexcept>

namespace monitor {

namespace {

// Text and values must grow together: one question mark in sql for each entry of valores, in the
// same order.
struct Condiciones {
    QString sql;
    QVariantList valores;
};

// ColumnasListadas splits these lists on a comma plus one space and takes the last word of each
// piece, so the separators and aliases must keep this form.
const QLatin1StringView kColumnasGanadorPlaceShow(
    "b.numero, b.nu_boleto, b.hora, b.id_hipodromo, b.carrera, b.caballo, b.win, b.place, b.showj, b.cobrado, "
    "b.estatus, b.id_usuario, b.id_ch");
const QLatin1StringView kColumnasExoticas(
    "b.id_exotica, b.nu_boleto, b.hora, b.id_hipodromo, b.carrera, b.jugada, b.monto, b.cantidad, b.factor, "
    "b.cobrado, b.estatus, b.id_usuario, b.id_ch");
// Los pegados no llevan el hipódromo y terminan con la marca ver de su combinación.
const QLatin1StringView kColumnasPegados(
    "b.id_exotica, b.nu_boleto, b.hora, b.carrera, b.jugada, b.monto, b.cantidad, b.factor, b.cobrado, b.estatus, "
    "b.id_usuario, b.id_ch, 1 AS ver");

QLatin1StringView columnasSelect(const ConsultaBoletos& c)
{
    // pegados has no effect on this table; condiciones also returns before looking at it.
    if (c.tabla == TablaBoletos::GanadorPlaceShow)
        return kColumnasGanadorPlaceShow;
    return c.pegados ? kColumnasPegados : kColumnasExoticas;
}

// Returns an expression meant to go inside SUM, since a win/place/show ticket spreads its amount
// over three columns.
QLatin1StringView montoVendido(TablaBoletos tabla)
{
    return tabla == TablaBoletos::GanadorPlaceShow ? QLatin1StringView("b.win + b.place + b.showj")
                                                   : QLatin1StringView("b.monto");
}

Condiciones condiciones(const ConsultaBoletos& c)
{
    // The date is the one filter that is always applied; the rest are added only when set. The b
    // prefix is the alias given in desde().
    Condiciones w{QStringLiteral(" WHERE b.fecha = ?"), {c.fecha}};
    const auto agregar = [&w](const char* condicion, const QVariant& valor) {
        w.sql += QLatin1String(condicion);
        w.valores.append(valor);
    };
    if (c.centro)
        agregar(" AND b.id_ch = ?", *c.centro);
    if (c.taquilla)
        agregar(" AND b.id_usuario = ?", *c.taquilla);
    if (c.carrera)
        agregar(" AND b.carrera = ?", *c.carrera);
    if (c.estatus)
        agregar(" AND b.estatus = ?", *c.estatus);
    // Win/place/show leaves here, so juego and pegados are ignored for it, just as caballo is
    // ignored for exotics.
    if (c.tabla == TablaBoletos::GanadorPlaceShow) {
        if (c.caballo)
            agregar(" AND b.caballo = ?", *c.caballo);
        return w;
    }
    if (c.juego)
        agregar(" AND b.id_juego = ?", aEntero(*c.juego));
    if (c.pegados) {
        // The detail table is derived from the game, so a missing or non-pick game must stop here,
        // before it is dereferenced below.
        if (!c.juego || !esPick(*c.juego))
            throw std::invalid_argument("la lista de pegados pide un juego pick");
        // EXISTS keeps one row per ticket even when several of its combinations are marked; a join
        // would repeat the ticket and inflate the totals.
        w.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 p WHERE p.nu_boleto = b.nu_boleto AND p.ver = 1)")
                     .arg(tablaDetalleJuego(*c.juego));
    }
    return w;
}

QString desde(const ConsultaBoletos& c) { return QStringLiteral(" FROM %1 b").arg(NombreTabla(c.tabla)); }

// Declared ahead because leerPrimera is defined before it and calls it.
PaginaBoletos leerPagina(Conexion& conexion, const ConsultaBoletos& c, std::optional<qint64> despuesDe,
                         int filasPorPagina);

// La primera página y, como una fila más, el agregado de toda la lista (filas, vendido, pagado
// de 2 y 3 y por pagar de 1 y 4), en una sola sentencia: las dos partes salen de la misma foto
// de la tabla, en un solo viaje al servidor, y cada una usa su propio índice. Cinco columnas
// detrás de las de la lista llevan la parte (0 la página, 1 el agregado) y los totales.
QString sentenciaConTotales(const ConsultaBoletos& c, const Condiciones& w, int filasPorPagina)
{
    // Both sides of a UNION need the same number of columns, so the totals row fills the listed
    // ones, 13 in each of the lists, with NULL.
    QStringList nulos;
    for (qsizetype i = 0; i < ColumnasListadas(c).size(); ++i)
        nulos.append(QStringLiteral("NULL"));
    // The parentheses tie ORDER BY and LIMIT to the page; without them they would act on the whole
    // union and could cut off the totals row. COALESCE turns the NULL sums of an empty list into
    // 0.
    return QStringLiteral("(SELECT ") + columnasSelect(c) +
           QStringLiteral(", 0 AS mon_parte, NULL AS mon_filas, NULL AS mon_vendido, NULL AS mon_pagado, "
                          "NULL AS mon_porpagar") +
           desde(c) + w.sql +
           QStringLiteral(" ORDER BY b.%1 DESC LIMIT %2) UNION ALL (SELECT ").arg(ColumnaClave(c.tabla)).arg(filasPorPagina) +
           nulos.join(QStringLiteral(", ")) +
           QStringLiteral(", 1, COUNT(*), COALESCE(SUM(%1), 0), "
                          "COALESCE(SUM(CASE WHEN b.estatus IN (2, 3) THEN b.cobrado ELSE 0 END), 0), "
                          "COALESCE(SUM(CASE WHEN b.estatus IN (1, 4) THEN b.cobrado ELSE 0 END), 0)")
               .arg(montoVendido(c.tabla)) +
           desde(c) + w.sql + QStringLiteral(")");
}

BusquedaBoletos leerConTotales(Conexion& conexion, const ConsultaBoletos& c, int filasPorPagina)
{
    constexpr int kColumnasTotales = 5;
    const Condiciones w = condiciones(c);
    // The WHERE clause appears twice in the statement, so its values are bound twice, in statement
    // order.
    const Resultado r = conexion.consultar(sentenciaConTotales(c, w, filasPorPagina), w.valores + w.valores);
    // With 13 listed columns, index 13 holds the part, 14 the row count, and 15 to 17 sold, paid
    // and payable, which explains the offsets used in the loop.
    const int columnas = r.columnas() - kColumnasTotales;
    const int parte = r.indiceColumna(u"mon_parte");
    const int clave = r.indiceColumna(ColumnaClave(c.tabla));
    BusquedaBoletos b;
    QList<Resultado::Fila> filas;
    filas.reserve(r.filas());
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const Resultado::Fila& f = r.fila(i);
        if (f.at(parte).toInt() == 0) {
            // The five extra columns are cut so that this page has the same shape as the ones from
            // leerPagina.
            filas.append(f.mid(0, columnas));
            continue;
        }
        b.totales.filas = f.at(columnas + 1).toLongLong();
        b.totales.montos = TotalesMonitor{f.at(columnas + 2).toDouble(), f.at(columnas + 3).toDouble(),
                                          f.at(columnas + 4).toDouble()};
    }
    // Una unión no promete el orden de sus filas: la página vuelve al suyo, la clave más nueva
    // primero.
    std::sort(filas.begin(), filas.end(), [clave](const Resultado::Fila& x, const Resultado::Fila& y) {
        return x.at(clave).toLongLong() > y.at(clave).toLongLong();
    });
    // Only page rows are counted here, since the totals row was set aside in the loop. A full page
    // is taken as a sign of more.
    b.primera.hayMas = filas.size() == filasPorPagina;
    // The key must be read before the rows are moved into the result below.
    if (!filas.isEmpty())
        b.primera.ultimaClave = filas.back().at(clave).toLongLong();
    b.primera.filas = Resultado(r.nombresColumnas().mid(0, columnas), std::move(filas));
    return b;
}

// Los mismos totales sumados sobre las filas leídas, cuando son toda la lista.
TotalesBoletos totalesDeFilas(const Resultado& r, TablaBoletos tabla)
{
    TotalesBoletos t;
    t.filas = r.filas();
    for (qsizetype i = 0; i < r.filas(); ++i) {
        t.montos.vendido += tabla == TablaBoletos::GanadorPlaceShow
                                ? r.valor(i, u"win").toDouble() + r.valor(i, u"place").toDouble() +
                                      r.valor(i, u"showj").toDouble()
                                : r.valor(i, u"monto").toDouble();
        // A code that estatusBoletoDesdeEntero does not recognise gives an empty optional: the
        // ticket still counts as sold, but as neither paid nor payable.
        const std::optional<EstatusBoleto> estatus = estatusBoletoDesdeEntero(r.valor(i, u"estatus").toInt());
        const double cobrado = r.valor(i, u"cobrado").toDouble();
        if (estatus && esPagado(*estatus))
            t.montos.pagado += cobrado;
        else if (estatus && esPorPagar(*estatus))
            t.montos.porPagar += cobrado;
    }
    return t;
}

// La primera página y los totales de una lista. Se lee la página con una fila de más: si no
// llega, la página es la lista entera y sus totales se suman de sus filas, de la misma
// sentencia (una lista corta no se lee dos veces); si llega, la página y el agregado se leen
// juntos en una sentencia.
BusquedaBoletos leerPrimera(Conexion& conexion, const ConsultaBoletos& c, int filasPorPagina)
{
    PaginaBoletos p = leerPagina(conexion, c, std::nullopt, filasPorPagina + 1);
    // With pages of 100, 101 rows are requested: 80 or 100 received are the complete list, while
    // 101 received lead to the combined statement, which reads the page again together with its
    // totals.
    if (p.filas.filas() > filasPorPagina)
        return leerConTotales(conexion, c, filasPorPagina);
    BusquedaBoletos b;
    b.totales = totalesDeFilas(p.filas, c.tabla);
    p.hayMas = false;
    b.primera = std::move(p);
    return b;
}

PaginaBoletos leerPagina(Conexion& conexion, const ConsultaBoletos& c, std::optional<qint64> despuesDe,
                         int filasPorPagina)
{
    // A page of 0 rows would make the test 0 == 0 below report another page without end.
    if (filasPorPagina < 1)
        throw std::invalid_argument("una página tiene al menos una fila");
    Condiciones w = condiciones(c);
    const QString clave = ColumnaClave(c.tabla);
    // If the previous page ended at key 950, this one asks for keys below 950, so new sales do not
    // shift rows between pages as an offset would.
    if (despuesDe) {
        w.sql += QStringLiteral(" AND b.%1 < ?").arg(clave);
        w.valores.append(*despuesDe);
    }
    const QString sql = QStringLiteral("SELECT ") + columnasSelect(c) + desde(c) + w.sql +
                        QStringLiteral(" ORDER BY b.%1 DESC LIMIT %2").arg(clave).arg(filasPorPagina);
    PaginaBoletos p;
    p.filas = conexion.consultar(sql, w.valores);
    // A full page only suggests that more follow. If the list ended exactly there, the next page
    // comes back empty and reports no more.
    p.hayMas = p.filas.filas() == filasPorPagina;
    // An empty page leaves ultimaClave at 0, so a caller must keep its previous key instead of
    // copying this one.
    if (!p.filas.vacio())
        p.ultimaClave = p.filas.valor(p.filas.filas() - 1, clave).toLongLong();
    return p;
}

// Expects the id in the first column and the visible text in the second.
QList<OpcionMonitor> opciones(const Resultado& r)
{
    QList<OpcionMonitor> l;
    l.reserve(r.filas());
    for (qsizetype i = 0; i < r.filas(); ++i)
        l.append(OpcionMonitor{r.valor(i, 0).toLongLong(), r.valor(i, 1).toString()});
    return l;
}

// An empty optional separates "no such row" from a row whose id is 0.
std::optional<qint64> primeraClave(const Resultado& r)
{
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

}  // namespace

QString NombreTabla(TablaBoletos tabla)
{
    return tabla == TablaBoletos::GanadorPlaceShow ? QStringLiteral("ma_principal") : QStringLiteral("ma_exoticas");
}

QString ColumnaClave(TablaBoletos tabla)
{
    return tabla == TablaBoletos::GanadorPlaceShow ? QStringLiteral("numero") : QStringLiteral("id_exotica");
}

QStringList ColumnasListadas(const ConsultaBoletos& consulta)
{
    QStringList nombres;
    // "b.nu_boleto" becomes "nu_boleto" and "1 AS ver" becomes "ver": first the part after the
    // last space, then the part after the last dot.
    for (const QString& c : QString(columnasSelect(consulta)).split(QStringLiteral(", ")))
        nombres.append(c.section(QLatin1Char(' '), -1).section(QLatin1Char('.'), -1));
    return nombres;
}

QList<BusquedaBoletos> BuscarBoletos(Conexion& conexion, const QList<ConsultaBoletos>& consultas, int filasPorPagina)
{
    if (filasPorPagina < 1)
        throw std::invalid_argument("una página tiene al menos una fila");
    QList<BusquedaBoletos> busquedas;
    if (consultas.size() == 1) {  // una sentencia: ya es una sola foto
        // leerPrimera may run two statements, but page and totals both come from one of them, so
        // no transaction is needed to make them agree.
        busquedas.append(leerPrimera(conexion, consultas.front(), filasPorPagina));
        return busquedas;
    }
    // Varias listas, de la misma foto de las tablas; la transacción sólo lee.
    Transaccion lectura(conexion);
    for (const ConsultaBoletos& c : consultas)
        busquedas.append(leerPrimera(conexion, c, filasPorPagina));
    lectura.confirmar();
    return busquedas;
}

BusquedaBoletos BuscarBoletos(Conexion& conexion, const ConsultaBoletos& consulta, int filasPorPagina)
{
    // One query in gives one search out, so front() has an element.
    return BuscarBoletos(conexion, QList<ConsultaBoletos>{consulta}, filasPorPagina).front();
}

PaginaBoletos PaginaSiguiente(Conexion& conexion, const ConsultaBoletos& consulta, qint64 despuesDe,
                              int filasPorPagina)
{
    // Totals are not read again; they remain those of the first search.
    return leerPagina(conexion, consulta, despuesDe, filasPorPagina);
}

QStringList JuegosMonitor(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT juego FROM juegos ORDER BY id_juego"));
    QStringList l;
    for (qsizetype i = 0; i < r.filas(); ++i)
        l.append(r.valor(i, 0).toString());
    return l;
}

QList<OpcionMonitor> CentrosMonitor(Conexion& conexion)
{
    return opciones(conexion.consultar(QStringLiteral("SELECT id_ch, ch FROM centroshipicos ORDER BY ch, id_ch")));
}

QList<OpcionMonitor> TaquillasDeCentro(Conexion& conexion, qint64 idCentro)
{
    return opciones(conexion.consultar(QStringLiteral("SELECT id_usuario, usuario FROM usuarios "
                                                      "WHERE id_ch = ? AND nivel <> ? ORDER BY id_usuario"),
                                       {idCentro, QString(NivelUsuario::AdministradorOculto)}));
}

std::optional<qint64> CentroPorNombre(Conexion& conexion, const QString& ch)
{
    // Ordering by id with LIMIT 1 makes a repeated name resolve to the lowest id each time.
    return primeraClave(conexion.consultar(
        QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? ORDER BY id_ch LIMIT 1"), {ch}));
}

std::optional<qint64> TaquillaPorNombre(Conexion& conexion, qint64 idCentro, const QString& usuario)
{
    return primeraClave(conexion.consultar(QStringLiteral("SELECT id_usuario FROM usuarios "
                                                          "WHERE id_ch = ? AND usuario = ? ORDER BY id_usuario LIMIT 1"),
                                           {idCentro, usuario}));
}

}  // namespace monitor
