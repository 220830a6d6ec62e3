#pragma once

#include "admin/carrera/CarreraAdmin.h"
#include "core/Codigos.h"

#include <QList>
#include <QString>

#include <array>

class Conexion;

// La venta de cada juego de una carrera, el bloqueo de sus caballos y la apuesta máxima de
// ganador por caballo. Cada operación bloquea primero las filas de la carrera (FOR UPDATE).
namespace admin {

// Los siete juegos que se abren y cierran, en el orden de Frame_Abrir(0) a Frame_Abrir(6).
inline constexpr std::array<const char*, 7> kColumnasVenta = {"venta", "venta_rm", "ventap2", "ventap3",
                                                              "ventap4", "ventap5", "ventap6"};

// Una fila del cuadro de caballos de la carrera.
struct CorredorAdmin {
    qint64 idCarrera = 0;
    qint64 numero = 0;
    QString caballo;
    int retirado = 0;
    int estado = 0;
};

struct CarreraCargada {
    QList<CorredorAdmin> corredores;       // en el orden de id_carrera
    std::array<bool, 7> abierta{};         // por juego, como kColumnasVenta
};

CarreraCargada CargarCarrera(Conexion& conexion, const CarreraAdmin& carrera);

// Hipódromos activos con carreras en la fecha: id y nombre, por nombre.
struct HipodromoDelDia {
    qint64 id = 0;
    QString nombre;
};
QList<HipodromoDelDia> HipodromosDelDia(Conexion& conexion, const QDate& fecha, bool porNombre = true);

// La carrera que se muestra al elegir un hipódromo: la más baja abierta (venta = 1) de la
// fecha; si ninguna lo está, la más alta guardada del hipódromo en cualquier fecha (0 si no
// tiene ninguna).
qint64 CarreraInicial(Conexion& conexion, qint64 idHipodromo, const QDate& fecha);

// Los resultados de la carrera ya se procesaron (div_win1a > 0).
bool CarreraProcesada(Conexion& conexion, const CarreraAdmin& carrera);

// Abre (1) o cierra (0) los juegos marcados en todas las filas de la carrera y escribe vv.
// Devuelve las filas de la carrera: 0 si no existe, y entonces nada cambió.
qint64 FijarVenta(Conexion& conexion, const CarreraAdmin& carrera, const std::array<bool, 7>& juegos, bool abrir);

// Estado (EstadoCaballo) del caballo de la carrera; false si no está en ella.
bool FijarEstadoCaballo(Conexion& conexion, const CarreraAdmin& carrera, qint64 caballo, EstadoCaballo estado);

// Apuesta máxima de ganador de un caballo o de todos los de la carrera (caballo = 0); devuelve
// los caballos que la recibieron.
qint64 FijarMaximoGanador(Conexion& conexion, const CarreraAdmin& carrera, qint64 caballo, qint64 monto);

// Cupos de los caballos 1 a 16 del centro (cab1 a cab16 de venta_cupo_ganadores); vacío si
// el centro no tiene fila.
QList<double> CuposDelCentro(Conexion& conexion, const QString& centro);

}  // namespace admin
