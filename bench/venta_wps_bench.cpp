// Cuánto cuesta vender un boleto de ganador/place/show (la lectura que da también la clave,
// las revisiones, el número y los sellos, y el insert con guarda) frente a un insert suelto
// de la misma fila de ma_principal con su clave por omisión y RETURNING, los dos por la
// misma capa de conexión y contra el mismo servidor. Imprime también los intercambios con
// el servidor de cada lado, contados por la propia capa, y lo que cuesta cada uno de los dos
// intercambios de la venta a solas (la lectura, y el insert con guarda con claves dadas),
// también frente al insert suelto: dónde se va el tiempo de la venta.
//
// Los dos lados se turnan en rondas cortas (cada uno primero en la mitad de ellas); la razón es
// la mediana de las razones de cada ronda: en una máquina compartida la carga cambia de un
// segundo a otro, y los dos tiempos de una ronda la ven igual.
//
//   KESTO_BENCH_DB_PORT  puerto del servidor privado (3409)
//   KESTO_BENCH_N        boletos por ronda (300)
//   KESTO_BENCH_RONDAS   rondas de cada lado (21)

#include "bench/BaseBench.h"
#include "sale/wps/VentaWps.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBase = QStringLiteral("kb_venta_wps");

void prepararBase()
{
    Conexion c = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
    bench::CarreraDeVenta(c, 12);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = bench::Entorno("KESTO_BENCH_N", 300);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 21);
    try {
        prepararBase();
        Conexion con = bench::Conectar(kBase);

        SolicitudWps s;
        s.idUsuario = 5;
        s.idCentro = 1;
        s.idHipodromo = 1;
        s.carrera = 2;
        s.caballo = 7;
        s.win = 10.0;
        s.place = 2.5;
        s.show = 0.0;
        // La clave de la secuencia (DEFAULT) y leída con RETURNING: LAST_INSERT_ID() no la ve.
        const QString bare = QStringLiteral(
            "INSERT INTO ma_principal VALUES (NEXT VALUE FOR seq_ma_principal, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '0', 0, '', '0', '0', '0', '0', "
            "'0', '0', ?) RETURNING numero");
        const QVariantList fila = {2, 7, 10.0, 2.5, 0.0, 5, 1, QStringLiteral("13:47:30"), QDate(2026, 12, 20), 1};

        const auto vender = [&] {
            for (int i = 0; i < n; ++i)
                VenderWps(con, s);
        };
        const auto insertar = [&] {
            for (int i = 0; i < n; ++i)
                con.consultar(bare, fila);
        };
        const auto vaciar = [&] { con.ejecutar(QStringLiteral("TRUNCATE TABLE ma_principal")); };
        // Cada intercambio de la venta a solas. El insert con guarda lleva claves por encima de
        // las que da la secuencia (la tabla se vacía antes de cada ronda).
        const auto leer = [&] {
            for (int i = 0; i < n; ++i)
                LeerParaVenderWps(con, s.idHipodromo, s.carrera, s.caballo);
        };
        LecturaVentaWps lectura = LeerParaVenderWps(con, s.idHipodromo, s.carrera, s.caballo);
        qint64 claveDada = 1'000'000'000;
        const auto insertarConGuarda = [&] {
            for (int i = 0; i < n; ++i) {
                lectura.clave = ++claveDada;
                if (!InsertarBoletoWps(con, s, lectura))
                    throw ErrorBD(QStringLiteral("La guarda no dejó escribir el boleto."));
            }
        };

        // Calentamiento de ambos caminos.
        for (int i = 0; i < 50; ++i) {
            VenderWps(con, s);
            con.consultar(bare, fila);
        }
        // Intercambios de un boleto por cada lado.
        const qint64 antesVenta = con.intercambios();
        VenderWps(con, s);
        const qint64 porVentaIntercambios = con.intercambios() - antesVenta;
        const qint64 antesInsert = con.intercambios();
        con.consultar(bare, fila);
        const qint64 porInsertIntercambios = con.intercambios() - antesInsert;
        const bench::Alternados medidas = bench::RondasAlternadas(rondas, vaciar, vender, insertar);
        const bench::Alternados lecturas = bench::RondasAlternadas(rondas, vaciar, leer, insertar);
        const bench::Alternados guardados = bench::RondasAlternadas(rondas, vaciar, insertarConGuarda, insertar);
        const double venta = medidas.medianaPrimero();
        const double insert = medidas.medianaSegundo();
        const double porVenta = venta / n * 1e6;
        const double porInsert = insert / n * 1e6;
        std::printf("venta_wps sale: %d tickets in %.1f ms (%.1f us per ticket, median of %d rounds)\n", n,
                    venta * 1e3, porVenta, rondas);
        std::printf("venta_wps bare insert: %d rows in %.1f ms (%.1f us per row, median of %d rounds)\n", n,
                    insert * 1e3, porInsert, rondas);
        std::printf("venta_wps exchanges per ticket: sale %lld, bare insert %lld\n",
                    static_cast<long long>(porVentaIntercambios), static_cast<long long>(porInsertIntercambios));
        std::printf("venta_wps each exchange alone against the bare insert: the read (configuration, runner and key) "
                    "%.2f, the guarded insert %.2f, together %.2f (median ratios of %d rounds each)\n",
                    lecturas.medianaRazon(), guardados.medianaRazon(),
                    lecturas.medianaRazon() + guardados.medianaRazon(), rondas);
        std::printf("venta_wps ratio %.2f\n", medidas.medianaRazon());
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "venta_wps: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    } catch (const VentaRechazada& e) {
        std::fprintf(stderr, "venta_wps: la venta se rechazó: %s\n", e.rechazo().mensaje.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
