#include "sale/exotic/ImpresionExotica.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"

DatosImpresoExotico DatosImpresoDeVentana(const Form_Venta& venta, int impresionDatos, const QString& empresa,
                                          const QString& rif)
{
    const Sesion& sesion = SesionActual();
    const ParametrosCentro& p = ParametrosActuales();
    DatosImpresoExotico d;
    d.nombreHipodromo = venta.NombreHipodromo;
    d.dias = venta.DiasCaducidad;
    d.impresionDatos = impresionDatos;
    d.empresa = empresa;
    d.rif = rif;
    d.nombreEmpresa = p.NombreEmpresa;
    d.rifEmpresa = p.RifEmpresa;
    d.direccionEmpresa = p.DireccionEmpresa;
    d.telefonoEmpresa = p.TelefonoEmpresa;
    d.nombreCentro = sesion.NombreCentro;
    d.nombreUsuario = sesion.NombreUsuario;
    d.moneda = sesion.MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
    d.valorDolar = venta.ValorDolar;
    return d;
}

bool ImprimirBoletoGuardado(const DatosImpresoExotico& datos)
{
    const LineasBoleto lineas = LineasBoletoExotico(datos);
    for (;;) {
        try {
            ImprimirBoleto(lineas, datos.nuBoleto);
            return true;
        } catch (const ErrorImpresion& e) {
            if (!Preguntar(QStringLiteral("El boleto %1 quedó guardado, pero no se pudo imprimir: %2\n"
                                          "¿Desea intentar imprimirlo de nuevo?")
                               .arg(datos.nuBoleto, e.mensaje()),
                           QStringLiteral("Información del Sistema")))
                return false;
        }
    }
}
