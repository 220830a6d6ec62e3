// Las revisiones de los boletos uno por uno: lo guardado contra el libro, sus combinaciones,
// los anulados y su registro, las carreras cerradas, los números y el orden de las listas.

#include "dia/Revisiones.h"

#include "admin/monitor/ConsultaMonitor.h"
#include "core/NumerosBoleto.h"
#include "core/db/Conexion.h"
#include "dayops/TablasDia.h"
#include "sale/payment/ListasTaquilla.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>

namespace dia {

// --- Revision ------------------------------------------------------------------------------

namespace {
// From the ninth difference of a class onwards the detail is dropped and the count goes on.
constexpr qint64 kAnotadasPorClase = 8;
}

void Revision::diferencia(const QString& clase, const QString& detalle)
{
    // The count goes up before the comparison, so it includes what is not written down. With 11
    // differences in a class, 8 are noted and diferencias adds a line with the other 3.
    if (++cuentas_[clase] <= kAnotadasPorClase)
        anotadas_.append(clase + QStringLiteral(": ") + detalle);
}

QStringList Revision::diferencias() const
{
    QStringList todas = anotadas_;
    // These lines go after all the details and in alphabetical order of class, because the map is
    // sorted by name.
    for (const auto& [clase, cuenta] : cuentas_)
        if (cuenta > kAnotadasPorClase)
            todas.append(QStringLiteral("%1: %2 más").arg(clase).arg(cuenta - kAnotadasPorClase));
    return todas;
}

// The limit is half a cent and is strict: 10.00 and 10.004 are equal, 10.00 and 10.006 are not. If
// either amount is not a number the comparison is false, and it shows up as a difference.
bool AlCentavo(double a, double b) { return std::abs(a - b) < 0.005; }

namespace {

// Las dos tablas de boletos de un lado y su clave.
struct TablaBoletos {
    const char* tabla;
    const char* clave;
};
// Table and key go together because the key column changes with the table: numero for
// win/place/show, id_exotica for exotics and picks. They are put into the SQL text, since a table
// name cannot be a bound parameter.
TablaBoletos tablaDe(bool exotico, Tablas tablas)
{
    if (tablas == Tablas::DelDia)
        return exotico ? TablaBoletos{"ma_exoticas", "id_exotica"} : TablaBoletos{"ma_principal", "numero"};
    return exotico ? TablaBoletos{"maex_ventaspasadas", "id_exotica"} : TablaBoletos{"map_ventaspasadas", "numero"};
}

// La tabla de combinaciones del juego, del día o su histórico.
QString tablaCombinaciones(CodigoJuego juego, Tablas tablas)
{
    const QLatin1StringView trabajo = tablaDetalleJuego(juego);
    if (tablas == Tablas::DelDia)
        return QString(trabajo);
    // The historical name comes from the same pairs that describe the day's tables. A detail table
    // without a pair gives an empty name, so each game reviewed after archiving needs its own
    // there.
    for (const ParDia& par : ParesDia())
        if (par.trabajo == trabajo)
            return QString(par.historia);
    return QString();
}

bool llevaCaballoVedado(const Boleto& b, const Libro& libro)
{
    // The ban belongs to a horse in one race; the same number in another race can still be sold.
    const auto vedado = [&](const CarreraDia& c, int caballo) {
        return libro.retirados.contains({c, caballo}) || libro.bloqueados.contains({c, caballo});
    };
    switch (b.clase) {
        case ClaseBoleto::Wps:
            return vedado(b.carrera, b.caballo);
        case ClaseBoleto::Exotico:
            // One combination with a banned horse is enough to condemn the whole ticket.
            return std::any_of(b.combinaciones.begin(), b.combinaciones.end(), [&](const Combinacion& c) {
                return std::any_of(c.begin(), c.end(), [&](int caballo) { return vedado(b.carrera, caballo); });
            });
        case ClaseBoleto::Pick:
            // Each leg is looked up in its own race: in a pick that starts in race 4, the leg with
            // index 2 runs in race 6.
            for (qsizetype k = 0; k < b.patas.size(); ++k)
                for (int caballo : b.patas[k])
                    if (vedado({b.carrera.hipodromo, b.carrera.carrera + static_cast<int>(k)}, caballo))
                        return true;
            return false;
    }
    return false;
}

}  // namespace

// --- boletos -------------------------------------------------------------------------------

void RevisarBoletos(Conexion& con, const Escenario& e, const Libro& libro, const std::vector<Esperado>& esperados,
                    Tablas tablas, Revision& r)
{
    // The same review serves before and after archiving; the tables it reads are what changes.
    const TablaBoletos directas = tablaDe(false, tablas);
    const TablaBoletos exoticas = tablaDe(true, tablas);
    // Filters by date alone and not by the ledger's tickets, so that rows the ledger does not know
    // come back too.
    const Resultado filasWps = con.consultar(
        QStringLiteral("SELECT %1 AS clave, nu_boleto, id_usuario, id_ch, id_hipodromo, carrera, caballo, win, place, "
                       "showj, estatus, cobrado FROM %2 WHERE fecha = ?")
            .arg(QLatin1String(directas.clave), QLatin1String(directas.tabla)),
        {e.fecha});
    const Resultado filasExo = con.consultar(
        QStringLiteral("SELECT %1 AS clave, nu_boleto, id_usuario, id_ch, id_hipodromo, carrera, id_juego, monto, "
                       "estatus, cobrado FROM %2 WHERE fecha = ?")
            .arg(QLatin1String(exoticas.clave), QLatin1String(exoticas.tabla)),
        {e.fecha});

    // Cada fila por su número; un número en dos filas es una diferencia.
    struct Fila {
        // Points to one of the two results above, which must live as long as the hash. It also
        // tells which table the row came from.
        const Resultado* r;
        qsizetype i;
    };
    QHash<QString, Fila> filas;
    for (const Resultado* res : {&filasWps, &filasExo}) {
        for (qsizetype i = 0; i < res->filas(); ++i) {
            // Read by position: nu_boleto has to stay second in both SELECTs.
            const QString nu = res->valor(i, 1).toString();
            if (filas.contains(nu))
                r.diferencia(QStringLiteral("número en dos filas"), nu);
            // With a repeated number the later row replaces the earlier one, and it is the one
            // compared with the ledger below.
            filas.insert(nu, {res, i});
        }
    }

    qint64 vivos = 0;
    for (std::size_t k = 0; k < libro.boletos.size(); ++k) {
        const Boleto& b = libro.boletos[k];
        if (b.anulado)
            continue;
        ++vivos;
        // A ticket of phase 0 may carry the horse legitimately, because it was sold before the
        // withdrawal and the block; that is why the phase is asked first.
        if (b.fase == 1 && llevaCaballoVedado(b, libro))
            r.diferencia(QStringLiteral("vendido con un caballo retirado o bloqueado"), b.nuBoleto);
        const auto f = filas.constFind(b.nuBoleto);
        // Finding the number is not enough, since it must be in the table of its class. A
        // win/place/show ticket found among the exotics counts as missing.
        if (f == filas.cend() || (f->r == &filasExo) != b.exotico()) {
            r.diferencia(QStringLiteral("boleto que falta"), b.nuBoleto);
            continue;
        }
        const Resultado& x = *f->r;
        const qsizetype i = f->i;
        // Collects the fields that do not match, so a ticket with several wrong gives one
        // difference that names them all.
        QStringList distinto;
        if (x.valor(i, u"clave").toLongLong() != b.clave)
            distinto << QStringLiteral("clave");
        if (x.valor(i, u"id_usuario").toLongLong() != b.idUsuario || x.valor(i, u"id_ch").toLongLong() != b.idCentro)
            distinto << QStringLiteral("taquilla o centro");
        if (x.valor(i, u"id_hipodromo").toLongLong() != b.carrera.hipodromo ||
            x.valor(i, u"carrera").toLongLong() != b.carrera.carrera)
            distinto << QStringLiteral("carrera");
        // The two SELECTs bring different columns: the game and one amount for exotics and picks,
        // the horse and three amounts for win/place/show. The branch must match the table the row
        // came from, which was checked above.
        if (b.exotico()) {
            if (x.valor(i, u"id_juego").toInt() != aEntero(b.juego) ||
                !AlCentavo(x.valor(i, u"monto").toDouble(), b.monto))
                distinto << QStringLiteral("juego o monto");
        } else if (x.valor(i, u"caballo").toInt() != b.caballo ||
                   !AlCentavo(x.valor(i, u"win").toDouble(), b.apuesta.win) ||
                   !AlCentavo(x.valor(i, u"place").toDouble(), b.apuesta.place) ||
                   !AlCentavo(x.valor(i, u"showj").toDouble(), b.apuesta.showj)) {
            distinto << QStringLiteral("caballo o montos");
        }
        if (!distinto.isEmpty())
            r.diferencia(QStringLiteral("venta distinta"), b.nuBoleto + QStringLiteral(": ") + distinto.join(u','));
        // Same position k as in the ledger: esperados must have been calculated from this ledger
        // in its present state.
        const Esperado& esperado = esperados[k];
        const int estatus = x.valor(i, u"estatus").toInt();
        const double cobrado = x.valor(i, u"cobrado").toDouble();
        // The status must be exact and the amount equal to the cent. A paid ticket goes under a
        // class of its own, because what is expected of it is what was recorded at payment and not
        // what the current result would give.
        if (estatus != esperado.estatus || !AlCentavo(cobrado, esperado.cobrado))
            r.diferencia(b.pagado ? QStringLiteral("boleto pagado que cambió") : QStringLiteral("premio distinto"),
                         QStringLiteral("%1 (%2): estatus %3 con %4; debía %5 con %6")
                             .arg(b.nuBoleto, b.clase == ClaseBoleto::Wps ? QStringLiteral("WPS")
                                                                          : QString::number(aEntero(b.juego)))
                             .arg(estatus)
                             .arg(TextoMonto(cobrado))
                             .arg(esperado.estatus)
                             .arg(TextoMonto(esperado.cobrado)));
    }
    if (filasWps.filas() + filasExo.filas() != vivos) {
        for (auto f = filas.cbegin(); f != filas.cend(); ++f) {
            // Null means the ledger does not know the number; a ticket found but cancelled means
            // its row should have left the table.
            const Boleto* b = libro.buscar(f.key());
            if (!b || b->anulado)
                r.diferencia(
                    b ? QStringLiteral("boleto anulado que sigue") : QStringLiteral("boleto que el libro no vendió"),
                    f.key());
        }
    }
}

// --- combinaciones -------------------------------------------------------------------------

void RevisarCombinaciones(Conexion& con, const Escenario& e, const Libro& libro, Tablas tablas, Revision& r)
{
    static const CodigoJuego kJuegos[] = {CodigoJuego::Exacta, CodigoJuego::Trifecta, CodigoJuego::Superfecta,
                                          CodigoJuego::Pick2,  CodigoJuego::Pick3,    CodigoJuego::Pick4,
                                          CodigoJuego::Pick5,  CodigoJuego::Pick6};
    for (const CodigoJuego juego : kJuegos) {
        const QString tabla = tablaCombinaciones(juego, tablas);
        // Gives one row per ticket. If MIN and MAX of aptas are both the expected number, no
        // combination of the ticket carries a different one.
        const Resultado filas = con.consultar(
            QStringLiteral(
                "SELECT nu_boleto, COUNT(*), MIN(aptas), MAX(aptas) FROM %1 WHERE fecha = ? GROUP BY nu_boleto")
                .arg(tabla),
            {e.fecha});
        QHash<QString, qsizetype> porBoleto;
        // The grouping leaves each number once, so the insertion does not overwrite another row.
        for (qsizetype i = 0; i < filas.filas(); ++i)
            porBoleto.insert(filas.valor(i, 0).toString(), i);
        for (const Boleto& b : libro.boletos) {
            // Asking for exotico() is necessary: the juego of a win/place/show ticket keeps its
            // initial value, Exacta, and it would be looked for in that table.
            if (!b.exotico() || b.juego != juego)
                continue;
            const auto f = porBoleto.constFind(b.nuBoleto);
            // A cancelled ticket must have no combinations left, and its aptas are not compared.
            if (b.anulado) {
                if (f != porBoleto.cend())
                    r.diferencia(QStringLiteral("combinaciones de un anulado"),
                                 QStringLiteral("%1 en %2 (%3 filas)")
                                     .arg(b.nuBoleto, tabla)
                                     .arg(filas.valor(*f, 1).toLongLong()));
                continue;
            }
            // Absence is tested first because the iterator cannot be read at the end. A ticket
            // with aptas 6 needs six rows, and all of them with 6 in aptas.
            if (f == porBoleto.cend() || filas.valor(*f, 1).toLongLong() != b.aptas ||
                filas.valor(*f, 2).toLongLong() != b.aptas || filas.valor(*f, 3).toLongLong() != b.aptas)
                r.diferencia(QStringLiteral("combinaciones que no son sus aptas"),
                             QStringLiteral("%1 en %2: %3 filas, debía %4")
                                 .arg(b.nuBoleto, tabla)
                                 .arg(f == porBoleto.cend() ? 0 : filas.valor(*f, 1).toLongLong())
                                 .arg(b.aptas));
        }
        // The opposite direction: starts from the table's numbers to find those the ledger does
        // not have.
        for (auto f = porBoleto.cbegin(); f != porBoleto.cend(); ++f)
            if (!libro.buscar(f.key()))
                r.diferencia(QStringLiteral("combinaciones de un boleto que el libro no vendió"),
                             f.key() + QStringLiteral(" en ") + tabla);

        // Las combinaciones con el caballo retirado, marcadas en su puesto; ninguna otra.
        if (esPick(juego))
            continue;
        // The game code is also its number of places: Exacta looks at c1 and c2, Superfecta from
        // c1 to c4.
        const int puestos = aEntero(juego);
        // The condition is built for a single withdrawn horse per race, since the marks of a
        // second one would count as those of a horse still running.
        for (const auto& [carrera, caballo] : libro.retirados) {
            QStringList mal;
            // The values follow the order of the question marks: date, track and race, then the
            // horse twice for each place. An Exacta carries 3 + 4 = 7.
            QVariantList p{e.fecha, carrera.hipodromo, carrera.carrera};
            for (int k = 1; k <= puestos; ++k) {
                // A place is wrong in two ways: it has the withdrawn horse without a mark, or
                // another horse with one. If horse 5 is withdrawn, c1 = 5 with ret1 = 0 is
                // counted, and so is c2 = 3 with ret2 = 1.
                mal << QStringLiteral("(c%1 = ? AND ret%1 <> 1) OR (c%1 <> ? AND ret%1 <> 0)").arg(k);
                p << caballo << caballo;
            }
            // The conditions are joined with OR, so a combination with several wrong places counts
            // once.
            const qint64 n =
                con.consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fecha = ? AND id_hipodromo = ? "
                                             "AND carrera = ? AND (%2)")
                                  .arg(tabla, mal.join(QStringLiteral(" OR "))),
                              p)
                    .valor(0, 0)
                    .toLongLong();
            if (n != 0)
                r.diferencia(QStringLiteral("marca de retirado"),
                             QStringLiteral("%1 combinaciones de %2").arg(n).arg(tabla));
        }
    }
}

// --- anulados ------------------------------------------------------------------------------

void RevisarAnulados(Conexion& con, const Escenario& e, const Libro& libro, Revision& r)
{
    // The three stakes are added in the query so that both registers have the same columns in the
    // same positions: number, status, amount and user. The loops below read either one without
    // telling them apart.
    const Resultado directas = con.consultar(
        QStringLiteral("SELECT nu_boleto, estatus, win + place + showj, id_usuario FROM bitacora WHERE fecha = ?"),
        {e.fecha});
    const Resultado exoticas = con.consultar(
        QStringLiteral("SELECT nu_boleto, estatus, monto, id_usuario FROM bitacora_exoticas WHERE fecha = ?"),
        {e.fecha});
    // Keeps a list per number instead of one row, so that a ticket registered twice can be seen.
    QHash<QString, QList<std::pair<const Resultado*, qsizetype>>> registro;
    for (const Resultado* res : {&directas, &exoticas})
        for (qsizetype i = 0; i < res->filas(); ++i)
            registro[res->valor(i, 0).toString()].append({res, i});
    qint64 anulados = 0;
    for (const Boleto& b : libro.boletos) {
        if (!b.anulado)
            continue;
        ++anulados;
        const auto filas = registro.value(b.nuBoleto);
        // The size goes first, since front() needs an element. The row must also be in the
        // register of the ticket's class, which is known by the address of the result.
        if (filas.size() != 1 || (filas.front().first == &exoticas) != b.exotico()) {
            r.diferencia(QStringLiteral("anulado sin su registro"),
                         QStringLiteral("%1: %2 filas en el registro").arg(b.nuBoleto).arg(filas.size()));
            continue;
        }
        // The row is still in directas or exoticas; what is kept here is a pointer and an index.
        const auto& [res, i] = filas.front();
        // The amount registered must be the whole sale: the sum of the three stakes or the single
        // amount of an exotic. The user must be the one who sold the ticket, even if the
        // administrator cancelled it.
        if (res->valor(i, 1).toInt() != aEntero(EstatusBoleto::Anulado) ||
            !AlCentavo(res->valor(i, 2).toDouble(), b.venta()) || res->valor(i, 3).toLongLong() != b.idUsuario)
            r.diferencia(QStringLiteral("registro de anulación distinto"), b.nuBoleto);
    }
    // The loop starts from the ledger's cancelled tickets and does not see rows of other tickets;
    // the total does. With 5 cancelled and 6 rows, one is left over.
    if (directas.filas() + exoticas.filas() != anulados)
        r.diferencia(
            QStringLiteral("registro de anulación de más"),
            QStringLiteral("%1 filas; el libro anuló %2").arg(directas.filas() + exoticas.filas()).arg(anulados));
}

// --- carreras ------------------------------------------------------------------------------

void RevisarCarrerasCerradas(Conexion& con, const Escenario& e, const QList<CarreraDia>& cerradas, Revision& r)
{
    // A race may have several rows, and they are judged together. The MAX of the sum covers all
    // the sale columns, while the MIN looks at venta alone.
    const Resultado carreras = con.consultar(
        QStringLiteral("SELECT id_hipodromo, carrera, MAX(venta + venta_rm + ventap2 + ventap3 + ventap4 + ventap5 + "
                       "ventap6), MIN(venta) FROM carreras WHERE fecha = ? GROUP BY id_hipodromo, carrera"),
        {e.fecha});
    for (qsizetype i = 0; i < carreras.filas(); ++i) {
        const CarreraDia c{carreras.valor(i, 0).toLongLong(), carreras.valor(i, 1).toInt()};
        const bool cerrada = cerradas.contains(c);
        // Closed requires that the highest sum be 0, that is, no sale column left on in any row.
        // Open requires that the lowest venta be 1, so one row with 0 is enough to report it.
        if (cerrada ? carreras.valor(i, 2).toLongLong() != 0 : carreras.valor(i, 3).toLongLong() != 1)
            r.diferencia(QStringLiteral("estado de la carrera"),
                         QStringLiteral("%1-%2 debía estar %3")
                             .arg(c.hipodromo)
                             .arg(c.carrera)
                             .arg(cerrada ? QStringLiteral("cerrada") : QStringLiteral("abierta")));
    }
}

// --- números y listas ----------------------------------------------------------------------

namespace {

// Los boletos vivos de un grupo, el más nuevo primero.
std::vector<std::size_t> masNuevosPrimero(const Libro& libro, const std::function<bool(const Boleto&)>& toma)
{
    // Returns positions and not tickets, because the same position is used to read the vector of
    // expected values.
    std::vector<std::size_t> l;
    for (std::size_t i = 0; i < libro.boletos.size(); ++i)
        if (!libro.boletos[i].anulado && toma(libro.boletos[i]))
            l.push_back(i);
    // The highest key is taken as the newest. Keys are comparable within one table, so both
    // callers ask for a single class, exotic or not.
    std::sort(l.begin(), l.end(),
              [&](std::size_t a, std::size_t b) { return libro.boletos[a].clave > libro.boletos[b].clave; });
    return l;
}

bool pagado(const Esperado& x)
{
    // A number that matches no known status counts as unpaid.
    const auto estatus = estatusBoletoDesdeEntero(x.estatus);
    return estatus && esPagado(*estatus);
}

// Compares one of a till's lists with the ledger, row by row and in the same order. It leaves at
// the first difference, because one row too many or too few shifts all those after it and would
// repeat the same difference.
void revisarListaTaquilla(Conexion& con, const Escenario& e, const Libro& libro, const std::vector<Esperado>& esperados,
                          const TaquillaDia& t, bool exoticas, bool soloPagados, Revision& r)
{
    const Resultado lista = ListaBoletosTaquilla(
        con, e.fecha, t.idUsuario, exoticas ? ClaseBoletos::Exoticas : ClaseBoletos::Directas, soloPagados);
    // The ticket's position comes from subtracting the start of the vector from its address. This
    // works because masNuevosPrimero passes the vector's own element; with a copy the subtraction
    // would have no meaning.
    const std::vector<std::size_t> esperada = masNuevosPrimero(libro, [&](const Boleto& b) {
        return b.idUsuario == t.idUsuario && b.exotico() == exoticas &&
               (!soloPagados || pagado(esperados[static_cast<std::size_t>(&b - libro.boletos.data())]));
    });
    const QString nombre =
        QStringLiteral("%1 %2%3").arg(t.login, exoticas ? QStringLiteral("exóticos") : QStringLiteral("directas"),
                                      soloPagados ? QStringLiteral(" pagados") : QString());
    // With different sizes the rows cannot be paired, and a longer list would read beyond the end
    // of esperada.
    if (lista.filas() != static_cast<qsizetype>(esperada.size())) {
        r.diferencia(QStringLiteral("lista de la taquilla"),
                     QStringLiteral("%1: %2 filas, debía %3").arg(nombre).arg(lista.filas()).arg(esperada.size()));
        return;
    }
    for (qsizetype i = 0; i < lista.filas(); ++i) {
        const std::size_t k = esperada[static_cast<std::size_t>(i)];
        const Boleto& b = libro.boletos[k];
        const Esperado& x = esperados[k];
        // The row is recognised by its contents: race, status, amounts and, in win/place/show, the
        // horse. The ticket number is used just for the message.
        bool igual = lista.valor(i, u"carrera").toInt() == b.carrera.carrera &&
                     lista.valor(i, u"estatus").toInt() == x.estatus &&
                     AlCentavo(lista.valor(i, u"cobrado").toDouble(), x.cobrado);
        if (exoticas)
            igual = igual && AlCentavo(lista.valor(i, u"monto").toDouble(), b.monto);
        else
            igual = igual && lista.valor(i, u"caballo").toInt() == b.caballo &&
                    AlCentavo(lista.valor(i, u"win").toDouble(), b.apuesta.win) &&
                    AlCentavo(lista.valor(i, u"place").toDouble(), b.apuesta.place) &&
                    AlCentavo(lista.valor(i, u"showj").toDouble(), b.apuesta.showj);
        if (!igual) {
            r.diferencia(QStringLiteral("lista de la taquilla"),
                         QStringLiteral("%1: la fila %2 no es el boleto %3, el más nuevo que sigue")
                             .arg(nombre)
                             .arg(i)
                             .arg(b.nuBoleto));
            return;
        }
    }
}

// Goes through the whole monitor list page by page, then compares its general totals and those of
// each till with the ledger's accounts.
void revisarMonitor(Conexion& con, const Escenario& e, const Libro& libro, const Cuentas& cuentas, bool exoticas,
                    Revision& r)
{
    monitor::ConsultaBoletos q;
    q.tabla = exoticas ? monitor::TablaBoletos::Exoticas : monitor::TablaBoletos::GanadorPlaceShow;
    q.fecha = e.fecha;
    // The page grows with the scenario so that the pages stay near 40: with 10000 tickets it has
    // 250 rows, and with 1000 the minimum of 50 applies.
    const int pagina = std::max(50, e.escala.boletos / 40);
    const monitor::BusquedaBoletos b = monitor::BuscarBoletos(con, q, pagina);
    const QString clave = monitor::ColumnaClave(q.tabla);
    QList<qint64> claves;
    monitor::PaginaBoletos p = b.primera;
    // The rows are added before asking whether there are more, so the last page is also counted.
    for (;;) {
        for (qsizetype i = 0; i < p.filas.filas(); ++i)
            claves.append(p.filas.valor(i, clave).toLongLong());
        if (!p.hayMas)
            break;
        // The next page is asked for from the last key seen and with the same query; a change of
        // filter halfway would mix two lists.
        p = monitor::PaginaSiguiente(con, q, p.ultimaClave, pagina);
    }
    const std::vector<std::size_t> esperada =
        masNuevosPrimero(libro, [&](const Boleto& x) { return x.exotico() == exoticas; });
    const QString nombre = exoticas ? QStringLiteral("exóticos") : QStringLiteral("ganador/place/show");
    // Equal sizes are what allow the loop to index esperada, and the loop stops at the first key
    // that does not match.
    bool igual = claves.size() == static_cast<qsizetype>(esperada.size());
    for (qsizetype i = 0; igual && i < claves.size(); ++i)
        igual = claves[i] == libro.boletos[esperada[static_cast<std::size_t>(i)]].clave;
    if (!igual)
        r.diferencia(QStringLiteral("lista del monitor"),
                     QStringLiteral("%1: %2 boletos, no los %3 del libro del más nuevo al más viejo")
                         .arg(nombre)
                         .arg(claves.size())
                         .arg(esperada.size()));
    // The totals come with the first page but are compared with the entire ledger, so they have to
    // cover the whole search and not just the rows shown.
    const CuentaDinero& c = cuentas.total[exoticas ? 1 : 0];
    if (b.totales.filas != c.boletos || !AlCentavo(b.totales.montos.vendido, c.venta) ||
        !AlCentavo(b.totales.montos.pagado, c.pagado) || !AlCentavo(b.totales.montos.porPagar, c.porPagar))
        r.diferencia(QStringLiteral("totales del monitor"),
                     QStringLiteral("%1: %2 boletos, vendido %3, pagado %4, por pagar %5; el libro %6, %7, %8, %9")
                         .arg(nombre)
                         .arg(b.totales.filas)
                         .arg(TextoMonto(b.totales.montos.vendido), TextoMonto(b.totales.montos.pagado),
                              TextoMonto(b.totales.montos.porPagar))
                         .arg(c.boletos)
                         .arg(TextoMonto(c.venta), TextoMonto(c.pagado), TextoMonto(c.porPagar)));

    // Los totales de cada taquilla, en una sola foto.
    QList<monitor::ConsultaBoletos> porTaquilla;
    for (const TaquillaDia& t : e.taquillas) {
        // The copy keeps the table and the date of the general query and adds the till.
        monitor::ConsultaBoletos x = q;
        x.taquilla = t.idUsuario;
        porTaquilla.append(x);
    }
    // Pages of one row, because the totals are all that is used here. The answers are matched to
    // the tills by position, so they must come in the order of the queries.
    const QList<monitor::BusquedaBoletos> totales = monitor::BuscarBoletos(con, porTaquilla, 1);
    for (qsizetype i = 0; i < totales.size(); ++i) {
        const TaquillaDia& t = e.taquillas[i];
        const auto cuenta = cuentas.porUsuario.find(t.idUsuario);
        // A till that sold nothing of any class has no entry in the accounts, and the monitor is
        // expected to show it with zeros.
        const CuentaDinero l = cuenta == cuentas.porUsuario.end() ? CuentaDinero{} : cuenta->second[exoticas ? 1 : 0];
        const monitor::TotalesBoletos& m = totales[i].totales;
        if (m.filas != l.boletos || !AlCentavo(m.montos.vendido, l.venta) || !AlCentavo(m.montos.pagado, l.pagado) ||
            !AlCentavo(m.montos.porPagar, l.porPagar))
            r.diferencia(
                QStringLiteral("totales del monitor por taquilla"),
                QStringLiteral("%1 %2: vendido %3, pagado %4, por pagar %5; el libro %6, %7, %8")
                    .arg(t.login, nombre)
                    .arg(TextoMonto(m.montos.vendido), TextoMonto(m.montos.pagado), TextoMonto(m.montos.porPagar))
                    .arg(TextoMonto(l.venta), TextoMonto(l.pagado), TextoMonto(l.porPagar)));
    }
}

}  // namespace

// First checks the numbers, in the ledger and in the tables, and then the lists of the tills and
// the monitor. It reads the day's tables, so its place is before they are emptied.
void RevisarNumerosYListas(Conexion& con, const Escenario& e, const Libro& libro,
                           const std::vector<Esperado>& esperados, Revision& r)
{
    // The hash keeps one entry per number, so two tickets with the same number leave it smaller
    // than the vector.
    if (libro.porNumero.size() != static_cast<qsizetype>(libro.boletos.size()))
        r.diferencia(QStringLiteral("números repetidos"), QStringLiteral("el libro recibió números iguales"));
    for (const Boleto& b : libro.boletos) {
        // The number is calculated again from the class, the date and the key, for cancelled
        // tickets as well, since cancelling does not change their number.
        const QString numero =
            NumeroBoleto(b.exotico() ? TipoBoleto::Exotico : TipoBoleto::GanadorPlaceShow, e.fecha, b.clave);
        if (numero != b.nuBoleto)
            r.diferencia(QStringLiteral("número de boleto"), QStringLiteral("%1, debía %2").arg(b.nuBoleto, numero));
    }
    // UNION ALL is needed, because UNION would remove the repeated numbers before they were
    // counted. Joining the registers of cancellations also reveals a ticket that was cancelled and
    // still has its row among the live ones: it comes out with 2.
    const Resultado repetidos = con.consultar(
        QStringLiteral("SELECT nu_boleto, COUNT(*) FROM (SELECT nu_boleto FROM ma_principal WHERE fecha = ? UNION ALL "
                       "SELECT nu_boleto FROM ma_exoticas WHERE fecha = ? UNION ALL SELECT nu_boleto FROM bitacora "
                       "WHERE fecha = ? UNION ALL SELECT nu_boleto FROM bitacora_exoticas WHERE fecha = ?) x "
                       "GROUP BY nu_boleto HAVING COUNT(*) > 1"),
        {e.fecha, e.fecha, e.fecha, e.fecha});
    for (qsizetype i = 0; i < repetidos.filas(); ++i)
        r.diferencia(QStringLiteral("números repetidos"), QStringLiteral("%1 en %2 filas")
                                                              .arg(repetidos.valor(i, 0).toString())
                                                              .arg(repetidos.valor(i, 1).toLongLong()));

    // Four lists per till: win/place/show and exotics, each with all its tickets and with the paid
    // ones.
    for (const TaquillaDia& t : e.taquillas)
        for (const bool exoticas : {false, true})
            for (const bool soloPagados : {false, true})
                revisarListaTaquilla(con, e, libro, esperados, t, exoticas, soloPagados, r);
    // The sums are made once, from the same expected values as the lists, and serve both passes
    // over the monitor.
    const Cuentas cuentas = Contar(libro, esperados);
    revisarMonitor(con, e, libro, cuentas, false, r);
    revisarMonitor(con, e, libro, cuentas, true, r);
}

}  // namespace dia
