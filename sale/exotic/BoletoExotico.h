#pragma once

#include "core/Codigos.h"
#include "core/db/Conexion.h"
#include "sale/VentaEnDuda.h"
#include "sale/exotic/OrdenCombinaciones.h"

#include <QDate>
#include <QString>
#include <QTime>

// La fila de un boleto exótico o pick en ma_exoticas, su número, sus sellos de venta y sus
// filas de combinación (ma_exactas_det, ma_trifecta_det, ma_sf_det, ma_pks2 a ma_pks6).
// Lo comparten las ventas de Exacta, Trifecta, Superfecta y Pick 2 a Pick 6.
//
// Cómo se usa desde una venta (todo dentro de UNA transacción de quien llama, después de
// sus revisiones y de volver a leer con bloqueo la carrera o las carreras que vende):
//
//     Transaccion t(con);
//     ... revisiones dentro de la transacción ...
//     const BoletoExoticoGuardado b = GuardarBoletoExotico(con, fila, clave);  // clave: la lectura
//     GuardarCombinaciones(con, DetalleDeBoleto(fila, b, aptas), combinaciones);
//     t.confirmar();
//     ... y sólo entonces se imprime ...
//
// Si algo falla en medio, las funciones lanzan ErrorBD y la transacción de quien llama
// deshace todo: no queda ni la fila del boleto ni ninguna combinación.
//
// Los sellos se arman siempre igual, porque el cobro los vuelve a armar con la fila
// guardada para verificarlos:
//   ClaveSello1 = id_juego + id_ch + nu_boleto      sella nu_boleto en llave1
//   ClaveSello2 = monto    + id_ch + nu_boleto      sella nu_boleto en llave2
//   ClaveSello5 = carrera  + id_ch + nu_boleto      sella nu_boleto en llave5
// (textos pegados sin separador; el monto con TextoMontoExotico; para un pick, la carrera
// es la primera del pick).

// Los datos de un boleto tal como se guarda. fecha y hora son las de negocio (fecha y hora
// de configuracion), no las del equipo.
struct FilaBoletoExotico {
    CodigoJuego juego = CodigoJuego::Exacta;
    qint64 idCentro = 0;
    qint64 idUsuario = 0;
    qint64 idHipodromo = 0;
    qint64 carrera = 0;    // para un pick, su primera carrera
    QString jugada;
    double monto = 0;      // el monto del boleto, en dólares
    qint64 cantidad = 0;
    double factor = 0;
    QDate fecha;
    QTime hora;
};

struct ClavesSelloExotico {
    QString ClaveSello1;  // juego, centro, número: sella `llave1`
    QString ClaveSello2;  // monto, centro, número: sella `llave2`
    QString ClaveSello5;  // carrera, centro, número: sella `llave5`

    bool operator==(const ClavesSelloExotico&) const = default;
};

struct SellosExotico {
    QString llave1;
    QString llave2;
    QString llave5;

    bool operator==(const SellosExotico&) const = default;
};

// Lo que queda del boleto guardado: su clave, su número, el texto de su monto y sus sellos.
struct BoletoExoticoGuardado {
    qint64 idExotica = 0;  // la clave que dio la secuencia (NumeroRegistro)
    QString nuBoleto;      // también Textonurecuperado
    QString textoMonto;    // el monto tal como entra en ClaveSello2
    ClavesSelloExotico claves;
    SellosExotico sellos;
};

// Lo que hace de la fila de ma_exoticas la de esta venta (ver BoletoGuardadoTrasPerdida).
BoletoPropio BoletoPropioExotico(const BoletoExoticoGuardado& boleto, qint64 idUsuario, const QString& jugada);

// --- lógica pura ---------------------------------------------------------------------------

// El monto (o el factor) como texto guardado y de sellos: hasta 15 cifras significativas, sin
// ceros finales ni separador de miles, "." decimal: 3 -> "3", 1.5 -> "1.5".
QString TextoMontoExotico(double monto);

// "2", el mes y el día de la fecha de negocio con dos cifras y la clave sin ceros a la
// izquierda: 31 de diciembre, clave 1 -> "212311".
QString NumeroBoletoExotico(QDate fechaNegocio, qint64 idExotica);

ClavesSelloExotico ClavesSelloBoletoExotico(CodigoJuego juego, const QString& textoMonto, qint64 carrera,
                                            qint64 idCentro, const QString& nuBoleto);

// El número del boleto cifrado (Encriptar) bajo cada una de las tres claves.
SellosExotico SellarBoletoExotico(const ClavesSelloExotico& claves, const QString& nuBoleto);

// --- operaciones de datos (dentro de la transacción de quien llama) ----------------------

// Arma el número y los sellos con la clave que la venta tomó de la secuencia en su lectura
// (SiguienteClaveExotica) e inserta la fila de 22 columnas de ma_exoticas (estatus 0,
// cobrado 0) con todo ello en una sola sentencia. Lanza ErrorBD si algo falla (también si
// la clave no es positiva), y std::logic_error si la conexión no está en una transacción.
BoletoExoticoGuardado GuardarBoletoExotico(Conexion& con, const FilaBoletoExotico& fila, qint64 clave);

// Los valores que repiten todas las filas de combinación de un boleto.
struct DetalleCombinaciones {
    CodigoJuego juego = CodigoJuego::Exacta;  // elige la tabla y cuántas columnas de caballo
    qint64 idHipodromo = 0;
    qint64 carrera = 0;      // la carrera del exótico, o carrera_inicio del pick
    QString textoMonto;      // el monto del boleto entero en cada fila
    QDate fecha;
    QString nuBoleto;
    qint64 idCentro = 0;
    qint64 aptas = 0;        // combinaciones del boleto, en cada fila
};

// El detalle de un boleto recién guardado.
DetalleCombinaciones DetalleDeBoleto(const FilaBoletoExotico& fila, const BoletoExoticoGuardado& boleto,
                                     qint64 aptas);

// Filas de combinación por sentencia (cada una es un INSERT de varias filas).
inline constexpr qsizetype kFilasPorLote = 1000;

// Escribe una fila por combinación en la tabla del juego, en el orden dado, en INSERTs de
// varias filas (kFilasPorLote por sentencia): id_hipodromo, carrera (en los picks,
// carrera_inicio y carrera_final = inicio + tramos − 1), monto, c1..cN, fecha, nu_boleto,
// ver 0, id_ch, ret1..retN 0, aptas. Cada combinación debe tener un caballo por llegada o
// tramo del juego, todos de 1 en adelante (std::invalid_argument si no, sin escribir nada).
// Lanza ErrorBD si la base rechaza una sentencia, y std::logic_error fuera de una
// transacción.
void GuardarCombinaciones(Conexion& con, const DetalleCombinaciones& detalle, const Combinaciones& combinaciones,
                          qsizetype filasPorLote = kFilasPorLote);
