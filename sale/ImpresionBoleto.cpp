/*
 * Resolves the print destination, then sends the ticket either through a Qt document or as raw
 * bytes.
 */
#include "sale/ImpresionBoleto.h"

#include "core/Impresion.h"

// --- destino -----------------------------------------------------------------------------

QString DestinoDeImpresion()
{
    // A reference, so the assignment below changes the shared settings and later calls skip the
    // lookup; with no default printer the marker stays and is tried again next time.
    QString& destino = AjustesImpresora().DestinoImpresion;
    if (destino == kDestinoPredeterminadaCrudo && !Impresora().isEmpty())
        destino = RutaCompartidaPredeterminada();
    return destino;
}

void ImprimirBoleto(const LineasBoleto& lineas, const QString& numeroParaCodigo)
{
    const QString destino = DestinoDeImpresion();
    const AjustesImpresion& ajustes = AjustesImpresora();
    if (destino == kDestinoImpresoraQt) {
        DocumentoImpresora documento(ajustes.TamanoLetra);
        PintarBoleto(documento.hoja(), lineas.impresora, numeroParaCodigo, ajustes.ImprimirCodigoBarras == 1);
        documento.terminar();
        return;
    }
    EnviarCrudo(destino, BytesCrudos(lineas.crudo));
}
