// Cuánto cuesta procesar el resultado de un Pick 6 con las seis patas decididas sobre 20.000
// boletos de 50 combinaciones cada uno (1.000.000 de filas de ma_pks6) frente a un solo
// UPDATE que marca esas mismas combinaciones ganadoras.
//
// El procesamiento es ProcesarPick entero, en todos los centros: en una transacción, la
// configuración, el bloqueo de la primera carrera, el tramo, el tope y los boletos pagados;
// el reinicio de los boletos y de las marcas, el registro y el dividendo en la última
// carrera, la marca de las ganadoras y el premio de los boletos (un UPDATE por centro con el
// conteo de sus combinaciones ganadoras por boleto); confirmar. El UPDATE suelto va por la
// misma capa de conexión y contra el mismo servidor.
//
//   KESTO_BENCH_DB_PORT  puerto del servidor privado (3409)
//   KESTO_BENCH_RONDAS   rondas; se toma la mejor de cada camino (5)

#include "bench/BaseBench.h"
#include "results/picks/ProcesoPick.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kBase = QStringLiteral("kb_pick_resultados");
const QDate kFecha(2026, 12, 21);
constexpr int kBoletos = 20000;
constexpr int kCombinaciones = 50;

// Seis carreras de diez caballos, cerradas; 20.000 boletos de Pick 6 de dos centros. La
// combinación k de un boleto lleva en la pata j el caballo 1 + el bit j − 1 de k, más el
// resto del boleto entre 5: los boletos múltiplos de 5 ganan con una combinación.
void prepararBase()
{
    Conexion c = bench::CrearBase(kBase, {"central.sql"});
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?, hora = '18:00:00'"), {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) "
                              "VALUES (1, 'GULFSTREAM PARK', 1, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos_reglas (id_clase, clase, pick6) VALUES (1, 'A', 50000)"));
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch) VALUES (1, 'CENTRO HIPICO PRINCIPAL'), "
                              "(2, 'CENTRO HIPICO BOLIVARES')"));
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo) "
                              "SELECT ?, r.seq, 'CABALLO', n.seq, 1 FROM seq_1_to_6 r JOIN seq_1_to_10 n"),
               {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, id_hipodromo, "
                              "carrera, nu_boleto, cantidad, id_usuario, factor, id_juego) "
                              "SELECT t.seq, 1 + t.seq % 2, ?, 'P6', %1, 0, 1, 1, CONCAT('21221', t.seq), 1, 5, 1, 9 "
                              "FROM seq_1_to_%2 t")
                   .arg(kCombinaciones)
                   .arg(kBoletos),
               {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO ma_pks6 (id_hipodromo, carrera_inicio, carrera_final, monto, c1, c2, c3, c4, "
                              "c5, c6, fecha, nu_boleto, ver, id_ch, aptas) "
                              "SELECT 1, 1, 6, %1, 1 + (k.seq & 1) + t.seq % 5, 1 + (k.seq >> 1 & 1) + t.seq % 5, "
                              "1 + (k.seq >> 2 & 1) + t.seq % 5, 1 + (k.seq >> 3 & 1) + t.seq % 5, "
                              "1 + (k.seq >> 4 & 1) + t.seq % 5, 1 + (k.seq >> 5 & 1) + t.seq % 5, ?, "
                              "CONCAT('21221', t.seq), 0, 1 + t.seq % 2, %1 "
                              "FROM seq_1_to_%2 t JOIN seq_0_to_%3 k")
                   .arg(kCombinaciones)
                   .arg(kBoletos)
                   .arg(kCombinaciones - 1),
               {kFecha});
    c.ejecutar(QStringLiteral("ANALYZE TABLE ma_pks6, ma_exoticas"));
}

const char* const kMarcaSuelta =
    "UPDATE ma_pks6 SET ver = 1 WHERE id_hipodromo = ? AND fecha = ? AND carrera_inicio = ? AND carrera_final = ? "
    "AND c1 IN (?) AND c2 IN (?) AND c3 IN (?) AND c4 IN (?) AND c5 IN (?) AND c6 IN (?)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 5);
    try {
        const double carga = bench::Segundos(prepararBase);
        Conexion con = bench::Conectar(kBase);

        SolicitudProcesoPick s;
        s.tramo = TramoPick{*JuegoPickDeModo(8), 1, 1, 6};
        for (int k = 0; k < 6; ++k)
            s.patas.append(GanadoresPata{1, 0, 0, 0});
        s.dividendo = 125.5;
        s.centro = QStringLiteral("TODOS");
        s.idUsuario = 2;
        s.claveSello = QStringLiteral("KestoLane1");
        const QVariantList marca{1, kFecha, 1, 6, 1, 1, 1, 1, 1, 1};

        const auto vaciar = [&] {
            con.ejecutar(QStringLiteral("UPDATE ma_pks6 SET ver = 0 WHERE ver <> 0"));
            con.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 0, cobrado = 0 WHERE estatus <> 0"));
        };
        ProcesoPickHecho hecho;
        qint64 marcadas = 0;
        for (int i = 0; i < 2; ++i) {  // calentamiento de los dos caminos
            vaciar();
            hecho = ProcesarPick(con, s);
            vaciar();
            marcadas = con.ejecutar(QString::fromLatin1(kMarcaSuelta), marca).filas;
        }
        const bench::Mejores m = bench::MejoresAlternados(
            rondas, vaciar, [&] { ProcesarPick(con, s); },
            [&] { con.ejecutar(QString::fromLatin1(kMarcaSuelta), marca); });
        std::printf("pick_resultados data set: %d tickets, %d rows of ma_pks6, loaded in %.1f s\n", kBoletos,
                    kBoletos * kCombinaciones, carga);
        std::printf("pick_resultados processing of a decided pick6 (%lld combinations marked, %lld tickets prized): "
                    "%.1f ms, best of %d\n",
                    static_cast<long long>(hecho.marcadas), static_cast<long long>(hecho.premiados), m.primero * 1e3,
                    rondas);
        std::printf("pick_resultados bare set-based UPDATE marking the same %lld rows: %.1f ms, best of %d\n",
                    static_cast<long long>(marcadas), m.segundo * 1e3, rondas);
        std::printf("pick_resultados ratio %.2f\n", m.primero / m.segundo);

        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "pick_resultados: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    } catch (const PickNoProcesado& e) {
        std::fprintf(stderr, "pick_resultados: no se procesó: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
