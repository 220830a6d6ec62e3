#include "sale/ImpresionBoleto.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/Windows1252.h"

namespace {

const QByteArray kEscape("\x1b\x19", 2);
const QByteArray kFinLinea("\r\n", 2);
const QByteArray kAvance("\x1b" "d" "\x01" "\r\n", 5);
const QByteArray kCorte("\x1b" "m" "\r\n", 4);

}  // namespace

QByteArray BytesCrudos(const QList<LineaCruda>& lineas)
{
    QByteArray bytes;
    for (const LineaCruda& l : lineas) {
        bytes += aWindows1252(l.texto);
        if (l.conEscape)
            bytes += kEscape;
        bytes += kFinLinea;
    }
    bytes += kAvance;
    bytes += kCorte;
    return bytes;
}

// --- destino -----------------------------------------------------------------------------

QString DestinoDeImpresion()
{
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

bool ImprimirBoletoGuardado(const LineasBoleto& lineas, const QString& nuBoleto)
{
    for (;;) {
        try {
            ImprimirBoleto(lineas, nuBoleto);
            return true;
        } catch (const ErrorImpresion& e) {
            // El boleto ya está guardado y sellado: sólo falta el papel.
            if (!Preguntar(QStringLiteral("El boleto %1 quedó guardado, pero no se pudo imprimir: %2\n"
                                          "¿Desea intentar imprimirlo de nuevo?")
                               .arg(nuBoleto, e.mensaje()),
                           QStringLiteral("Información del Sistema")))
                return false;
        }
    }
}
