#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Conexion;
struct ParDia;

// What the archive did with one table pair.
struct ResultadoPar {
    int fila = 0;
    qint64 trabajo = 0;    // working rows of the date
    qint64 copiadas = 0;   // new history rows
    qint64 omitidas = 0;   // working rows already in the history
    qint64 alDia = 0;      // history rows brought in step with their working row
};

// Copies the date's working rows of the pair that its history lacks, server side, and
// brings the history rows already there in step with their working row (status, prize,
// payment date, seals, scratches...). A history ticket already paid is left as it is.
// One transaction, after locking the settings row; refused (ErrorArchivo) while a race
// of the date is open for some game.
ResultadoPar ArchivarPar(Conexion& conexion, const ParDia& par, QDate fecha);

struct ResultadoArchivo {
    QString rechazo;              // why nothing was done (a race still open)
    QList<ResultadoPar> pares;    // the pairs done, in order
    qint64 totales = 0;           // day-totals rows written or recomputed
    QString fallo;                // the failure that stopped the run, if any
    bool completo() const { return rechazo.isEmpty() && fallo.isEmpty(); }
};

// The whole archive of a date: the ten pairs in order, each in its own transaction, then
// the day totals per centre. A failure stops the run: the pair that failed is unchanged,
// the pairs before it stay archived.
ResultadoArchivo ArchivarDia(Conexion& conexion, QDate fecha);

// A race of the date is open: the archive waits until the races are closed.
QString RechazoCarrerasAbiertas(QDate fecha);

// The report of a run: one line per pair that had rows, then the day totals.
QString InformeArchivo(const ResultadoArchivo& resultado);
