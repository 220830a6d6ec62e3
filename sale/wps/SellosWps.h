#pragma once

#include <QDate>
#include <QString>

// Número y sellos de venta de un boleto de ganador/place/show. Lógica pura: el pago los
// vuelve a armar con la fila guardada, así que se arman siempre igual.

// Las claves de los tres sellos de venta: cada una es un dato del boleto, el centro y el
// número del boleto, escritos uno tras otro.
struct ClavesSelloWps {
    QString ClaveSello1;  // caballo, centro, número: sella `llave`
    QString ClaveSello2;  // total en dólares ("." decimal), centro, número: sella `llave2`
    QString ClaveSello5;  // carrera, centro, número: sella `llave5`

    bool operator==(const ClavesSelloWps&) const = default;
};

struct SellosWps {
    QString llave;
    QString llave2;
    QString llave5;

    bool operator==(const SellosWps&) const = default;
};

// "1", el mes y el día de la fecha de negocio con dos cifras y el número de fila.
QString NumeroBoletoWps(QDate fechaNegocio, qint64 numero);

// totalDolares es win + show + place en dólares, sumados en ese orden.
ClavesSelloWps ClavesSelloBoletoWps(qint64 caballo, double totalDolares, qint64 carrera, qint64 idCentro,
                                    const QString& numeroBoleto);

// El número del boleto cifrado bajo cada clave.
SellosWps SellarBoletoWps(const ClavesSelloWps& claves, const QString& numeroBoleto);
