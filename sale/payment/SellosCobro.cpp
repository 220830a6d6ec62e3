/*
 * Rebuilds the seals of a stored ticket from its saved fields and compares them with the stored
 * ones, stopping at the first mismatch. ClavesDeSello derives three keys, each ending in the
 * centre id and the ticket number, and VerificarSellos encrypts the ticket number under each. The
 * prize seal works the other way round: a text built per ticket is encrypted under the key the
 * caller supplies. No state is kept between calls.
 */
#include "sale/payment/SellosCobro.h"

#include "core/Cifrado.h"
#include "core/Codigos.h"
#include "core/Montos.h"

#include <stdexcept>

namespace {

QString clave(const QString& primera, qint64 idCentro, const QString& nuBoleto)
{
    // Plain concatenation without separators: first part 4, centre 12 and ticket "900" give
    // "412900".
    return primera + QString::number(idCentro) + nuBoleto;
}

// Sello de nu_boleto bajo una clave; un texto que el cifrado no admite no sella nada y
// así nunca coincide con un sello guardado.
bool coincide(const QString& nuBoleto, const QString& claveSello, const QString& guardado)
{
    try {
        return Encriptar(nuBoleto, claveSello) == guardado;
    } catch (const ErrorCifrado&) {
        return false;
    }
}

QString textoApuesta(double apuesta)
{
    // A stake that cannot be written as seal text becomes an empty first part, so building the
    // keys does not throw on it.
    try {
        return TextoNumeroSello(apuesta);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

}  // namespace

double ApuestaGanadorPlaceShow(double win, double place, double showj)
{
    // Keep the order win, show, place: a double sum can round differently in another order, and
    // the seal text is made from the result.
    return win + showj + place;
}

ClavesSello ClavesDeSello(const DatosSello& boleto, qint64 idCentro)
{
    const QString primera = QString::number(boleto.exotico ? boleto.idJuego : boleto.caballo);
    return ClavesSello{
        clave(primera, idCentro, boleto.nuBoleto),
        clave(textoApuesta(boleto.apuesta), idCentro, boleto.nuBoleto),
        clave(QString::number(boleto.carrera), idCentro, boleto.nuBoleto),
    };
}

QString TextoSelloPremio(const DatosSello& boleto, qint64 idCentro)
{
    // Race 5 sold on 9 March 2024 gives "52024-03-09"; an exotic ticket of race 5 at centre 12
    // gives "512".
    const QString carrera = QString::number(boleto.carrera);
    if (boleto.exotico)
        return carrera + QString::number(idCentro);
    return carrera + boleto.fecha.toString(QStringLiteral("yyyy-MM-dd"));
}

FallaSello VerificarSellos(const DatosSello& boleto, qint64 idCentro, const QString& claveCifrado,
                           bool verificarMonto)
{
    const ClavesSello claves = ClavesDeSello(boleto, idCentro);
    if (!coincide(boleto.nuBoleto, claves.clave1, boleto.selloJuego))
        return FallaSello::Boleto;
    if (!coincide(boleto.nuBoleto, claves.clave5, boleto.selloCarrera))
        return FallaSello::Carrera;
    if (boleto.estatus == aEntero(EstatusBoleto::PremioPorPagar)) {
        bool premio = false;
        // A cipher error leaves premio false, so it is reported as a prize seal failure instead of
        // reaching the caller.
        try {
            premio = Encriptar(TextoSelloPremio(boleto, idCentro), claveCifrado) == boleto.selloPremio;
        } catch (const ErrorCifrado&) {
        }
        if (!premio)
            return FallaSello::Premio;
    }
    const bool devolucion = boleto.estatus == aEntero(EstatusBoleto::DevolucionPagada) ||
                            boleto.estatus == aEntero(EstatusBoleto::DevolucionPorPagar);
    if (verificarMonto && !devolucion) {
        // Un boleto sellado en un PC de coma decimal lleva la apuesta con ",".
        QString conComa = claves.clave2;
        const QString apuesta = textoApuesta(boleto.apuesta);
        // Only the leading stake is rewritten, because clave2 starts with it and a dot in the
        // ticket number must survive: "2.5" becomes "2,5" and the rest is unchanged.
        conComa.replace(0, apuesta.size(), QString(apuesta).replace(QLatin1Char('.'), QLatin1Char(',')));
        if (!coincide(boleto.nuBoleto, claves.clave2, boleto.selloMonto) &&
            !coincide(boleto.nuBoleto, conComa, boleto.selloMonto))
            return FallaSello::Monto;
    }
    return FallaSello::Ninguna;
}

QString MensajeFallaSello(FallaSello falla)
{
    switch (falla) {
    case FallaSello::Ninguna:
        return QString();
    case FallaSello::Boleto:
        return QStringLiteral("Este boleto presenta una alteración, verificar bien los datos del boleto");
    case FallaSello::Carrera:
        return QStringLiteral(
            "Este boleto presenta una alteración en el numero de carrera, verificar bien los datos del boleto");
    case FallaSello::Premio:
        return QStringLiteral(
            "Este boleto presenta una alteración en el numero de Carrera, verificar bien los datos del boleto");
    case FallaSello::Monto:
        return QStringLiteral("Este boleto presenta una alteración en el monto, verificar bien los datos del boleto");
    }
    return QString();
}
