#pragma once

#include <QString>

// Las reglas de premios de ReglasPremios.h escritas como expresiones de una sentencia, para
// los procesamientos que premian todos los boletos a la vez en el servidor: cada expresión
// hace la misma cuenta que su regla, y las pruebas de las reglas pasan cada caso de su tabla
// por la sentencia que la usa. Reciben los términos como expresiones (columnas o alias de
// parámetros, nunca valores) y devuelven la expresión.

// AplicarTope: `monto` bajado a `tope` cuando el tope es mayor que 0.
QString ExpresionConTope(const QString& monto, const QString& tope);

// PremioExotico: la apuesta por combinación (monto / aptas) × ganadoras × dividendo, bajada al
// tope, más la apuesta por combinación × las combinaciones con retirado; nunca negativa. Sin
// `conRetirado` (vacío), el boleto no devuelve ninguna combinación.
struct TerminosPremioExotico {
    QString monto;
    QString aptas;
    QString ganadoras;
    QString conRetirado;
    QString dividendo;
    QString tope;
};
QString ExpresionPremioExotico(const TerminosPremioExotico& t);
