/*
 * Chooses the company lines printed at the top of a ticket and fills the header's centre and
 * cashier data from the current session.
 */
#include "sale/CabeceraBoleto.h"

#include "core/Sesion.h"

QStringList LineasEmpresa(const CabeceraBoleto& c)
{
    if (c.impresionDatos == 1)
        return {c.empresa, c.rif};
    if (c.impresionDatos == 2)
        return {c.nombreEmpresa, c.rifEmpresa, c.direccionEmpresa, c.telefonoEmpresa};
    // Any other value gives an empty list, so no company line is printed.
    return {};
}

void PonerCentroDeSesion(CabeceraBoleto& c)
{
    const Sesion& sesion = SesionActual();
    const ParametrosCentro& p = ParametrosActuales();
    c.nombreEmpresa = p.NombreEmpresa;
    c.rifEmpresa = p.RifEmpresa;
    c.direccionEmpresa = p.DireccionEmpresa;
    c.telefonoEmpresa = p.TelefonoEmpresa;
    c.nombreCentro = sesion.NombreCentro;
    c.nombreUsuario = sesion.NombreUsuario;
}
