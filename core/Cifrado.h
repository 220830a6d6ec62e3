#pragma once

#include <QString>
#include <stdexcept>

// Cifrado reversible de textos del sistema: claves de usuario (bajo ClaveCifrado) y
// sellos de boletos (bajo claves que se arman con los datos del boleto). Trabaja
// carácter a carácter sobre los códigos Windows-1252; un carácter que esa tabla no
// representa cuenta como "?". Cualquier cambio aquí deja ilegibles las claves y los
// sellos ya guardados.

// Falla de cifrado o descifrado: el código resultante quedaría fuera de 0-255.
class ErrorCifrado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cifra texto bajo clave; el resultado tiene tantos caracteres como texto.
// Lanza ErrorCifrado si en alguna posición la suma de códigos llega a 448.
QString Encriptar(const QString& texto, const QString& clave);

// Descifra lo que Encriptar produjo bajo la misma clave.
// Lanza ErrorCifrado si en alguna posición la diferencia de códigos baja de -192.
QString Desencriptar(const QString& texto, const QString& clave);
