#pragma once

#include "core/Sesion.h"

#include <QString>

#include <optional>
#include <vector>

class Conexion;

// A racing centre as the report windows use it.
struct CentroReporte {
    qint64 id = 0;
    QString ch;
    qint64 idGrupo = 0;
    double valorDolar = 0;
    double porCentro = 0;  // por_ch, percent
    double porCasa = 0;    // por_casa, percent
};

// Which centres a user may see in the reports: every centre for "Administrador" and
// "Administrador Oculto", the own group's for a "Supervisor", the own centre otherwise.
enum class AlcanceCentros { Todos, Grupo, Propio };
AlcanceCentros AlcancePorNivel(const QString& nivel);

// The levels whose centre box is hidden: they always report on their own centre.
bool CentroFijoPorNivel(const QString& nivel);

// The centres the session may see, ordered by id_ch.
std::vector<CentroReporte> CentrosVisibles(Conexion& conexion, const Sesion& sesion);

// What an empty centre box means to a report.
enum class CajaVacia { CentroPropio, NingunCentro };

// The centre a report runs on: the own centre when the box is hidden (or empty, where that
// means the own centre), else the visible centre whose ch is the text exactly; nullopt
// when the text names no centre the user may see.
std::optional<CentroReporte> CentroElegido(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja, CajaVacia vacia);

// The centres a range report runs on: every visible centre for "TODOS" or an empty box,
// else the one the text names (none when it names no visible centre).
std::vector<CentroReporte> CentrosElegidos(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja);

// true cuando el texto nombra un centro que existe pero que un "Supervisor" no puede ver (un
// centro de otro grupo): el reporte se rechaza diciendo por qué, en lugar de no encontrar
// nada.
bool CentroDeOtroGrupo(Conexion& conexion, const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                       const QString& textoCaja);
