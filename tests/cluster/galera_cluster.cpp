// Las taquillas sobre un clúster MariaDB Galera de tres nodos (scripts/db cluster): ventas,
// cobros, anulaciones, premios y un proceso de resultados desde taquillas conectadas a nodos
// distintos a la vez. La suite arranca el clúster antes de este programa y lo para
// después; la base de prueba se crea por el nodo 1 y se alcanza por cada nodo.

#include "core/Montos.h"
#include "results/ResultadosGanadorPlaceShow.h"
#include "results/resultados_datos.h"
#include "support/cobro_datos.h"
#include "sale/exotica_datos.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "sale/NumeracionBoletos.h"
#include "sale/VentaEnDuda.h"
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
#include <memory>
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
// El nodo n (1 a 3) escucha en el puerto base + n.
int puertoNodo(int nodo) { return puertoBase() + nodo; }
int nodoDeTaquilla(int taquilla) { return taquilla % kNodos + 1; }
Conexion conexionNodo(int nodo) { return kt::conexionEnPuerto(puertoNodo(nodo)); }

QString guionBase() { return QStringLiteral(KESTO_SOURCE_DIR "/scripts/db"); }

// Corre scripts/db con los ajustes del clúster (vienen del entorno de la suite).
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

    // Lo que a las taquillas se les dijo vendido, y las ventas que empezaron después de que el
    // cierre confirmara (no debe haber ninguna).
    struct Ventas {
        std::mutex mutex;
        std::vector<Venta> vendidas;
        std::atomic<int> trasCierre{0};
        std::atomic<int> fallas{0};
    };

    // Una taquilla que vende hasta que su carrera cierra, su nodo falla, o `intentos` ventas.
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
                // Nada vendido: un conflicto que los reintentos no resolvieron, o el nodo ya no está.
                ++ventas.fallas;
                if (e.conexionPerdida())
                    return;
            }
        }
    }

    // Cada boleto que a una taquilla se le dijo vendido está, entero y una sola vez, en cada
    // nodo. Con un nodo perdido, también puede estar una venta cuya confirmación llegó al
    // clúster mientras su respuesta murió con el nodo: a lo sumo una por taquilla de ese nodo,
    // y sólo de esas taquillas.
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

// Crear el día reinicia la numeración desde un nodo: el nodo acepta el ALTER SEQUENCE y su
// número siguiente es otra vez el primero de su desplazamiento.
TEST_F(Cluster, CrearElDiaReiniciaLaNumeracionEnUnNodo)
{
    Conexion nodo = conexionNodo(2);
    const QString siguiente = QStringLiteral("SELECT ") + SiguienteClavePrincipal();
    for (int i = 0; i < 5; ++i)
        nodo.consultar(siguiente);
    ASSERT_NO_THROW(ReiniciarNumeracionPrincipal(nodo));
    EXPECT_LE(nodo.consultar(siguiente).valor(0, 0).toLongLong(), 3);
}

// Boletos de Exacta desde taquillas de los tres nodos a la vez: la fila de cada boleto y sus
// dos combinaciones están en cada nodo, una sola vez, con su propio número.
TEST_F(Cluster, ExactasDesdeTresNodosConSusCombinacionesYSinNumerosRepetidos)
{
    constexpr int kTaquillasExoticas = 9;
    constexpr int kPorTaquilla = 25;
    std::mutex mutex;
    QSet<QString> numeros;
    std::atomic<int> vendidas{0}, fallas{0};
    std::vector<std::thread> hilos;
    for (int i = 0; i < kTaquillasExoticas; ++i)
        hilos.emplace_back([&, i] {
            Conexion c = conexionNodo(nodoDeTaquilla(i));
            SolicitudExotica s = exotica_datos::solicitud(CodigoJuego::Exacta, {{2, 6}, {2, 6}}, "1", 1, kCarrera);
            s.idUsuario = 100 + i;
            s.cantidadCaballos = 8;
            for (int n = 0; n < kPorTaquilla; ++n) {
                try {
                    const VentaExoticaHecha v = VenderExotica(c, s);
                    const std::lock_guard<std::mutex> cerrojo(mutex);
                    EXPECT_FALSE(numeros.contains(v.boleto.nuBoleto)) << v.boleto.nuBoleto.toStdString();
                    numeros.insert(v.boleto.nuBoleto);
                    ++vendidas;
                } catch (const VentaExoticaRechazada& e) {
                    ADD_FAILURE() << e.what();
                    return;
                } catch (const ErrorBD&) {
                    ++fallas;  // un conflicto que los reintentos no pudieron resolver: nada guardado
                }
            }
        });
    for (auto& h : hilos)
        h.join();
    std::printf("cluster: %d exactas vendidas en 3 nodos, %d fallas\n", vendidas.load(), fallas.load());
    EXPECT_GT(vendidas.load(), 0);
    for (int nodo = 1; nodo <= kNodos; ++nodo) {
        Conexion c = conexionNodo(nodo);
        c.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(DISTINCT nu_boleto) FROM ma_exoticas")), vendidas.load())
            << "nodo " << nodo;
        EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_exoticas")), vendidas.load()) << "nodo " << nodo;
        EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det d JOIN ma_exoticas e "
                                             "ON e.nu_boleto = d.nu_boleto AND e.fecha = d.fecha")),
                  2 * vendidas.load())
            << "nodo " << nodo;
        EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det")), 2 * vendidas.load())
            << "combinaciones sin boleto en el nodo " << nodo;
    }
}

// El nodo de la taquilla muere en la confirmación de una Exacta, después de que el clúster
// tomó el boleto y antes de que volviera la respuesta. La taquilla espera a su nodo y, como
// sigue caído, le dice al taquillero que el número del boleto está en duda; los otros nodos
// tienen el boleto entero, y cuando el nodo vuelve su taquilla también lo ve ahí.
TEST_F(Cluster, UnNodoQueMuereEnElCommitDejaElBoletoEnDuda)
{
    Conexion c = conexionNodo(3);
    SolicitudExotica s = exotica_datos::solicitud(CodigoJuego::Exacta, {{2, 6}, {2, 6}}, "1", 1, kCarrera);
    s.cantidadCaballos = 8;
    auto muerto = std::make_shared<bool>(false);
    c.ponerPuntoDeFalla([muerto](const QString& sql, PasoSentencia paso) {
        if (*muerto || paso != PasoSentencia::TrasAplicar || sql != QLatin1String("COMMIT"))
            return false;
        *muerto = guion({QStringLiteral("cluster"), QStringLiteral("kill"), QStringLiteral("3")});
        return true;
    });
    QString enDuda;
    try {
        VenderExotica(c, s);
        ADD_FAILURE() << "the sale said sold with its node dead";
    } catch (const BoletoEnDuda& e) {
        EXPECT_TRUE(e.conexionPerdida());
        enDuda = e.nuBoleto();
    }
    ASSERT_TRUE(*muerto);
    ASSERT_FALSE(enDuda.isEmpty());
    for (int nodo = 1; nodo <= 2; ++nodo) {
        Conexion otro = conexionNodo(nodo);
        otro.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        EXPECT_EQ(contarEn(otro, QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE nu_boleto = ?"), {enDuda}), 1)
            << "nodo " << nodo;
        EXPECT_EQ(contarEn(otro, QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det WHERE nu_boleto = ?"), {enDuda}), 2)
            << "nodo " << nodo;
    }
    ASSERT_TRUE(guion({QStringLiteral("cluster"), QStringLiteral("start")}));
    c.ponerPuntoDeFalla({});
    EXPECT_EQ(contarEn(c, QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE nu_boleto = ?"), {enDuda}), 1);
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
                    ++errores;  // se le dijo que falló: nada pagado
                }
            });
        for (auto& h : hilos)
            h.join();
        std::printf("cluster: vuelta %d, %d pagado, %d ya pagados, %d fallas\n", vuelta, pagados.load(),
                    yaPagados.load(), errores.load());
        EXPECT_EQ(pagados.load(), 1) << "vuelta " << vuelta;
        // Un pagador que perdió la certificación frente al ganador no pagó nada y, en su
        // segunda pasada, leyó el boleto pagado: a cada una de las otras taquillas se le dice
        // eso, y a ninguna que hubo una falla.
        EXPECT_EQ(yaPagados.load(), kTaquillas - 1) << "vuelta " << vuelta;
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
                // Premiado como lo hace el proceso de resultados, sólo si sigue vendido (estatus 0), y
                // luego pagado.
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

// Un proceso de resultados en el nodo 1 (el ganador corregido de 5 a 4) mientras una taquilla
// del nodo 2 paga los ganadores del primer proceso, uno tras otro: un boleto que a la taquilla
// se le dijo pagado queda pagado con lo que se pagó; los demás siguen el resultado corregido.
class ClusterResultados : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(puertoBase(), 0) << "KESTO_CLUSTER_PORT names the cluster";
        res::prepararBase();
    }
};

TEST_F(ClusterResultados, UnProcesoEnUnNodoMientrasOtroPagaNoCambiaLoPagado)
{
    constexpr int kBoletos = 12;
    int pagadosEnTotal = 0, procesosFallidos = 0;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
        std::vector<res::Vendido> vendidos;
        for (int i = 0; i < kBoletos; ++i)
            vendidos.push_back(res::vender({5, 10}));
        ProcesarGanadorPlaceShow(kt::central(), res::estadoCarrera(), res::llegadaCarrera("5", "2"), kt::claveCifrado());
        const EstadoCarrera estado = res::estadoCarrera();

        std::vector<ResultadoPago> pagos(kBoletos);
        std::barrier salida(2);
        std::thread taquilla([&] {
            Conexion c = conexionNodo(2);
            salida.arrive_and_wait();
            for (int i = 0; i < kBoletos; ++i) {
                try {
                    pagos[std::size_t(i)] = res::cobrar(c, vendidos[std::size_t(i)]);
                } catch (const ErrorBD&) {
                    // se le dijo que falló: nada pagado
                }
                // El ritmo de un taquillero: pasa el siguiente cliente.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        bool procesado = false;
        std::thread administrador([&] {
            Conexion c = conexionNodo(1);
            salida.arrive_and_wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(15 * vuelta));
            try {
                ProcesarGanadorPlaceShow(c, estado, res::llegadaCarrera("4", "5"), kt::claveCifrado());
                procesado = true;
            } catch (const ErrorBD& e) {
                // se le dijo que falló: el primer resultado queda entero
                std::printf("cluster: el proceso falló: %s\n", qPrintable(e.mensajeUsuario()));
            }
        });
        taquilla.join();
        administrador.join();
        procesosFallidos += procesado ? 0 : 1;

        Conexion c = conexionNodo(3);
        c.ejecutar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        for (int i = 0; i < kBoletos; ++i) {
            const ResultadoPago& pago = pagos[std::size_t(i)];
            const Resultado fila = c.consultar(QStringLiteral("SELECT estatus, cobrado FROM ma_principal WHERE numero = ?"),
                                               {vendidos[std::size_t(i)].clave});
            ASSERT_EQ(fila.filas(), 1);
            const int estatus = fila.valor(0, 0).toInt();
            if (pago.pagado) {
                ++pagadosEnTotal;
                EXPECT_EQ(estatus, 2) << "vuelta " << vuelta << ", boleto " << i;
                EXPECT_NEAR(fila.valor(0, 1).toDouble(), pago.monto, 1e-9) << "vuelta " << vuelta << ", boleto " << i;
            } else {
                EXPECT_EQ(estatus, procesado ? 0 : 1) << "vuelta " << vuelta << ", boleto " << i;
            }
        }
    }
    std::printf("cluster: resultados contra cobros, %d pagados de %d, %d procesos fallidos de 4\n", pagadosEnTotal,
                4 * kBoletos, procesosFallidos);
}

TEST_F(Cluster, UnNodoCaeYLosOtrosSiguenVendiendo)
{
    Ventas ventas;
    std::atomic<bool> cerrada{false};
    std::vector<std::future<void>> hilos;
    for (int i = 0; i < kTaquillas; ++i)
        hilos.push_back(std::async(std::launch::async, [i, &ventas, &cerrada] { taquilla(i, ventas, cerrada, 150); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // El nodo 3 muere de golpe, como una máquina que se queda sin corriente.
    ASSERT_TRUE(guion({QStringLiteral("cluster"), QStringLiteral("kill"), QStringLiteral("3")}));
    for (auto& h : hilos)
        h.get();

    int enVivos = 0;
    for (const Venta& v : ventas.vendidas)
        enVivos += v.nodo != 3 ? 1 : 0;
    std::printf("cluster: nodo 3 caído a mitad; %zu vendidos, %d en los nodos vivos\n", ventas.vendidas.size(), enVivos);
    // Las taquillas de los nodos 1 y 2 vendieron todo lo que intentaron (50 cada una, 14 taquillas).
    EXPECT_GE(enVivos, 14 * 150 - ventas.fallas.load());

    // A una taquilla del nodo muerto se le dice que la conexión se perdió; cuando sus ajustes
    // nombran un nodo vivo, vuelve a vender.
    EXPECT_THROW(
        {
            try {
                conexionNodo(3);
            } catch (const ErrorBD& e) {
                EXPECT_EQ(e.mensajeUsuario(), QStringLiteral("Se perdió la conexión con el servidor central de datos."));
                throw;
            }
        },
        ErrorBD);
    Conexion viva = conexionNodo(1);
    const BoletoVendido otra = VenderWps(viva, solicitud(100 + 2, 3));
    ventas.vendidas.push_back({otra.numero, otra.nuBoleto, 1});
    ASSERT_TRUE(guion({QStringLiteral("cluster"), QStringLiteral("start")}));
    comprobarVentas(ventas.vendidas, 3);
}

}  // namespace
