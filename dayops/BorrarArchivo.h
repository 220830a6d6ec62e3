#pragma once

#include <QDate>
#include <QString>

class Conexion;

struct ResultadoBorrado {
    bool borrado = false;
    QString motivo;  // why it was refused
    qint64 filas = 0;
};

// Deletes the date's rows of the history table of a panel row (0 to 9), or the date's day
// totals (row 10). A history table is refused unless its working table still holds at
// least as many rows of the date (so the archive can write them again); the day totals
// are refused unless the date's working tickets still exist. One transaction, after
// locking the settings row.
ResultadoBorrado BorrarArchivo(Conexion& conexion, int fila, QDate fecha);

// The two ticket archives together (exotic and pick tickets first, then win/place/show),
// on the same condition for each, in one transaction.
ResultadoBorrado BorrarVentasGuardadas(Conexion& conexion, QDate fecha);
