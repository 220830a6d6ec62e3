/*
 * Sends finished documents to the printer by one of two paths, chosen by DestinoImpresion each
 * time it is called. It also answers whether printing is enabled and supplies the text for when it
 * is not.
 */
#include "auction/printouts/ImprimirRemate.h"

#include "core/AjustesImpresion.h"
#include "core/HojaImpresion.h"
#include "core/Impresion.h"

void ImprimirRemate(const QList<DocumentoRemate>& documentos)
{
    const AjustesImpresion& ajustes = AjustesImpresora();
    if (ajustes.DestinoImpresion == kDestinoImpresoraQt) {
        for (const DocumentoRemate& d : documentos) {
            // One print document per element, finished before the next one starts, so a failure
            // halfway comes after the earlier ones were completed.
            DocumentoImpresora documento(ajustes.TamanoLetra);
            PintarBoleto(documento.hoja(), d.impresora, {}, false);
            documento.terminar();
        }
        return;
    }
    // Raw documents are joined first, so the destination gets a single send.
    QByteArray bytes;
    for (const DocumentoRemate& d : documentos)
        bytes += BytesCrudo(d);
    EnviarCrudo(ajustes.DestinoImpresion, bytes);
}

bool ImpresionRemateActiva() { return AjustesImpresora().ImprimirBoletos == 1; }

QString MensajeImpresionDesactivada(bool esLiquidacion)
{
    return esLiquidacion ? QStringLiteral("LA IMPRESION ESTA DESACTIVADA EN LA CONFIGURACION DE IMPRESION: LA CARRERA "
                                          "NO SE LIQUIDO, NO SE GUARDO NI SE IMPRIMIO NADA")
                         : QStringLiteral("LA IMPRESION ESTA DESACTIVADA EN LA CONFIGURACION DE IMPRESION: NO SE "
                                          "IMPRIMIO NADA");
}
