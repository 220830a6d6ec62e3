/*
 * Repeats the printing of an already stored ticket until it succeeds or the user declines.
 */
#include "sale/ImprimirGuardado.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "sale/ImpresionBoleto.h"

bool ImprimirBoletoGuardado(const LineasBoleto& lineas, const QString& nuBoleto)
{
    // Each turn sends the whole ticket again. Only ErrorImpresion leads to the question; any other
    // exception leaves the loop and reaches the caller.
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
