#pragma once

#include "core/db/Resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

class Conexion;

// ---- Lógica pura --------------------------------------------------------------------

// Minutos enteros del reloj de negocio a una hora de salida, ambos cortados a hh:mm;
// negativos una vez pasada la hora de salida.
int MinutosHasta(QTime horaCarrera, QTime reloj);

// El número de carrera al comienzo de un texto ("5", "5 " -> 5; "Todas", "" -> 0).
qint64 NumeroCarreraTecleado(const QString& texto);

// ---- Operaciones de datos -----------------------------------------------------------

// Cierra todos los juegos (las siete marcas de venta) de cada carrera de la fecha de negocio
// cuya hora de salida es anterior al reloj de negocio cortado a minutos y que sigue abierta
// para algún juego. Una sentencia; da las filas cambiadas.
qint64 CerrarCarrerasVencidas(Conexion& conexion);

enum class ListaCarreras { Todas, Abiertas, Cerradas };

// Las carreras de la fecha de negocio, una fila por carrera: hipodromo, carrera, hora, venta
// (y, para las carreras abiertas de un hipódromo, id_hipodromo). "TODOS" abarca todos los
// hipódromos.
Resultado ListarCarreras(Conexion& conexion, ListaCarreras lista, const QString& hipodromo);

// Los hipódromos activos con carreras en la fecha de negocio, por nombre.
QStringList HipodromosDelDia(Conexion& conexion);
// Las carreras abiertas (número y hora de salida) de un hipódromo en la fecha de negocio.
QStringList CarrerasAbiertasDe(Conexion& conexion, const QString& hipodromo);

std::optional<qint64> IdHipodromoPorNombre(Conexion& conexion, const QString& hipodromo);

enum class CambioCarrera {
    Hecho,
    SinCarrera,  // ninguna fila de ejemplar de esa carrera
    SinCambio,   // ya estaba en ese estado
};

// Cierra todos los juegos de la carrera, o reabre ganador/place/show y exóticas, el remate y
// el Pick 2; una transacción, después de bloquear las filas de la carrera.
CambioCarrera CerrarCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha);
CambioCarrera AbrirCarrera(Conexion& conexion, qint64 idHipodromo, qint64 carrera, QDate fecha);

struct ResultadoDesplazamiento {
    bool hecho = false;
    QList<qint64> carreras;        // carreras movidas
    std::optional<qint64> fallida;  // la carrera que no se pudo mover (pasaría de medianoche)
    qint64 idHipodromo = 0;
};

// Mueve las horas de salida de las carreras abiertas de un hipódromo en la fecha un número
// de minutos (negativo: más temprano): todas las carreras abiertas cuando carrera es "Todas"
// o está vacía, si no la carrera de ese número. Todo o nada: no se mueve nada cuando no se
// eligió ninguna carrera o una saldría del día (antes de 00:00 o después de 23:59).
ResultadoDesplazamiento DesplazarHoras(Conexion& conexion, const QString& hipodromo, const QString& carrera,
                                       QDate fecha, int minutos);

// Minutos del reloj de negocio a la hora de salida más temprana de las carreras abiertas del
// hipódromo en la fecha de negocio; nullopt cuando no tiene ninguna.
std::optional<int> MinutosProximaCarrera(Conexion& conexion, qint64 idHipodromo);
