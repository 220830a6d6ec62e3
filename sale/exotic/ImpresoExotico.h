#pragma once

#include "core/Codigos.h"
#include "core/Montos.h"
#include "sale/CabeceraBoleto.h"
#include "sale/LineasBoleto.h"

#include <QDate>
#include <QString>

// El boleto impreso de Exacta, Trifecta, Superfecta y Pick 2 a Pick 6, línea por línea, por
// la impresora de Qt y en crudo. Lógica pura: quien llama manda las líneas con
// ImprimirBoleto (sale/ImpresionBoleto.h), con el número del boleto para el Code 128.
//
// Lo que cambia con el juego, y nada más:
// - la línea de la jugada: "EX.: " / "EX: ", "TF.: " / "TF: ", "SF.: " / "SF: " (impresora /
//   crudo), y en los picks su código "P2: " ... "P6: " en los dos caminos;
// - en los picks, la impresora de Qt lleva apuestas y cantidad en una sola línea
//   ("Aptas.: 6 Cant.: 2");
// - en crudo, la Superfecta y los picks dejan una sola línea vacía tras la de caducidad;
// - la hora impresa la elige quien llama: la de negocio en los exóticos, la del equipo en
//   los picks (DatosImpresoExotico::hora es el texto tal cual se imprime).

struct DatosImpresoExotico : CabeceraBoleto {
    CodigoJuego juego = CodigoJuego::Exacta;
    QString jugada;
    qint64 aptas = 0;
    qint64 cantidad = 0;
    qint64 carrera = 0;   // en un pick, su primera carrera
    double factor = 0;
    double monto = 0;     // en dólares, como se guardó
    QString nuBoleto;
    QString nombreHipodromo;
    QDate fecha;          // de negocio
    QString hora;         // tal como se imprime ("hh:mm:ss")
    int dias = 0;         // días para que caduque
};

// El costo en la moneda de la taquilla: "$#,##0.00" en dólares; en moneda nacional el monto
// por el valor del dólar, "Bs " y "#,##0.00" ("." decimal y "," de miles en cualquier equipo).
// Es también lo que muestra la casilla de costo de los marcos.
QString TextoCostoExotico(double monto, ModoMoneda moneda, double valorDolar);

LineasBoleto LineasBoletoExotico(const DatosImpresoExotico& datos);
