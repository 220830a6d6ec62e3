#pragma once

#include "core/HojaImpresion.h"
#include "sale/LineasBoleto.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Impresión de boletos, recibos y resúmenes de la ventana de venta, por los dos caminos que
// eligen los ajustes de impresión (AjustesImpresora()):
// - "WINDOWS2:": la impresora de Qt, con la letra "MS Sans Serif" de TamanoLetra puntos,
//   una llamada a ImprimirTexto por línea y, en los boletos, el Code 128 del número;
// - cualquier otro destino: texto en crudo (Windows-1252) con los bytes de control de la
//   impresora de boletos ("WINDOWS:" pasa a ser la ruta compartida de la impresora
//   predeterminada la primera vez que se imprime, hasta que se vuelvan a leer los ajustes).
//
// Cada boleto da sus líneas para los dos caminos; ImprimirBoleto elige el camino y manda.

// El destino de la próxima impresión: DestinoImpresion, con "WINDOWS:" cambiado en los
// ajustes del proceso por la ruta compartida de la impresora predeterminada (si la hay).
QString DestinoDeImpresion();

// Imprime un boleto, recibo o resumen según los ajustes de impresión: "WINDOWS2:" por la
// impresora de Qt (con el Code 128 de numeroParaCodigo en el paso de código de barras,
// cuando ImprimirCodigoBarras es 1 y el número no está vacío), cualquier otro destino en
// crudo. No mira ImprimirBoletos: eso lo decide quien llama. Lanza ErrorImpresion con un
// mensaje en castellano si no se pudo imprimir.
void ImprimirBoleto(const LineasBoleto& lineas, const QString& numeroParaCodigo);
