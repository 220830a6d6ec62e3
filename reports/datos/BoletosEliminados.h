#pragma once

#include <QDate>

class Conexion;
class Resultado;

// Los boletos anulados de un centro y fecha, de los registros de anulación, en el orden de
// su hora de venta; se dejan fuera las filas de la carrera 0, y también las filas cuyo
// hipódromo o usuario ya no existe.
enum class TipoEliminados { Directa, Exoticas };

// Columnas, en el orden de la lista. Directa: hipodromo, carrera, caballo, win, place, showj,
// usuario, hora, nu_boleto, motivo, hora_operacion, id_usuariointo. Exoticas: hipodromo,
// carrera, monto, jugada, factor, usuario, hora, nu_boleto, motivo, hora_operacion,
// cantidad, id_usuariointo.
Resultado BuscarBoletosEliminados(Conexion& central, TipoEliminados tipo, qint64 idCentro, QDate fecha);
