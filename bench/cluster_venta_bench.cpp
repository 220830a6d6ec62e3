// Lo que cuesta el cluster a la taquilla: veinte taquillas venden a la vez boletos de
// ganador/place/show (la venta real, cada una por su propia conexión) contra un servidor
// solo y contra el cluster Galera de tres nodos, con las taquillas repartidas entre ellos
// (la taquilla i en el nodo i % 3 + 1). La cifra es de ventas por segundo; las rondas de
// uno y otro se turnan el primer lugar y cuenta la mejor de cada uno.
//
//   KESTO_BENCH_DB_PORT       puerto del servidor privado (3409)
//   KESTO_BENCH_CLUSTER_PORT  puerto base del cluster: el nodo n escucha en base + n (3460)
//   KESTO_BENCH_N             ventas por taquilla y ronda (300)
//   KESTO_BENCH_SEGUNDOS      tope de cada ronda, en segundos (10)

#include "bench/BaseBench.h"
#include "sale/NumeracionBoletos.h"
#include "sale/wps/VentaWps.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const QString kBase = QStringLiteral("kb_cluster_venta");
constexpr int kRondas = 3;
constexpr int kTaquillas = 20;
constexpr int kNodos = 3;
constexpr int kCaballos = 12;
constexpr int kCalentamiento = 5;  // ventas por taquilla antes de medir

using Reloj = std::chrono::steady_clock;

int puertoNodo(int nodo) { return bench::Entorno("KESTO_BENCH_CLUSTER_PORT", 3460) + nodo; }

SolicitudWps solicitudDe(int taquilla)
{
    SolicitudWps s;
    s.idUsuario = 100 + taquilla;
    s.idCentro = 1;
    s.idHipodromo = 1;
    s.carrera = 2;
    s.caballo = taquilla % kCaballos + 1;
    s.win = 10.0;
    s.place = 2.5;
    s.show = 0.0;
    return s;
}

// Un servidor donde venden las taquillas: una conexión propia por taquilla y otra para
// preparar y vaciar la base.
struct Destino {
    int puerto = 0;  // el de la base de control (el servidor, o el nodo 1)
    Conexion control;
    std::vector<Conexion> taquillas;
};

// `puertoDe(i)` es el puerto de la taquilla i.
template <class PuertoDe>
Destino abrirDestino(int puerto, PuertoDe puertoDe)
{
    Destino d;
    d.puerto = puerto;
    d.control = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"}, puerto);
    bench::CarreraDeVenta(d.control, kCaballos);
    for (int i = 0; i < kTaquillas; ++i)
        d.taquillas.push_back(bench::Conectar(kBase, puertoDe(i)));
    return d;
}

struct Ronda {
    int vendidas = 0;
    int fallidas = 0;  // rechazos o errores de la base: nada vendido
    double segundos = 0;
    double porSegundo() const { return segundos > 0 ? vendidas / segundos : 0; }
};

// Cada taquilla vende hasta `porTaquilla` boletos o hasta que se acaba el tiempo.
Ronda venderRonda(Destino& d, int porTaquilla, std::chrono::seconds tope)
{
    std::atomic<int> vendidas{0};
    std::atomic<int> fallidas{0};
    const auto inicio = Reloj::now();
    const auto limite = inicio + tope;
    std::vector<std::jthread> hilos;
    for (int i = 0; i < kTaquillas; ++i)
        hilos.emplace_back([&, i] {
            Conexion& con = d.taquillas[static_cast<std::size_t>(i)];
            const SolicitudWps s = solicitudDe(i);
            for (int n = 0; n < porTaquilla && Reloj::now() < limite; ++n) {
                try {
                    VenderWps(con, s);
                    ++vendidas;
                } catch (const VentaRechazada&) {
                    ++fallidas;
                } catch (const ErrorBD& e) {
                    ++fallidas;
                    if (e.conexionPerdida())
                        return;
                }
            }
        });
    hilos.clear();  // espera a todas
    Ronda r;
    r.segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
    r.vendidas = vendidas.load();
    r.fallidas = fallidas.load();
    return r;
}

qint64 boletosGuardados(Conexion& c)
{
    return c.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")).valor(0, 0).toLongLong();
}

// Las veces que se vació la tabla y se reinició la numeración, como al crear el día.
int diasCreados = 0;

// Entre rondas, como al crear el día (y un TRUNCATE de un operador): la tabla del día vacía y
// la numeración de nuevo en 1, mientras cada taquilla conserva preparadas la lectura de la
// venta (que nombra la secuencia) y su insert.
void vaciar(Destino& d)
{
    d.control.ejecutar(QStringLiteral("TRUNCATE TABLE ma_principal"));
    ReiniciarNumeracionPrincipal(d.control);
    ++diasCreados;
}

// La mejor ronda del destino (más ventas por segundo), y las fallas de todas.
struct Medida {
    Ronda mejor;
    int fallidas = 0;
    bool cuadra = true;  // cada venta de cada ronda quedó guardada, y ninguna más
};

void medir(Destino& d, Medida& m, int porTaquilla, std::chrono::seconds tope)
{
    vaciar(d);
    const Ronda r = venderRonda(d, porTaquilla, tope);
    m.fallidas += r.fallidas;
    if (boletosGuardados(d.control) != r.vendidas)
        m.cuadra = false;
    if (r.porSegundo() > m.mejor.porSegundo())
        m.mejor = r;
}

void imprimir(const char* nombre, const Medida& m)
{
    std::printf("cluster_venta %s: %d booths, %d sales in %.1f ms (%.0f sales per second, best of %d rounds, "
                "%d attempts without a sale)\n",
                nombre, kTaquillas, m.mejor.vendidas, m.mejor.segundos * 1e3, m.mejor.porSegundo(), kRondas,
                m.fallidas);
}

void borrarBases(int puertoServidor, int puertoCluster)
{
    for (const int puerto : {puertoServidor, puertoCluster}) {
        try {
            bench::BorrarBase(kBase, puerto);
        } catch (const ErrorBD&) {
            // Si no se pudo, la próxima corrida la borra antes de crearla.
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porTaquilla = bench::Entorno("KESTO_BENCH_N", 300);
    const std::chrono::seconds tope(bench::Entorno("KESTO_BENCH_SEGUNDOS", 10));
    const int puertoServidor = bench::PuertoServidor();
    const int puertoCluster = puertoNodo(1);
    int estado = 0;
    try {
        Destino solo = abrirDestino(puertoServidor, [&](int) { return puertoServidor; });
        // Creada por el nodo 1; cada taquilla llega a ella por su propio nodo.
        Destino cluster = abrirDestino(puertoCluster, [](int i) { return puertoNodo(i % kNodos + 1); });

        venderRonda(solo, kCalentamiento, tope);
        venderRonda(cluster, kCalentamiento, tope);
        Medida enSolo;
        Medida enCluster;
        for (int r = 0; r < kRondas; ++r) {
            if (r % 2 == 0) {
                medir(solo, enSolo, porTaquilla, tope);
                medir(cluster, enCluster, porTaquilla, tope);
            } else {
                medir(cluster, enCluster, porTaquilla, tope);
                medir(solo, enSolo, porTaquilla, tope);
            }
        }
        std::printf("cluster_venta: the day's table emptied and its numbering restarted %d times under connected "
                    "booths\n", diasCreados);
        imprimir("single server", enSolo);
        imprimir("cluster (3 nodes)", enCluster);
        if (!enSolo.cuadra || !enCluster.cuadra) {
            std::fprintf(stderr, "cluster_venta: the stored tickets do not match the sales the booths were told of\n");
            estado = 1;
        }
        if (enSolo.mejor.vendidas == 0 || enCluster.mejor.vendidas == 0) {
            std::fprintf(stderr, "cluster_venta: a round sold nothing\n");
            estado = 1;
        }
        const double porCluster = enCluster.mejor.porSegundo();
        std::printf("cluster_venta ratio %.2f\n", porCluster > 0 ? enSolo.mejor.porSegundo() / porCluster : 0.0);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "cluster_venta: %s\n", e.mensaje().toLocal8Bit().constData());
        estado = 1;
    }
    borrarBases(puertoServidor, puertoCluster);
    return estado;
}
