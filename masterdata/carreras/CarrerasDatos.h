#pragma once

#include "core/db/Resultado.h"
#include "masterdata/carreras/ReglasCarreras.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Conexion;

// Operaciones de datos de la ventana de carreras: tarjetas de carreras (tabla carreras),
// catálogo de nombres (caballos) y purgas. Las escrituras de más de una fila van en una
// transacción; las que cambian una carrera o un caballo lo bloquean antes de comprobar.
namespace carreras {

// Id del hipódromo con ese nombre; nullopt para el texto vacío o un nombre que no existe.
std::optional<qint64> IdHipodromo(Conexion& conexion, const QString& nombre);
// Nombres de los hipódromos activos, por nombre.
QStringList HipodromosActivos(Conexion& conexion);

// Nombres del catálogo que contienen el texto en cualquier parte (el vacío, todos).
QStringList BuscarNombres(Conexion& conexion, const QString& texto);

// Número propuesto para el próximo caballo de la carrera (ProponerNumero).
qint64 NumeroPropuesto(Conexion& conexion, const IdCarrera& carrera);

struct Corredor {
    qint64 idCarrera = 0;
    qint64 numero = 0;
    QString caballo;
    bool retirado = false;
};

// Caballos de la carrera por número.
QList<Corredor> CorredoresDeCarrera(Conexion& conexion, const IdCarrera& carrera);
// id_carrera, nu_caballo, caballo y hora de los caballos de la carrera, por número.
Resultado GrillaDeCarrera(Conexion& conexion, const IdCarrera& carrera);

struct Alta {
    enum class Estado { Guardado, NumeroRepetido } estado = Estado::Guardado;
    qint64 idCarrera = 0;      // clave de la fila nueva
    bool nombreNuevo = false;  // el nombre entró al catálogo
};

// Inscribe el caballo con la fila completa de carreras y, si el nombre no está en el
// catálogo, lo agrega con la fecha de la carrera. Un número ya inscrito en la carrera no
// se agrega otra vez.
Alta GuardarCorredor(Conexion& conexion, const CorredorNuevo& corredor);

// Cambia la hora de partida en todas las filas de la carrera; devuelve cuántos caballos
// tiene la carrera (0: no hay carrera y nada cambió).
qint64 CambiarHora(Conexion& conexion, const IdCarrera& carrera, QTime hora);

// El nuevo nombre de un caballo, buscado por su número; false si ya no está en la carrera.
bool RenombrarCorredor(Conexion& conexion, const IdCarrera& carrera, qint64 numero, const QString& nombre);

struct Baja {
    enum class Estado { Eliminado, NoExiste, TieneBoletos } estado = Estado::NoExiste;
    qint64 filas = 0;    // filas de carreras eliminadas
    qint64 boletos = 0;  // boletos que impidieron la baja
};

// Elimina la carrera entera o un caballo, salvo que tenga boletos del día.
Baja EliminarCarrera(Conexion& conexion, const IdCarrera& carrera);
Baja EliminarCorredor(Conexion& conexion, const IdCarrera& carrera, qint64 numero);

// Quita el nombre del catálogo; devuelve las filas eliminadas. Los caballos ya inscritos
// con ese nombre no cambian.
qint64 EliminarNombre(Conexion& conexion, const QString& nombre);

struct Purga {
    enum class Estado { Hecha, FechaPosterior, TieneBoletos } estado = Estado::Hecha;
    qint64 carreras = 0;  // filas de carreras eliminadas
    qint64 bitacora = 0;  // filas de bitacora eliminadas
    qint64 remates = 0;   // filas de carreras_remate eliminadas
    qint64 boletos = 0;   // boletos del día que impidieron la purga
    QDate fechaNegocio;
};

// Borra las carreras de todos los hipódromos con fecha anterior a la dada. No se purga
// más allá de la fecha de trabajo ni carreras que tengan boletos del día.
Purga PurgarCarrerasViejas(Conexion& conexion, QDate antesDe);
// Borra las filas de bitacora y de carreras_remate con fecha anterior a la dada, en una
// transacción. No se purga más allá de la fecha de trabajo.
Purga PurgarRematesYBitacora(Conexion& conexion, QDate antesDe);

}  // namespace carreras
