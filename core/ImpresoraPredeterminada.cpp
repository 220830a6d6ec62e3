/*
 * Passes the change on and tells the user only when it has failed.
 */
#include "core/ImpresoraPredeterminada.h"

#include "core/Dialogos.h"
#include "core/Impresion.h"

bool EstablecerImpresora(const QString& nombre)
{
    const std::optional<QString> fallo = FijarImpresoraPredeterminada(nombre);
    if (fallo)
        MsgBox(*fallo);
    return !fallo;
}
