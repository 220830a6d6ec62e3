// Las etapas de la venta y de la administración del día: abrir las carreras, vender desde
// todas las taquillas a la vez mientras el reloj avanza y el cerrador cierra, retirar y
// bloquear caballos, anular boletos, rematar una carrera y cerrar el día.

#include "dia/Acciones.h"
#include "dia/DiaSimulado.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace dia {
namespace {

// The position returned also indexes primeraAbierta_, which has two slots, so the order of the
// tracks in the scenario must not change during the day.
std::size_t indiceHipodromo(const Escenario& e, qint64 id)
{
    for (qsizetype i = 0; i < e.hipodromos.size(); ++i)
        if (e.hipodromos[i].id == id)
            return static_cast<std::size_t>(i);
    throw std::out_of_range("hipódromo fuera del escenario");
}

// A direct ticket names a single horse; otherwise one combination containing it is enough, in
// whatever place.
bool llevaCaballo(const Boleto& b, int caballo)
{
    if (b.clase == ClaseBoleto::Wps)
        return b.caballo == caballo;
    return std::any_of(b.combinaciones.begin(), b.combinaciones.end(),
                       [caballo](const Combinacion& c) { return c.contains(caballo); });
}

}  // namespace

void DiaSimulado::abrirDia()
{
    for (const HipodromoDia& h : e_.hipodromos) {
        // This call already opens Pick 2 along with the race, which is why the loop below begins
        // at three legs.
        for (int c = 1; c <= h.carreras; ++c)
            exigir(accion::AbrirCarrera(admin_, {h.id, c}, e_.fecha), QStringLiteral("abrir la carrera"));
        // Los picks de 3 a 6 carreras, en cada carrera que tiene detrás las demás patas.
        for (int patas = 3; patas <= 6; ++patas) {
            QList<qint64> inicios;
            // With eight races, a six-leg pick can start at 1, 2 or 3. A track with fewer races
            // than legs yields an empty list and the call is skipped.
            for (int s = 1; s + patas - 1 <= h.carreras; ++s)
                inicios.append(s);
            if (!inicios.isEmpty())
                exigir(accion::AbrirPick(admin_, patas, h.id, inicios, e_.fecha), QStringLiteral("abrir los picks"));
        }
    }
    primeraAbierta_ = {1, 1};
}

// Runs one selling phase with a thread per taquilla plus a clock thread that closes races as the
// attempts add up. The threads share only comp, under its mutex; sales and counts go to separate
// slots per taquilla and reach the book once all the threads have ended.
void DiaSimulado::vender(int fase, qint64 intentos, const QList<CarreraDia>& cierres, double desde, EtapaDia& etapa)
{
    const int n = static_cast<int>(taquillas_.size());
    struct Compartido {
        std::mutex m;
        std::condition_variable cv;
        qint64 intentos = 0;
        int terminadas = 0;
        std::array<int, 2> primera{};
    } comp;
    comp.primera = primeraAbierta_;

    // El reloj avanza por lo vendido, no por el tiempo: la carrera k cierra cuando las
    // taquillas llevan su parte de los intentos de la fase.
    const double total = static_cast<double>(intentos * n);
    // With 100 attempts, 4 taquillas, desde 0.5 and two closings, the total is 400 and the
    // thresholds are 300 and 400. The last closing thus falls when the attempts run out.
    std::vector<qint64> umbrales;
    for (qsizetype k = 0; k < cierres.size(); ++k)
        umbrales.push_back(static_cast<qint64>(
            total * (desde + (1 - desde) * static_cast<double>(k + 1) / static_cast<double>(cierres.size()))));

    // Lo que la taquilla ve en su rejilla: los caballos retirados y bloqueados no se ofrecen.
    std::set<std::pair<CarreraDia, int>> sinVenta = libro_.retirados;
    // This set is complete before the threads start and nobody writes to it afterwards, so the
    // taquillas read it without the mutex.
    sinVenta.insert(libro_.bloqueados.begin(), libro_.bloqueados.end());

    QString fallaReloj;
    std::thread reloj([&] {
        // An exception escaping a thread's function would end the whole process. Its text is kept
        // and reported after the join.
        try {
            for (qsizetype k = 0; k < cierres.size(); ++k) {
                {
                    std::unique_lock<std::mutex> l(comp.m);
                    // The second condition releases the clock when a taquilla fails and the
                    // threshold can no longer be reached; without it the join would wait forever.
                    comp.cv.wait(l, [&] {
                        return comp.intentos >= umbrales[static_cast<std::size_t>(k)] || comp.terminadas == n;
                    });
                }
                const CarreraDia& c = cierres[k];
                // The clock is set one minute past the departure: a race leaving at 14:30 is swept
                // at 14:31. Both calls run without the mutex, so the taquillas go on selling
                // meanwhile.
                accion::FijarReloj(cerrador_, e_.salida(c).addSecs(60));
                accion::CerrarVencidas(cerrador_);
                std::lock_guard<std::mutex> l(comp.m);
                int& primera = comp.primera[indiceHipodromo(e_, c.hipodromo)];
                // The view moves forward only after the sweep. In between, a taquilla may still
                // try the closed race, and that refusal is counted as one for closing. The maximum
                // keeps the first open race from going back.
                primera = std::max(primera, c.carrera + 1);
            }
        } catch (const std::exception& e) {
            fallaReloj = QString::fromUtf8(e.what());
        }
    });

    struct Cuenta {
        qint64 intentos = 0, cierre = 0, prohibidos = 0;
        QStringList otros;
    };
    // Each thread writes only to the slot with its own index, so these vectors need no lock as
    // long as they are not resized.
    std::vector<std::vector<Boleto>> vendidos(static_cast<std::size_t>(n));
    std::vector<Cuenta> cuentas(static_cast<std::size_t>(n));
    porTaquilla(
        [&](int t, Conexion& con) {
            const auto k = static_cast<std::size_t>(t);
            // Al terminar, bien o con una falla, el reloj deja de esperar a esta taquilla.
            struct Fin {
                Compartido& c;
                ~Fin()
                {
                    {
                        // The count changes under the mutex so that the clock cannot miss the
                        // notice between checking its condition and going to sleep.
                        std::lock_guard<std::mutex> l(c.m);
                        ++c.terminadas;
                    }
                    c.cv.notify_all();
                }
            } fin{comp};
            const TaquillaDia& tq = e_.taquillas.at(t);
            const auto ejecutar = [&](const Jugada& j) {
                switch (j.clase) {
                    case ClaseBoleto::Wps:
                        return accion::VenderWps(con, tq, j.carrera, j.caballo, j.win, j.place, j.show);
                    case ClaseBoleto::Exotico:
                        // The runner count passed is the track's full field, without subtracting
                        // withdrawn horses.
                        return accion::VenderExotica(con, tq, j.carrera, j.juego, j.seleccion, j.cantidad, j.factor,
                                                     e_.hipodromo(j.carrera.hipodromo).caballos);
                    case ClaseBoleto::Pick:
                        break;
                }
                return accion::VenderPick(con, tq, j.carrera, j.patas, j.cantidad, j.factor);
            };
            // Stamps the ticket with its taquilla and phase and moves it out, so v.boleto must not
            // be read afterwards. The taquilla index is what administrar later uses to find each
            // one's own tickets.
            const auto guardar = [&](accion::Venta& v) {
                v.boleto.taquilla = t;
                v.boleto.fase = fase;
                vendidos[k].push_back(std::move(v.boleto));
            };
            // The forbidden plays run only in phase 1 and do not add to the attempts, so they do
            // not push the clock forward.
            if (fase == 1) {
                for (const Jugada& j : planes_[k].prohibidas()) {
                    accion::Venta v = ejecutar(j);
                    if (v.vendido)
                        guardar(v);  // las revisiones lo hallan: lleva un caballo que ya no se vende
                    else
                        ++cuentas[k].prohibidos;
                }
            }
            for (qint64 a = 0; a < intentos; ++a) {
                VistaTaquilla vista;
                {
                    // The view is copied under the lock and the sale runs without it. A race can
                    // therefore close between the choice and the sale, which is how rejections for
                    // closing arise.
                    std::lock_guard<std::mutex> l(comp.m);
                    vista.primeraAbierta = comp.primera;
                }
                vista.sinVenta = &sinVenta;
                accion::Venta v = ejecutar(planes_[k].siguiente(vista));
                ++cuentas[k].intentos;
                if (v.vendido)
                    guardar(v);
                else if (v.porCierre)
                    ++cuentas[k].cierre;
                else
                    cuentas[k].otros.append(v.rechazo);
                {
                    // Refused sales count too, so the clock keeps moving whatever the outcome of
                    // each attempt.
                    std::lock_guard<std::mutex> l(comp.m);
                    ++comp.intentos;
                }
                comp.cv.notify_all();
            }
        },
        etapa);
    // After this join nobody else touches fallaReloj or comp, and both can be read without the
    // mutex.
    reloj.join();
    if (!fallaReloj.isEmpty())
        anotar(etapa, QStringLiteral("el cerrador falló: ") + fallaReloj);

    // Tickets enter the book taquilla by taquilla, not in the order in which they were sold across
    // the day.
    for (std::size_t t = 0; t < vendidos.size(); ++t) {
        for (Boleto& b : vendidos[t])
            libro_.agregar(std::move(b));
        libro_.intentos += cuentas[t].intentos;
        libro_.rechazosPorCierre += cuentas[t].cierre;
        libro_.intentosProhibidos += cuentas[t].prohibidos;
        // Every other refusal is counted, but at most three per taquilla are written out, so that
        // one repeated failure does not flood the report.
        libro_.rechazosOtros += cuentas[t].otros.size();
        // Lo que la taquilla intenta es vendible salvo por el cierre: otro rechazo es una falla.
        for (const QString& m : cuentas[t].otros.mid(0, 3))
            anotar(
                etapa,
                QStringLiteral("venta rechazada en %1: %2").arg(e_.taquillas.at(static_cast<qsizetype>(t)).login, m));
    }
    // The next phase starts from the first open race of each track as this one left it.
    primeraAbierta_ = comp.primera;
    cerradas_.append(cierres);
}

void DiaSimulado::administrar(EtapaDia& etapa)
{
    // El retiro: devuelve los boletos de ganador/place/show del caballo y los exóticos de una
    // sola combinación que lo llevan; los demás exóticos esperan al resultado.
    qint64 devoluciones = 0;
    // The expected number of refunds comes from the book alone, so it can be compared with the
    // number the program says it returned.
    for (const Boleto& b : libro_.boletos)
        if (!b.anulado && b.carrera == e_.retiro && b.clase != ClaseBoleto::Pick &&
            (b.clase == ClaseBoleto::Wps || b.aptas == 1) && llevaCaballo(b, e_.caballoRetirado))
            ++devoluciones;
    const accion::Retiro retiro = accion::Retirar(admin_, e_.retiro, e_.fecha, e_.caballoRetirado, e_.claveCifrado);
    exigir(retiro.rechazo, QStringLiteral("retirar"));
    // The withdrawal has to be in the book before the expected states are computed, so that they
    // take it into account.
    libro_.retirados.insert({e_.retiro, e_.caballoRetirado});
    if (retiro.devueltos != devoluciones)
        anotar(etapa, QStringLiteral("el retiro devolvió %1 boletos; el libro tiene %2 con el caballo")
                          .arg(retiro.devueltos)
                          .arg(devoluciones));
    exigir(accion::Bloquear(admin_, e_.bloqueo, e_.fecha, e_.caballoBloqueado), QStringLiteral("bloquear"));
    libro_.bloqueados.insert({e_.bloqueo, e_.caballoBloqueado});

    // Cada taquilla anula su último boleto de ganador/place/show y su último exótico o pick de
    // carreras abiertas, y no puede anular uno de una carrera ya cerrada.
    const std::vector<Esperado> esperados = Esperados(libro_, e_);
    // For a pick the race compared is its first leg, so a pick that has already started counts as
    // closed even with legs still to run.
    const auto abierta = [&](const Boleto& b) {
        return b.carrera.carrera >= primeraAbierta_[indiceHipodromo(e_, b.carrera.hipodromo)];
    };
    std::vector<QList<std::size_t>> anular(taquillas_.size());
    // The size of the book stands for "none found", since it is never a valid index.
    std::vector<std::size_t> cerrada(taquillas_.size(), libro_.boletos.size());
    for (std::size_t t = 0; t < taquillas_.size(); ++t) {
        std::size_t directa = libro_.boletos.size(), exotica = libro_.boletos.size();
        for (std::size_t i = 0; i < libro_.boletos.size(); ++i) {
            const Boleto& b = libro_.boletos[i];
            if (b.taquilla != static_cast<int>(t) || b.anulado || esperados[i].estatus != 0)
                continue;
            if (!abierta(b)) {
                // Keeps the first closed ticket found for the taquilla; one is enough to test the
                // refusal.
                if (cerrada[t] == libro_.boletos.size())
                    cerrada[t] = i;
                continue;
            }
            // The highest clave marks the latest ticket. If a taquilla's direct tickets are 12, 40
            // and 31, the one with 40 is chosen.
            std::size_t& ultimo = b.exotico() ? exotica : directa;
            if (ultimo == libro_.boletos.size() || libro_.boletos[ultimo].clave < b.clave)
                ultimo = i;
        }
        for (std::size_t i : {directa, exotica})
            if (i < libro_.boletos.size())
                anular[t].append(i);
    }
    // The threads only read the book and leave their answers in their own slots; the tickets are
    // marked later, from this thread.
    std::vector<QStringList> rechazos(taquillas_.size());
    std::vector<QString> rechazoCerrada(taquillas_.size());
    porTaquilla(
        [&](int t, Conexion& con) {
            const auto k = static_cast<std::size_t>(t);
            for (std::size_t i : anular[k])
                rechazos[k].append(accion::AnularEnTaquilla(con, e_.taquillas.at(t), libro_.boletos[i].nuBoleto));
            if (cerrada[k] < libro_.boletos.size())
                rechazoCerrada[k] =
                    accion::AnularEnTaquilla(con, e_.taquillas.at(t), libro_.boletos[cerrada[k]].nuBoleto);
        },
        etapa);
    for (std::size_t t = 0; t < taquillas_.size(); ++t) {
        // Goes through the answers received, not the tickets chosen: if a thread stopped halfway,
        // the tickets it never tried stay unannulled in the book.
        for (qsizetype k = 0; k < rechazos[t].size(); ++k) {
            Boleto& b = libro_.boletos[anular[t][k]];
            if (rechazos[t][k].isEmpty())
                b.anulado = true;
            else
                anotar(etapa, QStringLiteral("la taquilla no pudo anular %1: %2").arg(b.nuBoleto, rechazos[t][k]));
        }
        if (cerrada[t] < libro_.boletos.size() && rechazoCerrada[t].isEmpty()) {
            libro_.boletos[cerrada[t]].anulado = true;
            anotar(etapa, QStringLiteral("la taquilla anuló %1, de una carrera cerrada")
                              .arg(libro_.boletos[cerrada[t]].nuBoleto));
        }
    }

    // El administrador anula un boleto de cada juego exótico, un pick y uno de ganador/place/show.
    const std::array<std::pair<ClaseBoleto, CodigoJuego>, 5> porAnular = {
        {{ClaseBoleto::Exotico, CodigoJuego::Exacta},
         {ClaseBoleto::Exotico, CodigoJuego::Trifecta},
         {ClaseBoleto::Exotico, CodigoJuego::Superfecta},
         {ClaseBoleto::Pick, CodigoJuego::Pick2},
         {ClaseBoleto::Wps, CodigoJuego::Exacta}}};
    // The game is compared only for exotics. In the pick and direct entries it has no effect, so
    // the first eligible pick serves, whatever its number of legs.
    for (const auto& [clase, juego] : porAnular) {
        for (std::size_t i = 0; i < libro_.boletos.size(); ++i) {
            Boleto& b = libro_.boletos[i];
            if (b.anulado || esperados[i].estatus != 0 || b.clase != clase ||
                (clase == ClaseBoleto::Exotico && b.juego != juego))
                continue;
            // The search does not look at whether the race is still open, unlike the taquillas'
            // annulments.
            const QString rechazo = accion::AnularEnAdministracion(admin_, b.nuBoleto, e_.idAdministrador);
            if (rechazo.isEmpty()) {
                b.anulado = true;
                b.anuladoPorAdministrador = true;
            } else {
                anotar(etapa, QStringLiteral("el administrador no pudo anular %1: %2").arg(b.nuBoleto, rechazo));
            }
            // Leaves after the first attempt, accepted or not, so each entry yields at most one
            // annulment.
            break;
        }
    }

    // El remate de la carrera en los dos primeros centros: todos los caballos en la primera
    // tanda (uno lo compra la casa), algunos en la segunda, y un pote en el primero.
    const int caballos = e_.hipodromo(e_.remate.hipodromo).caballos;
    for (qint64 centro = 1; centro <= 2; ++centro) {
        QList<PujaRemate> pujas;
        for (int c = 1; c <= caballos; ++c) {
            PujaRemate p;
            p.idCentro = centro;
            p.caballo = c;
            // For center 2 and horse 4 the first round is 10 + 20 + 10 = 40, for MESA 2, and the
            // second is 10. Horse 3 in center 1 gets 25, for MESA 1, and has no second round
            // because its number is odd.
            p.tabla1 = 10 + 5 * c + 10 * static_cast<double>(centro - 1);
            p.mesa1 = c == 2 ? QStringLiteral("CASA") : QStringLiteral("MESA %1").arg(1 + c % 3);
            if (c % 2 == 0) {
                p.tabla2 = 2.5 * c;
                p.mesa2 = c == 4 ? QStringLiteral("999") : QStringLiteral("MESA 9");
            }
            pujas.append(p);
        }
        const double pote = centro == 1 ? 50 : 0;
        exigir(accion::Rematar(admin_, e_.remate, e_.fecha, centro, pujas, pote), QStringLiteral("rematar"));
        // Bids and pot enter the book only once the center's auction was accepted. The second
        // center also gets its entry, with a pot of 0.
        libro_.pujas.append(pujas);
        libro_.potes[centro] = pote;
    }
}

// Sweeps whatever the selling phases left open, with the clock at the end of the day.
void DiaSimulado::cerrarDia(EtapaDia&)
{
    accion::FijarReloj(cerrador_, QTime(23, 59));
    accion::CerrarVencidas(cerrador_);
    // Assigned rather than appended, so races already closed by vender are not listed twice.
    cerradas_ = e_.carrerasPorSalida();
    // One past the last race means that none is open: a track with 8 races is left at 9. The loop
    // reads one track per slot, so the scenario needs at least two.
    for (std::size_t h = 0; h < primeraAbierta_.size(); ++h)
        primeraAbierta_[h] = e_.hipodromos.at(static_cast<qsizetype>(h)).carreras + 1;
}

}  // namespace dia
