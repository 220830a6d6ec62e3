#pragma once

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
    QString fallo;                // the failure that stopped the run, if any
    bool completo() const { return rechazo.isEmpty() && fallo.isEmpty(); }
};

// The whole archive of a date, one business operation in one transaction (repeated after a
// deadlock) that first locks the settings row and is refused while a race of the date is
// open for some game: for each of the ten pairs in order, the date's working rows its
// history lacks are copied, server side, and the history rows already there are brought in
// step with their working row (status, prize, payment date, seals, scratches...; a history
// ticket already paid is left as it is); then the day totals per centre. A failure leaves
// the history and the totals as they were.
ResultadoArchivo ArchivarDia(Conexion& conexion, QDate fecha);

// A race of the date is open: the archive waits until the races are closed.
QString RechazoCarrerasAbiertas(QDate fecha);

// The report of a run: one line per pair that had rows, then the day totals.
QString InformeArchivo(const ResultadoArchivo& resultado);
