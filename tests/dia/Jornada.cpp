/*
 * Runs the simulated day against the database and compares what it finds there with the outcome
 * expected from a book kept in memory. SimularDia builds a DiaSimulado and calls correr, which
 * loads the scenario and goes through the stages in order, from the first sale to the payments of
 * the next day. Tills pay in parallel threads with a connection apiece, while the checks use the
 * administrator's connection. Differences are gathered by stage without stopping the day; an
 * exception that reaches correr skips the stages that follow. The final counts come from the book.
 */
#include "dia/Jornada.h"

#include "core/db/ErrorBD.h"
#include "dia/Acciones.h"
#include "dia/DiaSimulado.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

namespace dia {
namespace {

// steady_clock does not go backwards, so adjusting the system time during a run cannot distort a
// duration.
double segundosDesde(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace

// An empty text means the action was accepted. Anything else becomes an exception that reads "que:
// rechazo"; thrown within a stage of correr, it ends that stage and the day.
void exigir(const QString& rechazo, const QString& que)
{
    if (!rechazo.isEmpty())
        throw std::runtime_error((que + QStringLiteral(": ") + rechazo).toStdString());
}

// Check time is already out of these figures, since correr subtracts it from the stage before
// storing it. Loading the scenario is not counted either, because it happens outside the stages.
double InformeDia::segundos() const
{
    double s = 0;
    for (const EtapaDia& e : etapas)
        s += e.segundos;
    return s;
}

QStringList InformeDia::diferencias() const
{
    QStringList todas;
    for (const EtapaDia& e : etapas)
        for (const QString& d : e.diferencias)
            todas.append(e.nombre + QStringLiteral(": ") + d);
    return todas;
}

QString InformeDia::resumen() const
{
    QStringList juegos;
    // Position i names porJuego[i], with WPS at 0, the same index correr uses to count. A tenth
    // game would need its name here, or the loop would read past the table.
    static const char* const kNombres[] = {"WPS", "EXA", "TRI", "SUP", "PK2", "PK3", "PK4", "PK5", "PK6"};
    for (std::size_t i = 0; i < porJuego.size(); ++i)
        juegos.append(QStringLiteral("%1 %2").arg(QLatin1String(kNombres[i])).arg(porJuego[i]));
    // arg() fills the lowest placeholder left, so the calls must follow the numbering; %3 takes
    // the whole list by game. A new figure in the middle means renumbering the rest.
    return QStringLiteral(
               "%1 intentos, %2 vendidos (%3), %4 combinaciones; rechazados %5 por cierre, %6 por otra "
               "causa, %7 de caballos retirados o bloqueados; %8 anulados; %9 con premio o devolución, "
               "%10 pagados el día y %11 el día siguiente; %12 pagados que la corrección no debía tocar")
        .arg(intentos)
        .arg(vendidos)
        .arg(juegos.join(QStringLiteral(", ")))
        .arg(combinaciones)
        .arg(rechazosPorCierre)
        .arg(rechazosOtros)
        .arg(prohibidosRechazados)
        .arg(anulados)
        .arg(premiados)
        .arg(pagadosElDia)
        .arg(pagadosDespues)
        .arg(pagadosQueLaCorreccionCambiaria);
}

DiaSimulado::DiaSimulado(const Escenario& escenario, const FabricaConexiones& conexiones)
    : e_(escenario), fabrica_(conexiones), admin_(conexiones()), cerrador_(conexiones())
{
    // Position i ties together the till in e_.taquillas, its connection in taquillas_ and its plan
    // in planes_, and Boleto::taquilla is used as that same index. With the two connections above,
    // the factory is called 52 times for 50 tills.
    for (int i = 0; i < e_.taquillas.size(); ++i) {
        taquillas_.push_back(fabrica_());
        planes_.emplace_back(e_, i);
    }
}

void DiaSimulado::anotar(EtapaDia& etapa, const QString& diferencia) { etapa.diferencias.append(diferencia); }

// Time spent checking is kept apart in etapa.revision so that correr can take it out of the
// stage's time. Differences are copied once revisiones returns; if it throws, those found up to
// then are not added.
void DiaSimulado::revisar(EtapaDia& etapa, const std::function<void(Revision&)>& revisiones)
{
    const auto inicio = std::chrono::steady_clock::now();
    Revision r;
    revisiones(r);
    etapa.diferencias.append(r.diferencias());
    etapa.revision += segundosDesde(inicio);
}

// Runs trabajo once per till, at the same time, and returns when all the threads have ended. They
// share one trabajo, so it must write only to data of its own index. A till that fails leaves a
// difference in the stage while the others continue, and its exception does not reach the caller.
void DiaSimulado::porTaquilla(const std::function<void(int, Conexion&)>& trabajo, EtapaDia& etapa)
{
    std::vector<QString> fallas(taquillas_.size());
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < taquillas_.size(); ++i) {
        // The index is captured by value because the loop keeps changing it while the thread runs.
        hilos.emplace_back([&, i] {
            // An exception that leaves a thread's function ends the process through
            // std::terminate, so it is turned into text here. fallas has its full size beforehand
            // and each thread writes its own element, which needs no lock; it is read after the
            // joins.
            try {
                trabajo(static_cast<int>(i), taquillas_[i]);
            } catch (const ErrorBD& e) {
                fallas[i] = e.mensaje();
            } catch (const std::exception& e) {
                fallas[i] = QString::fromUtf8(e.what());
            }
        });
    }
    for (std::thread& h : hilos)
        h.join();
    for (std::size_t i = 0; i < fallas.size(); ++i)
        if (!fallas[i].isEmpty())
            anotar(etapa, QStringLiteral("la taquilla %1 falló: %2")
                              .arg(e_.taquillas.at(static_cast<qsizetype>(i)).login, fallas[i]));
}

// Chooses the tickets, collects them in parallel and then, back in the calling thread, compares
// and updates the book, so libro_ is just read while the tills work. The value of dia is stored in
// the ticket: correr counts 1 as paid on the day and 2 as paid on the next.
void DiaSimulado::pagar(const Eleccion& eleccion, int dia, EtapaDia& etapa)
{
    // Calculated before paying, with the same index as libro_.boletos, so x.estatus below is still
    // the payable status of the ticket.
    const std::vector<Esperado> esperados = Esperados(libro_, e_);
    std::vector<std::vector<std::size_t>> aPagar(taquillas_.size());
    for (std::size_t i = 0; i < libro_.boletos.size(); ++i) {
        const Boleto& b = libro_.boletos[i];
        const auto estatus = estatusBoletoDesdeEntero(esperados[i].estatus);
        if (!b.anulado && !b.pagado && estatus && esPorPagar(*estatus) && eleccion(b))
            aPagar[static_cast<std::size_t>(b.taquilla)].push_back(i);
    }
    std::vector<std::vector<accion::Cobro>> cobros(taquillas_.size());
    porTaquilla(
        [&](int t, Conexion& con) {
            const auto k = static_cast<std::size_t>(t);
            for (std::size_t i : aPagar[k])
                cobros[k].push_back(
                    accion::Cobrar(con, e_.taquillas.at(t), libro_.boletos[i].nuBoleto, e_.claveCifrado));
        },
        etapa);
    for (std::size_t t = 0; t < aPagar.size(); ++t) {
        // The limit is cobros, not aPagar, because a till that failed halfway has fewer results
        // than tickets. With 10 chosen and an exception on the fourth, 3 are compared and 7 stay
        // unpaid in the book; porTaquilla has already noted the failure.
        for (std::size_t k = 0; k < cobros[t].size(); ++k) {
            const std::size_t i = aPagar[t][k];
            Boleto& b = libro_.boletos[i];
            const Esperado& x = esperados[i];
            const accion::Cobro& c = cobros[t][k];
            if (!c.pagado) {
                anotar(etapa, QStringLiteral("el boleto %1 no se pudo pagar: %2").arg(b.nuBoleto, c.rechazo));
                continue;
            }
            // A pending refund has to end as a paid refund, and any other payable status as a paid
            // prize.
            const int estatus = x.estatus == aEntero(EstatusBoleto::DevolucionPorPagar)
                                    ? aEntero(EstatusBoleto::DevolucionPagada)
                                    : aEntero(EstatusBoleto::PremioPagado);
            if (!AlCentavo(c.monto, x.cobrado) || c.estatus != estatus)
                anotar(etapa, QStringLiteral("el boleto %1 se pagó con %2 (estatus %3); debía %4 (estatus %5)")
                                  .arg(b.nuBoleto)
                                  .arg(c.monto, 0, 'f', 2)
                                  .arg(c.estatus)
                                  .arg(x.cobrado, 0, 'f', 2)
                                  .arg(estatus));
            // The ticket counts as paid even if the amount or status differed, and the book keeps
            // the expected amount rather than the one collected. Later money checks thus compare
            // with the calculation and do not inherit the difference.
            b.pagado = true;
            b.estatusPagado = estatus;
            b.cobradoPagado = x.cobrado;
            b.diaPago = dia;
        }
    }
}

// With completa false, as after the first sale and the administration, the numbers, lists and
// money of the day are left out; from the closing on, correr asks for them too.
void DiaSimulado::revisarVenta(EtapaDia& etapa, bool completa)
{
    revisar(etapa, [&](Revision& r) {
        const std::vector<Esperado> esperados = Esperados(libro_, e_);
        RevisarBoletos(admin_, e_, libro_, esperados, Tablas::DelDia, r);
        RevisarCombinaciones(admin_, e_, libro_, Tablas::DelDia, r);
        RevisarAnulados(admin_, e_, libro_, r);
        RevisarCarrerasCerradas(admin_, e_, cerradas_, r);
        if (completa) {
            RevisarNumerosYListas(admin_, e_, libro_, esperados, r);
            RevisarDineroDelDia(admin_, e_, libro_, Contar(libro_, esperados), r);
        }
    });
}

// The two reviews run one after the other. Nesting them would add the same seconds twice to
// etapa.revision.
void DiaSimulado::revisarTodo(EtapaDia& etapa)
{
    revisarVenta(etapa, true);
    revisar(etapa, [&](Revision& r) { RevisarRemate(admin_, e_, libro_, r); });
}

// Repeats on the historical tables the ticket and combination checks that revisarVenta makes on
// those of the day, with results expected from the same book.
void DiaSimulado::revisarArchivo(EtapaDia& etapa)
{
    revisar(etapa, [&](Revision& r) {
        const std::vector<Esperado> esperados = Esperados(libro_, e_);
        RevisarArchivo(admin_, e_, r);
        RevisarBoletos(admin_, e_, libro_, esperados, Tablas::Historicas, r);
        RevisarCombinaciones(admin_, e_, libro_, Tablas::Historicas, r);
        RevisarDineroArchivado(admin_, e_, libro_, Contar(libro_, esperados), r);
    });
}

void DiaSimulado::revisarDiaSiguiente(EtapaDia& etapa)
{
    revisar(etapa, [&](Revision& r) {
        const std::vector<Esperado> esperados = Esperados(libro_, e_);
        RevisarBoletos(admin_, e_, libro_, esperados, Tablas::Historicas, r);
        RevisarDineroArchivado(admin_, e_, libro_, Contar(libro_, esperados), r);
        // Lo pagado de un día pasado pasa de por pagar a cobrado; el saldo no se mueve.
        std::map<qint64, double> pagadoDespues;
        // Just the payments marked with day 2 count here, since those of day 1 came before.
        for (const Boleto& b : libro_.boletos)
            if (b.pagado && b.diaPago == 2)
                pagadoDespues[b.idCentro] += b.cobradoPagado;
        const std::map<qint64, TotalesArchivados> ahora = LeerTotalesArchivados(admin_, e_.fecha);
        // archivados_ must hold the totals from before the late payments; read after them, they
        // would already include the amount added below.
        for (const auto& [centro, antes] : archivados_) {
            const auto a = ahora.find(centro);
            if (a == ahora.end()) {
                r.diferencia(QStringLiteral("ventas_general"),
                             QStringLiteral("el centro %1 perdió su fila").arg(centro));
                continue;
            }
            // A centre with 100 collected and 30 pending that pays 12 must now show 112 and 18,
            // with the same balance and sales. One without late payments gets 0 from the map, so
            // its four figures must not change.
            const double delta = pagadoDespues[centro];
            if (!AlCentavo(a->second.saldo, antes.saldo) || !AlCentavo(a->second.venta, antes.venta) ||
                !AlCentavo(a->second.cobrado, antes.cobrado + delta) ||
                !AlCentavo(a->second.porPagar, antes.porPagar - delta))
                r.diferencia(
                    QStringLiteral("pago de días pasados"),
                    QStringLiteral("centro %1: saldo %2 -> %3, cobrado %4 -> %5, por pagar %6 -> %7 tras pagar "
                                   "%8")
                        .arg(centro)
                        .arg(antes.saldo, 0, 'f', 2)
                        .arg(a->second.saldo, 0, 'f', 2)
                        .arg(antes.cobrado, 0, 'f', 2)
                        .arg(a->second.cobrado, 0, 'f', 2)
                        .arg(antes.porPagar, 0, 'f', 2)
                        .arg(a->second.porPagar, 0, 'f', 2)
                        .arg(delta, 0, 'f', 2));
        }
    });
}

InformeDia DiaSimulado::correr()
{
    bool seguir = true;
    // Wraps a stage: times it, turns exceptions into differences and adds it to the report even
    // when it failed. After a failure the remaining calls return at once, so the failed stage is
    // the last one listed.
    const auto etapa = [&](const QString& nombre, const std::function<void(EtapaDia&)>& trabajo) {
        if (!seguir)
            return;
        EtapaDia et;
        et.nombre = nombre;
        const auto inicio = std::chrono::steady_clock::now();
        try {
            trabajo(et);
        } catch (const ErrorBD& e) {
            anotar(et, QStringLiteral("falla de la base: ") + e.mensaje());
            seguir = false;
        } catch (const std::exception& e) {
            anotar(et, QStringLiteral("falla: ") + QString::fromUtf8(e.what()));
            seguir = false;
        }
        // A stage that took 10 seconds, 4 of them in checks, is stored as 6.
        et.segundos = segundosDesde(inicio) - et.revision;
        informe_.etapas.append(et);
    };

    const qint64 taquillas = static_cast<qint64>(taquillas_.size());
    // Sales per till, rounded up. With 2000 sales and 4 tills, 55 % is 1100, or 275 each, and the
    // other 900 make 225 each. Rounding can go over the total: 6 tills get 184 and 150, which add
    // up to 2004.
    const qint64 primeraParte = (e_.escala.boletos * 55 / 100 + taquillas - 1) / taquillas;
    const qint64 segundaParte = (e_.escala.boletos - primeraParte * taquillas + taquillas - 1) / taquillas;
    // Las carreras que salen antes del remate cierran en la primera parte de la venta; las
    // demás, menos la última, en la segunda; la última, al cerrar el día.
    const QList<CarreraDia> porSalida = e_.carrerasPorSalida();
    // In the small scale the first group has races 1 to 3 of track 1 and both of track 2; the
    // second has races 4 and 5 of track 1, and race 6 is left out. The remate itself falls in the
    // second because the comparison is strict.
    QList<CarreraDia> primeras, segundas;
    for (const CarreraDia& c : porSalida.mid(0, porSalida.size() - 1))
        (e_.salida(c) < e_.salida(e_.remate) ? primeras : segundas).append(c);

    // Los datos maestros que el día encuentra al empezar: no son parte del día.
    try {
        // A database failure here returns a report with this single entry, as no stage can run
        // without the data. Other exceptions go on to the caller.
        CargarEscenario(admin_, e_);
    } catch (const ErrorBD& e) {
        EtapaDia et;
        et.nombre = QStringLiteral("preparación");
        anotar(et, QStringLiteral("falla de la base: ") + e.mensaje());
        informe_.etapas.append(et);
        return informe_;
    }
    etapa(QStringLiteral("1 venta (primera parte)"), [&](EtapaDia& et) {
        // The races are loaded closed, so the day has to be opened before selling.
        abrirDia();
        vender(0, primeraParte, primeras, 0.25, et);
        revisarVenta(et, false);
    });
    etapa(QStringLiteral("2 administración"), [&](EtapaDia& et) {
        administrar(et);
        revisarVenta(et, false);
    });
    etapa(QStringLiteral("1 venta (segunda parte) y cierre"), [&](EtapaDia& et) {
        vender(1, segundaParte, segundas, 0.1, et);
        cerrarDia(et);
        revisarVenta(et, true);
    });
    etapa(QStringLiteral("3 resultados"), [&](EtapaDia& et) {
        darResultados(et);
        // The correction goes before the full check, which therefore compares the state left by
        // both steps.
        corregirCarrera(et);
        revisarTodo(et);
    });
    etapa(QStringLiteral("4 cobro, archivo y día nuevo"), [&](EtapaDia& et) { pagarYArchivar(et); });
    etapa(QStringLiteral("5 día siguiente"), [&](EtapaDia& et) {
        pagarDiaSiguiente(et);
        revisarDiaSiguiente(et);
    });

    // Calculated again because the stages have changed the book. The count is made even after a
    // failed stage, with whatever the book holds by then.
    const std::vector<Esperado> esperados = Esperados(libro_, e_);
    informe_.intentos = libro_.intentos;
    informe_.rechazosPorCierre = libro_.rechazosPorCierre;
    informe_.rechazosOtros = libro_.rechazosOtros;
    informe_.prohibidosRechazados = libro_.intentosProhibidos;
    for (std::size_t i = 0; i < libro_.boletos.size(); ++i) {
        const Boleto& b = libro_.boletos[i];
        ++informe_.vendidos;
        // WPS goes to 0 and the exotic games to their code minus 1, which has to match the order
        // of kNombres in resumen.
        ++informe_.porJuego[b.clase == ClaseBoleto::Wps ? 0 : static_cast<std::size_t>(aEntero(b.juego) - 1)];
        // A voided ticket counts as sold and in its game, but not in combinations, prizes or
        // payments.
        if (b.anulado) {
            ++informe_.anulados;
            continue;
        }
        informe_.combinaciones += b.exotico() ? b.aptas : 0;
        informe_.premiados += esperados[i].estatus != 0 ? 1 : 0;
        informe_.pagadosElDia += b.pagado && b.diaPago == 1 ? 1 : 0;
        informe_.pagadosDespues += b.pagado && b.diaPago == 2 ? 1 : 0;
    }
    return informe_;
}

// correr adds to counters kept in the object, so a new DiaSimulado is built for each simulation.
InformeDia SimularDia(const Escenario& escenario, const FabricaConexiones& conexiones)
{
    DiaSimulado dia(escenario, conexiones);
    return dia.correr();
}

}  // namespace dia
