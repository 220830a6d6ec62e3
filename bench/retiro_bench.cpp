// Cuánto cuesta retirar un caballo de una carrera con 200.000 boletos de ganador/place/show
// y 50.000 exóticos con sus combinaciones, cuando el campo baja de cinco (se devuelve la
// carrera entera, con el sello de cada centro), frente a las mismas filas cambiadas con
// UPDATE de conjunto sin bloqueo ni sellos, los dos por la misma capa de conexión.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)
//   KESTO_BENCH_WPS       boletos de ganador/place/show (200000)
//   KESTO_BENCH_EXOTICOS  boletos exóticos (50000)

#include "admin/retiros/RetiroCaballo.h"
#include "bench/BaseBench.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kBase = QStringLiteral("kb_retiro");
const QDate kHoy(2026, 12, 21);
constexpr int kRondas = 3;
constexpr qint64 kCaballo = 5;

// Builds a race that one scratch takes from five runners to four. The exotic statements depend on
// each other through the ticket numbers and through mitad, where Exactas end and Trifectas begin.
void llenar(Conexion& c, qint64 wps, qint64 exoticos)
{
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?, exacta_cantcab = 3, trifecta_cantcab = 4, "
                              "super_cantcab = 5"),
               {kHoy});
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, venta) "
                              "SELECT ?, 1, CONCAT('CABALLO ', seq), seq, 1, 1 FROM seq_1_to_5"),
               {kHoy});
    // Horses 1 to 5 get equal shares: ticket 4 falls on horse 5 and centre 2. Each stake is 2 + 1
    // + 0 = 3. Only a fifth of the tickets play kCaballo, although the whole race is to be
    // refunded.
    c.ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                              "fecha, nu_boleto, id_hipodromo) SELECT NEXT VALUE FOR seq_ma_principal, 1, 1 + MOD(seq, 5), 2, 1, 0, 5, 1 + MOD(seq, 3), "
                              "'10:00:00', ?, CONCAT('11221', seq), 1 FROM seq_1_to_%1")
                   .arg(wps),
               {kHoy});
    // La mitad Exactas de una combinación, la otra Trifectas de dos.
    const qint64 mitad = exoticos / 2;
    // With 50000 exotics, tickets 1 to 25000 get id_juego 2 and 25001 to 50000 get 3. The next two
    // statements must cut at the same place, or tickets would have their combinations in the wrong
    // table.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, monto, id_hipodromo, carrera, nu_boleto, "
                              "id_usuario, id_juego) SELECT NEXT VALUE FOR seq_ma_exoticas, 1 + MOD(seq, 3), ?, 4, 1, 1, CONCAT('21221', seq), 5, "
                              "IF(seq <= %1, 2, 3) FROM seq_1_to_%2")
                   .arg(mitad)
                   .arg(exoticos),
               {kHoy});
    // The two horses are consecutive, wrapping after 5, so they never repeat: ticket 3 is 4-5 and
    // ticket 4 is 5-1. Those are the two in every five that contain kCaballo.
    c.ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (id_hipodromo, carrera, monto, c1, c2, fecha, nu_boleto, "
                              "id_ch, aptas) SELECT 1, 1, 4, 1 + MOD(seq, 5), 1 + MOD(seq + 1, 5), ?, "
                              "CONCAT('21221', seq), 1 + MOD(seq, 3), 1 FROM seq_1_to_%1")
                   .arg(mitad),
               {kHoy});
    // The join with seq_0_to_1 gives each ticket two rows, with v moving the combination by one
    // horse: ticket 25001 gets 2-3-4 for v = 0 and 3-4-5 for v = 1.
    c.ejecutar(QStringLiteral("INSERT INTO ma_trifecta_det (id_hipodromo, carrera, monto, c1, c2, c3, fecha, nu_boleto, "
                              "id_ch, aptas) SELECT 1, 1, 4, 1 + MOD(s.seq + v.seq, 5), 1 + MOD(s.seq + v.seq + 1, 5), "
                              "1 + MOD(s.seq + v.seq + 2, 5), ?, CONCAT('21221', s.seq), 1 + MOD(s.seq, 3), 2 "
                              "FROM seq_%1_to_%2 s JOIN seq_0_to_1 v")
                   .arg(mitad + 1)
                   .arg(exoticos),
               {kHoy});
    for (const char* t : {"carreras", "ma_principal", "ma_exoticas", "ma_exactas_det", "ma_trifecta_det"})
        c.ejecutar(QStringLiteral("ANALYZE TABLE %1").arg(QLatin1String(t)));
}

// Puts the race back as sold, so that both sides start from the same rows. The WHERE conditions
// skip tickets and combinations still untouched. A column not listed here keeps its value between
// rounds, so a new one written by either side has to be added.
void reponer(Conexion& c)
{
    c.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0"));
    c.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 0, cobrado = 0, llave6 = '' WHERE estatus <> 0"));
    c.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 0, cobrado = 0, llave6 = '' WHERE estatus <> 0"));
    c.ejecutar(QStringLiteral("UPDATE ma_exactas_det SET ret1 = 0, ret2 = 0 WHERE ret1 + ret2 > 0"));
    c.ejecutar(QStringLiteral("UPDATE ma_trifecta_det SET ret1 = 0, ret2 = 0, ret3 = 0 WHERE ret1 + ret2 + ret3 > 0"));
}

// Las mismas filas, cambiadas sin bloqueo, sin sellos por centro y sin revisar estatus.
void conjunto(Conexion& c)
{
    Transaccion t(c);
    c.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 "
                              "AND nu_caballo = ?"),
               {kHoy, kCaballo});
    // There is no condition on the horse: with four runners left, every straight ticket gets its
    // stake back, 3 in this fill.
    c.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 4, cobrado = win + place + showj, llave6 = 'x' "
                              "WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1"),
               {kHoy});
    // Each IF marks only the position where the horse stands and keeps the other: 4-5 ends with
    // ret1 = 0 and ret2 = 1. The horse is bound twice before the date, for SET, and twice after
    // it, for WHERE.
    c.ejecutar(QStringLiteral("UPDATE ma_exactas_det SET ret1 = IF(c1 = ?, 1, ret1), ret2 = IF(c2 = ?, 1, ret2) "
                              "WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 AND (c1 = ? OR c2 = ?)"),
               {kCaballo, kCaballo, kHoy, kCaballo, kCaballo});
    c.ejecutar(QStringLiteral("UPDATE ma_trifecta_det SET ret1 = IF(c1 = ?, 1, ret1), ret2 = IF(c2 = ?, 1, ret2), "
                              "ret3 = IF(c3 = ?, 1, ret3) WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 "
                              "AND (c1 = ? OR c2 = ? OR c3 = ?)"),
               {kCaballo, kCaballo, kCaballo, kHoy, kCaballo, kCaballo, kCaballo});
    // In this fill an Exacta has one combination, so the join meets each ticket at most once, and
    // a scratched horse in that combination takes out the whole ticket.
    c.ejecutar(QStringLiteral("UPDATE ma_exoticas e JOIN ma_exactas_det d ON d.nu_boleto = e.nu_boleto "
                              "SET e.estatus = 4, e.cobrado = e.monto, e.llave6 = 'x' WHERE e.fecha = ? AND "
                              "e.id_hipodromo = 1 AND e.carrera = 1 AND e.id_juego = 2 AND (d.c1 = ? OR d.c2 = ?)"),
               {kHoy, kCaballo, kCaballo});
    t.confirmar();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 wps = bench::Entorno("KESTO_BENCH_WPS", 200000);
    const qint64 exoticos = bench::Entorno("KESTO_BENCH_EXOTICOS", 50000);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        const double llenado = bench::Segundos([&] { llenar(con, wps, exoticos); });
        std::printf("retiro data: %lld win/place/show and %lld exotic tickets filled in %.1f s\n",
                    static_cast<long long>(wps), static_cast<long long>(exoticos), llenado);

        const CarreraAdmin carrera{kHoy, 1, 1};
        // La carrera tiene cinco corredores: el retiro la deja en cuatro.
        admin::ResultadoRetiro ultimo;
        const bench::Mejores m = bench::MejoresAlternados(
            kRondas, [&] { reponer(con); },
            [&] { ultimo = admin::RetirarCaballo(con, carrera, kCaballo, true, QStringLiteral("KestoLane1")); },
            [&] { conjunto(con); });
        // The rounds may end with the rows as conjunto left them. One more scratch from the sold
        // state, outside the timing, gives the counts checked below.
        reponer(con);
        ultimo = admin::RetirarCaballo(con, carrera, kCaballo, true, QStringLiteral("KestoLane1"));
        // The timing means nothing if the scratch did less than the full refund: 199999 tickets
        // back out of 200000 ends with code 1 and prints no ratio. boletosDevueltos is compared
        // with the straight tickets alone; the exotics have their own counter.
        if (!ultimo.encontrado || !ultimo.efecto.carreraCompleta || ultimo.boletosDevueltos != wps) {
            std::fprintf(stderr, "retiro: the scratch did not refund the whole race (%lld tickets)\n",
                         static_cast<long long>(ultimo.boletosDevueltos));
            return 1;
        }
        std::printf("retiro scratch (whole race refunded, %lld exotic refunds): %.1f ms (best of %d)\n",
                    static_cast<long long>(ultimo.exoticosDevueltos), m.primero * 1e3, kRondas);
        std::printf("retiro set-based updates of the same rows: %.1f ms (best of %d)\n", m.segundo * 1e3, kRondas);
        std::printf("retiro ratio %.2f\n", m.primero / m.segundo);
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "retiro: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
