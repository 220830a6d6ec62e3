#pragma once

#include "core/Montos.h"
#include "sale/CabeceraBoleto.h"
#include "sale/LineasBoleto.h"
#include "sale/wps/ReglasWps.h"

#include <QDate>
#include <QString>
#include <QTime>

// El boleto impreso de ganador/place/show, línea por línea, por la impresora de Qt y en
// crudo. Lógica pura.

struct DatosBoletoWps : CabeceraBoleto {
    qint64 carrera = 0;
    qint64 caballo = 0;
    MontosWps montos;  // en dólares, como se guardaron
    QString numeroBoleto;
    QString nombreCaballo;
    QString nombreHipodromo;
    QDate fecha;        // fecha de negocio
    QTime hora;         // hora de negocio
    int dias = 0;       // días para que caduque
};

// Un monto de apuesta tal como sale en el boleto: en la moneda de la taquilla (los dólares
// por el valor del dólar en moneda nacional), sin separador de miles ni ceros finales.
QString TextoMontoBoleto(double dolares, ModoMoneda moneda, double valorDolar);

LineasBoleto LineasBoletoWps(const DatosBoletoWps& datos);
