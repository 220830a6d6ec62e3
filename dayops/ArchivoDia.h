#pragma once

#include "core/Avance.h"

#include <QDate>
#include <QList>
#include <QString>

class Conexion;

// What the archive did with one table pair.
struct ResultadoPar {
    int fila = 0;
    qint64 trabajo = 0;    // working rows of the date
    qint64 copiadas = 0;   // new history rows
    qint64 omitidas = 0;   // working rows already in the history
    qint64 alDia = 0;      // history rows brought in step with their working row
};

struct ResultadoArchivo {
    QString rechazo;              // why nothing was done (a race still open)
    QList<ResultadoPar> pares;    // the pairs done, in order
    qint64 totales = 0;           // day-totals rows written or recomputed
    QString fallo;                // the failure that stopped the run, if any (a lost connection says so)
    bool completo() const { return rechazo.isEmpty() && fallo.isEmpty(); }
};

// El archivo entero de una fecha: una operación en una transacción (repetida ante un bloqueo
// mutuo) que primero bloquea la fila de configuración y se rechaza mientras alguna carrera
// de la fecha esté abierta para algún juego. Para cada uno de los diez pares, en orden, copia
// en el servidor las filas de trabajo de la fecha que su historia no tiene y pone al día las
// que ya están (estatus, premio, fecha de cobro, sellos, retiros...; un boleto de la
// historia ya pagado queda como está); luego los totales del día por centro. Una falla deja
// la historia y los totales como estaban. `avance` oye cada par antes de guardarlo ("1 de
// 10"...) y luego los totales, dentro de la misma transacción (de nuevo desde el primero si se
// repite).
ResultadoArchivo ArchivarDia(Conexion& conexion, QDate fecha, const Avance& avance = {});

// El paso de los totales del día, tal como lo cuenta el avance del archivo.
QString PasoTotalesArchivo();

// A race of the date is open: the archive waits until the races are closed.
QString RechazoCarrerasAbiertas(QDate fecha);

// The report of a run: one line per pair that had rows, then the day totals.
QString InformeArchivo(const ResultadoArchivo& resultado);
