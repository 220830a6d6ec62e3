#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>

// Redondeo a entero de los montos de la subasta y sus reportes (cuando el centro tiene
// activo el redondeo).

// El monto no es un número o su entero no cabe en 64 bits.
class ErrorMonto : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Redondea el valor del monto a entero, la mitad hacia fuera del cero: 2.49 -> "2",
// 2.5 -> "3", 2.05 -> "2", -2.5 -> "-3". El texto admite "," o "." como separador decimal
// y blancos alrededor (la lectura de LeerMonto); el vacío vale "0". Devuelve el entero
// como texto, sin blancos ni ceros a la izquierda. Lanza ErrorMonto si el texto no es un
// número o el resultado no cabe en 64 bits.
QString RedondearMonto(QStringView monto);
QString RedondearMonto(const QString& monto);
QString RedondearMonto(double monto);

// El mismo redondeo como número.
qint64 RedondearMontoEntero(double monto);
