#pragma once

#include "sale/LineasBoleto.h"

#include <QString>

// Imprime un boleto ya guardado (ImprimirBoleto, con el Code 128 de su número). Si no se
// puede, dice que el boleto quedó guardado y pregunta si se intenta de nuevo, hasta que se
// imprima o el taquillero diga que no. true si se imprimió.
bool ImprimirBoletoGuardado(const LineasBoleto& lineas, const QString& nuBoleto);
