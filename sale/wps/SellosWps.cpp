/*
 * Builds a ticket's number, the three keys derived from its data, and the seals made by encrypting
 * that same number under each key.
 */
#include "sale/wps/SellosWps.h"

#include "core/Cifrado.h"
#include "core/Montos.h"
#include "core/NumerosBoleto.h"

QString NumeroBoletoWps(QDate fechaNegocio, qint64 numero)
{
    return NumeroBoleto(TipoBoleto::GanadorPlaceShow, fechaNegocio, numero);
}

ClavesSelloWps ClavesSelloBoletoWps(qint64 caballo, double totalDolares, qint64 carrera, qint64 idCentro,
                                    const QString& numeroBoleto)
{
    const QString centro = QString::number(idCentro);
    // Order matters: horse 7, centre 12 and ticket 11221345 give 71211221345, and different text
    // would give a different seal.
    return {QString::number(caballo) + centro + numeroBoleto,
            TextoNumeroSello(totalDolares) + centro + numeroBoleto,
            QString::number(carrera) + centro + numeroBoleto};
}

SellosWps SellarBoletoWps(const ClavesSelloWps& claves, const QString& numeroBoleto)
{
    return {Encriptar(numeroBoleto, claves.ClaveSello1), Encriptar(numeroBoleto, claves.ClaveSello2),
            Encriptar(numeroBoleto, claves.ClaveSello5)};
}
