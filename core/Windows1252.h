#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Conversión entre texto Unicode y los códigos 0-255 de Windows-1252, con la misma
// tabla que usa MariaDB para latin1: Windows-1252, y los cinco códigos que
// Windows-1252 deja sin definir (0x81, 0x8D, 0x8F, 0x90, 0x9D) como U+0081, U+008D,
// U+008F, U+0090 y U+009D. Así todo byte sobrevive al guardarse en una columna latin1.

// Código del carácter (0-255); 63 ("?") si Windows-1252 no lo representa.
int codigoWindows1252(QChar caracter);

// ¿Tiene el carácter Unicode su código en esa tabla? (Una columna latin1 lo guarda.)
bool enWindows1252(char32_t unicode);

// Carácter del código; los códigos fuera de 0-255 dan "?".
QChar caracterWindows1252(int codigo);

// Texto a bytes Windows-1252, un byte por carácter Unicode. Un carácter fuera de la
// tabla (también los de fuera del plano básico, que ocupan dos QChar) da un "?".
QByteArray aWindows1252(const QString& texto);

// Bytes Windows-1252 a texto; todo byte tiene su carácter.
QString desdeWindows1252(const QByteArray& bytes);
