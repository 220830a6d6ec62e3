#pragma once

#include "core/db/Resultado.h"

#include <QString>
#include <QStringList>

class Conexion;

// Operaciones de la base sobre los grupos de centros (`grupos`). No leen controles. Los
// nombres se comparan con la intercalación de la base (sin distinguir mayúsculas).

// Nombres de todos los grupos, en el orden de la base.
QStringList NombresGrupos(Conexion& conexion);

// El primer grupo (por id_grupo) con ese nombre; 0 si ninguno lo tiene, como "TODOS"
// cuando ningún grupo se llama así.
qint64 IdGrupoPorNombre(Conexion& conexion, const QString& nombre);

// Nombre del grupo de esa clave; vacío si no existe.
QString NombreGrupoPorId(Conexion& conexion, qint64 idGrupo);

// Los centros del grupo de ese nombre, ordenados por nombre: id_grupo, ch, contacto,
// telefono, iniciales (el id_grupo otra vez), fecha_ingreso, por_ch, por_casa, por_admin
// y, al final, la clave id_ch del centro.
Resultado CentrosDelGrupo(Conexion& conexion, const QString& nombreGrupo);

enum class DesenlaceGrupo {
    Hecho,
    Duplicado,   // otro grupo ya tiene ese nombre
    NoExiste,    // ningún grupo tiene el nombre que se quería cambiar
    SinCambios,  // el grupo ya tenía ese nombre
};

struct ResolucionGrupo {
    DesenlaceGrupo desenlace = DesenlaceGrupo::Hecho;
    qint64 clave = 0;  // id_grupo creado o renombrado
};

// Nuevo grupo con la fila posicional de 4 columnas: clave nueva, nombre, grupo y mensajech vacíos.
ResolucionGrupo CrearGrupo(Conexion& conexion, const QString& nombre);

// Cambia el nombre del primer grupo que se llama `viejo`; los centros conservan su grupo.
ResolucionGrupo RenombrarGrupo(Conexion& conexion, const QString& viejo, const QString& nuevo);
