// Cuánto cuesta una búsqueda del monitor de boletos (la primera página de la lista, el número de
// filas y los cuatro totales, por su operación de datos como la llama la ventana) sobre un día de
// 1.000.000 de boletos entre ganador/place/show y exóticos, frente al agregado indexado solo
// (un SELECT COUNT(*), SUM(...), SUM(CASE ...) con el mismo WHERE), los dos en caliente, contra
// las mismas filas e índices. Cada caso toma la mediana de sus repeticiones; la razón es la del
// peor caso.
//
//   KESTO_BENCH_DB_PORT      puerto del servidor privado (3409)
//   KESTO_BENCH_BOLETOS      boletos del día (1000000)
//   KESTO_BENCH_REPETICIONES repeticiones de cada caso (15)

#include "admin/monitor/ConsultaMonitor.h"
#include "bench/BaseBench.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace monitor;

namespace {

const QString kBase = QStringLiteral("kb_monitor");
const QDate kDia(2026, 12, 22);
// Rows per INSERT ... SELECT. The default day of 1,000,000 tickets goes in as three batches of
// win/place/show (600,000 rows) and two of exotics (400,000).
constexpr qint64 kLote = 200000;
// This count and the next one only feed the printed summary. The SQL in kReparto writes the same
// 50 and 10 as literals, so a change here must be made there too.
constexpr int kCentros = 50;
constexpr int kTaquillasPorCentro = 10;
constexpr int kFilasPorPagina = 200;

// El centro, la taquilla (de ese centro), la carrera, el caballo y el estatus de la fila s.
const char* const kReparto =
    "1 + MOD(s.seq, 50) AS centro, (1 + MOD(s.seq, 50)) * 10 + MOD(s.seq DIV 50, 10) AS taquilla, "
    "1 + MOD(s.seq DIV 7, 12) AS carrera, 1 + MOD(s.seq DIV 3, 14) AS caballo, MOD(s.seq DIV 11, 5) AS estatus";

// Every column is derived from the sequence number, so each run loads the same distribution. Row
// 156 gets centre 7 (1 + 156 mod 50), clerk 73 (7 * 10 + 3), race 11, horse 11 and status 4. Clerk
// ids start at ten times their centre, so no clerk belongs to two centres.
void llenar(Conexion& c, qint64 directos, qint64 exoticos)
{
    // The last batch is clipped to the total: 250,000 rows would load as 1 to 200,000 and then
    // 200,001 to 250,000. A total of zero inserts nothing.
    for (qint64 desde = 1; desde <= directos; desde += kLote) {
        const qint64 hasta = std::min(directos, desde + kLote - 1);
        c.ejecutar(QStringLiteral(
                       "INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, "
                       "estatus, nu_boleto, cobrado, id_hipodromo) "
                       "SELECT NEXT VALUE FOR seq_ma_principal, r.carrera, r.caballo, 2, 1, 0, r.taquilla, r.centro, '12:00:00', ?, r.estatus, "
                       "CONCAT('11222', r.seq), IF(r.estatus > 0, 8.5, 0), 1 "
                       "FROM (SELECT s.seq, %1 FROM seq_%2_to_%3 s) r")
                       .arg(QLatin1String(kReparto))
                       .arg(desde)
                       .arg(hasta),
                   {kDia});
    }
    // The sequence starts again at 1, but the 21222 prefix keeps these ticket numbers apart from
    // the 11222 ones above. The game code cycles through 2 to 9, changing every 13 rows, so a
    // filter on one game matches only a part of the table.
    for (qint64 desde = 1; desde <= exoticos; desde += kLote) {
        const qint64 hasta = std::min(exoticos, desde + kLote - 1);
        c.ejecutar(QStringLiteral(
                       "INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, "
                       "carrera, nu_boleto, hora, cantidad, id_usuario, factor, id_juego) "
                       "SELECT NEXT VALUE FOR seq_ma_exoticas, r.centro, ?, '1-2', 4, r.estatus, IF(r.estatus > 0, 30, 0), 1, r.carrera, "
                       "CONCAT('21222', r.seq), '12:00:00', 2, r.taquilla, 1, 2 + MOD(r.seq DIV 13, 8) "
                       "FROM (SELECT s.seq, %1 FROM seq_%2_to_%3 s) r")
                       .arg(QLatin1String(kReparto))
                       .arg(desde)
                       .arg(hasta),
                   {kDia});
    }
    // Refreshes the optimizer's statistics after the bulk load, so that plans are not chosen from
    // figures taken while the tables were empty.
    c.ejecutar(QStringLiteral("ANALYZE TABLE ma_principal, ma_exoticas"));
}

// El agregado indexado solo, con el WHERE de la búsqueda, escrito aquí aparte.
struct Agregado {
    QString sql;
    QVariantList valores;
};

// The values are bound by position, so they must follow the order of the question marks, with the
// date first. Centre 7 and status 2 give "fecha = ? AND id_ch = ? AND estatus = ?" with the day, 7
// and 2.
Agregado agregadoDe(const ConsultaBoletos& q)
{
    const bool directos = q.tabla == TablaBoletos::GanadorPlaceShow;
    Agregado a;
    // Rows with status 0 enter the count and the first sum but neither of the CASE sums.
    a.sql = QStringLiteral("SELECT COUNT(*), SUM(%1), SUM(CASE WHEN estatus IN (2, 3) THEN cobrado ELSE 0 END), "
                           "SUM(CASE WHEN estatus IN (1, 4) THEN cobrado ELSE 0 END) FROM %2 WHERE fecha = ?")
                .arg(directos ? QStringLiteral("win + place + showj") : QStringLiteral("monto"),
                     directos ? QStringLiteral("ma_principal") : QStringLiteral("ma_exoticas"));
    a.valores = {q.fecha};
    // Adds a condition and its value in one step, which keeps the text and the bound list aligned
    // whichever filters are present.
    const auto y = [&a](const char* condicion, const QVariant& v) {
        a.sql += QLatin1String(condicion);
        a.valores.append(v);
    };
    if (q.centro)
        y(" AND id_ch = ?", *q.centro);
    if (q.taquilla)
        y(" AND id_usuario = ?", *q.taquilla);
    if (q.carrera)
        y(" AND carrera = ?", *q.carrera);
    if (q.estatus)
        y(" AND estatus = ?", *q.estatus);
    // Only the exotic cases set a game; the win/place/show insert above fills no id_juego column.
    if (q.juego)
        y(" AND id_juego = ?", aEntero(*q.juego));
    return a;
}

// Takes its own copy because sorting reorders it. The list must not be empty. With 15 values it
// returns the eighth smallest; with an even count, the upper of the two middle ones.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Caso {
    const char* nombre;
    ConsultaBoletos consulta;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 total = bench::Entorno("KESTO_BENCH_BOLETOS", 1000000);
    const int repeticiones = bench::Entorno("KESTO_BENCH_REPETICIONES", 15);
    // Multiplies before dividing to keep the integer precision. The exotics receive the remainder,
    // so both parts add up to the total: 5 tickets split into 3 and 2.
    const qint64 directos = total * 6 / 10;
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        const double llenado = bench::Segundos([&] { llenar(con, directos, total - directos); });
        std::printf("monitor: %lld tickets (%lld win/place/show, %lld exotic and pick) over %d centres and %d "
                    "clerks filled in %.1f s\n",
                    static_cast<long long>(total), static_cast<long long>(directos),
                    static_cast<long long>(total - directos), kCentros, kCentros * kTaquillasPorCentro, llenado);

        const auto consulta = [](TablaBoletos tabla, std::optional<CodigoJuego> juego) {
            ConsultaBoletos q;
            q.tabla = tabla;
            q.fecha = kDia;
            q.juego = juego;
            return q;
        };
        std::vector<Caso> casos;
        for (const auto& [tabla, juego, nombre] :
             {std::tuple{TablaBoletos::GanadorPlaceShow, std::optional<CodigoJuego>(), "WPS"},
              std::tuple{TablaBoletos::Exoticas, std::optional<CodigoJuego>(CodigoJuego::Exacta), "EXACTA"}}) {
            // The base for the other two cases of this table, which are copies with filters added.
            ConsultaBoletos sinFiltro = consulta(tabla, juego);
            ConsultaBoletos centroEstatus = sinFiltro;
            centroEstatus.centro = 7;
            centroEstatus.estatus = 2;
            ConsultaBoletos taquillaCarrera = sinFiltro;
            taquillaCarrera.centro = 7;
            // Clerk 73 is one of centre 7's (70 to 79); a clerk of another centre would match no
            // rows.
            taquillaCarrera.taquilla = 73;
            taquillaCarrera.carrera = 5;
            // The three cases must be pushed in the order of the labels in filtros, which are
            // picked by i % 3.
            casos.push_back({nombre, sinFiltro});
            casos.push_back({nombre, centroEstatus});
            casos.push_back({nombre, taquillaCarrera});
        }
        const char* const filtros[] = {"no filter", "one centre and status", "one clerk and race"};

        double peor = 0;
        for (std::size_t i = 0; i < casos.size(); ++i) {
            const ConsultaBoletos& q = casos[i].consulta;
            // Built once per case, outside the timed section, so the aggregate's time excludes
            // composing its SQL.
            const Agregado a = agregadoDe(q);
            // Las dos lecturas deben coincidir.
            const BusquedaBoletos prueba = BuscarBoletos(con, q, kFilasPorPagina);
            const Resultado base = con.consultar(a.sql, a.valores);
            // A differing row count means the two sides are not reading the same set, so the run
            // stops before timing this case.
            if (prueba.totales.filas != base.valor(0, 0).toLongLong()) {
                std::fprintf(stderr, "monitor: the search counted %lld rows, the aggregate %lld\n",
                             static_cast<long long>(prueba.totales.filas), base.valor(0, 0).toLongLong());
                return 1;
            }
            std::vector<double> busqueda;
            std::vector<double> agregado;
            // Both reads alternate within each round, so a slow spell of the server tends to
            // affect both. With 15 repetitions there are 17 rounds and 15 kept samples.
            for (int r = 0; r < repeticiones + 2; ++r) {
                const double tb = bench::Segundos([&] { BuscarBoletos(con, q, kFilasPorPagina); });
                const double ta = bench::Segundos([&] { con.consultar(a.sql, a.valores); });
                if (r >= 2) {  // las dos primeras calientan
                    busqueda.push_back(tb);
                    agregado.push_back(ta);
                }
            }
            const double mb = mediana(busqueda);
            const double ma = mediana(agregado);
            // Medians of 6 ms and 4 ms give 1.5, kept only if no earlier case was higher.
            peor = std::max(peor, mb / ma);
            std::printf("monitor %s, %s: %lld rows, search %.2f ms, indexed aggregate %.2f ms, ratio %.2f "
                        "(medians of %d)\n",
                        casos[i].nombre, filtros[i % 3], static_cast<long long>(prueba.totales.filas), mb * 1e3,
                        ma * 1e3, mb / ma, repeticiones);
        }
        // Dropped before the final ratio is printed, so an ErrorBD raised here ends the run
        // without that line.
        bench::BorrarBase(kBase);
        std::printf("monitor ratio %.2f\n", peor);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "monitor: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
