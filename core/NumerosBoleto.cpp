/*
 * Builds ticket numbers that begin with the ticket type, and recovers the type from that first
 * character alone.
 */
#include "core/NumerosBoleto.h"

#include "core/Enumeraciones.h"

#include <stdexcept>

QString NumeroBoleto(TipoBoleto tipo, QDate fechaNegocio, qint64 numero)
{
    if (!fechaNegocio.isValid())
        throw std::invalid_argument("La fecha del boleto no es válida");
    if (numero < 0)
        throw std::invalid_argument("El número de boleto no puede ser negativo");
    // Month and day are padded to two digits so the row number starts at a fixed position: type 2,
    // 7 March, row 45 gives "2030745".
    return QStringLiteral("%1%2%3%4")
        .arg(aEntero(tipo))
        .arg(fechaNegocio.month(), 2, 10, QLatin1Char('0'))
        .arg(fechaNegocio.day(), 2, 10, QLatin1Char('0'))
        .arg(numero);
}

std::optional<TipoBoleto> tipoDeNumeroBoleto(QStringView numeroBoleto)
{
    if (numeroBoleto.startsWith(u'1'))
        return TipoBoleto::GanadorPlaceShow;
    if (numeroBoleto.startsWith(u'2'))
        return TipoBoleto::Exotico;
    return std::nullopt;
}
