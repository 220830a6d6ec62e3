#pragma once

#include <QDate>
#include <QStringList>

class Conexion;
class Resultado;

// The results and dividends of a racetrack's races on one date: one row per race that has
// a first place (llegada1a above 0).
Resultado DividendosDelDia(Conexion& central, qint64 idHipodromo, QDate fecha);

// The 34 texts of one race's row of the list, in column order. Dividends are stored per
// betting unit and shown per two units: the win, place and show dividends of every place,
// those of a dead heat's second horse included, and the Exacta's; the Trifecta, Superfecta
// and pick dividends as stored.
QStringList TextosDividendos(const Resultado& filas, qsizetype fila);
