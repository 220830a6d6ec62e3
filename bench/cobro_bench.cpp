// Cuánto cuesta buscar un boleto para cobrarlo (las tablas del día y los dos históricos, con
// la configuración, los sellos, el dueño y la edad) en un histórico de 2.000.000 de boletos,
// frente a leer la misma fila por su clave primaria, los dos por la misma capa de conexión y
// contra el mismo servidor.
//
//   KESTO_BENCH_DB_PORT    puerto del servidor privado (3409)
// Los dos lados se turnan en rondas cortas; la razón es la mediana de las razones de cada ronda.
//
//   KESTO_BENCH_N          búsquedas por ronda (300)
//   KESTO_BENCH_RONDAS     rondas de cada lado (21)
//   KESTO_BENCH_HISTORICO  boletos del histórico (2000000)

#include "bench/BaseBench.h"
#include "sale/payment/ConsultaCobro.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBase = QStringLiteral("kb_cobro");
constexpr int kDias = 1000;       // días distintos del histórico: cada número se repite por años
constexpr qint64 kLote = 200000;  // filas por INSERT ... SELECT

// Como bench::Servidor, pero un puerto que no sea mayor que cero también toma el 3409.
Instalacion servidor(const QString& base)
{
    Instalacion d;
    d.ServidorCentral = QStringLiteral("127.0.0.1");
    d.PuertoCentral = bench::Entorno("KESTO_BENCH_DB_PORT", 3409);
    d.CuentaCentral = QStringLiteral("kesto");
    d.ClaveCentral = QStringLiteral("kesto");
    d.BaseCentral = base;
    return d;
}

// El histórico de ganador/place/show con `total` boletos de kDias días a partir del
// 2024-01-01, numerados como la venta: "1", mes, día y el número de fila del día. Uno de
// cada diez números del día es un ganador por pagar.
void llenarHistorico(Conexion& c, qint64 total)
{
    for (qint64 desde = 1; desde <= total; desde += kLote) {
        const qint64 hasta = std::min(total, desde + kLote - 1);
        c.ejecutar(QStringLiteral(
                       "INSERT INTO map_ventaspasadas (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, "
                       "hora, fecha, estatus, nu_boleto, cobrado, id_hipodromo) "
                       "SELECT s.n, 1 + MOD(s.seq, 12), 1 + MOD(s.seq, 14), 2, 0, 0, 5 + MOD(s.seq, 20), 1, "
                       "'10:00:00', s.dia, IF(MOD(s.n, 10) = 0, 1, 0), CONCAT('1', DATE_FORMAT(s.dia, '%m%d'), s.n), "
                       "IF(MOD(s.n, 10) = 0, 8.4, 0), 1 + MOD(s.seq, 3) "
                       "FROM (SELECT seq, seq DIV %1 + 1 AS n, DATE '2024-01-01' + INTERVAL MOD(seq, %1) DAY AS dia "
                       "FROM seq_%2_to_%3) AS s")
                       .arg(kDias)
                       .arg(desde)
                       .arg(hasta));
    }
    c.ejecutar(QStringLiteral("ANALYZE TABLE map_ventaspasadas"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = bench::Entorno("KESTO_BENCH_N", 300);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 21);
    const qint64 total = bench::Entorno("KESTO_BENCH_HISTORICO", 2000000);
    try {
        {
            Conexion raiz;
            raiz.abrir(CadenaOperacionLarga(ConstruirCadenaCentral(servidor(QStringLiteral("mysql")))));
            raiz.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(kBase));
            raiz.ejecutar(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(kBase));
        }
        Conexion con;
        con.abrir(CadenaOperacionLarga(ConstruirCadenaCentral(servidor(kBase))));
        EjecutarGuion(con, QStringLiteral(KESTO_SOURCE_DIR "/schema/central.sql"));
        EjecutarGuion(con, QStringLiteral(KESTO_SOURCE_DIR "/schema/ma_principal.sql"));
        // La fecha de negocio es el día siguiente al último archivado.
        const QDate ultimo = QDate(2024, 1, 1).addDays(kDias - 1);
        con.ejecutar(QStringLiteral("DELETE FROM configuracion"));
        con.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora, dias, funtdolar) "
                                    "VALUES (1, ?, '12:00:00', 30, 1)"),
                     {ultimo.addDays(1)});
        const double llenado = bench::Segundos([&] { llenarHistorico(con, total); });
        std::printf("cobro history: %lld tickets filled in %.1f s\n", static_cast<long long>(total), llenado);

        // Un ganador por pagar del último día, de un número que el histórico tiene en varios años.
        const Resultado objetivo = con.consultar(QStringLiteral(
            "SELECT id_archivo, nu_boleto, id_usuario FROM map_ventaspasadas WHERE fecha = ? AND estatus = 1 "
            "ORDER BY id_archivo LIMIT 1"), {ultimo});
        if (objetivo.vacio()) {
            std::fprintf(stderr, "cobro: no ticket to look up\n");
            return 1;
        }
        const qint64 clave = objetivo.valor(0, u"id_archivo").toLongLong();
        const QString numero = objetivo.valor(0, u"nu_boleto").toString();
        const qint64 repetidos = con.consultar(QStringLiteral("SELECT COUNT(*) FROM map_ventaspasadas WHERE nu_boleto = ?"),
                                               {numero})
                                     .valor(0, 0)
                                     .toLongLong();
        const ContextoTaquilla taquilla{objetivo.valor(0, u"id_usuario").toLongLong(), 1, QStringLiteral("KestoLane1")};
        const ResultadoBusqueda prueba = BuscarBoletoCobro(con, numero, taquilla);
        if (prueba.respuesta != RespuestaCobro::Ganador || !prueba.boleto || prueba.boleto->clave != clave) {
            std::fprintf(stderr, "cobro: the lookup did not find the newest row of %s\n", qPrintable(numero));
            return 1;
        }

        const QString porClave = QStringLiteral("SELECT * FROM map_ventaspasadas WHERE id_archivo = ?");
        const auto buscar = [&] {
            for (int i = 0; i < n; ++i)
                BuscarBoletoCobro(con, numero, taquilla);
        };
        const auto leer = [&] {
            for (int i = 0; i < n; ++i)
                con.consultar(porClave, {clave});
        };
        for (int i = 0; i < 50; ++i) {
            BuscarBoletoCobro(con, numero, taquilla);
            con.consultar(porClave, {clave});
        }
        const bench::Alternados medidas = bench::RondasAlternadas(rondas, [] {}, buscar, leer);
        const double busqueda = medidas.medianaPrimero();
        const double primaria = medidas.medianaSegundo();
        std::printf("cobro lookup for payment: %d lookups of %s (%lld rows with that number) in %.1f ms "
                    "(%.1f us each, median of %d rounds)\n",
                    n, qPrintable(numero), static_cast<long long>(repetidos), busqueda * 1e3, busqueda / n * 1e6,
                    rondas);
        std::printf("cobro primary-key read: %d reads of the same row in %.1f ms (%.1f us each, median of %d rounds)\n", n,
                    primaria * 1e3, primaria / n * 1e6, rondas);
        std::printf("cobro_busqueda ratio %.2f\n", medidas.medianaRazon());

        Conexion raiz;
        raiz.abrir(CadenaOperacionLarga(ConstruirCadenaCentral(servidor(QStringLiteral("mysql")))));
        raiz.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(kBase));
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "cobro: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
