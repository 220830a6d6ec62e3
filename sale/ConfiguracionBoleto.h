#pragma once

#include "core/db/Resultado.h"

#include <QDate>
#include <QString>
#include <QTime>

// Lo que toda venta (ganador/place/show, exóticos y picks) lee de configuracion para su
// boleto, dentro de la lectura de la venta: la fecha y la hora de negocio, los días para que
// caduque y lo que pide la cabecera del impreso.
struct ConfiguracionBoleto {
    QDate fecha;
    QTime hora;
    int dias = 0;
    int impresionDatos = 0;
    QString empresa;
    QString rif;
};

// Las columnas fecha, hora, dias, impresion_datos, empresa y rif de la primera fila. Lanza
// ErrorBD si la lectura no trajo ninguna fila de configuracion.
void LeerConfiguracionBoleto(const Resultado& r, ConfiguracionBoleto& c);
