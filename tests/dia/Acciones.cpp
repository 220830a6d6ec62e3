/*
 * Carries out the steps of a racing day, from opening and selling to paying, archiving and
 * starting the next day, by calling the program's own functions with plain arguments. Each action
 * builds the request, makes the call and turns the outcome into a simple value: an action that
 * returns text returns the reason for a refusal and is empty when it went through, while sales,
 * withdrawals and payments return a small record with a rechazo field. Only the rejections named
 * in each catch are turned into text; other exceptions reach the caller. Nothing is remembered
 * between calls, so the order of the day is up to the caller.
 */
#include "dia/Acciones.h"

#include "admin/boletos/AnulacionAdmin.h"
#include "admin/carrera/DatosCarrera.h"
#include "admin/retiros/RetiroCaballo.h"
#include "auction/worksheet/ProcesoRemate.h"
#include "auction/board/DatosTablero.h"
#include "core/Montos.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"
#include "dayops/ArchivoDia.h"
#include "dayops/CierreCarreras.h"
#include "dayops/CrearDia.h"
#include "dayops/DatosAjustes.h"
#include "results/DevolucionesPerdedores.h"
#include "results/ResultadosExoticos.h"
#include "results/ResultadosGanadorPlaceShow.h"
#include "results/picks/ProcesoPick.h"
#include "results/picks/VentaTramoPick.h"
#include "sale/exotic/VentaExotica.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "sale/pick/VentaPick.h"
#include "sale/wps/VentaWps.h"

namespace dia::accion {
namespace {

// Passed as the centre when results are read and processed, so that the run is not tied to one
// centre.
const QString kTodos = QStringLiteral("TODOS");

// A closed race is recognised only by how the message begins. If the sale functions change that
// wording, porCierre becomes false without any compile error.
bool esCierre(const QString& mensaje) { return mensaje.startsWith(QStringLiteral("LA CARRERA ESTA CERRADA")); }

// porCierre separates a sale that came too late from the other refusals. The ticket keeps its
// default values and must not be used.
Venta rechazada(const QString& mensaje)
{
    Venta v;
    v.rechazo = mensaje;
    v.porCierre = esCierre(mensaje);
    return v;
}

// La taquilla que vende, como la ventana llena cada solicitud de venta.
template <class Solicitud>
void deLaTaquilla(Solicitud& s, const TaquillaDia& t, qint64 hipodromo)
{
    // A template because the requests for win/place/show, exotic and pick are different types that
    // share these five field names.
    s.idUsuario = t.idUsuario;
    s.idCentro = t.idCentro;
    s.moneda = t.moneda;
    s.valorDolar = t.valorDolar;
    s.idHipodromo = hipodromo;
}

// Una venta hecha: el boleto de la taquilla en la carrera, con su clave y su número.
Venta vendida(const TaquillaDia& t, const CarreraDia& carrera, ClaseBoleto clase, qint64 clave, const QString& nuBoleto)
{
    // Fills only what the three kinds of ticket have in common; each caller adds its own amounts,
    // combinations or legs.
    Venta v;
    v.vendido = true;
    v.boleto.clase = clase;
    v.boleto.idUsuario = t.idUsuario;
    v.boleto.idCentro = t.idCentro;
    v.boleto.carrera = carrera;
    v.boleto.clave = clave;
    v.boleto.nuBoleto = nuBoleto;
    return v;
}

// Mind the order: the date goes first here, while the actions take the race first.
CarreraAdmin carreraAdmin(const CarreraDia& c, QDate fecha) { return {fecha, c.hipodromo, c.carrera}; }

}  // namespace

Venta VenderWps(Conexion& con, const TaquillaDia& t, const CarreraDia& carrera, int caballo, const QString& win,
                const QString& place, const QString& show)
{
    SolicitudWps s;
    deLaTaquilla(s, t, carrera.hipodromo);
    s.carrera = carrera.carrera;
    s.caballo = caballo;
    // Amounts arrive as text, as a clerk would type them, and go through the program's own reader.
    s.win = LeerMontoApuesta(win);
    s.place = LeerMontoApuesta(place);
    s.show = LeerMontoApuesta(show);
    try {
        // The leading :: selects the program's sale function, which shares its name with this
        // action.
        const BoletoVendido v = ::VenderWps(con, s);
        Venta r = vendida(t, carrera, ClaseBoleto::Wps, v.numero, v.nuBoleto);
        r.boleto.caballo = caballo;
        // Keeps the amounts that the sale returned, not the text that was typed, so later checks
        // start from what was really sold.
        r.boleto.apuesta = {v.montos.win, v.montos.place, v.montos.show};
        return r;
    } catch (const VentaRechazada& e) {
        return rechazada(e.rechazo().mensaje);
    }
}

Venta VenderExotica(Conexion& con, const TaquillaDia& t, const CarreraDia& carrera, CodigoJuego juego,
                    const SeleccionExotica& seleccion, const QString& cantidad, double factor, qint64 corredores)
{
    SolicitudExotica s;
    s.juego = juego;
    deLaTaquilla(s, t, carrera.hipodromo);
    s.carrera = carrera.carrera;
    s.seleccion = seleccion;
    s.cantidad = cantidad;
    s.factor = factor;
    s.cantidadCaballos = corredores;
    // Fewest runners needed for each game: 3 for the exacta, 4 for the trifecta and 5 for whatever
    // else comes in.
    s.minimoCaballos = juego == CodigoJuego::Exacta ? 3 : juego == CodigoJuego::Trifecta ? 4 : 5;
    try {
        const VentaExoticaHecha v = ::VenderExotica(con, s);
        // For exotics and picks the key is idExotica; for win/place/show it is the ticket's
        // numero. Code that looks up a ticket by clave has to check clase first.
        Venta r = vendida(t, carrera, ClaseBoleto::Exotico, v.boleto.idExotica, v.boleto.nuBoleto);
        r.boleto.juego = juego;
        r.boleto.monto = v.jugada.monto;
        r.boleto.aptas = v.jugada.aptas;
        // Expanded from the play that the sale returned, so the combinations match the ticket as
        // sold and not the request.
        r.boleto.combinaciones = CombinacionesDeJugada(v.jugada);
        return r;
    } catch (const VentaExoticaRechazada& e) {
        return rechazada(e.rechazo().mensaje);
    }
}

Venta VenderPick(Conexion& con, const TaquillaDia& t, const CarreraDia& primera, const PatasPick& patas,
                 const QString& cantidad, double factor)
{
    SolicitudPick s;
    // The mode is the number of legs plus two, so three legs give mode 5. AbrirPick and
    // ProcesarPick use the same rule to find the game.
    s.modo = static_cast<int>(patas.size()) + 2;
    deLaTaquilla(s, t, primera.hipodromo);
    s.primeraCarrera = primera.carrera;
    s.patas = patas;
    s.cantidad = cantidad;
    s.factor = factor;
    try {
        const VentaPickHecha v = ::VenderPick(con, s);
        Venta r = vendida(t, primera, ClaseBoleto::Pick, v.boleto.idExotica, v.boleto.nuBoleto);
        // The game comes back from the sale, which worked it out from the mode.
        r.boleto.juego = v.juego.codigo;
        r.boleto.monto = v.monto;
        r.boleto.aptas = v.aptas;
        r.boleto.patas = patas;
        return r;
    } catch (const VentaPickRechazada& e) {
        return rechazada(e.rechazo().mensaje);
    }
}

QString AbrirCarrera(Conexion& con, const CarreraDia& carrera, QDate fecha)
{
    // Only a race missing from the programme is a failure; any other result counts as done.
    return ::AbrirCarrera(con, carrera.hipodromo, carrera.carrera, fecha) == CambioCarrera::SinCarrera
               ? QStringLiteral("la carrera %1-%2 no está en el programa").arg(carrera.hipodromo).arg(carrera.carrera)
               : QString();
}

QString AbrirPick(Conexion& con, int patas, qint64 hipodromo, const QList<qint64>& carreras, QDate fecha)
{
    // Empty when no pick has that number of legs, which is why it is checked before use.
    const std::optional<JuegoPick> juego = JuegoPickDeModo(patas + 2);
    if (!juego)
        return QStringLiteral("no hay pick de %1 carreras").arg(patas);
    // The final true asks for the sale to be opened. The races that could not be found come back
    // in faltantes, and their number goes in the message.
    const CambioVentaPick r = CambiarVentaPick(con, *juego, fecha, hipodromo, carreras, true);
    return r.faltantes.isEmpty() ? QString() : QStringLiteral("faltan %1 carreras del pick").arg(r.faltantes.size());
}

void FijarReloj(Conexion& con, QTime hora)
{
    // The day's clock is this column and not the machine's, so moving it is what makes races fall
    // due for CerrarVencidas.
    con.ejecutar(QStringLiteral("UPDATE configuracion SET hora = ?"), {hora});
}

qint64 CerrarVencidas(Conexion& con)
{
    // El temporizador del cerrador vuelve a barrer si un barrido choca con una venta.
    return ReintentarTransaccion([&] { return CerrarCarrerasVencidas(con); });
}

Retiro Retirar(Conexion& con, const CarreraDia& carrera, QDate fecha, int caballo, const QString& claveCifrado)
{
    const admin::ResultadoRetiro r =
        admin::RetirarCaballo(con, carreraAdmin(carrera, fecha), caballo, false, claveCifrado);
    Retiro x;
    // Not finding the horse is reported in rechazo; the refund count is filled in either way.
    if (!r.encontrado)
        x.rechazo = QStringLiteral("el caballo %1 no está en la carrera").arg(caballo);
    // Ordinary and exotic tickets are counted apart by the withdrawal and added here: 3 and 2 give
    // 5.
    x.devueltos = r.boletosDevueltos + r.exoticosDevueltos;
    return x;
}

// Only changes the horse's state. Unlike Retirar, it takes no seal key and reports no refunded
// tickets.
QString Bloquear(Conexion& con, const CarreraDia& carrera, QDate fecha, int caballo)
{
    return admin::FijarEstadoCaballo(con, carreraAdmin(carrera, fecha), caballo, EstadoCaballo::Bloqueado)
               ? QString()
               : QStringLiteral("el caballo %1 no está en la carrera").arg(caballo);
}

QString AnularEnTaquilla(Conexion& con, const TaquillaDia& t, const QString& nuBoleto)
{
    const ConsultaAnulacion c = BuscarBoletoAnulable(con, nuBoleto, t.idUsuario, t.idCentro);
    // Without a ticket there is nothing to pass on, and the reason says why. The next check covers
    // a ticket that was found but may not be cancelled.
    if (!c.boleto)
        return MensajeRechazoAnulacion(c.rechazo);
    if (c.rechazo != RechazoAnulacion::Ninguno)
        return MensajeRechazoAnulacion(c.rechazo);
    // AnularBoleto gives its own answer, which can differ from the look-up's, so it is turned into
    // text as well.
    return MensajeRechazoAnulacion(
        AnularBoleto(con, *c.boleto, QStringLiteral("ERROR DE LA TAQUILLA"), t.idUsuario, t.idCentro));
}

QString AnularEnAdministracion(Conexion& con, const QString& nuBoleto, qint64 idAdministrador)
{
    // The same criterion goes to the look-up and to the cancellation, so both judge the ticket by
    // the same rules.
    const CriterioAnulacion criterio = admin::CriterioAdministrador(false);
    const ConsultaAnulacion c = BuscarBoletoAnulable(con, nuBoleto, criterio);
    if (c.rechazo != RechazoAnulacion::Ninguno)
        return MensajeRechazoAnulacion(c.rechazo);
    // The administrator's wording replaces the ticket window's for the final result.
    return admin::MensajeAlAnularAdmin(
        AnularBoleto(con, *c.boleto, QStringLiteral("PEDIDO DEL CLIENTE"), criterio, idAdministrador));
}

QString Rematar(Conexion& con, const CarreraDia& carrera, QDate fecha, qint64 idCentro, const QList<PujaRemate>& pujas,
                double pote)
{
    // The order here is date, race, centre and track: race and track are both numbers, so swapping
    // them would compile.
    const CarreraRemate c{fecha, carrera.carrera, idCentro, carrera.hipodromo};
    // Read first because the board cannot be opened without the centre's percentage.
    const std::optional<ParametrosRemate> p = LeerParametrosRemate(con, idCentro);
    if (!p)
        return QStringLiteral("el centro %1 no tiene parámetros de remate").arg(idCentro);
    const QList<FilaTablero> filas = AbrirFilasRemate(con, c, p->porcentaje);
    // SinCambio counts as success: the board already held the value being written.
    const auto guardado = [](Guardado g) { return g == Guardado::Guardado || g == Guardado::SinCambio; };
    for (const PujaRemate& puja : pujas) {
        const auto fila =
            std::find_if(filas.begin(), filas.end(), [&](const FilaTablero& f) { return f.nuCaballo == puja.caballo; });
        if (fila == filas.end())
            return QStringLiteral("el tablero no tiene la fila del caballo %1").arg(puja.caballo);
        // The four saves run in this order while the list is being built, before the first result
        // is looked at. The text returned is that of the first one that failed, and bids saved
        // earlier stay saved. Each save receives the value read on opening the board together with
        // the new one.
        for (const Guardado g :
             {GuardarMonto(con, c, fila->idCarrera, CampoMonto::Tabla1, fila->tabla1, puja.tabla1),
              GuardarComprador(con, c, fila->idCarrera, CampoComprador::Mesa1, fila->mesa1, puja.mesa1),
              GuardarMonto(con, c, fila->idCarrera, CampoMonto::Tabla2, fila->tabla2, puja.tabla2),
              GuardarComprador(con, c, fila->idCarrera, CampoComprador::Mesa2, fila->mesa2, puja.mesa2)}) {
            if (!guardado(g))
                return MotivoNoGuardado(g);
        }
    }
    // The previous pot is taken from the first row, or 0 when the board has no rows.
    const Guardado g = GuardarPote(con, c, filas.isEmpty() ? 0 : filas.front().pote, pote);
    return guardado(g) ? QString() : MotivoNoGuardado(g);
}

QString ProcesarRemate(Conexion& con, const CarreraDia& carrera, QDate fecha, int ganador, int segundo)
{
    PedidoProcesoRemate pedido;
    pedido.fecha = fecha;
    pedido.carrera = carrera.carrera;
    pedido.idHipodromo = carrera.hipodromo;
    pedido.ganador = ganador;
    pedido.segundo = segundo;
    // The leading :: calls the program's process, which has the same name as this action.
    const ResultadoProcesoRemate r = ::ProcesarRemate(con, pedido);
    return r.procesado() ? QString() : r.mensaje;
}

QString ProcesarCarrera(Conexion& con, const CarreraDia& carrera, const ResultadoCarrera& resultado,
                        const QString& claveCifrado)
{
    // One try covers both kinds of processing, because win/place/show and exotics report a refusal
    // with the same exception type.
    try {
        // Win/place/show goes first, and its refusal stops everything before any exotic is
        // touched.
        const EstadoCarrera estado =
            LeerEstadoCarrera(con, carrera.hipodromo, carrera.carrera, kTodos, JuegoResultado::GanadorPlaceShow);
        if (estado.rechazada())
            return estado.rechazo;
        ProcesarGanadorPlaceShow(con, estado, resultado.wps, claveCifrado);
        for (const LlegadaExotica& llegada : resultado.exoticas) {
            // The state belongs to one game, so it is read again for each exotic. If one is
            // refused, the games processed before it are not undone here.
            const EstadoCarrera e = LeerEstadoCarrera(con, carrera.hipodromo, carrera.carrera, kTodos, llegada.juego);
            if (e.rechazada())
                return e.rechazo;
            ProcesarExotica(con, e, llegada, claveCifrado);
        }
    } catch (const RechazoProceso& r) {
        return r.mensaje();
    }
    return QString();
}

QString ProcesarPick(Conexion& con, const ResultadoPickDia& r, qint64 idAdministrador, const QString& claveCifrado)
{
    // The game code is turned into its number of legs and then into the mode: a pick of four races
    // is looked up as 6.
    const std::optional<JuegoPick> juego = JuegoPickDeModo(carrerasDelPick(r.juego) + 2);
    if (!juego)
        return QStringLiteral("juego de pick desconocido");
    SolicitudProcesoPick s;
    // The last race is the first plus the legs minus one: a pick of three that starts in race 4
    // ends in race 6.
    s.tramo = {*juego, r.primera.hipodromo, r.primera.carrera, r.primera.carrera + juego->patas - 1};
    s.patas = r.patas;
    s.dividendo = r.dividendo;
    s.centro = kTodos;
    s.idUsuario = idAdministrador;
    s.claveSello = claveCifrado;
    try {
        const ProcesoPickHecho h = ::ProcesarPick(con, s);
        // The process can finish without an exception and still lack legs, so this is checked
        // apart from the catch.
        if (!h.completo)
            return QStringLiteral("el %1 quedó sin todas sus patas").arg(juego->nombre);
    } catch (const PickNoProcesado& e) {
        return e.mensaje();
    }
    return QString();
}

Cobro Cobrar(Conexion& con, const TaquillaDia& t, const QString& nuBoleto, const QString& claveCifrado)
{
    Cobro c;
    const ContextoTaquilla taquilla{t.idUsuario, t.idCentro, claveCifrado};
    const ResultadoBusqueda b = BuscarBoletoCobro(con, nuBoleto, taquilla);
    // Both conditions are needed, because the ticket is dereferenced further down.
    if (!b.pagable() || !b.boleto) {
        // An altered seal gets a fixed text of its own, so the caller can tell it from the
        // ordinary answers of the ticket window.
        c.rechazo = b.respuesta == RespuestaCobro::Alterado ? QStringLiteral("sello alterado")
                                                            : TextoRespuestaCobro(b.respuesta);
        return c;
    }
    const ResultadoPago p = PagarBoleto(con, *b.boleto, t.idUsuario);
    // Being payable when looked up is not enough; the payment itself can still be turned down, and
    // then its own message is returned.
    if (!p.pagado) {
        c.rechazo = MensajeBoletoNoPagado(p);
        return c;
    }
    c.pagado = true;
    // Status and amount come from the payment, not from the look-up, so they are what was actually
    // recorded.
    c.estatus = p.estatusNuevo;
    c.monto = p.monto;
    return c;
}

QString ArchivarDia(Conexion& con, QDate fecha)
{
    // The program's function has the same name and takes the same arguments, so the leading :: is
    // what tells them apart.
    const ResultadoArchivo r = ::ArchivarDia(con, fecha);
    // A refusal and a failure come in separate fields; they are joined so that whichever is filled
    // reaches the caller.
    return r.completo() ? QString() : r.rechazo + r.fallo;
}

QString MoverFecha(Conexion& con, QDate fecha)
{
    // Saving needs the settings as they were read and as they should be. If another station has
    // changed them in between, the result is Conflicto and the date does not move.
    const Ajustes leidos = LeerAjustes(con);
    Ajustes nuevos = leidos;
    // Position 0 is the business date; the other settings are saved as they were read.
    nuevos[0] = fecha;
    return GuardarAjustes(con, leidos, nuevos) == ResultadoGuardado::Conflicto
               ? QStringLiteral("otra estación cambió la configuración")
               : QString();
}

QString NuevoDia(Conexion& con)
{
    // Succeeds only once the day has been archived, its races are closed and the date has moved,
    // so ArchivarDia and MoverFecha come before it.
    const ResultadoCrearDia r = CrearDia(con);
    return r.creado ? QString() : r.motivo;
}

}  // namespace dia::accion
