#pragma once

#include "auction/printouts/ImpresoRemate.h"

#include <QList>

// Envío de lo impreso por el tablero de remate, según los ajustes de impresión de este equipo
// (AjustesImpresora()):
// - "WINDOWS2:": cada documento es un documento propio de la impresora de Qt, con la letra
//   de TamanoLetra puntos (un PDF cuando las pruebas lo piden con FijarSalidaPdf);
// - cualquier otro destino: los bytes en crudo de todos los documentos, uno tras otro, en un
//   solo envío a ese destino (EnviarCrudo; "WINDOWS:" es la cola predeterminada en cada
//   envío, y DestinoImpresion no se cambia).
// No mira ImprimirBoletos: eso lo decide quien llama (ImpresionRemateActiva). Lanza
// ErrorImpresion con un mensaje en castellano si no se pudo imprimir.
void ImprimirRemate(const QList<DocumentoRemate>& documentos);

// ImprimirBoletos es 1.
bool ImpresionRemateActiva();
// El mensaje para cuando ImprimirBoletos no es 1; un reporte de liquidación dice además que
// la carrera no se liquidó ni se guardó.
QString MensajeImpresionDesactivada(bool esLiquidacion);
