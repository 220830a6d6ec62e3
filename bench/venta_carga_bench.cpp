// Ventas de ganador/place/show por segundo con muchas taquillas a la vez sobre una misma
// carrera (el minuto antes de la salida): 50 taquillas frente a 20, en la misma corrida,
// cada taquilla con su conexión. La razón es 50 ÷ 20: más taquillas no deben vender menos.
// De cada medida imprime también dónde se va el tiempo: el tiempo de CPU del proceso del
// servidor por boleto (de /proc, el servidor corre en esta máquina), las esperas de bloqueo
// de fila por cada 1.000 boletos (Innodb_row_lock_waits) y los núcleos que ocupaban entre
// taquillas y servidor. Si la CPU por boleto y las esperas no crecen mientras los boletos por
// segundo bajan, lo que falta son núcleos, y lo dice.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)
//   KESTO_BENCH_SEGUNDOS  segundos de venta de cada medida (3)

#include "bench/BaseBench.h"
#include "sale/wps/VentaWps.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <utility>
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
    double cpuServidor = -1;  // segundos de CPU del servidor durante la medida (-1: no se supo)
    double cpuTaquillas = 0;  // segundos de CPU de este proceso (las taquillas)
    qint64 esperasBloqueo = 0;
    double porSegundo() const { return segundos > 0 ? double(vendidos) / segundos : 0; }
    double cpuServidorPorBoletoUs() const { return vendidos > 0 ? cpuServidor / double(vendidos) * 1e6 : 0; }
    double esperasPorMil() const { return vendidos > 0 ? double(esperasBloqueo) * 1000.0 / double(vendidos) : 0; }
    double nucleosOcupados() const
    {
        return segundos > 0 ? (std::max(0.0, cpuServidor) + cpuTaquillas) / segundos : 0;
    }
};

// El proceso del servidor, por su archivo de pid (el servidor privado corre en esta máquina).
qint64 pidServidor(Conexion& c)
{
    QFile f(c.consultar(QStringLiteral("SELECT @@pid_file")).valor(0, 0).toString());
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(f.readAll()).trimmed().toLongLong();
}

// Segundos de CPU (usuario y sistema) que lleva el proceso; -1 si no se puede leer.
double cpuDeProceso(qint64 pid)
{
    if (pid <= 0)
        return -1;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString linea = QString::fromLatin1(f.readAll());
    // Tras el nombre del proceso, entre paréntesis, utime y stime son los campos 12 y 13.
    const QStringList campos = linea.mid(linea.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (campos.size() < 13)
        return -1;
    return (campos[11].toDouble() + campos[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double cpuPropia()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// La carga media de la máquina en el último minuto, de /proc/loadavg (otros procesos incluidos).
QString cargaMaquina()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0);
}

qint64 esperasDeBloqueo(Conexion& c)
{
    return c.consultar(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Innodb_row_lock_waits'")).valor(0, 1).toLongLong();
}

// Las taquillas abren su conexión, esperan la salida y venden hasta que pasa el tiempo.
Carga medir(Conexion& control, qint64 pid, int taquillas, double segundos)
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
    const qint64 esperasAntes = esperasDeBloqueo(control);
    const double servidorAntes = cpuDeProceso(pid);
    const double propiaAntes = cpuPropia();
    const auto inicio = std::chrono::steady_clock::now();
    salida = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
    alto = true;
    Carga c;
    for (auto& h : hilos)
        c.vendidos += h.get();
    c.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const double servidorDespues = cpuDeProceso(pid);
    c.cpuTaquillas = cpuPropia() - propiaAntes;
    if (servidorAntes >= 0 && servidorDespues >= 0)
        c.cpuServidor = servidorDespues - servidorAntes;
    c.esperasBloqueo = esperasDeBloqueo(control) - esperasAntes;
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double segundos = bench::Entorno("KESTO_BENCH_SEGUNDOS", 3);
    try {
        prepararBase();
        Conexion control = bench::Conectar(kBase);
        const qint64 pid = pidServidor(control);
        medir(control, pid, 20, 0.5);  // calentamiento
        const Carga veinte = medir(control, pid, 20, segundos);
        const Carga cincuenta = medir(control, pid, 50, segundos);
        for (const auto& [taquillas, carga] : {std::pair{20, veinte}, std::pair{50, cincuenta}}) {
            std::printf("venta_carga %d booths: %lld tickets in %.2f s (%.0f tickets/s)\n", taquillas,
                        static_cast<long long>(carga.vendidos), carga.segundos, carga.porSegundo());
            if (carga.cpuServidor >= 0)
                std::printf("venta_carga %d booths: server CPU %.1f us per ticket, %.2f row-lock waits per 1000 "
                            "tickets, %.1f of %ld cores busy (server and booths)\n",
                            taquillas, carga.cpuServidorPorBoletoUs(), carga.esperasPorMil(),
                            carga.nucleosOcupados(), sysconf(_SC_NPROCESSORS_ONLN));
            else
                std::printf("venta_carga %d booths: server CPU unknown (no process of the server here), "
                            "%.2f row-lock waits per 1000 tickets\n",
                            taquillas, carga.esperasPorMil());
        }
        const double razon = cincuenta.porSegundo() / veinte.porSegundo();
        // Plana: la CPU del servidor por boleto crece menos de un 15 % y las esperas siguen
        // por debajo de una cada 1.000 boletos (o no crecen).
        const bool cpuPlana = veinte.cpuServidor > 0 && cincuenta.cpuServidor > 0 &&
                              cincuenta.cpuServidorPorBoletoUs() <= 1.15 * veinte.cpuServidorPorBoletoUs();
        const bool esperasPlanas = cincuenta.esperasPorMil() <= std::max(1.0, 1.15 * veinte.esperasPorMil());
        if (razon < 1 && cpuPlana && esperasPlanas)
            std::printf("venta_carga: the server's CPU per ticket and the row-lock waits stay flat from 20 to 50 "
                        "booths while tickets/s fall: the limit is the machine's %ld cores, shared by the booths "
                        "and the server (%.1f busy at 20 booths, %.1f at 50; the machine's load average %s)\n",
                        sysconf(_SC_NPROCESSORS_ONLN), veinte.nucleosOcupados(), cincuenta.nucleosOcupados(),
                        qPrintable(cargaMaquina()));
        else if (razon < 1 && esperasPlanas)
            std::printf("venta_carga: from 20 to 50 booths the server's CPU per ticket grows (%.0f to %.0f us) with "
                        "no more row-lock waits: contention inside the server (its latches and lock queues, every "
                        "sale on the same race and the same last pages of the day table), not waits on rows; the "
                        "machine's load average was %s\n",
                        veinte.cpuServidorPorBoletoUs(), cincuenta.cpuServidorPorBoletoUs(), qPrintable(cargaMaquina()));
        else if (razon < 1)
            std::printf("venta_carga: the row-lock waits grow from 20 to 50 booths: contention on rows\n");
        std::printf("venta_carga ratio %.2f\n", razon);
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
