#include "core/Cifrado.h"

#include "core/Windows1252.h"

#include <string>

namespace {

enum class Sentido { Cifrar, Descifrar };

// Posición (desde 1) del carácter de la clave que corresponde a la posición i del
// texto. Pasado el final de la clave la secuencia sigue en (i mod L) + 1, no vuelve
// al primer carácter: así se cifraron los datos existentes.
qsizetype posicionClave(qsizetype i, qsizetype largoClave)
{
    return i <= largoClave ? i : (i % largoClave) + 1;
}

// El mensaje no lleva el texto ni la clave: pueden ser una contraseña.
std::string mensajeFalla(const char* accion, qsizetype posicion)
{
    return QStringLiteral("No se puede %1 el texto: el carácter de la posición %2 queda fuera "
                          "de la tabla de códigos")
        .arg(QLatin1StringView(accion))
        .arg(posicion)
        .toStdString();
}

int cifrarCodigo(int a, int b, qsizetype posicion)
{
    const int suma = a + b;
    if (suma + 64 <= 255)
        return suma + 64;
    if (suma >= 448) {
        throw ErrorCifrado(mensajeFalla("cifrar", posicion));
    }
    return suma - 192;
}

int descifrarCodigo(int a, int b, qsizetype posicion)
{
    const int diferencia = a - b - 64;
    if (diferencia >= 0)
        return diferencia;
    if (a - b < -192) {
        throw ErrorCifrado(mensajeFalla("descifrar", posicion));
    }
    return a - b + 192;
}

QString transformar(const QString& texto, const QString& clave, Sentido sentido)
{
    const qsizetype largoClave = clave.size();
    if (largoClave == 0 || texto.isEmpty())
        return texto;

    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 1; i <= texto.size(); ++i) {
        const int a = codigoWindows1252(texto.at(i - 1));
        const int b = codigoWindows1252(clave.at(posicionClave(i, largoClave) - 1));
        const int codigo =
            sentido == Sentido::Cifrar ? cifrarCodigo(a, b, i) : descifrarCodigo(a, b, i);
        resultado.append(caracterWindows1252(codigo));
    }
    return resultado;
}

}  // namespace

QString Encriptar(const QString& texto, const QString& clave)
{
    return transformar(texto, clave, Sentido::Cifrar);
}

QString Desencriptar(const QString& texto, const QString& clave)
{
    return transformar(texto, clave, Sentido::Descifrar);
}
