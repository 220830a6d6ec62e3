/*
 * Sells one Exacta, Trifecta or Superfecta ticket by running its checks and its writes in one
 * transaction that can be repeated as a whole. Each pass reads the settings and the ticket key,
 * locks the race, validates the play and its horses, then writes the ticket row followed by its
 * combinations. Progress accumulates in a single result object, which the outer function inspects
 * if the connection drops. A rejection is thrown as an exception, so it leaves the transaction
 * before the commit.
 */
#include "sale/exotic/VentaExotica.h"

#include "core/ReintentarTransaccion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/VentaEnDuda.h"

#include <QHash>

#include <set>

namespace {

// El mínimo de corredores de cada juego en configuracion, y el nombre que le da su mensaje.
struct MinimoJuego {
    const char* columna;
    const char* nombre;
};

// The column goes into the SQL text as an identifier, so it must stay one of these fixed literals.
// Any other game throws before the database is touched.
MinimoJuego minimoJuego(CodigoJuego juego)
{
    switch (juego) {
    case CodigoJuego::Exacta:
        return {"exacta_cantcab", "EXACTA"};
    case CodigoJuego::Trifecta:
        return {"trifecta_cantcab", "TRIFECTAS"};
    case CodigoJuego::Superfecta:
        return {"super_cantcab", "SUPERFECTAS"};
    default:
        throw std::invalid_argument("El juego no es una Exacta, Trifecta ni Superfecta");
    }
}

[[noreturn]] void rechazar(const QString& mensaje, const QString& titulo)
{
    throw VentaExoticaRechazada({mensaje, titulo});
}

ConfiguracionExotica leerConfiguracion(Conexion& con, const MinimoJuego& minimo)
{
    // A column name cannot be a bound parameter, hence the text substitution. The key expression
    // travels in the same SELECT, so a repeated pass asks for a key again.
    const Resultado r = con.consultar(
        QStringLiteral("SELECT fecha, hora, dias, factor, %1 AS minimo, impresion_datos, empresa, rif, %2 AS clave "
                       "FROM configuracion ORDER BY id_configuracion LIMIT 1")
            .arg(QLatin1String(minimo.columna), SiguienteClaveExotica()));
    ConfiguracionExotica c;
    LeerConfiguracionBoleto(r, c);
    c.factor = r.valor(0, u"factor").toDouble();
    c.cantidadMinima = r.valor(0, u"minimo").toLongLong();
    c.clave = r.valor(0, u"clave").toLongLong();
    return c;
}

// A runner can be sold only with retirado at 0 and estado other than 1.
struct Corredor {
    int retirado = 0;
    int estado = 0;
};

// Las filas de la carrera, bloqueadas hasta el final de la transacción, y las revisiones
// de la carrera en su orden.
QHash<qint64, Corredor> revisarCarrera(Conexion& con, const SolicitudExotica& s, const ConfiguracionExotica& cfg,
                                       const MinimoJuego& minimo)
{
    const Resultado r = con.consultar(
        QStringLiteral("SELECT nu_caballo, retirado, estado, venta FROM carreras "
                       "WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? ORDER BY id_carrera LOCK IN SHARE MODE"),
        {cfg.fecha, s.idHipodromo, s.carrera});
    qint64 corriendo = 0;
    // A race with no rows starts as not open, and a single row whose venta is not 1 closes it
    // entirely.
    bool abierta = !r.vacio();
    QHash<qint64, Corredor> corredores;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 numero = r.valor(i, u"nu_caballo").toLongLong();
        const Corredor c{r.valor(i, u"retirado").toInt(), r.valor(i, u"estado").toInt()};
        if (c.retirado == 0)
            ++corriendo;
        if (r.valor(i, u"venta").toLongLong() != 1)
            abierta = false;
        // Con dos filas del mismo número manda la que no se puede vender.
        const auto previo = corredores.constFind(numero);
        // A withdrawn row followed by a normal one stays withdrawn, while a normal row followed by
        // a blocked one is replaced.
        if (previo == corredores.cend() || c.retirado != 0 || c.estado == 1)
            corredores.insert(numero, c);
    }
    // The comparison is strict: with a minimum of 4, four runners are rejected and five pass. A
    // race without rows counts 0 runners, so with this check on and a minimum of 0 or more it
    // stops here, not at the next check.
    if (s.revisarCorriendo && corriendo <= cfg.cantidadMinima)
        rechazar(QStringLiteral("NO SE VENDE CON %1 CABALLOS").arg(cfg.cantidadMinima),
                 QStringLiteral("No es posible la Jugada"));
    if (r.vacio())
        rechazar(QStringLiteral("VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA"),
                 TituloValidacionSistema());
    if (!abierta)
        rechazar(QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"), TituloValidacionSistema());
    // This compares the counts supplied in the request, not the rows just read.
    if (s.cantidadCaballos < s.minimoCaballos)
        rechazar(QStringLiteral("NO SE PUEDE HACER LA %1 CON ESA CANTIDAD DE CABALLOS").arg(QLatin1String(minimo.nombre)),
                 TituloVerifiqueHipodromo());
    return corredores;
}

void revisarCaballos(const SeleccionExotica& seleccion, const QHash<qint64, Corredor>& corredores)
{
    // The set visits each horse once in ascending order, so a horse boxed in several places is
    // checked once and the lowest faulty number is the one reported.
    std::set<int> marcados;
    for (const QList<int>& llegada : seleccion)
        marcados.insert(llegada.begin(), llegada.end());
    for (const int caballo : marcados) {
        const auto c = corredores.constFind(caballo);
        if (c == corredores.cend())
            rechazar(QStringLiteral("EL CABALLO %1 NO CORRE EN ESTA CARRERA").arg(caballo), TituloValidacionSistema());
        if (c->retirado != 0)
            rechazar(QStringLiteral("EL CABALLO %1 ESTA RETIRADO").arg(caballo), TituloValidacionSistema());
        if (c->estado == 1)
            rechazar(QStringLiteral("EL CABALLO %1 ESTA BLOQUEADO").arg(caballo), TituloValidacionSistema());
    }
}

// La venta se arma en `v` a medida que avanza: si la conexión se pierde, quien llama sabe si
// ya tenía el número de su boleto.
void intentarVenta(Conexion& con, const SolicitudExotica& s, const MinimoJuego& minimo, VentaExoticaHecha& v)
{
    // El número del boleto se toma y se asegura antes de la transacción (ver
    // AsegurarNumeroTomado).
    v.configuracion = leerConfiguracion(con, minimo);
    AsegurarNumeroTomado(con);
    Transaccion t(con);
    const QHash<qint64, Corredor> corredores = revisarCarrera(con, s, v.configuracion, minimo);

    // The play is judged before its horses, so a malformed play is reported ahead of a withdrawn
    // horse.
    auto revision = RevisarJugadaExotica(s.juego, s.seleccion, s.cantidad, s.factor);
    if (const RechazoExotico* r = std::get_if<RechazoExotico>(&revision))
        throw VentaExoticaRechazada(*r);
    v.jugada = std::get<JugadaExotica>(std::move(revision));
    revisarCaballos(s.seleccion, corredores);
    // Must precede CombinacionesDeJugada, which builds every row in memory.
    if (auto r = RevisarMaximoCombinaciones(v.jugada.aptas, s.maximoCombinaciones))
        throw VentaExoticaRechazada(*r);

    FilaBoletoExotico fila;
    fila.juego = s.juego;
    fila.idCentro = s.idCentro;
    fila.idUsuario = s.idUsuario;
    fila.idHipodromo = s.idHipodromo;
    fila.carrera = s.carrera;
    fila.jugada = v.jugada.jugada;
    fila.monto = v.jugada.monto;
    fila.cantidad = v.jugada.cantidad;
    fila.factor = s.factor;
    fila.fecha = v.configuracion.fecha;
    fila.hora = v.configuracion.hora;
    // Assigned before the combinations are saved, because they need it and because a filled number
    // tells the caller that the ticket row was already written.
    v.boleto = GuardarBoletoExotico(con, fila, v.configuracion.clave);
    GuardarCombinaciones(con, DetalleDeBoleto(fila, v.boleto, v.jugada.aptas), CombinacionesDeJugada(v.jugada));
    t.confirmar();
}

}  // namespace

VentaExoticaHecha VenderExotica(Conexion& con, const SolicitudExotica& s)
{
    const MinimoJuego minimo = minimoJuego(s.juego);
    if (s.moneda == ModoMoneda::MonedaNacional && s.valorDolar == 0)
        rechazar(QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"),
                 QStringLiteral("Verifique e Intente Nuevamente"));
    return ReintentarTransaccion([&] {
        // Created anew on each pass, so a number left by a failed attempt cannot be mistaken for
        // this one's.
        VentaExoticaHecha v;
        try {
            // The result goes by reference so that what was filled in survives an exception. The
            // stored ticket is looked up only after a lost connection with a number already taken;
            // other database errors go back to the retry.
            intentarVenta(con, s, minimo, v);
        } catch (const ErrorBD& e) {
            // Perdida la conexión con el boleto ya escrito o en su COMMIT, lo guardado lo dice.
            if (!e.conexionPerdida() || v.boleto.nuBoleto.isEmpty()
                || !BoletoGuardadoTrasPerdida(con, e, BoletoPropioExotico(v.boleto, s.idUsuario, v.jugada.jugada)))
                throw;
        }
        // Also reached when the lookup finds the ticket; the configuration and play were filled
        // before the number, so the result is complete.
        return v;
    });
}
