// Lo que cuesta archivar un día de boletos: la operación del día (diez pares de tablas, cada
// uno una copia en el servidor con su actualización a la par, y luego los totales del día por
// centro) contra un INSERT ... SELECT desnudo de las mismas filas en las tablas históricas más
// el DELETE que las vuelve a sacar, ambos por la misma capa de conexión y el mismo servidor.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)
//   KESTO_BENCH_BOLETOS   boletos del día (1000000): 70 % ganador/place/show, 20 % Exacta
//                         con dos filas de combinación cada uno, 10 % Pick 3 con dos filas cada uno

#include "bench/BaseBench.h"
#include "dayops/ArchivoDia.h"
#include "dayops/TablasDia.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Dropped and created again at the start of each run, so leftovers from an interrupted run do not
// matter.
const QString kBase = QStringLiteral("kb_archivo");
// The filled rows, the archive call and the bare copy must share this date, or the two paths would
// not handle the same rows.
const QDate kDia(2026, 12, 21);
// An even number lets each path go first equally often; with 2, each opens one round.
constexpr int kRondas = 2;

void llenarDia(Conexion& c, qint64 boletos)
{
    const qint64 wps = boletos * 7 / 10;
    const qint64 exactas = boletos * 2 / 10;
    // Takes the remainder, so the three parts add up to boletos despite integer division: 15
    // tickets give 10, 3 and 2.
    const qint64 picks = boletos - wps - exactas;
    c.ejecutar(QStringLiteral("DELETE FROM configuracion"));
    c.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora) VALUES (1, ?, '23:00:00')"),
               {kDia});
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, por_ch, por_casa, por_remate) VALUES "
                              "(1, 'UNO', 5, 3, 10), (2, 'DOS', 5, 3, 10), (3, 'TRES', 5, 3, 10)"));
    // The server generates the rows from a MariaDB sequence table, seq_1_to_N, instead of
    // receiving them one by one. Every tenth ticket gets estatus 1 and 8.4 in cobrado.
    c.ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                              "fecha, estatus, nu_boleto, cobrado, llave, llave2, id_hipodromo) "
                              "SELECT NEXT VALUE FOR seq_ma_principal, 1 + MOD(seq, 12), 1 + MOD(seq, 14), 2, 0, 0, 5, 1 + MOD(seq, 3), '10:00:00', ?, "
                              "IF(MOD(seq, 10) = 0, 1, 0), CONCAT('11221', seq), IF(MOD(seq, 10) = 0, 8.4, 0), "
                              "'sello de venta', 'sello de premio', 1 FROM seq_1_to_%1")
                   .arg(wps),
               {kDia});
    // One numbering covers both games: with 200000 exactas and 100000 picks, seq runs to 300000,
    // and id_juego is 2 up to 200000 and 6 from there on.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, "
                              "carrera, llave1, llave2, nu_boleto, hora, cantidad, id_usuario, factor, id_juego) "
                              "SELECT NEXT VALUE FOR seq_ma_exoticas, 1 + MOD(seq, 3), ?, '1-2,3', 2, 0, 0, 1, 1 + MOD(seq, 12), 'sello 1', 'sello 2', "
                              "CONCAT('21221', seq), '10:00:00', 2, 5, 1, IF(seq <= %1, 2, 6) FROM seq_1_to_%2")
                   .arg(exactas)
                   .arg(exactas + picks),
               {kDia});
    // Integer division gives each exacta two rows: seq 0 and 1 both belong to ticket 1, with c2 =
    // 2 and 3. The range ends at exactas * 2 - 1 because it starts at 0.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (id_hipodromo, carrera, monto, c1, c2, fecha, nu_boleto, id_ch) "
                              "SELECT 1, 1 + MOD(seq, 12), 1, 1, 2 + MOD(seq, 2), ?, CONCAT('21221', 1 + seq DIV 2), 1 "
                              "FROM seq_0_to_%1")
                   .arg(exactas * 2 - 1),
               {kDia});
    c.ejecutar(QStringLiteral("INSERT INTO ma_pks3 (id_hipodromo, carrera_inicio, carrera_final, monto, c1, c2, c3, fecha, "
                              "nu_boleto, id_ch) SELECT 1, 1, 3, 1, 1, 2, 3 + MOD(seq, 2), ?, CONCAT('21221', seq), 1 "
                              "FROM seq_0_to_%1")
                   .arg(picks * 2 - 1),
               {kDia});
}

qint64 filas(Conexion& c)
{
    qint64 n = 0;
    // The table name is put into the text because a placeholder can only stand for a value, not an
    // identifier.
    for (const ParDia& par : ParesDia())
        n += c.consultar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(par.trabajo)).valor(0, 0).toLongLong();
    return n;
}

// Preparación entre vueltas, sin medir.
void vaciarHistoria(Conexion& c)
{
    // Runs before each timed path, so neither one finds history rows or day totals left by the
    // previous one. The working tables are not refilled between rounds, so the comparison relies
    // on both paths leaving the day's rows in them.
    for (const ParDia& par : ParesDia())
        c.ejecutar(QStringLiteral("TRUNCATE TABLE %1").arg(par.historia));
    c.ejecutar(QStringLiteral("TRUNCATE TABLE ventas_general"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 boletos = bench::Entorno("KESTO_BENCH_BOLETOS", 1000000);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        // Filling is timed only to be reported; it does not enter the ratio.
        const double llenado = bench::Segundos([&] { llenarDia(con, boletos); });
        const qint64 total = filas(con);
        std::printf("archivo day: %lld tickets, %lld working rows, filled in %.1f s\n", static_cast<long long>(boletos),
                    static_cast<long long>(total), llenado);

        // The timed functions return nothing, so a failed archive leaves its text here and is
        // checked after the rounds. A later success does not clear it.
        QString falla;
        const auto archivar = [&] {
            const ResultadoArchivo r = ArchivarDia(con, kDia);
            if (!r.completo())
                falla = r.fallo + r.rechazo;
        };
        const auto copiaDesnuda = [&] {
            for (const ParDia& par : ParesDia()) {
                // The leading NULL fills the one extra column at the front of the history table;
                // w.* requires the remaining columns to match the working table in number and
                // order.
                con.ejecutar(QStringLiteral("INSERT INTO %1 SELECT NULL, w.* FROM %2 w WHERE w.fecha = ?")
                                 .arg(par.historia, par.trabajo),
                             {kDia});
                // Part of the measured time of this path, as is the copy above it.
                con.ejecutar(QStringLiteral("DELETE FROM %1 WHERE fecha = ?").arg(par.historia), {kDia});
            }
        };
        const bench::Mejores m = bench::MejoresAlternados(kRondas, [&] { vaciarHistoria(con); }, archivar, copiaDesnuda);
        // Checked before printing, since the time of an incomplete archive would not be
        // comparable. This exit leaves the database in place.
        if (!falla.isEmpty()) {
            std::fprintf(stderr, "archivo: the archive did not complete: %s\n", qPrintable(falla));
            return 1;
        }
        std::printf("archivo archive of the day (10 pairs and the day totals): %.2f s (best of %d)\n", m.primero,
                    kRondas);
        std::printf("archivo bare INSERT ... SELECT plus DELETE of the same rows: %.2f s (best of %d)\n", m.segundo,
                    kRondas);
        // Above 1 the archive costs more than the bare copy: 6 s against 4 s prints 1.50.
        std::printf("archivo ratio %.2f\n", m.primero / m.segundo);
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "archivo: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
