#include "sale/VentaEnDuda.h"

#include "core/db/LecturaTrasPerdida.h"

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
    const std::optional<bool> guardado = LeerTrasPerdida(
        con, [&] { return con.consultar(busqueda(tabla), {clave, nuBoleto}).valor(0, 0).toLongLong() > 0; });
    if (!guardado) {
        qWarning("No se pudo saber si el boleto %s quedó guardado.", qPrintable(nuBoleto));
        throw BoletoEnDuda(perdida, nuBoleto);
    }
    return *guardado;
}
