/*
 * Sells one pick ticket: VenderPick resolves the game from the mode, then runs intentarVenta
 * inside ReintentarTransaccion. Each run reads the configuration, secures the ticket number, opens
 * the transaction, reads the races under a shared lock, and applies RevisarVentaPick before
 * writing the ticket row and its combinations. The result is filled in step by step, so that after
 * a lost connection the caller can tell whether a ticket number had already been assigned.
 */
#include "sale/pick/VentaPick.h"

#include "core/ReintentarTransaccion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/VentaEnDuda.h"
#include "sale/exotic/OrdenCombinaciones.h"

namespace {

ConfiguracionPick leerConfiguracion(Conexion& con)
{
    // The same query obtains the key for the ticket row, so it comes from the configuration read
    // and is later passed to GuardarBoletoExotico.
    const Resultado r = con.consultar(QStringLiteral(
        "SELECT fecha, hora, dias, impresion_datos, empresa, rif, factor, factorpk1, %1 AS clave "
        "FROM configuracion ORDER BY id_configuracion LIMIT 1").arg(SiguienteClaveExotica()));
    ConfiguracionPick c;
    LeerConfiguracionBoleto(r, c);
    c.factor = r.valor(0, u"factor").toDouble();
    c.factorpk1 = r.valor(0, u"factorpk1").toDouble();
    c.clave = r.valor(0, u"clave").toLongLong();
    return c;
}

// La carrera más alta del hipódromo en la fecha y las filas de las carreras de las patas,
// éstas bloqueadas (compartidas) hasta el final de la transacción.
LecturaPick leerCarreras(Conexion& con, const JuegoPick& juego, const SolicitudPick& s, QDate fecha)
{
    LecturaPick l;
    const Resultado ultima = con.consultar(
        QStringLiteral("SELECT COALESCE(MAX(carrera), 0) AS cantidadcar FROM carreras WHERE fecha = ? AND id_hipodromo = ?"),
        {fecha, s.idHipodromo});
    l.ultimaCarrera = ultima.valor(0, u"cantidadcar").toLongLong();

    // The last leg is inclusive: a Pick 3 starting at race 5 covers 5 + 3 - 1 = 7, so BETWEEN
    // takes races 5, 6 and 7.
    const qint64 ultimaPata = s.primeraCarrera + juego.patas - 1;
    // The pick's column name is put into the text because a placeholder can only carry a value; it
    // comes from the kJuegos table.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT carrera, nu_caballo, retirado, estado, %1 AS abierta FROM carreras "
                       "WHERE fecha = ? AND id_hipodromo = ? AND carrera BETWEEN ? AND ? "
                       "ORDER BY carrera, id_carrera LOCK IN SHARE MODE")
            .arg(juego.columnaVenta),
        {fecha, s.idHipodromo, s.primeraCarrera, ultimaPata});
    // One entry per leg is created even if the race has no rows, which keeps the index used below
    // in range and lets the review see an empty leg.
    for (qint64 carrera = s.primeraCarrera; carrera <= ultimaPata; ++carrera)
        l.carreras.append(CarreraPata{carrera, {}});
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 carrera = r.valor(i, u"carrera").toLongLong();
        // Starting at race 5, a row of race 7 goes to index 2, the third leg.
        l.carreras[carrera - s.primeraCarrera].corredores.append(
            CorredorPata{r.valor(i, u"nu_caballo").toLongLong(), r.valor(i, u"retirado").toInt(),
                         r.valor(i, u"estado").toInt(), r.valor(i, u"abierta").toInt()});
    }
    return l;
}

// La venta se arma en `v` a medida que avanza: si la conexión se pierde, quien llama sabe si
// ya tenía el número de su boleto.
void intentarVenta(Conexion& con, const JuegoPick& juego, const SolicitudPick& s, VentaPickHecha& v)
{
    v.juego = juego;
    // El número del boleto se toma y se asegura antes de la transacción (ver
    // AsegurarNumeroTomado).
    v.configuracion = leerConfiguracion(con);
    AsegurarNumeroTomado(con);
    Transaccion t(con);

    RevisionPick revision;
    revision.juego = juego;
    revision.moneda = s.moneda;
    revision.valorDolar = s.valorDolar;
    revision.primeraCarrera = s.primeraCarrera;
    revision.patas = s.patas;
    revision.cantidad = s.cantidad;
    revision.factor = s.factor;
    revision.maximoCombinaciones = s.maximoCombinaciones;
    revision.lectura = leerCarreras(con, juego, s, v.configuracion.fecha);
    // The review runs on the locked rows and before any insert, so a rejection leaves with nothing
    // written by this transaction.
    if (auto rechazo = RevisarVentaPick(revision))
        throw VentaPickRechazada(*rechazo);

    // The review has already rejected a selection with fewer than N legs, so first() stays within
    // the list; extra legs are dropped.
    const PatasPick patas = s.patas.first(juego.patas);
    v.jugada = JugadaPick(patas);
    v.aptas = CombinacionesPick(patas);
    // The fallback is not reached here, since the review rejects an unreadable quantity.
    v.cantidad = LeerCantidad(s.cantidad).value_or(0);
    v.monto = MontoPick(v.aptas, v.cantidad, s.factor);
    v.primeraCarrera = s.primeraCarrera;
    v.ultimaCarrera = s.primeraCarrera + juego.patas - 1;

    FilaBoletoExotico fila;
    fila.juego = juego.codigo;
    fila.idCentro = s.idCentro;
    fila.idUsuario = s.idUsuario;
    fila.idHipodromo = s.idHipodromo;
    fila.carrera = s.primeraCarrera;
    fila.jugada = v.jugada;
    fila.monto = v.monto;
    fila.cantidad = v.cantidad;
    fila.factor = s.factor;
    fila.fecha = v.configuracion.fecha;
    fila.hora = v.configuracion.hora;
    // Assigned to v before the combinations and the commit, because VenderPick looks at v.boleto
    // if the connection drops in either.
    v.boleto = GuardarBoletoExotico(con, fila, v.configuracion.clave);
    GuardarCombinaciones(con, DetalleDeBoleto(fila, v.boleto, v.aptas), CombinacionesMultiples(patas));
    t.confirmar();
}

}  // namespace

VentaPickHecha VenderPick(Conexion& con, const SolicitudPick& s)
{
    const std::optional<JuegoPick> juego = JuegoPickDeModo(s.modo);
    if (!juego)
        throw std::invalid_argument("El modo de apuesta no es de un pick");
    return ReintentarTransaccion([&] {
        // Created inside the lambda so that every run starts with an empty ticket number; one left
        // over from an earlier run would trigger the lookup for the wrong ticket.
        VentaPickHecha v;
        try {
            intentarVenta(con, *juego, s, v);
        } catch (const ErrorBD& e) {
            // Perdida la conexión con el boleto ya escrito o en su COMMIT, lo guardado lo dice.
            if (!e.conexionPerdida() || v.boleto.nuBoleto.isEmpty()
                || !BoletoGuardadoTrasPerdida(con, e, BoletoPropioExotico(v.boleto, s.idUsuario, v.jugada)))
                throw;
        }
        return v;
    });
}
