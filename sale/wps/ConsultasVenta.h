#pragma once

#include "core/db/Conexion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// Lo que la ventana de venta lee de la base para elegir hipódromo, carrera y caballo.
// Operaciones de datos: reciben la conexión y la fecha de negocio.

struct HipodromoDelDia {
    qint64 id = 0;
    QString nombre;
};

struct CarreraDelDia {
    qint64 carrera = 0;
    int venta = 0;  // 1 abierta a la venta
    QTime hora;     // hora de salida
};

// Un corredor de la carrera, como lo muestra la lista de caballos.
struct CorredorCarrera {
    qint64 idCarrera = 0;
    qint64 numero = 0;  // nu_caballo
    QString caballo;
    int retirado = 0;
    QTime hora;  // hora de salida (inválida si la fila no tiene)
};

// El caballo que el taquillero escribió, como lo ve la búsqueda del campo de caballo.
struct CaballoBuscado {
    QString caballo;
    int retirado = 0;
    int venta = 0;
};

// Los hipódromos activos (estatus 1) con alguna carrera en la fecha, cada uno una vez;
// ordenados por nombre o en el orden del servidor.
QList<HipodromoDelDia> HipodromosDelDia(Conexion& con, QDate fecha, bool ordenados = true);

// Las carreras del hipódromo en la fecha, por número, una fila por carrera. La carrera
// está abierta (venta 1) sólo si todas sus filas lo están; su hora es la más temprana.
QList<CarreraDelDia> CarrerasDelHipodromo(Conexion& con, QDate fecha, qint64 idHipodromo);
// Sólo las abiertas a la venta.
QList<CarreraDelDia> CarrerasAbiertas(Conexion& con, QDate fecha, qint64 idHipodromo);

// Los corredores de una carrera, por número de caballo.
QList<CorredorCarrera> CorredoresDeCarrera(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera);

// El corredor con ese número en esa carrera (el primero si hubiera dos).
std::optional<CaballoBuscado> BuscarCaballo(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera,
                                            qint64 caballo);

// valor_dolar del centro; 0 si el centro no existe.
double ValorDolarCentro(Conexion& con, qint64 idCentro);

// La primera carrera (la de menor número) del hipódromo en la fecha con el pick de n
// carreras (2 a 6) abierto; nullopt si no hay ninguna.
std::optional<qint64> PrimeraCarreraPick(Conexion& con, QDate fecha, qint64 idHipodromo, int n);
// Si el pick de n carreras está abierto en esa carrera del hipódromo.
bool PickAbierto(Conexion& con, QDate fecha, qint64 idHipodromo, qint64 carrera, int n);
