#pragma once

#include <QString>

// El nombre y la clave de una fila de usuarios, como están guardados (la clave, cifrada).
struct CuentaGuardada {
    QString usuario;
    QString clave;
};

// Verdadero cuando el nombre tecleado es exactamente el usuario guardado y la clave tecleada
// es exactamente la guardada descifrada (las dos distinguen mayúsculas). Una clave guardada
// que no se descifra no coincide con nada.
bool ClaveCoincide(const CuentaGuardada& cuenta, const QString& usuarioTecleado, const QString& claveTecleada,
                   const QString& claveCifrado);
