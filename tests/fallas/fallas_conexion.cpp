// Taquillas que venden cada juego, dos pagadores que cobran los mismos ganadores y un
// administrador que procesa una y otra vez los resultados de una carrera, mientras el
// servidor les termina las conexiones (unas cien veces KILL CONNECTION) y, a mitad, muere y
// vuelve a arrancar. El servidor es propio de este programa (la suite lo arranca antes y lo
// para después, scripts/db con KESTO_DB_DIR y KESTO_DB_PORT), arrancado como el de
// scripts/run. Al final: ningún boleto a medias, cada venta que se dijo hecha está guardada
// y ninguna que se dijo fallida, cada pago dicho está guardado una sola vez, y cada proceso
// de resultados dejó la carrera entera como uno de los dos resultados.
//
// Luego, aparte, el servidor se detiene (SIGSTOP) por más tiempo que el límite de las
// sentencias mientras las taquillas venden, cobran y buscan: ninguna espera más que la cota de
// la taquilla, cada una lo dice como conexión perdida, y al seguir el servidor (SIGCONT) la
// siguiente operación de cada una funciona y lo guardado coincide con lo dicho.
// Aparte, el servidor muere justo cuando una venta manda la escritura de su boleto, con la
// numeración recién reiniciada como al crear el día: la venta queda en duda con su número, y
// al volver el servidor ninguna venta siguiente recibe ese número.

#include "results/ResultadosGanadorPlaceShow.h"
#include "results/resultados_datos.h"
#include "sale/NumeracionBoletos.h"
#include "sale/VentaEnDuda.h"
#include "sale/exotica_datos.h"
#include "support/pick_datos.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "sale/wps/VentaWps.h"
#include "core/Conexiones.h"
#include "fallas/ServidorDetenido.h"
#include "support/BaseDePrueba.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kMuertes = 100;         // sesiones que el servidor termina
constexpr int kMuerteDelReinicio = 50;  // tras cuántas muere y vuelve el servidor
constexpr qint64 kCarreraVenta = 5;   // abierta: se vende (y es la primera del pick 3)
constexpr qint64 kCarreraCerrada = res::kCarrera;
constexpr int kBoletosPorPagar = 120;
constexpr int kPremio = 12;

void pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// scripts/db sobre el servidor del programa (su carpeta y su puerto vienen del entorno).
bool guion(const QString& orden)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral(KESTO_SOURCE_DIR "/scripts/db"), {orden});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

using esc::contar;

// Las sesiones de los trabajadores, que el verdugo elige al azar: cada uno anota la suya
// antes y después de cada operación (cambia cuando su conexión se reabre).
struct Sesiones {
    static constexpr int kMaximo = 16;
    std::array<std::atomic<qint64>, kMaximo> ids{};
    std::atomic<int> usadas{0};

    int alta()
    {
        const int i = usadas++;
        EXPECT_LT(i, kMaximo);
        return i;
    }
};

// Lo que una taquilla dijo de sus ventas.
struct Taquilla {
    const char* juego = "";
    qint64 usuario = 0;
    QSet<QString> vendidos;  // nu_boleto
    QSet<QString> enDuda;
    int fallidas = 0;
    int rechazadas = 0;
};

// El nu_boleto de lo vendido, según el juego.
using Venta = std::function<QString(Conexion&)>;

// Lo que ninguna operación debe lanzar.
std::atomic<int> inesperadas{0};

void venderHastaQueTermine(Taquilla& t, const Venta& vender, Sesiones& sesiones, const std::atomic<bool>& fin)
{
    const int ranura = sesiones.alta();
    Conexion con = kt::nuevaConexion();
    while (!fin.load()) {
        try {
            sesiones.ids[std::size_t(ranura)] = con.idSesion();
            t.vendidos.insert(vender(con));
            pausa(5);  // el cliente siguiente se acerca
        } catch (const BoletoEnDuda& e) {
            t.enDuda.insert(e.nuBoleto());
        } catch (const VentaRechazada&) {
            ++t.rechazadas;
        } catch (const VentaExoticaRechazada&) {
            ++t.rechazadas;
        } catch (const VentaPickRechazada&) {
            ++t.rechazadas;
        } catch (const ErrorBD&) {
            ++t.fallidas;
            pausa(20);  // el servidor puede estar volviendo
        } catch (const std::exception& e) {
            ++inesperadas;
            ADD_FAILURE() << t.juego << ": " << e.what();
        }
        sesiones.ids[std::size_t(ranura)] = con.idSesion();
    }
}

// Un pagador: cobra cada boleto de la lista hasta que queda pagado (por él o por otro).
struct Pagador {
    std::vector<qint64> pagados;  // claves que dijo pagadas
    // Las que dijo pagadas según lo guardado, tras perder la respuesta del COMMIT.
    std::set<qint64> segunLoGuardado;
    int yaPagados = 0;
    int fallas = 0;
};

void pagarLista(Pagador& p, const std::vector<res::Vendido>& boletos, Sesiones& sesiones)
{
    const int ranura = sesiones.alta();
    const ContextoTaquilla taquilla{cobro::kUsuario, cobro::kCentro, kt::claveCifrado()};
    Conexion con = kt::nuevaConexion();
    for (const res::Vendido& v : boletos) {
        pausa(50);  // el cliente siguiente se acerca
        for (const auto limite = Reloj::now() + std::chrono::seconds(60); Reloj::now() < limite;) {
            try {
                sesiones.ids[std::size_t(ranura)] = con.idSesion();
                const ResultadoBusqueda b = BuscarBoletoCobro(con, v.numero, taquilla);
                if (b.respuesta == RespuestaCobro::YaPagado) {
                    ++p.yaPagados;
                    break;
                }
                if (!b.pagable() || !b.boleto) {
                    ADD_FAILURE() << "el boleto " << v.numero.toStdString() << " no se puede cobrar";
                    break;
                }
                const ResultadoPago r = PagarBoleto(con, *b.boleto, taquilla.idUsuario);
                if (r.pagado) {
                    p.pagados.push_back(v.clave);
                    if (r.segunLoGuardado)
                        p.segunLoGuardado.insert(v.clave);
                    break;
                }
                if (r.estado == RespuestaCobro::YaPagado) {
                    ++p.yaPagados;
                    break;
                }
            } catch (const ErrorBD&) {
                ++p.fallas;  // nada pagado, o pagado sin saberlo: el intento siguiente lo ve
                pausa(20);
            } catch (const std::exception& e) {
                ++inesperadas;
                ADD_FAILURE() << "pago: " << e.what();
                break;
            }
        }
    }
    sesiones.ids[std::size_t(ranura)] = 0;
}

class Fallas : public ::testing::Test {
protected:
    void SetUp() override
    {
        res::prepararBase();
        Conexion& c = kt::central();
        c.ejecutar(QStringLiteral("UPDATE configuracion SET cab_max = 20, topeboleto = 100000, factor = 1, "
                                  "factorpk1 = 1, exacta_cantcab = 2, trifecta_cantcab = 3, super_cantcab = 4"));
        for (qint64 carrera = kCarreraVenta; carrera < kCarreraVenta + 3; ++carrera)
            cobro::crearCarrera(res::kHoy, carrera, 1, 8, res::kHipodromo);
        c.ejecutar(QStringLiteral("UPDATE carreras SET ventap3 = 1 WHERE carrera = ?"), {kCarreraVenta});
    }

    // La carrera de los resultados tal como la deja un proceso: sus filas y las de sus boletos,
    // leídas en una transacción (una sola vista).
    static QString estadoDeResultados(Conexion& con)
    {
        Transaccion t(con);
        QStringList partes;
        for (const QString& sql :
             {QStringLiteral("SELECT * FROM carreras WHERE id_hipodromo = ? AND carrera = ? ORDER BY id_carrera"),
              QStringLiteral("SELECT numero, estatus, cobrado, llave3 FROM ma_principal "
                             "WHERE id_hipodromo = ? AND carrera = ? ORDER BY numero")}) {
            const Resultado r = con.consultar(sql, {res::kHipodromoB, kCarreraCerrada});
            for (qsizetype i = 0; i < r.filas(); ++i) {
                QStringList fila;
                for (int j = 0; j < r.columnas(); ++j)
                    fila << r.valor(i, j).toString();
                partes << fila.join(u'|');
            }
        }
        t.confirmar();
        return partes.join(u'\n');
    }

    static void procesar(Conexion& con, const LlegadaGanadorPlaceShow& l)
    {
        const EstadoCarrera estado =
            LeerEstadoCarrera(con, res::kHipodromoB, int(kCarreraCerrada), QStringLiteral("TODOS"),
                              JuegoResultado::GanadorPlaceShow);
        ProcesarGanadorPlaceShow(con, estado, l, kt::claveCifrado());
    }

    // Lee hasta que la lectura llega (también la lectura de las comprobaciones pierde su
    // conexión cuando el servidor muere).
    template <class Lectura>
    static auto leerSinFalta(Lectura&& leer)
    {
        for (int intento = 1;; ++intento) {
            try {
                return leer();
            } catch (const ErrorBD& e) {
                if (!e.conexionPerdida() || intento > 200)
                    throw;
                pausa(50);
            }
        }
    }
};

TEST_F(Fallas, CienConexionesTerminadasYUnReinicio)
{
    // El servidor del programa arranca como el de scripts/run: cada COMMIT llega al disco.
    EXPECT_EQ(contar(QStringLiteral("SELECT @@innodb_flush_log_at_trx_commit")), 1);

    // Los ganadores por pagar (carrera cerrada del hipódromo 1) y los boletos de la carrera de
    // los resultados (hipódromo 2), con los dos resultados que se alternan.
    std::vector<res::Vendido> porPagar;
    for (int i = 0; i < kBoletosPorPagar; ++i) {
        porPagar.push_back(res::vender({5, 10}));
        cobro::premiarDirecta(porPagar.back(), kPremio);
    }
    for (int caballo = 1; caballo <= 8; ++caballo)
        res::vender({caballo, 2, 1, 1, res::kPrincipal, res::kHipodromoB});
    const LlegadaGanadorPlaceShow llegadas[] = {res::llegadaCarrera("5", "2"), res::llegadaCarrera("4", "5")};
    QString estados[2];
    for (int i = 0; i < 2; ++i) {
        procesar(kt::central(), llegadas[i]);
        estados[i] = estadoDeResultados(kt::central());
    }
    ASSERT_NE(estados[0], estados[1]);

    Sesiones sesiones;
    std::atomic<bool> fin{false};
    std::vector<std::thread> hilos;

    // Las taquillas: tres de ganador, una de cada exótico y una de pick 3, cada una con su usuario.
    std::vector<Taquilla> taquillas;
    for (const auto& [juego, usuario] : {std::pair{"ganador", 101}, {"ganador", 102}, {"ganador", 103},
                                         {"exacta", 104}, {"trifecta", 105}, {"superfecta", 106}, {"pick 3", 107}}) {
        Taquilla t;
        t.juego = juego;
        t.usuario = usuario;
        taquillas.push_back(t);
    }
    const auto ventaDe = [](const Taquilla& t, int i) -> Venta {
        const qint64 usuario = t.usuario;
        if (QByteArray(t.juego) == "ganador")
            return [usuario, i](Conexion& con) {
                SolicitudWps s;
                s.idUsuario = usuario;
                s.idCentro = cobro::kCentro;
                s.idHipodromo = res::kHipodromo;
                s.carrera = kCarreraVenta;
                s.caballo = i + 1;
                s.win = 2.0;
                s.place = 0.0;
                s.show = 0.0;
                return VenderWps(con, s).nuBoleto;
            };
        if (QByteArray(t.juego) == "pick 3")
            return [usuario](Conexion& con) {
                SolicitudPick s = pick_datos::solicitud(5, "1 2|3|4", kCarreraVenta);
                s.idUsuario = usuario;
                return VenderPick(con, s).boleto.nuBoleto;
            };
        const CodigoJuego juego = QByteArray(t.juego) == "exacta"     ? CodigoJuego::Exacta
                                  : QByteArray(t.juego) == "trifecta" ? CodigoJuego::Trifecta
                                                                      : CodigoJuego::Superfecta;
        const int llegadasJuego = LlegadasDelJuego(juego);
        SeleccionExotica seleccion;
        for (int k = 0; k < llegadasJuego; ++k) {
            QList<int> caballos;
            for (int c = 1; c <= llegadasJuego; ++c)
                caballos << c;
            seleccion << caballos;
        }
        return [usuario, juego, seleccion](Conexion& con) {
            SolicitudExotica s = exotica_datos::solicitud(juego, seleccion, "1", 1, kCarreraVenta);
            s.idUsuario = usuario;
            s.cantidadCaballos = 8;
            return VenderExotica(con, s).boleto.nuBoleto;
        };
    };
    for (std::size_t i = 0; i < taquillas.size(); ++i) {
        const Venta venta = ventaDe(taquillas[i], int(i));
        hilos.emplace_back([&, i, venta] { venderHastaQueTermine(taquillas[i], venta, sesiones, fin); });
    }

    // Dos pagadores con la misma lista: cada ganador se paga una vez.
    std::array<Pagador, 2> pagadores;
    for (Pagador& p : pagadores)
        hilos.emplace_back([&] { pagarLista(p, porPagar, sesiones); });

    // El administrador: procesa la carrera alternando los dos resultados; tras cada intento,
    // hecho o fallido, la carrera está entera en uno de los dos.
    std::atomic<int> procesos{0}, procesosFallidos{0}, estadosMezclados{0};
    hilos.emplace_back([&] {
        const int ranura = sesiones.alta();
        Conexion con = kt::nuevaConexion();
        Conexion revision = kt::nuevaConexion();
        for (int vuelta = 0; !fin.load(); ++vuelta) {
            try {
                sesiones.ids[std::size_t(ranura)] = con.idSesion();
                procesar(con, llegadas[vuelta % 2]);
                ++procesos;
            } catch (const ErrorBD&) {
                ++procesosFallidos;
                pausa(20);
            } catch (const std::exception& e) {
                ++inesperadas;
                ADD_FAILURE() << "resultados: " << e.what();
            }
            sesiones.ids[std::size_t(ranura)] = con.idSesion();
            const QString estado = leerSinFalta([&] { return estadoDeResultados(revision); });
            if (estado != estados[0] && estado != estados[1])
                ++estadosMezclados;
            pausa(30);
        }
    });

    // El verdugo.
    std::mt19937 azar(20261221);
    int muertes = 0;
    bool reiniciado = false;
    const auto inicio = Reloj::now();
    Conexion verdugo = kt::nuevaConexion();
    while (muertes < kMuertes && Reloj::now() - inicio < std::chrono::seconds(120)) {
        pausa(60 + int(azar() % 60));
        if (muertes == kMuerteDelReinicio && !reiniciado) {
            // El servidor muere de golpe y vuelve.
            ASSERT_TRUE(guion(QStringLiteral("kill")));
            ASSERT_TRUE(guion(QStringLiteral("start")));
            reiniciado = true;
            continue;
        }
        const int usadas = sesiones.usadas.load();
        const qint64 id = sesiones.ids[std::size_t(azar() % unsigned(usadas))].load();
        if (id == 0)
            continue;
        try {
            verdugo.ejecutar(QStringLiteral("KILL CONNECTION ?"), {id});
            ++muertes;
        } catch (const ErrorBD& e) {
            // la sesión ya no existía, o la conexión del verdugo se perdió con el servidor
            if (e.conexionPerdida())
                pausa(50);
        }
    }
    fin = true;
    for (std::thread& h : hilos)
        h.join();
    EXPECT_TRUE(reiniciado);
    EXPECT_EQ(muertes, kMuertes);
    EXPECT_EQ(inesperadas.load(), 0);
    EXPECT_EQ(estadosMezclados.load(), 0) << "un proceso de resultados dejó la carrera a medias";

    // --- lo que quedó ---------------------------------------------------------------------
    std::printf("fallas: %d conexiones terminadas y un reinicio; %d procesos de resultados, %d fallidos\n", muertes,
                procesos.load(), procesosFallidos.load());

    // Ninguna fila a medias.
    EXPECT_EQ(leerSinFalta([] {
                  return contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE nu_boleto IN ('', '0') OR "
                                               "llave IN ('', '0') OR llave2 IN ('', '0') OR llave5 IN ('', '0')"));
              }),
              0);
    for (const char* tabla : {"ma_exactas_det", "ma_trifecta_det", "ma_sf_det", "ma_pks3"}) {
        // Cada boleto exótico o pick con todas sus combinaciones, y ninguna combinación sin boleto.
        const QString t = QLatin1String(tabla);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 d LEFT JOIN ma_exoticas e ON e.nu_boleto = d.nu_boleto "
                                        "AND e.fecha = d.fecha WHERE e.id_exotica IS NULL")
                             .arg(t)),
                  0)
            << tabla;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM (SELECT nu_boleto, COUNT(*) AS filas, MIN(aptas) AS a, "
                                        "MAX(aptas) AS b FROM %1 GROUP BY nu_boleto) x WHERE filas <> a OR a <> b")
                             .arg(t)),
                  0)
            << tabla;
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas e WHERE e.nu_boleto IN ('', '0') OR "
                                    "NOT EXISTS (SELECT 1 FROM ma_exactas_det d WHERE d.nu_boleto = e.nu_boleto) AND "
                                    "NOT EXISTS (SELECT 1 FROM ma_trifecta_det d WHERE d.nu_boleto = e.nu_boleto) AND "
                                    "NOT EXISTS (SELECT 1 FROM ma_sf_det d WHERE d.nu_boleto = e.nu_boleto) AND "
                                    "NOT EXISTS (SELECT 1 FROM ma_pks3 d WHERE d.nu_boleto = e.nu_boleto)")),
              0);

    // Cada venta dicha hecha está guardada; ninguna dicha fallida lo está (las que quedaron
    // en duda pueden estar o no).
    for (const Taquilla& t : taquillas) {
        const bool exotica = QByteArray(t.juego) != "ganador";
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT nu_boleto FROM %1 WHERE id_usuario = ?")
                .arg(exotica ? QStringLiteral("ma_exoticas") : QStringLiteral("ma_principal")),
            {t.usuario});
        QSet<QString> guardados;
        for (qsizetype i = 0; i < r.filas(); ++i)
            guardados.insert(r.valor(i, 0).toString());
        std::printf("fallas: %s (%lld): %lld vendidos, %d fallidos, %lld en duda, %d rechazados\n", t.juego,
                    t.usuario, qint64(t.vendidos.size()), t.fallidas, qint64(t.enDuda.size()), t.rechazadas);
        EXPECT_GT(t.vendidos.size(), 0) << t.juego;
        EXPECT_EQ(t.rechazadas, 0) << t.juego;
        EXPECT_EQ(qint64(r.filas()), qint64(guardados.size())) << t.juego << ": un número repetido";
        for (const QString& n : t.vendidos)
            EXPECT_TRUE(guardados.contains(n)) << t.juego << ": vendido y no guardado " << n.toStdString();
        for (const QString& n : guardados)
            EXPECT_TRUE(t.vendidos.contains(n) || t.enDuda.contains(n))
                << t.juego << ": guardado y dicho fallido " << n.toStdString();
    }

    // Cada pago dicho está guardado, y lo dijo un solo pagador. Los dos pagadores usan la misma
    // cuenta (sólo quien vendió cobra), y un pago que perdió la respuesta de su COMMIT toma
    // como suyo el boleto que pasó a pagado con la fecha de hoy, porque una cuenta trabaja en
    // una sola PC: aquí el otro pagador pudo pagarlo mientras tanto. Sólo entonces lo dicen dos.
    std::map<qint64, int> veces;
    std::map<qint64, int> segunLoGuardado;
    for (const Pagador& p : pagadores) {
        std::printf("fallas: pagador: %zu pagados (%zu según lo guardado), %d ya pagados, %d fallas\n",
                    p.pagados.size(), p.segunLoGuardado.size(), p.yaPagados, p.fallas);
        for (qint64 clave : p.pagados)
            ++veces[clave];
        for (qint64 clave : p.segunLoGuardado)
            ++segunLoGuardado[clave];
    }
    for (const auto& [clave, n] : veces) {
        EXPECT_TRUE(n == 1 || (n == 2 && segunLoGuardado[clave] > 0))
            << "boleto " << clave << " pagado " << n << " veces";
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT estatus, cobrado, fecha_cobro FROM ma_principal WHERE numero = ?"), {clave});
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(r.valor(0, 0).toInt(), 2) << "boleto " << clave;
        EXPECT_DOUBLE_EQ(r.valor(0, 1).toDouble(), kPremio) << "boleto " << clave;
        EXPECT_FALSE(r.valor(0, 2).toString().isEmpty()) << "boleto " << clave;
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE id_hipodromo = ? AND carrera = ? "
                                    "AND estatus <> 2"),
                     {res::kHipodromo, kCarreraCerrada}),
              0)
        << "ganadores sin pagar";

    // Los resultados: la carrera quedó entera en uno de los dos.
    const QString final = estadoDeResultados(kt::central());
    EXPECT_TRUE(final == estados[0] || final == estados[1]) << final.toStdString();
    EXPECT_GT(procesos.load(), 0);
}

// --- el servidor detenido ----------------------------------------------------------------

// Lo que tardó cada operación de una taquilla y cómo terminó.
struct Esperas {
    std::mutex mutex;
    double maxima = 0;      // segundos, la más larga de todas
    int perdidas = 0;       // terminadas como conexión perdida (o en duda)
    int trasSeguir = 0;     // hechas después de que el servidor siguió
    void anotar(double segundos, bool perdida, bool seguido)
    {
        const std::lock_guard<std::mutex> cerrojo(mutex);
        maxima = std::max(maxima, segundos);
        perdidas += perdida ? 1 : 0;
        trasSeguir += (seguido && !perdida) ? 1 : 0;
    }
    int hechasTrasSeguir()
    {
        const std::lock_guard<std::mutex> cerrojo(mutex);
        return trasSeguir;
    }
};

// Una operación de taquilla, cronometrada: true si terminó bien; false si perdió la conexión.
template <class Operacion>
bool cronometrar(Esperas& esperas, const std::atomic<bool>& seguido, const Operacion& operacion)
{
    const auto inicio = Reloj::now();
    bool hecha = false;
    std::exception_ptr enDuda;  // la venta en duda sigue a quien llama, con su número
    try {
        operacion();
        hecha = true;
    } catch (const BoletoEnDuda&) {
        enDuda = std::current_exception();
    } catch (const ErrorBD& e) {
        if (!e.conexionPerdida())
            ADD_FAILURE() << "falla que no es de conexión: " << e.mensaje().toStdString();
    }
    esperas.anotar(std::chrono::duration<double>(Reloj::now() - inicio).count(), !hecha, seguido.load());
    if (!hecha)
        pausa(20);
    if (enDuda)
        std::rethrow_exception(enDuda);
    return hecha;
}

TEST_F(Fallas, UnServidorDetenidoNoDejaEsperandoAninguno)
{
    // El servidor se detiene más que la espera más larga de una taquilla: también la que
    // reabre para saber de una escritura en duda se rinde con él todavía detenido.
    constexpr int kDetenidoS = kEsperaMaximaTaquillaS + 10;
    constexpr double kHolguraS = 5;  // la máquina cargada y los sanitizadores
    std::vector<res::Vendido> porPagar;
    for (int i = 0; i < 40; ++i) {
        porPagar.push_back(res::vender({5, 10}));
        cobro::premiarDirecta(porPagar.back(), kPremio);
    }

    Esperas esperas;
    std::atomic<bool> fin{false}, seguido{false};
    std::vector<std::thread> hilos;
    std::array<Taquilla, 3> vendedoras;
    for (std::size_t i = 0; i < vendedoras.size(); ++i) {
        vendedoras[i].juego = "ganador";
        vendedoras[i].usuario = 201 + qint64(i);
        hilos.emplace_back([&, i] {
            Taquilla& t = vendedoras[i];
            Conexion con = kt::nuevaConexion();
            while (!fin.load()) {
                SolicitudWps s;
                s.idUsuario = t.usuario;
                s.idCentro = cobro::kCentro;
                s.idHipodromo = res::kHipodromo;
                s.carrera = kCarreraVenta;
                s.caballo = qint64(i) + 1;
                s.win = 2.0;
                s.place = 0.0;
                s.show = 0.0;
                QString numero;
                try {
                    if (cronometrar(esperas, seguido, [&] { numero = VenderWps(con, s).nuBoleto; }))
                        t.vendidos.insert(numero);
                    else
                        ++t.fallidas;
                } catch (const BoletoEnDuda& e) {
                    t.enDuda.insert(e.nuBoleto());
                }
                pausa(5);
            }
        });
    }
    // El pagador: busca y paga cada ganador de la lista; lo que dijo pagado, lo anota.
    std::vector<qint64> pagados;
    hilos.emplace_back([&] {
        const ContextoTaquilla taquilla{cobro::kUsuario, cobro::kCentro, kt::claveCifrado()};
        Conexion con = kt::nuevaConexion();
        for (std::size_t i = 0; i < porPagar.size() && !fin.load();) {
            std::optional<ResultadoBusqueda> b;
            if (!cronometrar(esperas, seguido, [&] { b = BuscarBoletoCobro(con, porPagar[i].numero, taquilla); }))
                continue;
            if (!b->pagable() || !b->boleto) {
                ++i;  // ya pagado: un pago anterior que se dijo perdido pudo llegar
                continue;
            }
            std::optional<ResultadoPago> r;
            if (cronometrar(esperas, seguido, [&] { r = PagarBoleto(con, *b->boleto, taquilla.idUsuario); })) {
                if (r->pagado)
                    pagados.push_back(porPagar[i].clave);
                ++i;
            }
            pausa(50);
        }
    });
    // Quien sólo busca boletos.
    hilos.emplace_back([&] {
        const ContextoTaquilla taquilla{cobro::kUsuario, cobro::kCentro, kt::claveCifrado()};
        Conexion con = kt::nuevaConexion();
        for (std::size_t i = 0; !fin.load(); ++i) {
            cronometrar(esperas, seguido,
                        [&] { BuscarBoletoCobro(con, porPagar[i % porPagar.size()].numero, taquilla); });
            pausa(30);
        }
    });

    pausa(2000);
    {
        ServidorDetenido detenido;
        pausa(kDetenidoS * 1000);
    }
    seguido = true;
    // Tras seguir: cada taquilla vuelve a trabajar (la que estaba esperando termina primero).
    for (const auto limite = Reloj::now() + std::chrono::seconds(60);
         Reloj::now() < limite && esperas.hechasTrasSeguir() < 20;)
        pausa(200);
    pausa(1000);
    fin = true;
    for (std::thread& h : hilos)
        h.join();

    std::printf("fallas: servidor detenido %d s; la espera más larga de una taquilla %.1f s (cota %d s); %d "
                "operaciones perdidas, %d hechas tras seguir\n",
                kDetenidoS, esperas.maxima, kEsperaMaximaTaquillaS, esperas.perdidas, esperas.trasSeguir);
    EXPECT_LE(esperas.maxima, kEsperaMaximaTaquillaS + kHolguraS) << "una taquilla esperó más que la cota";
    EXPECT_GE(esperas.perdidas, 5) << "el servidor detenido no le quitó la conexión a las taquillas";
    EXPECT_GE(esperas.trasSeguir, 20) << "las taquillas no volvieron a trabajar tras seguir el servidor";

    // Lo guardado coincide con lo dicho.
    for (const Taquilla& t : vendedoras) {
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT nu_boleto FROM ma_principal WHERE id_usuario = ?"), {t.usuario});
        QSet<QString> guardados;
        for (qsizetype i = 0; i < r.filas(); ++i)
            guardados.insert(r.valor(i, 0).toString());
        EXPECT_GT(t.vendidos.size(), 0);
        EXPECT_EQ(qint64(r.filas()), qint64(guardados.size())) << t.usuario << ": un número repetido";
        for (const QString& n : t.vendidos)
            EXPECT_TRUE(guardados.contains(n)) << t.usuario << ": vendido y no guardado " << n.toStdString();
        for (const QString& n : guardados)
            EXPECT_TRUE(t.vendidos.contains(n) || t.enDuda.contains(n))
                << t.usuario << ": guardado y dicho fallido " << n.toStdString();
    }
    for (const qint64 clave : pagados)
        EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {clave}), 2)
            << "boleto " << clave << " dicho pagado";
}

TEST_F(Fallas, UnaMuerteEnLaEscrituraNoDaDosVecesUnNumero)
{
    const struct {
        const char* juego;
        const char* escritura;  // la sentencia en cuyo envío muere el servidor
    } casos[] = {{"ganador", "INSERT INTO ma_principal"}, {"exacta", "INSERT INTO ma_exactas_det"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.juego);
        const bool wps = QByteArray(c.juego) == "ganador";
        // Como al crear el día: la numeración empieza de nuevo y la venta da el primer número.
        ReiniciarNumeracionPrincipal(kt::central());
        kt::central().ejecutar(QStringLiteral("ALTER SEQUENCE seq_ma_exoticas RESTART"));
        const auto vender = [wps](Conexion& con) {
            if (wps) {
                SolicitudWps s;
                s.idUsuario = 101;
                s.idCentro = cobro::kCentro;
                s.idHipodromo = res::kHipodromo;
                s.carrera = kCarreraVenta;
                s.caballo = 3;
                s.win = 2.0;
                s.place = 0.0;
                s.show = 0.0;
                return VenderWps(con, s).nuBoleto;
            }
            SolicitudExotica s = exotica_datos::solicitud(CodigoJuego::Exacta, {{1, 2}, {1, 2}}, "1", 1, kCarreraVenta);
            s.idUsuario = 104;
            s.cantidadCaballos = 8;
            return VenderExotica(con, s).boleto.nuBoleto;
        };
        Conexion taquilla = kt::nuevaConexion();
        bool muerto = false;
        taquilla.ponerPuntoDeFalla([&](const QString& sql, PasoSentencia paso) {
            if (!muerto && paso == PasoSentencia::AntesDeEnviar && sql.startsWith(QLatin1String(c.escritura))) {
                muerto = true;
                EXPECT_TRUE(guion(QStringLiteral("kill")));  // la escritura sale hacia un servidor muerto
            }
            return false;
        });
        std::optional<BoletoPropio> enDuda;
        try {
            vender(taquilla);
            ADD_FAILURE() << "la venta dijo vendido con el servidor muerto";
        } catch (const BoletoEnDuda& e) {
            enDuda = e.boleto();
        } catch (const ErrorBD& e) {
            ADD_FAILURE() << "sin número en duda: " << e.mensaje().toStdString();
        }
        taquilla.ponerPuntoDeFalla({});
        ASSERT_TRUE(muerto);
        ASSERT_TRUE(guion(QStringLiteral("start")));
        ASSERT_TRUE(enDuda.has_value());
        std::printf("fallas: %s: el servidor murió en la escritura del boleto %s\n", c.juego,
                    qPrintable(enDuda->nuBoleto));

        // Con el servidor de vuelta: la venta en duda no quedó, y ninguna venta siguiente (de
        // esta taquilla ni de otra) recibe su número.
        EXPECT_FALSE(leerSinFalta([&] { return BoletoPropioGuardado(taquilla, *enDuda); }));
        Conexion otra = kt::nuevaConexion();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(leerSinFalta([&] { return vender(taquilla); }), enDuda->nuBoleto);
            EXPECT_NE(leerSinFalta([&] { return vender(otra); }), enDuda->nuBoleto);
        }
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = ?")
                             .arg(wps ? QStringLiteral("ma_principal") : QStringLiteral("ma_exoticas")),
                         {enDuda->nuBoleto}),
                  0);
    }
}

}  // namespace
