#pragma once

#include <QDate>
#include <QString>

// Verificación de los sellos de un boleto que se presenta para cobrar. Los sellos de venta
// se rehacen con los datos guardados del boleto y el centro de la taquilla que cobra; el
// sello del premio, con la clave de cifrado de la instalación.

// Lo que el cobro lee de la fila del boleto para verificar sus sellos.
struct DatosSello {
    bool exotico = false;      // fila de ma_exoticas (exótico o pick)
    QString nuBoleto;          // nu_boleto tal como está guardado
    qint64 caballo = 0;        // ganador/place/show
    qint64 idJuego = 0;        // exótico o pick
    double apuesta = 0;        // win + show + place, o monto
    qint64 carrera = 0;
    QDate fecha;               // fecha de venta
    int estatus = 0;
    QString selloJuego;        // llave (ganador/place/show) o llave1 (exótico)
    QString selloMonto;        // llave2
    QString selloCarrera;      // llave5
    QString selloPremio;       // llave6
};

// Claves de los tres sellos de venta, como las arma la venta.
struct ClavesSello {
    QString clave1;  // caballo o juego, centro, número
    QString clave2;  // apuesta, centro, número
    QString clave5;  // carrera, centro, número
};

enum class FallaSello {
    Ninguna,
    Boleto,   // llave / llave1
    Carrera,  // llave5
    Premio,   // llave6
    Monto,    // llave2
};

// Apuesta de un boleto de ganador/place/show como la suma la venta: win, show y place.
double ApuestaGanadorPlaceShow(double win, double place, double showj);

ClavesSello ClavesDeSello(const DatosSello& boleto, qint64 idCentro);

// Texto que sella el premio: la carrera y la fecha de venta "YYYY-MM-DD" (ganador/place/
// show), o la carrera y el centro (exótico o pick).
QString TextoSelloPremio(const DatosSello& boleto, qint64 idCentro);

// Compara los sellos en su orden y devuelve la primera falla. El sello del premio sólo se
// compara con estatus 1; el del monto sólo si verificarMonto y el estatus no es 3 ni 4.
// El monto se acepta con "." o con "," decimal.
FallaSello VerificarSellos(const DatosSello& boleto, qint64 idCentro, const QString& claveCifrado,
                           bool verificarMonto);

// Mensaje de cada falla, con título "Seguridad del Sistema".
QString MensajeFallaSello(FallaSello falla);
