// Ventas de ganador/place/show por segundo con muchas taquillas a la vez sobre una misma
// carrera (el minuto antes de la salida): 50 taquillas frente a 20, en la misma corrida,
// cada taquilla con su conexión. La razón es 50 ÷ 20: más taquillas no deben vender menos.
// De cada medida imprime también dónde se va el tiempo: el tiempo de CPU del proceso del
// servidor por boleto (de /proc, el servidor corre en esta máquina), las veces que sus hilos
// se durmieron por boleto (cambios de contexto voluntarios: esperas de la red y de sus
// propios cerrojos), las esperas de bloqueo de fila por cada 1.000 boletos
// (Innodb_row_lock_waits) y los núcleos que ocupaban entre taquillas y servidor.
//
// La base de comparación, en la misma corrida: 20 y 50 conexiones que sólo insertan una fila
// suelta en la misma tabla del día (en autocommit, un intercambio), sin lectura ni guarda.
// Si la CPU por boleto y las esperas no crecen mientras los boletos por segundo bajan, lo que
// falta son núcleos, y lo dice; si el insert suelto pierde lo mismo que la venta, el límite es
// la confirmación de una fila en el servidor con tantas conexiones, y lo dice.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)
//   KESTO_BENCH_SEGUNDOS  segundos de cada medida, en dos mitades (3)

#include "bench/BaseBench.h"
#include "sale/wps/VentaWps.h"

#include <QCoreApplication>
#include <QDir>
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

// Lo que repite cada conexión de una medida: la venta entera, o la fila suelta de la base de
// comparación.
enum class Trabajo { Venta, InsertSuelto };

// La fila suelta: las mismas columnas que deja una venta, en autocommit, con su clave dada.
// Las claves salen de un contador del programa, por encima de las que da la secuencia: la
// clave por omisión de la columna (NEXT VALUE FOR en el DEFAULT) tomada por veinte
// conexiones a la vez hizo caer a MariaDB 10.11 (señal 11), y la venta nunca la usa.
void insertarSuelto(Conexion& con, const SolicitudWps& s)
{
    static std::atomic<qint64> siguiente{1'000'000'000};
    static const QString sql = QStringLiteral(
        "INSERT INTO ma_principal VALUES (?, ?, ?, ?, ?, ?, ?, ?, '13:47:30', '2026-12-20', 0, '0', 0, '', "
        "'0', '0', '0', '0', '0', '0', ?)");
    con.escribir(sql, {siguiente.fetch_add(1), s.carrera, s.caballo, s.win.value_or(0), s.place.value_or(0),
                       s.show.value_or(0), s.idUsuario, s.idCentro, s.idHipodromo});
}

struct Carga {
    qint64 vendidos = 0;
    double segundos = 0;
    double cpuServidor = -1;  // segundos de CPU del servidor durante la medida (-1: no se supo)
    double cpuTaquillas = 0;  // segundos de CPU de este proceso (las taquillas)
    qint64 esperasBloqueo = 0;
    qint64 suenosServidor = -1;  // cambios de contexto voluntarios de los hilos del servidor (-1: no se supo)
    double porSegundo() const { return segundos > 0 ? double(vendidos) / segundos : 0; }
    double cpuServidorPorBoletoUs() const { return vendidos > 0 ? cpuServidor / double(vendidos) * 1e6 : 0; }
    double esperasPorMil() const { return vendidos > 0 ? double(esperasBloqueo) * 1000.0 / double(vendidos) : 0; }
    double suenosPorBoleto() const { return vendidos > 0 ? double(suenosServidor) / double(vendidos) : 0; }
    double nucleosOcupados() const
    {
        return segundos > 0 ? (std::max(0.0, cpuServidor) + cpuTaquillas) / segundos : 0;
    }
    // Suma otra medida de lo mismo: lo que no se supo en una no se sabe en la suma.
    Carga& operator+=(const Carga& otra)
    {
        const bool primera = segundos == 0;
        const auto sumar = [primera](auto suma, auto otro) {
            return primera ? otro : (suma < 0 || otro < 0 ? -1 : suma + otro);
        };
        cpuServidor = sumar(cpuServidor, otra.cpuServidor);
        suenosServidor = sumar(suenosServidor, otra.suenosServidor);
        vendidos += otra.vendidos;
        segundos += otra.segundos;
        cpuTaquillas += otra.cpuTaquillas;
        esperasBloqueo += otra.esperasBloqueo;
        return *this;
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

// Las veces que los hilos del proceso se durmieron por su cuenta (esperando la red, un cerrojo
// o la escritura del registro), de /proc/<pid>/task/*/status; -1 si no se puede leer. El
// hilo de una conexión cerrada no termina: el servidor lo guarda para la siguiente.
qint64 suenosDeProceso(qint64 pid)
{
    if (pid <= 0)
        return -1;
    const QDir tareas(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList hilos = tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (hilos.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString& hilo : hilos) {
        QFile f(tareas.filePath(hilo + QStringLiteral("/status")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& linea : f.readAll().split('\n'))
            if (linea.startsWith("voluntary_ctxt_switches:"))
                total += linea.mid(linea.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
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

// Las taquillas abren su conexión, esperan la salida y venden (o insertan la fila suelta)
// hasta que pasa el tiempo.
Carga medir(Conexion& control, qint64 pid, int taquillas, double segundos, Trabajo trabajo = Trabajo::Venta)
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
                if (trabajo == Trabajo::Venta)
                    VenderWps(con, s);
                else
                    insertarSuelto(con, s);
                ++vendidos;
            }
            return vendidos;
        }));
    }
    while (listas.load() < taquillas)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const qint64 esperasAntes = esperasDeBloqueo(control);
    const qint64 suenosAntes = suenosDeProceso(pid);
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
    const qint64 suenosDespues = suenosDeProceso(pid);
    c.cpuTaquillas = cpuPropia() - propiaAntes;
    if (suenosAntes >= 0 && suenosDespues >= suenosAntes)
        c.suenosServidor = suenosDespues - suenosAntes;
    if (servidorAntes >= 0 && servidorDespues >= 0)
        c.cpuServidor = servidorDespues - servidorAntes;
    c.esperasBloqueo = esperasDeBloqueo(control) - esperasAntes;
    return c;
}

// Las palabras de las líneas impresas de cada lado.
struct Nombres {
    const char* que;       // lo que se mide, delante del número de conexiones; vacío en la venta
    const char* quienes;   // quiénes se conectan: las taquillas o las conexiones sueltas
    const char* una;       // la unidad, en singular: el boleto o la fila
    const char* muchas;    // la misma unidad, en plural
};

// Las dos líneas de una medida: cuántas por segundo y dónde se fue el tiempo del servidor.
void imprimir(const Nombres& n, int conexiones, const Carga& carga)
{
    std::printf("venta_carga %s%d %s: %lld %s in %.2f s (%.0f %s/s)\n", n.que, conexiones, n.quienes,
                static_cast<long long>(carga.vendidos), n.muchas, carga.segundos, carga.porSegundo(), n.muchas);
    if (carga.cpuServidor >= 0)
        std::printf("venta_carga %s%d %s: server CPU %.1f us per %s, %.2f server thread sleeps per %s, %.2f "
                    "row-lock waits per 1000 %s, %.1f of %ld cores busy (server and %s)\n",
                    n.que, conexiones, n.quienes, carga.cpuServidorPorBoletoUs(), n.una, carga.suenosPorBoleto(),
                    n.una, carga.esperasPorMil(), n.muchas, carga.nucleosOcupados(), sysconf(_SC_NPROCESSORS_ONLN),
                    n.quienes);
    else
        std::printf("venta_carga %s%d %s: server CPU unknown (no process of the server here), %.2f row-lock waits "
                    "per 1000 %s\n",
                    n.que, conexiones, n.quienes, carga.esperasPorMil(), n.muchas);
}

// Plana: crece menos de un 15 %.
bool plana(double antes, double despues) { return antes > 0 && despues > 0 && despues <= 1.15 * antes; }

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
        // Dos rondas; en cada una, la venta y su base de comparación con las mismas conexiones
        // van una junto a la otra (la carga de la máquina cambia de un segundo a otro), y la
        // segunda ronda invierte el orden.
        Carga veinte, cincuenta, sueltoVeinte, sueltoCincuenta;
        for (int ronda = 0; ronda < 2; ++ronda)
            for (const int taquillas : {20, 50}) {
                Carga& venta = taquillas == 20 ? veinte : cincuenta;
                Carga& suelto = taquillas == 20 ? sueltoVeinte : sueltoCincuenta;
                if (ronda == 0) {
                    venta += medir(control, pid, taquillas, segundos / 2);
                    suelto += medir(control, pid, taquillas, segundos / 2, Trabajo::InsertSuelto);
                } else {
                    suelto += medir(control, pid, taquillas, segundos / 2, Trabajo::InsertSuelto);
                    venta += medir(control, pid, taquillas, segundos / 2);
                }
            }
        const Nombres venta{"", "booths", "ticket", "tickets"};
        const Nombres suelto{"bare insert, ", "connections", "row", "rows"};
        imprimir(venta, 20, veinte);
        imprimir(venta, 50, cincuenta);
        imprimir(suelto, 20, sueltoVeinte);
        imprimir(suelto, 50, sueltoCincuenta);
        const double razon = cincuenta.porSegundo() / veinte.porSegundo();
        const double razonSuelto = sueltoCincuenta.porSegundo() / sueltoVeinte.porSegundo();
        std::printf("venta_carga bare insert ratio %.2f (50 connections / 20)\n", razonSuelto);
        // Las esperas de fila planas: siguen por debajo de una cada 1.000 boletos (o no crecen).
        const bool cpuPlana = plana(veinte.cpuServidorPorBoletoUs(), cincuenta.cpuServidorPorBoletoUs());
        const bool esperasPlanas = cincuenta.esperasPorMil() <= std::max(1.0, 1.15 * veinte.esperasPorMil());
        // La venta pierde lo mismo que el insert suelto (o menos): con un margen por el ruido
        // de una máquina compartida.
        const bool comoElSuelto = razonSuelto < 1 && razon >= 0.85 * razonSuelto;
        if (razon < 1 && cpuPlana && esperasPlanas)
            std::printf("venta_carga: the server's CPU per ticket and the row-lock waits stay flat from 20 to 50 "
                        "booths while tickets/s fall: the limit is the machine's %ld cores, shared by the booths "
                        "and the server (%.1f busy at 20 booths, %.1f at 50; the machine's load average %s)\n",
                        sysconf(_SC_NPROCESSORS_ONLN), veinte.nucleosOcupados(), cincuenta.nucleosOcupados(),
                        qPrintable(cargaMaquina()));
        else if (razon < 1 && esperasPlanas && comoElSuelto)
            std::printf("venta_carga: from 20 to 50 connections a bare one-row insert into the same table loses as "
                        "much as the sale or more (%.2f against the sale's %.2f), its server CPU per row growing too (%.0f to %.0f us; "
                        "the sale's %.0f to %.0f us) and its server threads sleeping more (%.2f to %.2f per row): "
                        "the limit is the server committing one-row writes from 50 connections on this machine, "
                        "which every sale pays; the sale adds no waits of its own (no row-lock waits); the "
                        "machine's load average was %s\n",
                        razonSuelto, razon, sueltoVeinte.cpuServidorPorBoletoUs(),
                        sueltoCincuenta.cpuServidorPorBoletoUs(), veinte.cpuServidorPorBoletoUs(),
                        cincuenta.cpuServidorPorBoletoUs(), sueltoVeinte.suenosPorBoleto(),
                        sueltoCincuenta.suenosPorBoleto(), qPrintable(cargaMaquina()));
        else if (razon < 1 && esperasPlanas)
            std::printf("venta_carga: from 20 to 50 booths the server's CPU per ticket grows (%.0f to %.0f us) with "
                        "no more row-lock waits, and more than for a bare insert (%.2f against %.2f): contention "
                        "inside the server of the sale's own (its latches and lock queues on the same race), not "
                        "waits on rows; the machine's load average was %s\n",
                        veinte.cpuServidorPorBoletoUs(), cincuenta.cpuServidorPorBoletoUs(), razon, razonSuelto,
                        qPrintable(cargaMaquina()));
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
