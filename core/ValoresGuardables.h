#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Lo que la base central guarda tal cual, y el mensaje para el usuario cuando un valor
// tecleado no lo es. Todo guardado de un texto o de un número tecleado pasa por aquí antes
// de escribir: así la base nunca responde con su propio error ("Incorrect string value",
// "Data too long") ni guarda un número distinto del que se muestra.
//
// Cada Rechazo... devuelve el mensaje que nombra el campo (su rótulo) y su límite, o el
// texto vacío si el valor se guarda tal cual. El mensaje termina diciendo que no se guardó
// nada: quien lo muestra no escribe.

// El primer carácter del texto que una columna latin1 no guarda (MariaDB guarda latin1
// como Windows-1252): un emoji, una letra griega, un carácter de control C1. nullopt si
// todos se guardan.
std::optional<QString> CaracterNoGuardable(QStringView texto);

// El primer carácter de control del texto (por debajo de U+0020, y U+007F): un tabulador o
// un salto de línea pegados. La base los guarda, pero un nombre, un mensaje o un motivo que
// los lleva rompe las líneas impresas y las listas. nullopt si no hay ninguno.
std::optional<QChar> CaracterDeControl(QStringView texto);

// ¿Se guarda el texto tal cual en una columna latin1 de ese ancho (en caracteres)?
// También sirve para las búsquedas: un texto que ninguna columna puede guardar no coincide
// con ninguna fila, y la base ni siquiera acepta compararlo.
bool TextoGuardable(QStringView texto, int ancho);

// Un texto tecleado o pegado que se guarda tal cual (nombres, direcciones, compradores,
// mensajes, motivos): además de caber en su columna, no lleva caracteres de control. Un
// texto cifrado (claves, sellos) no pasa por aquí: se guarda como lo da el cifrado.
QString RechazoTexto(QStringView campo, QStringView texto, int ancho);
// Lo mismo para un campo enmascarado: el mensaje no repite nada de lo tecleado.
QString RechazoTextoOculto(QStringView campo, QStringView texto, int ancho);
// Un texto leído de la base que se copia a otra tabla: sólo el juego de caracteres y el
// ancho de la columna de destino (lo ya guardado no se niega por sus caracteres de control).
QString RechazoTextoCopiado(QStringView campo, QStringView texto, int ancho);

// Un número se guarda tal cual si su forma mostrada (TextoNumeroSello: a lo sumo 15 cifras
// significativas, sin exponente) se vuelve a leer como el mismo valor: 1e20 (se mostraría
// "1E+20"), 1234567890.1234567 (más de 15 cifras) y los infinitos no.
bool NumeroGuardable(double valor);
QString RechazoNumero(QStringView campo, double valor);

// Una columna entera (int de la base, 32 bits con signo): el valor, ya redondeado a entero
// por quien lo lee, debe caber en ella.
inline constexpr double kMinimoEnteroColumna = -2147483648.0;
inline constexpr double kMaximoEnteroColumna = 2147483647.0;
QString RechazoEntero(QStringView campo, double valor);
