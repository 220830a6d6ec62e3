/*
 * Checks typed credentials against a stored account, comparing the name first so that a different
 * name never reaches decryption.
 */
#include "core/ClaveCuenta.h"

#include "core/Cifrado.h"

bool ClaveCoincide(const CuentaGuardada& cuenta, const QString& usuarioTecleado, const QString& claveTecleada,
                   const QString& claveCifrado)
{
    if (usuarioTecleado != cuenta.usuario)
        return false;
    try {
        return Desencriptar(cuenta.clave, claveCifrado) == claveTecleada;
    } catch (const ErrorCifrado&) {
        // Callers see an undecryptable password as a plain mismatch.
        return false;
    }
}
