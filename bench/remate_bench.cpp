// Cuánto cuesta "Procesar Remate" de una carrera rematada en 500 centros hípicos de 16
// caballos (bloqueo de la carrera, una lectura de las 8.000 filas, la liquidación de cada
// centro y la escritura por tandas de centros), frente a lo mínimo que toca esas filas: un
// SELECT ... FOR UPDATE de las mismas filas y un UPDATE de todas, en una transacción.
//
//   KESTO_BENCH_DB_PORT     puerto del servidor privado (3409)
//   KESTO_BENCH_CENTROS     centros que rematan la carrera (500)
//   KESTO_BENCH_RONDAS      rondas de cada camino (5)

#include "auction/worksheet/ProcesoRemate.h"
#include "bench/BaseBench.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kBase = QStringLiteral("kb_remate");
const QDate kFecha(2026, 12, 21);
constexpr int kCaballos = 16;

void llenar(Conexion& c, int centros)
{
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES (1, 'GP', 1, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, por_remate) SELECT seq, CONCAT('CENTRO ', seq), 10"
                              " FROM seq_1_to_%1")
                   .arg(centros));
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, id_hipodromo, venta,"
                              " venta_rm) SELECT ?, '12:00:00', 1, CONCAT('CABALLO ', seq), seq, 1, 0, 0"
                              " FROM seq_1_to_%1")
                   .arg(kCaballos),
               {kFecha});
    // La casa tiene el ganador (3) en la tanda 1 en los centros pares.
    c.ejecutar(QStringLiteral(
                   "INSERT INTO carreras_remate (fecha, carrera, nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2,"
                   " pote, porcentaje, id_ch, id_hipodromo)"
                   " SELECT ?, 1, h.seq, CONCAT('CABALLO ', h.seq), 100 + h.seq,"
                   " IF(h.seq = 3 AND MOD(ch.seq, 2) = 0, 'casa', CONCAT('comprador', MOD(h.seq, 5))), 50,"
                   " CONCAT('mesa', MOD(h.seq, 4)), 100, 10, ch.seq, 1"
                   " FROM seq_1_to_%1 AS ch CROSS JOIN seq_1_to_%2 AS h")
                   .arg(centros)
                   .arg(kCaballos),
               {kFecha});
    c.ejecutar(QStringLiteral("ANALYZE TABLE carreras_remate"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int centros = bench::Entorno("KESTO_BENCH_CENTROS", 500);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 5);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql"});
        const double llenado = bench::Segundos([&] { llenar(con, centros); });
        std::printf("remate: race auctioned at %d centres of %d horses filled in %.2f s\n", centros, kCaballos,
                    llenado);
        const PedidoProcesoRemate pedido{kFecha, 1, 1, 3, 5, std::nullopt};
        const ResultadoProcesoRemate prueba = ProcesarRemate(con, pedido);
        if (!prueba.procesado() || prueba.centros != centros) {
            std::fprintf(stderr, "remate: the race was not processed: %s\n", qPrintable(prueba.mensaje));
            return 1;
        }
        const QVariantList carrera{kFecha, 1, 1};
        const auto vaciar = [&] {
            con.ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 0, segundolugar = 0, monto_casa = 0"));
        };
        const auto procesar = [&] { ProcesarRemate(con, pedido); };
        const auto base = [&] {
            Transaccion t(con);
            con.consultar(QStringLiteral("SELECT * FROM carreras_remate WHERE fecha = ? AND carrera = ?"
                                         " AND id_hipodromo = ? FOR UPDATE"),
                          carrera);
            con.ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = monto_casa + 1, win = 3"
                                        " WHERE fecha = ? AND carrera = ? AND id_hipodromo = ?"),
                         carrera);
            t.confirmar();
        };
        const bench::Mejores m = bench::MejoresAlternados(rondas, vaciar, procesar, base);
        std::printf("remate processing: %d centres (%d rows) in %.1f ms (best of %d rounds)\n", centros,
                    centros * kCaballos, m.primero * 1e3, rondas);
        std::printf("remate baseline: SELECT ... FOR UPDATE and one UPDATE of the same rows in %.1f ms\n",
                    m.segundo * 1e3);
        bench::BorrarBase(kBase);
        std::printf("remate ratio %.2f\n", m.primero / m.segundo);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "remate: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
