/*
 * Links a saved ticket with the sale window: it copies the ticket's keys into the window's own
 * record, gathers the print data that does not depend on the game, and turns the completed data
 * into lines for printing.
 */
#include "sale/exotic/ImpresionExotica.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"
#include "sale/ImprimirGuardado.h"

void AnotarBoletoEnVentana(Form_Venta& venta, double monto, const BoletoExoticoGuardado& boleto)
{
    BoletoVentana anotado;
    anotado.monto = monto;
    anotado.numeroRegistro = boleto.idExotica;
    anotado.nuBoleto = boleto.nuBoleto;
    anotado.ClaveSello1 = boleto.claves.ClaveSello1;
    anotado.ClaveSello2 = boleto.claves.ClaveSello2;
    anotado.ClaveSello5 = boleto.claves.ClaveSello5;
    venta.AnotarBoleto(anotado);
}

DatosImpresoExotico DatosImpresoDeVentana(const Form_Venta& venta, int impresionDatos, const QString& empresa,
                                          const QString& rif)
{
    DatosImpresoExotico d;
    d.nombreHipodromo = venta.hipodromo().nombre;
    d.dias = venta.taquilla().diasCaducidad;
    d.impresionDatos = impresionDatos;
    d.empresa = empresa;
    d.rif = rif;
    PonerCentroDeSesion(d);
    // A mask of 1 selects dollars and any other value national currency, the case in which the
    // cost is multiplied by valorDolar.
    d.moneda = SesionActual().MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
    d.valorDolar = venta.taquilla().valorDolar;
    return d;
}

bool ImprimirBoletoGuardado(const DatosImpresoExotico& datos)
{
    // The two arguments select a different overload, so this is not recursion.
    return ImprimirBoletoGuardado(LineasBoletoExotico(datos), datos.nuBoleto);
}
