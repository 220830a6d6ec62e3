#include "sale/VentaEnDuda.h"

namespace {

// La búsqueda del boleto por su clave y su número (la clave sola podría repetirse tras
// reiniciar la numeración del día).
QString busqueda(TablaBoleto tabla)
{
    const DatosTablaBoleto& d = DatosTabla(tabla);
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND nu_boleto = ?").arg(d.tabla, d.clave);
}

}  // namespace

BoletoEnDuda::BoletoEnDuda(const ErrorBD& perdida, QString nuBoleto)
    : ErrorBD(perdida.mensaje(), perdida.estadoSql(), perdida.codigoNativo()), nuBoleto_(std::move(nuBoleto))
{
}

bool BoletoGuardadoTrasPerdida(Conexion& con, const ErrorBD& perdida, TablaBoleto tabla, qint64 clave,
                               const QString& nuBoleto)
{
    // La venta perdió la conexión en una escritura o en su COMMIT: lo que se lea lo dice.
    return BoletoHechoTrasPerdida(con, perdida, FaseTransaccion{true, true}, nuBoleto, "guardado", [&] {
        return con.consultar(busqueda(tabla), {clave, nuBoleto}).valor(0, 0).toLongLong() > 0;
    });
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
