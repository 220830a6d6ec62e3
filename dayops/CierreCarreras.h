#pragma once

#include "core/db/Resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

class Conexion;

// ---- Pure logic --------------------------------------------------------------------

// Whole minutes from the business clock to a post time, both cut to hh:mm; negative once
// the post time has passed.
int MinutosHasta(QTime horaCarrera, QTime reloj);

// The race number at the start of a text ("5", "5 " -> 5; "Todas", "" -> 0).
qint64 NumeroCarreraTecleado(const QString& texto);

// ---- Data operations ----------------------------------------------------------------

// Closes every game (the seven sale flags) of each race of the business date whose post
// time is before the business clock cut to minutes and that is still open for any game.
// One statement; gives the rows changed.
qint64 CerrarCarrerasVencidas(Conexion& conexion);

enum class ListaCarreras { Todas, Abiertas, Cerradas };

// The business date's races, one row per race: hipodromo, carrera, hora, venta (and, for
// the open races of one racetrack, id_hipodromo). "TODOS" covers every racetrack.
Resultado ListarCarreras(Conexion& conexion, ListaCarreras lista, const QString& hipodromo);

// Active racetracks with races on the business date, by name.
QStringList HipodromosDelDia(Conexion& conexion);
// The open races (number and post time) of a racetrack on the business date.
QStringList CarrerasAbiertasDe(Conexion& conexion, const QString& hipodromo);

std::optional<qint64> IdHipodromoPorNombre(Conexion& conexion, const QString& hipodromo);

enum class CambioCarrera {
    Hecho,
    SinCarrera,  // no runner row of that race
    SinCambio,   // it already was in that state
};

// Closes every game of the race, or reopens win/place/show and exotics, the auction and
// Pick 2; one transaction, after locking the race's rows.
CambioCarrera CerrarCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha);
CambioCarrera AbrirCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha);

struct ResultadoDesplazamiento {
    bool hecho = false;
    QList<qint64> carreras;        // races moved
    std::optional<qint64> fallida;  // the race that could not move (past midnight)
    qint64 idHipodromo = 0;
};

// Moves the post times of the open races of a racetrack on the date by a number of minutes
// (negative: earlier): every open race when carrera is "Todas" or empty, else the race of
// that number. All or nothing: nothing moves when no race was selected or one would leave
// the day (before 00:00 or after 23:59).
ResultadoDesplazamiento DesplazarHoras(Conexion& conexion, const QString& hipodromo, const QString& carrera,
                                       QDate fecha, int minutos);

// Minutes from the business clock to the earliest post time of the racetrack's open races
// on the business date; nullopt when it has none.
std::optional<int> MinutosProximaCarrera(Conexion& conexion, qint64 idHipodromo);
