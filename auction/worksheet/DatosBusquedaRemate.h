#pragma once

#include "core/db/Resultado.h"

#include <QDate>
#include <QString>

#include <optional>

class Conexion;

// Las vistas de la búsqueda de remates del administrador.

// Pares (carrera, hipodromo) distintos de la fecha con win = 0 (sin confirmar) o win > 0
// (confirmadas); cuentan las filas de todos los centros.
Resultado CarrerasDeRemate(Conexion& conexion, const QDate& fecha, bool confirmadas);
// Todas las columnas de las filas de la carrera en el centro, por número de caballo.
Resultado FilasCompletasRemate(Conexion& conexion, const QDate& fecha, int carrera, qint64 idHipodromo,
                               qint64 idCentro);
// id_ch del centro por su nombre.
std::optional<qint64> BuscarCentro(Conexion& conexion, const QString& nombre);
