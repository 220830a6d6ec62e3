/*
 * Copies the first configuration row into the struct that a sale uses for its ticket.
 */
#include "sale/ConfiguracionBoleto.h"

#include "core/db/ErrorBD.h"

void LeerConfiguracionBoleto(const Resultado& r, ConfiguracionBoleto& c)
{
    // Checked before any field is assigned, so on failure c keeps its previous values.
    if (r.vacio())
        throw ErrorBD(QStringLiteral("No hay ninguna fila en la configuración del sistema."));
    c.fecha = r.valor(0, u"fecha").toDate();
    c.hora = r.valor(0, u"hora").toTime();
    c.dias = r.valor(0, u"dias").toInt();
    c.impresionDatos = r.valor(0, u"impresion_datos").toInt();
    c.empresa = r.valor(0, u"empresa").toString();
    c.rif = r.valor(0, u"rif").toString();
}
