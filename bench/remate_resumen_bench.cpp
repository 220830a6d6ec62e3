// Cuánto cuesta el resumen diario del remate de un centro ("RPT REMATE FINAL": su lectura
// agrupada y sus líneas de cada hipódromo) sobre un carreras_remate de 2.000.000 de filas de
// 300 centros y muchas fechas, frente a la consulta agrupada simple de las mismas filas, las
// dos por la misma capa de conexión y contra el mismo servidor.
//
//   KESTO_BENCH_DB_PORT  puerto del servidor privado (3409)
//   KESTO_BENCH_N        resúmenes por ronda (500)
//   KESTO_BENCH_FILAS    filas de carreras_remate (2000000)

#include "auction/printouts/DatosResumenDiario.h"
#include "bench/BaseBench.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Fills a synthetic carreras_remate table and times two ways of reading one centre's day from it.
// main picks a date and a centre and tries the summary once, so that an unexpected shape ends the
// run before the comparison starts. MejoresAlternados then runs two lambdas over the same
// connection, date and centre: one reads the summary and lays out its lines, the other issues a
// plain grouped SELECT. The last figure printed is the ratio of their best times.
const QString kBase = QStringLiteral("kb_remate_resumen");
constexpr int kRondas = 3;
constexpr qint64 kLote = 200000;  // filas por INSERT ... SELECT
// Cada fecha: 300 centros × 2 hipódromos × 10 carreras × 10 caballos = 60.000 filas.
constexpr qint64 kFilasPorCentro = 200;
constexpr qint64 kCentros = 300;
// llenar repeats this date as a literal in its SQL, so the two must change together or main would
// look up the wrong day.
const QDate kPrimeraFecha(2025, 1, 1);

void llenar(Conexion& c, qint64 total)
{
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                              "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 1)"));
    // seq ranges include both ends, hence the - 1: with the default total the first batch is 0 to
    // 199999 and the tenth ends at 1999999. A total that is not a multiple of kLote gets a shorter
    // last batch.
    for (qint64 desde = 0; desde < total; desde += kLote) {
        const qint64 hasta = std::min(total, desde + kLote) - 1;
        // Each key column derives from seq, nesting horse, race, racetrack, centre and date. Row
        // 29800 gives day 0, centre 1 + 149 = 150, racetrack 1, race 1 and horse 1; row 29900
        // begins racetrack 2 of the same centre.
        c.ejecutar(QStringLiteral(
                       "INSERT INTO carreras_remate (fecha, carrera, nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2, "
                       "pote, porcentaje, win, monto_casa, id_ch, id_hipodromo) "
                       "SELECT DATE '2025-01-01' + INTERVAL (seq DIV %1) DAY, 1 + MOD(seq DIV 10, 10), 1 + MOD(seq, 10), "
                       "CONCAT('CABALLO ', 1 + MOD(seq, 10)), 10 + 5 * MOD(seq, 7), "
                       "ELT(1 + MOD(seq, 5), 'casa', 'PEDRO', 'JUAN', '999', 'Casa'), 5 * MOD(seq, 3), "
                       "ELT(1 + MOD(seq, 4), 'ANA', 'CASA', '', 'LUIS'), 10 * MOD(seq DIV 10, 3), 10, "
                       "1 + MOD(seq DIV 10, 10), 5 * MOD(seq DIV 10, 2), 1 + MOD(seq DIV %2, %3), "
                       "1 + MOD(seq DIV 100, 2) FROM seq_%4_to_%5")
                       .arg(kFilasPorCentro * kCentros)
                       .arg(kFilasPorCentro)
                       .arg(kCentros)
                       .arg(desde)
                       .arg(hasta));
    }
    c.ejecutar(QStringLiteral("ANALYZE TABLE carreras_remate"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = bench::Entorno("KESTO_BENCH_N", 500);
    const qint64 total = bench::Entorno("KESTO_BENCH_FILAS", 2000000);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql"});
        const double llenado = bench::Segundos([&] { llenar(con, total); });
        // Rounded up because the last date may be partial: 2,000,000 rows at 60,000 per date give
        // 34, so the middle date is day 17, 2025-01-18.
        const qint64 fechas = (total + kFilasPorCentro * kCentros - 1) / (kFilasPorCentro * kCentros);
        std::printf("remate_resumen: %lld auction rows of %lld centres over %lld dates filled in %.1f s\n",
                    static_cast<long long>(total), static_cast<long long>(kCentros), static_cast<long long>(fechas),
                    llenado);

        // Un centro de la mitad de las fechas.
        const QDate fecha = kPrimeraFecha.addDays(fechas / 2);
        // Centre 150 takes rows 29800 to 29999 of a date, so a total under 30,000 cannot give it
        // its 200 rows.
        const qint64 centro = 150;
        const EncabezadoResumenDiario encabezado{QStringLiteral("CENTRO 150"), fecha, QTime(9, 0), QTime(9, 0)};
        qint64 bytes = 0;
        const auto resumen = [&] {
            for (int i = 0; i < n; ++i) {
                const LecturaResumenDiario l = LeerResumenDiario(con, fecha, centro);
                for (const HipodromoRemate& h : l.hipodromos)
                    bytes += BytesCrudo(LineasResumenDiario(encabezado, h)).size();
            }
        };
        // Reduces the 200 rows to 20 groups, one per racetrack and race, with no layout work.
        const QString agrupada = QStringLiteral(
            "SELECT id_hipodromo, carrera, SUM(tabla1 + tabla2) AS venta, SUM(tabla1 * porcentaje / 100 + tabla2 * "
            "porcentaje / 100) AS comision FROM carreras_remate WHERE fecha = ? AND id_ch = ? "
            "GROUP BY id_hipodromo, carrera");
        const auto simple = [&] {
            for (int i = 0; i < n; ++i)
                con.consultar(agrupada, {fecha, centro});
        };

        const LecturaResumenDiario prueba = LeerResumenDiario(con, fecha, centro);
        // The racetrack count is tested before the first element is indexed, so an empty summary
        // stops here without reading past the list.
        if (!prueba.problema.isEmpty() || prueba.hipodromos.size() != 2 || prueba.hipodromos[0].carreras.size() != 10) {
            std::fprintf(stderr, "remate_resumen: unexpected summary (%s)\n", qPrintable(prueba.problema));
            return 1;
        }
        const bench::Mejores m = bench::MejoresAlternados(kRondas, [] {}, resumen, simple);
        std::printf("remate_resumen daily summary: %d summaries of centre %lld on %s (%d rows, 2 racetracks, data and "
                    "layout) in %.1f ms (%.1f us each, best of %d rounds)\n",
                    n, static_cast<long long>(centro), qPrintable(fecha.toString(Qt::ISODate)),
                    static_cast<int>(kFilasPorCentro), m.primero * 1e3, m.primero / n * 1e6, kRondas);
        std::printf("remate_resumen grouped select: %d selects of the same rows in %.1f ms (%.1f us each, best of %d "
                    "rounds)\n",
                    n, m.segundo * 1e3, m.segundo / n * 1e6, kRondas);
        // bytes adds up over all rounds; zero means that no summary produced any output, and the
        // run then fails without printing a ratio.
        if (bytes == 0)
            return 1;
        bench::BorrarBase(kBase);
        std::printf("remate_resumen ratio %.2f\n", m.primero / m.segundo);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "remate_resumen: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
