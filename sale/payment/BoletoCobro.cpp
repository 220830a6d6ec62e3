/*
 * Rules for paying a ticket: reads the business date and limits afresh on each call, decides
 * expiry by age, and reduces typed text to one canonical ticket number or none.
 */
#include "sale/payment/BoletoCobro.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

namespace {

// nu_boleto guarda a lo sumo 15 caracteres.
constexpr qsizetype kLargoNumeroBoleto = 15;

}  // namespace

ConfiguracionCobro LeerConfiguracionCobro(Conexion& conexion)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT fecha, hora, dias, funtdolar FROM configuracion ORDER BY id_configuracion LIMIT 1"));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("No hay fila de configuración"));
    ConfiguracionCobro c;
    c.fecha = r.valor(0, u"fecha").toDate();
    c.hora = r.valor(0, u"hora").toTime();
    c.dias = r.valor(0, u"dias").toInt();
    c.funtdolar = r.valor(0, u"funtdolar").toInt();
    return c;
}

bool Caducado(QDate fechaVenta, QDate fechaNegocio, int dias)
{
    // With dias 3, a ticket sold on the 10th is still payable on the 13th (3 > 3 is false) and
    // expired on the 14th.
    return fechaVenta.daysTo(fechaNegocio) > dias;
}

std::optional<QString> NumeroBoletoTecleado(QStringView texto)
{
    const QStringView limpio = texto.trimmed();
    if (limpio.isEmpty())
        return std::nullopt;
    for (const QChar c : limpio) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    qsizetype inicio = 0;
    // Stopping before the last digit turns "000" into "0", not empty text. Length is measured
    // afterwards, so leading zeros don't count towards the limit.
    while (inicio < limpio.size() - 1 && limpio[inicio] == QLatin1Char('0'))
        ++inicio;
    const QStringView numero = limpio.mid(inicio);
    if (numero.size() > kLargoNumeroBoleto)
        return std::nullopt;
    return numero.toString();
}
