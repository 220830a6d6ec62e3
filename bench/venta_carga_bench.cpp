// Ventas de ganador/place/show por segundo con muchas taquillas a la vez sobre una misma
// carrera (el minuto antes de la salida): 50 taquillas frente a 20, en la misma corrida,
// cada taquilla con su conexión. La razón es 50 ÷ 20: más taquillas no deben vender menos.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)
//   KESTO_BENCH_SEGUNDOS  segundos de venta de cada medida (3)

#include "bench/BaseBench.h"
#include "sale/wps/VentaWps.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

namespace {

const QString kBase = QStringLiteral("kb_venta_carga");
constexpr int kCaballos = 12;

void prepararBase()
{
    Conexion c = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
    bench::CarreraDeVenta(c, kCaballos);
}

SolicitudWps solicitud(int taquilla)
{
    SolicitudWps s;
    s.idUsuario = 100 + taquilla;
    s.idCentro = 1;
    s.idHipodromo = 1;
    s.carrera = 2;
    s.caballo = 1 + taquilla % kCaballos;
    s.win = 2.0;
    s.place = 1.0;
    s.show = 0.0;
    return s;
}

struct Carga {
    qint64 vendidos = 0;
    double segundos = 0;
    double porSegundo() const { return segundos > 0 ? double(vendidos) / segundos : 0; }
};

// Las taquillas abren su conexión, esperan la salida y venden hasta que pasa el tiempo.
Carga medir(int taquillas, double segundos)
{
    std::atomic<bool> salida{false};
    std::atomic<bool> alto{false};
    std::atomic<int> listas{0};
    std::vector<std::future<qint64>> hilos;
    for (int t = 0; t < taquillas; ++t) {
        hilos.push_back(std::async(std::launch::async, [&, t] {
            Conexion con = bench::Conectar(kBase);
            const SolicitudWps s = solicitud(t);
            ++listas;
            while (!salida.load())
                std::this_thread::yield();
            qint64 vendidos = 0;
            while (!alto.load()) {
                VenderWps(con, s);
                ++vendidos;
            }
            return vendidos;
        }));
    }
    while (listas.load() < taquillas)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto inicio = std::chrono::steady_clock::now();
    salida = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
    alto = true;
    Carga c;
    for (auto& h : hilos)
        c.vendidos += h.get();
    c.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double segundos = bench::Entorno("KESTO_BENCH_SEGUNDOS", 3);
    try {
        prepararBase();
        medir(20, 0.5);  // calentamiento
        const Carga veinte = medir(20, segundos);
        const Carga cincuenta = medir(50, segundos);
        std::printf("venta_carga 20 booths: %lld tickets in %.2f s (%.0f tickets/s)\n",
                    static_cast<long long>(veinte.vendidos), veinte.segundos, veinte.porSegundo());
        std::printf("venta_carga 50 booths: %lld tickets in %.2f s (%.0f tickets/s)\n",
                    static_cast<long long>(cincuenta.vendidos), cincuenta.segundos, cincuenta.porSegundo());
        std::printf("venta_carga ratio %.2f\n", cincuenta.porSegundo() / veinte.porSegundo());
        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "venta_carga: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    } catch (const VentaRechazada& e) {
        std::fprintf(stderr, "venta_carga: la venta se rechazó: %s\n", e.rechazo().mensaje.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
