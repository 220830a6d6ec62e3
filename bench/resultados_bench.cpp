// Cuánto cuesta liquidar una carrera grande (200.000 boletos de ganador/place/show con sus
// devoluciones, y 50.000 boletos de Exacta con 200.000 combinaciones), frente a una sola
// actualización por conjunto de esas mismas filas con las mismas columnas, por la misma
// capa de conexión y contra el mismo servidor. Cada ronda empieza con la carrera como la
// dejó la venta.
//
//   KESTO_BENCH_DB_PORT     puerto del servidor privado (3409)
//   KESTO_BENCH_DIRECTAS    boletos de ganador/place/show (200000)
//   KESTO_BENCH_EXOTICAS    boletos de Exacta, de 4 combinaciones cada uno (50000)

#include "bench/BaseBench.h"
#include "results/ResultadosExoticos.h"
#include "results/ResultadosGanadorPlaceShow.h"

#include "core/Cifrado.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kBase = QStringLiteral("kb_resultados");
const QString kClave = QStringLiteral("KestoLane1");
// The fill and the baseline's WHERE clauses share this date. The text sealed in sello6 repeats it
// as a literal, so the two change together.
const QDate kHoy(2026, 12, 21);
constexpr int kCarrera = 3;
constexpr int kCaballos = 12;
constexpr int kCentros = 20;

void prepararDatos(Conexion& c, int directas, int exoticas)
{
    c.ejecutar(QStringLiteral("DELETE FROM configuracion"));
    c.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora, dias, funtdolar) "
                              "VALUES (1, ?, '12:00:00', 3, 1)"),
               {kHoy});
    // MariaDB's seq_1_to_N tables yield the integers 1 to N, so one statement creates every row.
    // MOD(seq, 2) sets activar_dev in the odd centres and clears it in the even ones.
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, incentivo_ca, activar_dev, por_dev) "
                              "SELECT seq, CONCAT('CENTRO ', seq), 0.40, MOD(seq, 2), 10 FROM seq_1_to_%1")
                   .arg(kCentros));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES (1, 'GULFSTREAM', 1, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos_reglas (id_clase, clase, win, place, showj, exacta) "
                              "VALUES (1, 'A', 500, 0, 0, 1000)"));
    // The comparison seq = 12 is itself the value stored in retirado: 1 for horse 12 and 0 for the
    // other eleven. One arg fills both %1 markers.
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, venta, retirado) "
                              "SELECT ?, ?, CONCAT('CABALLO ', seq), seq, 1, 0, seq = %1 FROM seq_1_to_%1")
                   .arg(kCaballos),
               {kHoy, kCarrera});
    // The 11 horses, 20 centres and 3 kinds of bet share no common factor, so their 660 mixtures
    // come out evenly. Ticket 1 gets horse 2, centre 2, place 2 and show 1; ticket 3 gets horse 4,
    // centre 4, win 2 and show 1. No ticket lands on the scratched horse 12.
    c.ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                              "fecha, estatus, nu_boleto, id_hipodromo) "
                              "SELECT NEXT VALUE FOR seq_ma_principal, ?, 1 + MOD(seq, %1), IF(MOD(seq, 3) = 0, 2, 0), IF(MOD(seq, 3) = 1, 2, 0), "
                              "IF(MOD(seq, 3) = 2, 2, 1), 5, 1 + MOD(seq, %2), '10:00:00', ?, 0, "
                              "CONCAT('11221', seq), 1 FROM seq_1_to_%3")
                   .arg(kCaballos - 1)
                   .arg(kCentros)
                   .arg(directas),
               {kCarrera, kHoy});
    // The ticket number is 21221 followed by seq, and the combinations inserted next rebuild it
    // from t with the same centre formula. Sequence rows 1 to 4 give t = 1, so ticket 212211 holds
    // 1-2, 1-3, 1-4 and 1-5; the twelfth ticket starts at horse 12 and wraps to 1, 2, 3 and 4.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, id_hipodromo, carrera, "
                              "nu_boleto, hora, cantidad, id_usuario, factor, id_juego) "
                              "SELECT NEXT VALUE FOR seq_ma_exoticas, 1 + MOD(seq, %1), ?, '', 8, 0, 1, ?, CONCAT('21221', seq), '10:00:00', 2, 5, 1, 2 "
                              "FROM seq_1_to_%2")
                   .arg(kCentros)
                   .arg(exoticas),
               {kHoy, kCarrera});
    // Cuatro combinaciones por boleto; las que llevan el 12 quedan retiradas.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (id_hipodromo, carrera, monto, c1, c2, fecha, nu_boleto, ver, "
                              "id_ch, ret1, ret2, aptas) "
                              "SELECT 1, ?, 8, d.c1, d.c2, ?, CONCAT('21221', d.t), 0, 1 + MOD(d.t, %1), d.c1 = %2, "
                              "d.c2 = %2, 4 FROM (SELECT (seq - 1) DIV 4 + 1 AS t, 1 + MOD((seq - 1) DIV 4, %2) AS c1, "
                              "1 + MOD((seq - 1) DIV 4 + MOD(seq - 1, 4) + 1, %2) AS c2 FROM seq_1_to_%3) d")
                   .arg(kCentros)
                   .arg(kCaballos)
                   .arg(exoticas * 4),
               {kCarrera, kHoy});
    // A bulk load can leave the optimizer's statistics behind the data, so they are refreshed
    // before anything is timed.
    for (const char* t : {"ma_principal", "ma_exoticas", "ma_exactas_det", "carreras", "centroshipicos"})
        c.ejecutar(QStringLiteral("ANALYZE TABLE %1").arg(QLatin1String(t)));
}

// The result as text, addressed by position: index 0 must name the race that was filled, and 10 to
// 21 stay as empty strings. The straight and the Exacta readings both start from this array.
std::array<QString, 22> llegada()
{
    std::array<QString, 22> c;
    c[0] = QString::number(kCarrera);
    c[1] = QStringLiteral("5");
    c[2] = QStringLiteral("5.60");
    c[3] = QStringLiteral("3.20");
    c[4] = QStringLiteral("2.40");
    c[5] = QStringLiteral("2");
    c[6] = QStringLiteral("4");
    c[7] = QStringLiteral("3");
    c[8] = QStringLiteral("3");
    c[9] = QStringLiteral("2.20");
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int directas = bench::Entorno("KESTO_BENCH_DIRECTAS", 200000);
    const int exoticas = bench::Entorno("KESTO_BENCH_EXOTICAS", 50000);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        const double llenado = bench::Segundos([&] { prepararDatos(con, directas, exoticas); });
        std::printf("resultados data: %d win/place/show and %d Exacta tickets (%d combinations) in %.1f s\n", directas,
                    exoticas, exoticas * 4, llenado);

        const LlegadaGanadorPlaceShow wps = LeerLlegadaGanadorPlaceShow(llegada()).llegada;
        std::array<QString, 22> camposExacta = llegada();
        const LlegadaExotica exacta =
            LeerLlegadaExotica(JuegoResultado::Exacta, camposExacta, QStringLiteral("13"), QStringLiteral("1"), 1).llegada;

        // Each state is read inside the timed work because comoVendida rewrites the rows between
        // rounds; one kept from outside would describe an earlier moment. The Exacta state is read
        // after the straight tickets are processed.
        const auto liquidar = [&] {
            const EstadoCarrera e = LeerEstadoCarrera(con, 1, kCarrera, QStringLiteral("TODOS"), JuegoResultado::GanadorPlaceShow);
            ProcesarGanadorPlaceShow(con, e, wps, kClave);
            const EstadoCarrera x = LeerEstadoCarrera(con, 1, kCarrera, QStringLiteral("TODOS"), JuegoResultado::Exacta);
            ProcesarExotica(con, x, exacta, kClave);
        };
        // La base: cada fila de los boletos y combinaciones de la carrera escrita una sola vez,
        // con las mismas columnas que deja la liquidación (estatus, monto y los dos sellos).
        const QString sello3 = Encriptar(QStringLiteral("2.8"), kClave);
        const QString sello6 = Encriptar(QStringLiteral("32026-12-21"), kClave);
        const auto unaVez = [&] {
            // The order follows the question marks of the two UPDATEs that share this list: both
            // seals for SET, then date, track and race for WHERE.
            const QVariantList p = {sello3, sello6, kHoy, 1, kCarrera};
            Transaccion t(con);
            // Every ticket is marked, winner or loser, with its own stake as the amount: ticket 3
            // of the fill gets 2 + 0 + 1 = 3. The column only has to be written; no dividend is
            // worked out.
            con.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 1, cobrado = win + place + showj, llave3 = ?, "
                                        "llave6 = ? WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"), p);
            con.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 1, cobrado = monto, llave3 = ?, llave6 = ? "
                                        "WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"), p);
            // Flipping the flag changes the row whether it held 0 or 1. MariaDB skips the write
            // when the new values equal the old ones, which would make the baseline look cheaper.
            con.ejecutar(QStringLiteral("UPDATE ma_exactas_det SET ver = 1 - ver "
                                        "WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"), {kHoy, 1, kCarrera});
            t.confirmar();
        };
        // Antes de cada ronda la carrera vuelve a como la dejó la venta: nada liquidado.
        const auto comoVendida = [&] {
            // No WHERE is needed, since the fill puts a single race in this base. The baseline
            // writes the same constants each time, and rows that already held them would cost it
            // far less.
            con.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 0, cobrado = 0, llave3 = '0', llave4 = '0', "
                                        "llave6 = '0'"));
            con.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 0, cobrado = 0, llave3 = '0', llave4 = '0', "
                                        "llave6 = '0'"));
            con.ejecutar(QStringLiteral("UPDATE ma_exactas_det SET ver = 0"));
            con.ejecutar(QStringLiteral("UPDATE carreras SET div_win1a = 0, div_exacta = 0"));
            con.ejecutar(QStringLiteral("DELETE FROM boletosdevueltos"));
        };
        // This untimed run serves the two counts below. They must be taken before the rounds,
        // because unaVez sets estatus = 1 on every ticket and would turn them into plain totals.
        liquidar();
        const qint64 ganadores = con.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE estatus = 1"))
                                     .valor(0, 0).toLongLong();
        const qint64 premiadas = con.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE estatus IN (1, 4)"))
                                     .valor(0, 0).toLongLong();
        const bench::Mejores m = bench::MejoresAlternados(3, comoVendida, liquidar, unaVez);
        std::printf("resultados settle: win/place/show with refunds and Exacta, %lld and %lld tickets to pay, "
                    "in %.0f ms (best of 3)\n",
                    static_cast<long long>(ganadores), static_cast<long long>(premiadas), m.primero * 1e3);
        std::printf("resultados baseline: one set-based UPDATE of the same rows in %.0f ms (best of 3)\n",
                    m.segundo * 1e3);
        std::printf("resultados ratio %.2f\n", m.primero / m.segundo);
        // Reached only when everything went through; an exception jumps to the handlers and the
        // base stays on the server.
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "resultados: %s\n", qPrintable(e.mensaje()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resultados: %s\n", e.what());
        return 1;
    }
    return 0;
}
