// The booths on a three-node MariaDB Galera cluster (scripts/db cluster): sales, payments,
// cancellations and prizes from booths connected to different nodes at once. The suite
// starts the cluster before this program and stops it after; the test database is made
// through node 1 and reached through every node.

#include "sale/cobro_datos.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "sale/wps/VentaWps.h"
#include "support/BaseDePrueba.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace cobro;

namespace {

constexpr int kNodos = 3;
constexpr int kTaquillas = 20;
constexpr qint64 kCarrera = 3;
const ContextoTaquilla kTaquilla{kUsuario, kCentro, QStringLiteral("KestoLane1")};

int puertoBase() { return qEnvironmentVariableIntValue("KESTO_CLUSTER_PORT"); }
// Node n (1 to 3) listens on the base port + n.
int puertoNodo(int nodo) { return puertoBase() + nodo; }
int nodoDeTaquilla(int taquilla) { return taquilla % kNodos + 1; }
Conexion conexionNodo(int nodo) { return kt::conexionEnPuerto(puertoNodo(nodo)); }

QString guionBase() { return QStringLiteral(KESTO_SOURCE_DIR "/scripts/db"); }

// Runs scripts/db with the cluster's settings (they come from the suite's environment).
bool guion(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(guionBase(), argumentos);
    return p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

qint64 contarEn(Conexion& c, const QString& sql, const QVariantList& parametros = {})
{
    return c.consultar(sql, parametros).valor(0, 0).toLongLong();
}

SolicitudWps solicitud(qint64 usuario, qint64 caballo)
{
    SolicitudWps s;
    s.idUsuario = usuario;
    s.idCentro = kCentro;
    s.moneda = ModoMoneda::Dolar;
    s.idHipodromo = kHipodromo;
    s.carrera = kCarrera;
    s.caballo = caballo;
    s.win = 2.0;
    s.place = 0.0;
    s.show = 0.0;
    return s;
}

bool esCierre(const VentaRechazada& e)
{
    return e.rechazo().mensaje == QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA");
}

class Cluster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(puertoBase(), 0) << "KESTO_CLUSTER_PORT names the cluster";
        prepararBase();
        kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET cab_max = 20, topeboleto = 1000"));
        crearCarrera(kHoy, kCarrera, 1, 8);
        kt::central().ejecutar(QStringLiteral("DELETE FROM usuarios"));
        for (int i = 0; i < kTaquillas; ++i)
            kt::central().ejecutar(
                QStringLiteral("INSERT INTO usuarios (usuario, estatus, id_ch, nombre, nivel, id_usuario, mascara) "
                               "VALUES (?, 'Activo', 1, ?, 'Taquilla', ?, 1)"),
                {QStringLiteral("nodo%1").arg(i), QStringLiteral("NODO %1").arg(i), 100 + i});
    }

    struct Venta {
        qint64 numero;
        QString nuBoleto;
        int nodo;
    };

    // What the booths were told was sold, and the sales that started after the close had
    // committed (there must be none).
    struct Ventas {
        std::mutex mutex;
        std::vector<Venta> vendidas;
        std::atomic<int> trasCierre{0};
        std::atomic<int> fallas{0};
    };

    // One booth selling until its race closes, its node fails, or `intentos` sales.
    static void taquilla(int i, Ventas& ventas, const std::atomic<bool>& cerrada, int intentos)
    {
        const int nodo = nodoDeTaquilla(i);
        Conexion propia = conexionNodo(nodo);
        const SolicitudWps s = solicitud(100 + i, i % 8 + 1);
        for (int n = 0; n < intentos; ++n) {
            const bool yaCerrada = cerrada.load();
            try {
                const BoletoVendido b = VenderWps(propia, s);
                if (yaCerrada)
                    ++ventas.trasCierre;
                const std::lock_guard<std::mutex> cerrojo(ventas.mutex);
                ventas.vendidas.push_back({b.numero, b.nuBoleto, nodo});
            } catch (const VentaRechazada& e) {
                if (esCierre(e))
                    return;
                ++ventas.fallas;
            } catch (const ErrorBD& e) {
                // Nothing was sold: a conflict the retries could not settle, or the node is gone.
                ++ventas.fallas;
                if (e.conexionPerdida())
                    return;
            }
        }
    }

    // Every ticket a booth was told was sold is there, whole and once, on every node. With a
    // node lost, a sale whose commit reached the cluster while its answer died with the node
    // may also be there: at most one per booth of that node, and only of those booths.
    static void comprobarVentas(const std::vector<Venta>& vendidas, int nodoPerdido = 0)
    {
        QSet<QString> numeros;
        for (const Venta& v : vendidas) {
            EXPECT_FALSE(numeros.contains(v.nuBoleto)) << "número repetido " << v.nuBoleto.toStdString();
            numeros.insert(v.nuBoleto);
        }
        for (int nodo = 1; nodo <= kNodos; ++nodo) {
            Conexion c = conexionNodo(nodo);
            c.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
            const qint64 filas = contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_principal"));
            EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(DISTINCT nu_boleto) FROM ma_principal")), filas)
                << "nodo " << nodo;
            if (nodoPerdido == 0) {
                EXPECT_EQ(filas, qint64(vendidas.size())) << "nodo " << nodo;
            } else {
                int taquillasDelPerdido = 0;
                for (int i = 0; i < kTaquillas; ++i)
                    taquillasDelPerdido += nodoDeTaquilla(i) == nodoPerdido ? 1 : 0;
                EXPECT_GE(filas, qint64(vendidas.size())) << "nodo " << nodo;
                EXPECT_LE(filas, qint64(vendidas.size()) + taquillasDelPerdido) << "nodo " << nodo;
            }
            EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE nu_boleto IN ('', '0') "
                                                 "OR llave IN ('', '0') OR llave2 IN ('', '0') OR llave5 IN ('', '0')")),
                      0)
                << "boletos a medias en el nodo " << nodo;
        }
        Conexion c = conexionNodo(1);
        for (const Venta& v : vendidas)
            EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE numero = ? AND nu_boleto = ?"),
                               {v.numero, v.nuBoleto}),
                      1)
                << "perdido " << v.nuBoleto.toStdString();
    }
};

TEST_F(Cluster, VeinteTaquillasEnTresNodosYUnCierre)
{
    Ventas ventas;
    std::atomic<bool> cerrada{false};
    std::vector<std::future<void>> hilos;
    for (int i = 0; i < kTaquillas; ++i)
        hilos.push_back(std::async(std::launch::async, [i, &ventas, &cerrada] { taquilla(i, ventas, cerrada, 300); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    {
        Conexion cierre = conexionNodo(2);
        cierre.ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = ? AND carrera = ?"),
                        {kHipodromo, kCarrera});
        cerrada = true;
    }
    for (auto& h : hilos)
        h.get();

    std::printf("cluster: %zu vendidos en 3 nodos, %d después del cierre, %d intentos sin venta\n",
                ventas.vendidas.size(), ventas.trasCierre.load(), ventas.fallas.load());
    EXPECT_GT(ventas.vendidas.size(), std::size_t(kTaquillas)) << "el cierre llegó antes de que vendieran";
    EXPECT_EQ(ventas.trasCierre.load(), 0);
    comprobarVentas(ventas.vendidas);
}

TEST_F(Cluster, VeinteTaquillasPaganUnGanadorUnaSolaVez)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const Vendido v = venderDirecta(Directa{kCarrera, 2, 10});
        premiarDirecta(v, 55.5);
        std::atomic<int> pagados{0}, yaPagados{0}, errores{0};
        std::barrier salida(kTaquillas);
        std::vector<std::thread> hilos;
        for (int i = 0; i < kTaquillas; ++i)
            hilos.emplace_back([&, i] {
                Conexion c = conexionNodo(nodoDeTaquilla(i));
                const ResultadoBusqueda r = BuscarBoletoCobro(c, v.numero, kTaquilla);
                salida.arrive_and_wait();
                if (!r.boleto) {
                    ++errores;
                    return;
                }
                try {
                    const ResultadoPago p = PagarBoleto(c, *r.boleto, kUsuario);
                    if (p.pagado)
                        ++pagados;
                    else if (p.estado == RespuestaCobro::YaPagado)
                        ++yaPagados;
                    else
                        ++errores;
                } catch (const ErrorBD&) {
                    ++errores;  // told it failed: nothing paid
                }
            });
        for (auto& h : hilos)
            h.join();
        std::printf("cluster: vuelta %d, %d pagado, %d ya pagados, %d fallas\n", vuelta, pagados.load(),
                    yaPagados.load(), errores.load());
        EXPECT_EQ(pagados.load(), 1) << "vuelta " << vuelta;
        Conexion c = conexionNodo(3);
        c.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        EXPECT_EQ(contarEn(c, QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {v.clave}), 2);
    }
}

TEST_F(Cluster, UnPremioYUnaAnulacionEnDosNodosNuncaSonAmbos)
{
    int anulados = 0, pagados = 0;
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        const Vendido v = venderDirecta(Directa{kCarrera, 4, 3});
        std::barrier salida(2);
        std::atomic<bool> anulado{false}, pagado{false};
        std::thread premio([&] {
            Conexion c = conexionNodo(1);
            salida.arrive_and_wait();
            try {
                // Prized as the results processing does, only while still sold (status 0), then paid.
                const Ejecucion e = c.ejecutar(
                    QStringLiteral("UPDATE ma_principal SET estatus = 1, cobrado = 7 WHERE numero = ? AND estatus = 0"),
                    {v.clave});
                if (e.filas != 1)
                    return;
                premiarDirecta(v, 7);
                const ResultadoBusqueda r = BuscarBoletoCobro(c, v.numero, kTaquilla);
                if (r.boleto && PagarBoleto(c, *r.boleto, kUsuario).pagado)
                    pagado = true;
            } catch (const ErrorBD&) {
            }
        });
        std::thread anulacion([&] {
            Conexion c = conexionNodo(2);
            const ConsultaAnulacion q = BuscarBoletoAnulable(c, v.numero, kUsuario, kCentro);
            salida.arrive_and_wait();
            if (!q.boleto)
                return;
            try {
                anulado = AnularBoleto(c, *q.boleto, QStringLiteral("PRUEBA"), kUsuario, kCentro) ==
                          RechazoAnulacion::Ninguno;
            } catch (const ErrorBD&) {
            }
        });
        premio.join();
        anulacion.join();
        EXPECT_FALSE(anulado && pagado) << "vuelta " << vuelta;
        Conexion c = conexionNodo(3);
        c.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        const qint64 bitacora =
            contarEn(c, QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE nu_boleto = ?"), {v.numero});
        const qint64 fila = contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE numero = ?"), {v.clave});
        EXPECT_EQ(bitacora + fila, 1) << "vuelta " << vuelta << ": anulado y con fila, o ninguna de las dos";
        anulados += anulado ? 1 : 0;
        pagados += pagado ? 1 : 0;
    }
    std::printf("cluster: premio contra anulación, %d anulados, %d pagados de 10\n", anulados, pagados);
}

TEST_F(Cluster, UnNodoCaeYLosOtrosSiguenVendiendo)
{
    Ventas ventas;
    std::atomic<bool> cerrada{false};
    std::vector<std::future<void>> hilos;
    for (int i = 0; i < kTaquillas; ++i)
        hilos.push_back(std::async(std::launch::async, [i, &ventas, &cerrada] { taquilla(i, ventas, cerrada, 150); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // Node 3 dies at once, as a machine that loses power.
    ASSERT_TRUE(guion({QStringLiteral("cluster"), QStringLiteral("kill"), QStringLiteral("3")}));
    for (auto& h : hilos)
        h.get();

    int enVivos = 0;
    for (const Venta& v : ventas.vendidas)
        enVivos += v.nodo != 3 ? 1 : 0;
    std::printf("cluster: nodo 3 caído a mitad; %zu vendidos, %d en los nodos vivos\n", ventas.vendidas.size(), enVivos);
    // The booths of nodes 1 and 2 sold all they tried (50 each, 14 booths).
    EXPECT_GE(enVivos, 14 * 150 - ventas.fallas.load());
    ASSERT_TRUE(guion({QStringLiteral("cluster"), QStringLiteral("start")}));
    comprobarVentas(ventas.vendidas, 3);
}

}  // namespace
