// Un día entero de operación en grande (50 taquillas, 3 centros, 10 carreras en dos
// hipódromos, unos 200.000 boletos de todos los juegos), con las mismas etapas y revisiones
// que la prueba del día: imprime lo que tarda cada etapa y lo que tardan sus revisiones.
// La base de comparación, medida en la misma corrida: un INSERT ... SELECT desnudo de tantas
// filas como el día dejó en sus tablas (boletos y combinaciones) en una copia de ma_principal.
// La razón es el día entero (sus cinco etapas, sin las revisiones) entre esa inserción: cuántas
// veces lo que cuesta escribir de una vez las filas del día cuesta vivirlo.
//
//   KESTO_BENCH_DB_PORT    puerto del servidor privado (3409)
//   KESTO_BENCH_BOLETOS    boletos que intentan vender las taquillas (200000)
//   KESTO_BENCH_TAQUILLAS  taquillas (50)

#include "bench/BaseBench.h"
#include "dia/Jornada.h"
#include "dayops/TablasDia.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kBase = QStringLiteral("kb_dia");

// Filas que el día dejó en sus históricos: boletos y combinaciones.
qint64 filasDelDia(Conexion& c)
{
    qint64 n = 0;
    for (const ParDia& par : ParesDia())
        n += c.consultar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(par.historia)).valor(0, 0).toLongLong();
    return n;
}

double insercionDesnuda(Conexion& c, qint64 filas)
{
    c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS kb_insercion"));
    c.ejecutar(QStringLiteral("CREATE TABLE kb_insercion LIKE ma_principal"));
    const double s = bench::Segundos([&] {
        c.ejecutar(QStringLiteral("INSERT INTO kb_insercion (numero, carrera, caballo, win, place, showj, id_usuario, "
                                  "id_ch, hora, fecha, estatus, nu_boleto, cobrado, llave, llave2, id_hipodromo) "
                                  "SELECT seq, 1 + MOD(seq, 10), 1 + MOD(seq, 10), 2, 0, 0, 100 + MOD(seq, 50), "
                                  "1 + MOD(seq, 3), '13:00:00', '2026-12-21', 0, CONCAT('11221', seq), 0, "
                                  "'sello de venta', 'sello del monto', 1 FROM seq_1_to_%1")
                       .arg(filas));
    });
    c.ejecutar(QStringLiteral("DROP TABLE kb_insercion"));
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    dia::Escala escala = dia::EscalaGrande();
    escala.boletos = bench::Entorno("KESTO_BENCH_BOLETOS", escala.boletos);
    escala.taquillas = bench::Entorno("KESTO_BENCH_TAQUILLAS", escala.taquillas);
    try {
        Conexion con = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        const dia::Escenario escenario = dia::CrearEscenario(escala, QStringLiteral("KestoBench1"));
        const dia::InformeDia informe = dia::SimularDia(escenario, [] { return bench::Conectar(kBase); });
        std::printf("dia %d booths, %d centres, %lld races: %s\n", escala.taquillas, escala.centros,
                    static_cast<long long>(escala.carreras[0] + escala.carreras[1]), qPrintable(informe.resumen()));
        for (const dia::EtapaDia& etapa : informe.etapas)
            std::printf("dia stage %s: %.2f s (its checks %.2f s)\n", qPrintable(etapa.nombre), etapa.segundos,
                        etapa.revision);
        const QStringList diferencias = informe.diferencias();
        if (!diferencias.isEmpty() || informe.etapas.size() != 6) {
            for (const QString& d : diferencias)
                std::fprintf(stderr, "dia: %s\n", qPrintable(d));
            std::fprintf(stderr, "dia: the day does not balance\n");
            return 1;
        }
        const qint64 filas = filasDelDia(con);
        const double dia = informe.segundos();
        const double base = insercionDesnuda(con, filas);
        std::printf("dia whole day (five stages, without their checks): %.2f s\n", dia);
        std::printf("dia bare INSERT ... SELECT of the day's %lld rows: %.2f s\n", static_cast<long long>(filas), base);
        std::printf("dia ratio %.1f\n", dia / base);
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "dia: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
