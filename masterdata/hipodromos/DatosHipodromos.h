#pragma once

#include "core/db/Resultado.h"
#include "masterdata/hipodromos/LimitesClase.h"

#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// Operaciones de la base de la ventana de hipódromos. No leen controles.

// Hipódromos con su clase (id_hipodromo, hipodromo, estatus, clase), en el orden de la
// base; con filtro, sólo los que contienen ese texto en el nombre (patrón LIKE).
Resultado ListaHipodromos(Conexion& conexion, const QString& filtro = {});

// ¿Tiene otro hipódromo (distinto de `salvo`) ese nombre, sin distinguir mayúsculas ni
// blancos de los extremos?
bool NombreHipodromoOcupado(Conexion& conexion, const QString& nombre, qint64 salvo = 0);

// Nombres de las clases en el orden de la base.
QStringList ClasesHipodromo(Conexion& conexion);
// La primera clase con ese nombre.
std::optional<qint64> IdClasePorNombre(Conexion& conexion, const QString& clase);
// Los límites de la primera clase con ese nombre.
std::optional<ValoresLimites> LimitesDeClase(Conexion& conexion, const QString& clase);

enum class DesenlaceHipodromo {
    Hecho,
    Duplicado,     // otro hipódromo tiene ese nombre (sin distinguir mayúsculas)
    SinCambios,    // el registro ya tenía esos datos
    NoExiste,      // no hay registro con esa clave (o esa clase)
    TieneBoletos,  // hay boletos del hipódromo en la fecha de negocio
};

struct ResolucionHipodromo {
    DesenlaceHipodromo desenlace = DesenlaceHipodromo::Hecho;
    qint64 clave = 0;
};

// Nuevo hipódromo activo (estatus 1) de esa clase.
ResolucionHipodromo CrearHipodromo(Conexion& conexion, const QString& nombre, qint64 idClase);
ResolucionHipodromo ModificarHipodromo(Conexion& conexion, qint64 idHipodromo, const QString& nombre, int estatus,
                                       qint64 idClase);
ResolucionHipodromo EliminarHipodromo(Conexion& conexion, qint64 idHipodromo);
// Los once límites de la primera clase con ese nombre.
ResolucionHipodromo GuardarLimites(Conexion& conexion, const QString& clase, const ValoresLimites& limites);
