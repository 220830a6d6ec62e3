#include "sale/VentaEnDuda.h"

namespace {

// La búsqueda del boleto por su clave y su número (la clave sola podría repetirse tras
// reiniciar la numeración del día).
QString busqueda(TablaBoleto tabla)
{
    const DatosTablaBoleto& d = DatosTabla(tabla);
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND nu_boleto = ?").arg(d.tabla, d.clave);
}

// Veces que se intenta saberlo si la conexión se vuelve a perder mientras se averigua.
constexpr int kIntentos = 3;

}  // namespace

BoletoEnDuda::BoletoEnDuda(const ErrorBD& perdida, QString nuBoleto)
    : ErrorBD(perdida.mensaje(), perdida.estadoSql(), perdida.codigoNativo()), nuBoleto_(std::move(nuBoleto))
{
}

bool BoletoGuardadoTrasPerdida(Conexion& con, const ErrorBD& perdida, TablaBoleto tabla, qint64 clave,
                               const QString& nuBoleto)
{
    const auto enDuda = [&] {
        qWarning("No se pudo saber si el boleto %s quedó guardado.", qPrintable(nuBoleto));
        return BoletoEnDuda(perdida, nuBoleto);
    };
    for (int intento = 1;; ++intento) {
        try {
            // Ya esperó lo que había que esperar: si no lo consiguió, no se vuelve a intentar.
            con.terminarSesionPerdida();
        } catch (const ErrorBD&) {
            throw enDuda();
        }
        try {
            return con.consultar(busqueda(tabla), {clave, nuBoleto}).valor(0, 0).toLongLong() > 0;
        } catch (const ErrorBD& e) {
            // La búsqueda también perdió su conexión: la sesión de la venta ya terminó, se
            // reabre y se busca otra vez.
            if (!e.conexionPerdida() || intento >= kIntentos)
                throw enDuda();
        }
    }
}
