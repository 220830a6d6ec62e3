#pragma once

#include "sale/payment/CuadreTaquilla.h"

#include <QDate>

#include <optional>

class Conexion;

// Qué boletos cuenta el cuadre: los de un usuario en una fecha, de todos los hipódromos o de
// uno, de todas las carreras o de una.
struct FiltroCuadre {
    QDate fecha;
    qint64 idUsuario = 0;
    bool historico = false;        // lee map_ventaspasadas y maex_ventaspasadas
    qint64 idHipodromo = 0;        // 0: todos
    std::optional<qint64> carrera; // sin valor: todas
    CuentaVentaSinMonto regla = CuentaVentaSinMonto::SinCantidad;
};

CuadreTaquilla CalcularCuadre(Conexion& conexion, const FiltroCuadre& filtro);
