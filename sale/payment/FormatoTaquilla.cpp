/*
 * Formats a dollar amount for the till, converting only outside dollar mode: 10 at a rate of 40
 * becomes 400.
 */
#include "sale/payment/FormatoTaquilla.h"

#include "core/Enumeraciones.h"
#include "core/Montos.h"
#include "sale/wps/BoletoWps.h"

QString MontoTaquilla(double dolares, int mascara, double valorDolar)
{
    if (mascara == aEntero(ModoMoneda::Dolar))
        return TextoMonedaTaquilla(dolares, ModoMoneda::Dolar);
    return TextoMonedaTaquilla(dolares * valorDolar, ModoMoneda::MonedaNacional);
}
