#pragma once

#include "admin/carrera/CarreraAdmin.h"
#include "admin/resumen/TextosResumen.h"

#include <QList>
#include <QString>

class Conexion;

// Lecturas del monitor de ventas, del resumen del día y del cuadre de caja por taquilla.
namespace admin {

enum class PoolMonitor { Win = 0, Place = 1, Show = 2 };

// Unidades vendidas por caballo en el pool de la carrera, de todos los centros.
QList<VentaCaballo> VentasPorCaballo(Conexion& conexion, const CarreraAdmin& carrera, PoolMonitor pool);

double ValorGanador(Conexion& conexion);

// Ventas, pagado y premios de ganador/place/show de la fecha, en una sola pasada.
ResumenDia LeerResumenDia(Conexion& conexion, const QDate& fecha);

struct CuadreTaquillero {
    qint64 idUsuario = 0;
    QString usuario;
    double venta = 0;
    double pagado = 0;
    double porPagar = 0;
    double saldo() const { return venta - pagado - porPagar; }
    double caja() const { return venta - pagado; }
};

struct CuadreCaja {
    bool centroEncontrado = false;
    QList<CuadreTaquillero> taquilleros;  // sólo los que vendieron
    CuadreTaquillero total;
};

// Cuadre de la fecha del centro con ese nombre: ganador/place/show y exóticos juntos, cada
// mitad que no pasa de 0 cuenta 0.
CuadreCaja LeerCuadreCaja(Conexion& conexion, const QString& centro, const QDate& fecha);

// Caracteres que admite el mensaje general a las taquillas (su columna admite 500).
inline constexpr int kLargoMensaje = 400;

// El mensaje general a las taquillas; false si no hay fila de configuración.
bool GuardarMensaje(Conexion& conexion, const QString& mensaje);
bool BorrarMensajes(Conexion& conexion);

}  // namespace admin
