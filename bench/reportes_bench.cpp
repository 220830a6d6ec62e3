// Lo que cuestan los reportes de balance: el balance por centro de un mes que termina en la
// fecha de negocio y el balance por taquillero de una fecha pasada, cada uno calculado,
// escrito en su tabla local de reporte y llevado a un documento, contra los SELECT agrupados
// de las mismas filas sobre los mismos índices.
//
//   KESTO_BENCH_DB_PORT   puerto del servidor privado (3409)

#include "bench/BaseBench.h"
#include "reports/datos/BalanceCentros.h"
#include "reports/datos/BalanceTaquillas.h"
#include "reports/datos/BaseReportes.h"
#include "reports/datos/ConsultasReporte.h"
#include "reports/visor/CatalogoReportes.h"
#include "reports/visor/PlantillaReporte.h"

#include <QApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

// Measures two balance reports from calculation to laid-out document against bare grouped SELECTs.
// llenar loads centres, clerks, past and current tickets and the archived totals into a central
// database, while the report tables go to a second database on the same server. main must point
// the current installation at that second database before it touches BaseReportes. Each timed
// report run then calculates from the central connection, stores the result locally, and
// renderizar reads it back through the report's template. Both databases are dropped at the end of
// a successful run.
const QString kBase = QStringLiteral("kb_reportes");
constexpr int kCentros = 50;
constexpr int kTaquillasPorCentro = 10;
constexpr int kDias = 30;
constexpr qint64 kHistoricoDirecto = 700000;
constexpr qint64 kHistoricoExotico = 300000;
constexpr qint64 kDiaDirecto = 100000;
constexpr qint64 kDiaExotico = 50000;
constexpr int kRondas = 5;
// llenar writes this same date as a literal in its SQL, both for the day's tickets and as the base
// of the past ones, so a change here has to be made there too.
const QDate kNegocio(2026, 12, 21);

// Load order matters: ventas_general is summed from the two ventaspasadas tables, so they have to
// be full first. Its UNION ALL is essential, since many tickets share centre, date and amounts,
// and a plain UNION would merge them into one. There a direct ticket with estatus 2 adds 3 to
// venta and 4.5 to cobrado, while one with estatus 1 adds its 4.5 to monto_porpagar instead.
void llenar(Conexion& c)
{
    // Emptying the table first leaves exactly one configuration row, and the fixed id 1 cannot
    // collide with a row already loaded by the schema script.
    c.ejecutar(QStringLiteral("DELETE FROM configuracion"));
    c.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha) VALUES (1, ?)"), {kNegocio});
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, id_grupo, por_ch, por_casa) "
                              "SELECT seq, CONCAT('CENTRO ', seq), 1 + MOD(seq, 5), 40, 60 FROM seq_1_to_%1")
                   .arg(kCentros));
    // Creates 500 clerks, ten per centre: clerk 50 falls in centre 1 and clerk 51 in centre 2.
    // Every third one gets mascara 0.
    c.ejecutar(QStringLiteral("INSERT INTO usuarios (id_usuario, usuario, estatus, id_ch, nombre, nivel, mascara) "
                              "SELECT seq, CONCAT('taq', seq), 'Activo', 1 + MOD(seq, %1), CONCAT('TAQ ', seq), "
                              "'Taquilla', IF(MOD(seq, 3) = 0, 0, 1) FROM seq_1_to_%2")
                   .arg(kCentros)
                   .arg(kCentros * kTaquillasPorCentro));
    // Template shared by the past and current tables. The three-argument arg() fills %1 to %3 in
    // one go; each later arg() replaces the lowest marker left, so clerks, centres, date and row
    // count must follow in that order. %2 and %3 add an explicit key column and its value, or
    // nothing.
    const QString directas = QStringLiteral(
        "INSERT INTO %1 (%2carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, estatus, nu_boleto, "
        "cobrado, id_hipodromo) SELECT %3 1 + MOD(seq, 12), 1 + MOD(seq, 14), 2, 1, 0, 1 + MOD(seq, %4), "
        "1 + MOD(MOD(seq, %4), %5), '10:00:00', %6, MOD(seq, 5), CONCAT('1', seq), IF(MOD(seq, 5) > 0, 4.5, 0), 1 "
        "FROM seq_1_to_%7");
    const QString exoticas = QStringLiteral(
        "INSERT INTO %1 (%2id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, carrera, nu_boleto, hora, "
        "cantidad, id_usuario, factor, id_juego) SELECT %3 1 + MOD(MOD(seq, %4), %5), %6, '1-2', 6, MOD(seq, 5), "
        "IF(MOD(seq, 5) > 0, 20, 0), 1, 4, CONCAT('2', seq), '11:00:00', 3, 1 + MOD(seq, %4), 1, 2 FROM seq_1_to_%7");
    const int taquillas = kCentros * kTaquillasPorCentro;
    // Spreads tickets over the 30 days before the business date: seq 30 gives 20 December and seq
    // 29 gives 21 November. Its own %1 is filled here, because a marker left inside would be taken
    // by the next arg() of the templates.
    const QString diaPasado = QStringLiteral("DATE '2026-12-21' - INTERVAL 1 + MOD(seq, %1) DAY").arg(kDias);
    c.ejecutar(directas.arg(QStringLiteral("map_ventaspasadas"), QStringLiteral("numero, "), QStringLiteral("seq,"))
                   .arg(taquillas)
                   .arg(kCentros)
                   .arg(diaPasado)
                   .arg(kHistoricoDirecto));
    c.ejecutar(exoticas.arg(QStringLiteral("maex_ventaspasadas"), QStringLiteral("id_exotica, "), QStringLiteral("seq,"))
                   .arg(taquillas)
                   .arg(kCentros)
                   .arg(diaPasado)
                   .arg(kHistoricoExotico));
    // Empty strings for %2 and %3 leave the key column out of the INSERT, unlike the past tables,
    // which take seq as their key.
    c.ejecutar(directas.arg(QStringLiteral("ma_principal"), QString(), QString())
                   .arg(taquillas)
                   .arg(kCentros)
                   .arg(QStringLiteral("DATE '2026-12-21'"))
                   .arg(kDiaDirecto));
    c.ejecutar(exoticas.arg(QStringLiteral("ma_exoticas"), QString(), QString())
                   .arg(taquillas)
                   .arg(kCentros)
                   .arg(QStringLiteral("DATE '2026-12-21'"))
                   .arg(kDiaExotico));
    // Los totales archivados de los días pasados, tal como los escribe el archivo del día.
    c.ejecutar(QStringLiteral(
        "INSERT INTO ventas_general (id_ch, fecha, venta, cobrado, saldo, monto_porpagar) "
        "SELECT id_ch, fecha, SUM(venta), SUM(cobrado), SUM(venta) - SUM(cobrado) - SUM(porpagar), SUM(porpagar) FROM ("
        "SELECT id_ch, fecha, win + place + showj AS venta, IF(estatus IN (2, 3), cobrado, 0) AS cobrado, "
        "IF(estatus IN (1, 4), cobrado, 0) AS porpagar FROM map_ventaspasadas UNION ALL "
        "SELECT id_ch, fecha, monto, IF(estatus IN (2, 3), cobrado, 0), IF(estatus IN (1, 4), cobrado, 0) "
        "FROM maex_ventaspasadas) t GROUP BY id_ch, fecha"));
    // Refreshes the optimizer's statistics after the bulk loads, so that both paths are planned on
    // the real table sizes.
    for (const char* t : {"map_ventaspasadas", "maex_ventaspasadas", "ma_principal", "ma_exoticas", "ventas_general"})
        c.ejecutar(QStringLiteral("ANALYZE TABLE %1").arg(QLatin1String(t)));
}

// La plantilla del reporte sobre su tabla, llevada a un documento.
int renderizar(int numero)
{
    // numero has to exist in the catalogue, since the result is dereferenced at once; main passes
    // 1 and 2.
    const EntradaReporte entrada = *BuscarReporte(numero);
    const PlantillaReporte p = LeerPlantilla(RutaPlantilla(entrada));
    // Reads back what the matching Guardar call has just stored, so that call must come first.
    const Resultado filas = BaseReportes().consultar(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(p.tabla));
    QTextDocument documento;
    documento.setHtml(RenderizarReporte(p, entrada.titulo, filas, QString(), 0));
    // Asking for the page count makes Qt finish the document's layout, which brings that cost into
    // the measured time.
    return documento.pageCount();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // before that. A value given by the user is kept; otherwise offscreen lets the run work
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        Conexion c = bench::CrearBase(kBase, {"central.sql", "ma_principal.sql"});
        llenar(c);
        Instalacion d = bench::Servidor(kBase);
        // The local side reuses the central server and login, and only the database name differs,
        // kb_reportes_local.
        d.ServidorLocal = d.ServidorCentral;
        d.PuertoLocal = d.PuertoCentral;
        d.CuentaLocal = d.CuentaCentral;
        d.ClaveLocal = d.ClaveCentral;
        d.BaseLocal = kBase + QStringLiteral("_local");
        InstalacionActual() = d;
        // Connects through the mysql database because the one being dropped may not exist yet.
        // This clears what an interrupted run may have left.
        bench::Conectar(QStringLiteral("mysql")).ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d.BaseLocal));
        // The result is ignored: this first call keeps any opening cost out of the timed rounds.
        BaseReportes();

        std::vector<CentroReporte> centros;
        // Ids and names repeat those inserted by llenar, from 1 to 50.
        for (qsizetype i = 0; i < kCentros; ++i)
            centros.push_back({i + 1, QStringLiteral("CENTRO %1").arg(i + 1), 1, 0, 40, 60});
        // Both ends count, so 30 days run from 22 November to 21 December; the oldest loaded date,
        // 21 November, stays out.
        const QDate desde = kNegocio.addDays(-(kDias - 1));
        const QDate pasado = kNegocio.addDays(-3);
        const CentroReporte uno = centros.front();

        int paginas = 0;
        // paginas is assigned by the first report and added to by the second, so it holds the
        // pages of one run rather than a running total.
        const auto reportes = [&] {
            const BalanceCentros b = CalcularBalanceCentros(c, centros, desde, kNegocio);
            GuardarBalanceCentros(BaseReportes(), b, desde, kNegocio);
            paginas = renderizar(1);
            const BalanceTaquillas t = CalcularBalanceTaquillas(c, uno, pasado);
            GuardarBalanceTaquillas(BaseReportes(), t);
            paginas += renderizar(2);
        };
        QVariantList ids;
        for (const CentroReporte& x : centros)
            ids << x.id;
        // One placeholder per centre; the count must match the ids bound ahead of the dates in the
        // queries below.
        const QString en = Marcadores(centros.size());
        const auto agrupados = [&] {
            QVariantList p = ids;
            // Bound in the order of the question marks: the range, then the business date to
            // exclude, which is read from the day's ticket tables instead.
            p << desde << kNegocio << kNegocio;
            c.consultar(QStringLiteral("SELECT id_ch, fecha, SUM(venta), SUM(cobrado), SUM(monto_porpagar) FROM "
                                       "ventas_general WHERE id_ch IN (%1) AND fecha BETWEEN ? AND ? AND fecha <> ? "
                                       "GROUP BY id_ch, fecha")
                            .arg(en),
                        p);
            QVariantList q = ids;
            q << kNegocio;
            for (const TablaBoletos& t : kBoletosDelDia)
                c.consultar(QStringLiteral("SELECT id_ch, fecha, %1 FROM %2 WHERE id_ch IN (%3) AND fecha = ? "
                                           "GROUP BY id_ch, fecha")
                                .arg(SumasBalance(t.venta), QLatin1String(t.tabla), en),
                            q);
            for (const TablaBoletos& t : kBoletosHistoricos)
                c.consultar(QStringLiteral("SELECT id_usuario, %1 FROM %2 WHERE fecha = ? AND id_ch = ? GROUP BY id_usuario")
                                .arg(SumasBalance(t.venta), QLatin1String(t.tabla)),
                            {pasado, uno.id});
        };
        // One untimed run of each path, so that neither is measured cold.
        reportes();
        agrupados();
        const bench::Mejores m = bench::MejoresAlternados(kRondas, [] {}, reportes, agrupados);
        std::printf("reportes: balance per centre (%d centres, %d days ending on the business date) and per clerk "
                    "(a past date), computed, stored and rendered (%d pages): %.1f ms (best of %d)\n",
                    kCentros, kDias, paginas, m.primero * 1e3, kRondas);
        std::printf("reportes: the grouped SELECTs of the same rows: %.1f ms (best of %d)\n", m.segundo * 1e3, kRondas);
        std::printf("reportes ratio %.2f\n", m.primero / m.segundo);
        // Closes the local connection before its database is dropped.
        ConexionLocal().cerrar();
        bench::Conectar(QStringLiteral("mysql")).ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d.BaseLocal));
        bench::BorrarBase(kBase);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reportes: %s\n", e.what());
        return 1;
    }
    return 0;
}
