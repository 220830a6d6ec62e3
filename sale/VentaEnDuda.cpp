/*
 * Settles whether a ticket, payment or cancellation was stored when the connection dropped before
 * the answer arrived. The answer has three outcomes: done, not done, or unknown, and unknown is
 * thrown as BoletoEnDuda carrying the ticket. A sale left in that state can be noted in
 * VentasEnDuda, whose resolver repeats the search later, once per pending ticket.
 */
#include "sale/VentaEnDuda.h"

namespace {

// La búsqueda de la fila propia del boleto: su clave, su número, su taquilla, sus sellos y,
// en un exótico o un pick, su jugada.
QString busqueda(const BoletoPropio& b)
{
    // The table decides the shape of the query: exotic tables name the first seal llave1 and add a
    // fifth condition, jugada; the others call it llave.
    const DatosTablaBoleto& d = DatosTabla(b.tabla);
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND nu_boleto = ? AND id_usuario = ? AND %3 = ? "
                          "AND llave2 = ?%4")
        .arg(d.tabla, d.clave, d.exotico ? QStringLiteral("llave1") : QStringLiteral("llave"),
             d.exotico ? QStringLiteral(" AND jugada = ?") : QString());
}

QVariantList parametros(const BoletoPropio& b)
{
    // Same order as the placeholders in busqueda; jugada must be added under the same exotico
    // condition, or the counts would differ.
    QVariantList p{b.clave, b.nuBoleto, b.idUsuario, b.sello, b.sello2};
    if (DatosTabla(b.tabla).exotico)
        p << b.jugada;
    return p;
}

bool buscar(Conexion& con, const BoletoPropio& b)
{
    return con.consultar(busqueda(b), parametros(b)).valor(0, 0).toLongLong() > 0;
}

}  // namespace

BoletoEnDuda::BoletoEnDuda(const ErrorBD& perdida, BoletoPropio boleto)
    : ErrorBD(perdida.mensaje(), perdida.estadoSql(), perdida.codigoNativo()), boleto_(std::move(boleto))
{
}

namespace {
// The other fields keep their defaults, including tabla and a zero clave, so this value identifies
// a ticket in a message but cannot be used to search for its row.
BoletoPropio SoloNumero(const QString& nuBoleto)
{
    BoletoPropio b;
    b.nuBoleto = nuBoleto;
    return b;
}
}  // namespace

BoletoEnDuda::BoletoEnDuda(const ErrorBD& perdida, const QString& nuBoleto) : BoletoEnDuda(perdida, SoloNumero(nuBoleto))
{
}

bool BoletoGuardadoTrasPerdida(Conexion& con, const ErrorBD& perdida, const BoletoPropio& boleto)
{
    // An empty optional means the read gave no answer, which must not be taken for false: false
    // tells the caller that nothing was sold.
    const std::optional<bool> guardado = LeerTrasPerdida(con, [&] { return buscar(con, boleto); });
    if (!guardado) {
        qWarning("No se pudo saber si el boleto %s quedó guardado.", qPrintable(boleto.nuBoleto));
        throw BoletoEnDuda(perdida, boleto);
    }
    return *guardado;
}

bool BoletoHechoTrasPerdida(Conexion& con, const ErrorBD& perdida, const FaseTransaccion& fase, const QString& nuBoleto,
                            const char* que, const std::function<bool()>& hecho)
{
    const std::optional<bool> sabido = HechoTrasPerdida(con, fase, hecho);
    if (!sabido) {
        qWarning("No se pudo saber si el boleto %s quedó %s.", qPrintable(nuBoleto), que);
        throw BoletoEnDuda(perdida, nuBoleto);
    }
    return *sabido;
}

bool BoletoPropioGuardado(Conexion& con, const BoletoPropio& boleto)
{
    // The lost session is ended before the search; otherwise it could still commit after the row
    // was reported absent.
    con.terminarSesionPerdida();
    return buscar(con, boleto);
}

void VentasEnDuda::anotar(const BoletoPropio& boleto) { pendientes_.append(boleto); }

QList<DudaResuelta> VentasEnDuda::resolver(Conexion& con)
{
    QList<DudaResuelta> resueltas;
    while (!pendientes_.isEmpty()) {
        try {
            resueltas.append({pendientes_.first().nuBoleto, BoletoPropioGuardado(con, pendientes_.first())});
        } catch (const ErrorBD& e) {
            // Sigue en duda: se averigua la vez siguiente.
            qWarning("Todavía no se sabe si el boleto %s quedó guardado: %s", qPrintable(pendientes_.first().nuBoleto),
                     qPrintable(e.mensaje()));
            break;
        }
        // Reached only once an answer was recorded, whether true or false. A ticket whose search
        // failed stays at the head and is the first one tried next time.
        pendientes_.removeFirst();
    }
    return resueltas;
}
