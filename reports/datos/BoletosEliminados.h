#pragma once

#include <QDate>

class Conexion;
class Resultado;

// The cancelled tickets of one centre and date, from the cancellation logs, in the order
// of their time of sale; rows of race 0 are left out, as are rows whose racetrack or user
// no longer exists.
enum class TipoEliminados { Directa, Exoticas };

// Columns, in list order. Directa: hipodromo, carrera, caballo, win, place, showj,
// usuario, hora, nu_boleto, motivo, hora_operacion, id_usuariointo. Exoticas: hipodromo,
// carrera, monto, jugada, factor, usuario, hora, nu_boleto, motivo, hora_operacion,
// cantidad, id_usuariointo.
Resultado BuscarBoletosEliminados(Conexion& central, TipoEliminados tipo, qint64 idCentro, QDate fecha);
