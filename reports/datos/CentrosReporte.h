#pragma once

#include "core/Sesion.h"

#include <QString>

#include <optional>
#include <vector>

class Conexion;

// Un centro hípico tal como lo usan las ventanas de reportes.
struct CentroReporte {
    qint64 id = 0;
    QString ch;
    qint64 idGrupo = 0;
    double valorDolar = 0;
    double porCentro = 0;  // por_ch, percent
    double porCasa = 0;    // por_casa, percent
};

// Qué centros puede ver un usuario en los reportes: todos los centros para "Administrador" y
// "Administrador Oculto", los de su propio grupo para un "Supervisor", si no su propio centro.
enum class AlcanceCentros { Todos, Grupo, Propio };
AlcanceCentros AlcancePorNivel(const QString& nivel);

// Los niveles cuya caja de centros está oculta: siempre reportan sobre su propio centro.
bool CentroFijoPorNivel(const QString& nivel);

// Los centros que la sesión puede ver, ordenados por id_ch.
std::vector<CentroReporte> CentrosVisibles(Conexion& conexion, const Sesion& sesion);

// Lo que significa para un reporte una caja de centros vacía.
enum class CajaVacia { CentroPropio, NingunCentro };

// El centro sobre el que corre un reporte: el propio centro cuando la caja está oculta (o
// vacía, donde eso significa el propio centro), si no el centro visible cuyo ch es
// exactamente el texto; nullopt cuando el texto no nombra ningún centro que el usuario pueda ver.
std::optional<CentroReporte> CentroElegido(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja, CajaVacia vacia);

// Los centros sobre los que corre un reporte de rango: todos los centros visibles para
// "TODOS" o una caja vacía, si no el que nombra el texto (ninguno cuando no nombra un centro
// visible).
std::vector<CentroReporte> CentrosElegidos(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja);

// true cuando el texto nombra un centro que existe pero que un "Supervisor" no puede ver (un
// centro de otro grupo): el reporte se rechaza diciendo por qué, en lugar de no encontrar
// nada.
bool CentroDeOtroGrupo(Conexion& conexion, const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                       const QString& textoCaja);
