#include "sale/exotic/ImpresionExotica.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"
#include "sale/ImprimirGuardado.h"

void AnotarBoletoEnVentana(Form_Venta& venta, double monto, const BoletoExoticoGuardado& boleto)
{
    venta.MontoBoleto = monto;
    venta.NumeroRegistro = boleto.idExotica;
    venta.Textonurecuperado = boleto.nuBoleto;
    venta.ClaveSello1 = boleto.claves.ClaveSello1;
    venta.ClaveSello2 = boleto.claves.ClaveSello2;
    venta.ClaveSello5 = boleto.claves.ClaveSello5;
}

DatosImpresoExotico DatosImpresoDeVentana(const Form_Venta& venta, int impresionDatos, const QString& empresa,
                                          const QString& rif)
{
    DatosImpresoExotico d;
    d.nombreHipodromo = venta.NombreHipodromo;
    d.dias = venta.DiasCaducidad;
    d.impresionDatos = impresionDatos;
    d.empresa = empresa;
    d.rif = rif;
    PonerCentroDeSesion(d);
    d.moneda = SesionActual().MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
    d.valorDolar = venta.ValorDolar;
    return d;
}

bool ImprimirBoletoGuardado(const DatosImpresoExotico& datos)
{
    return ImprimirBoletoGuardado(LineasBoletoExotico(datos), datos.nuBoleto);
}
