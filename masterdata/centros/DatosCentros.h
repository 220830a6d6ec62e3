#pragma once

#include "core/db/Resultado.h"
#include "masterdata/centros/CamposCentro.h"

#include <QString>
#include <QStringView>

class Conexion;

// Operaciones de la base de la ventana de centros hípicos. No leen controles; los cambios
// se aplican al centro por su clave id_ch.

// Todos los centros por nombre: id_ch, ch, contacto, telefono, fecha_ingreso, por_ch,
// por_casa, por_admin.
Resultado ListaCentros(Conexion& conexion);

// Los centros cuyo nombre, contacto o teléfono contienen el texto (el vacío los da
// todos): id_grupo, ch, contacto, telefono, fecha_ingreso, por_ch, por_casa, por_admin y,
// al final, la clave id_ch.
Resultado BuscarCentros(Conexion& conexion, const QString& texto);

// La fila completa del centro de esa clave (vacía si no existe).
Resultado CentroPorClave(Conexion& conexion, qint64 idCentro);

// ¿Tiene otro centro (distinto de `salvo`) ese nombre, sin distinguir mayúsculas ni
// blancos de los extremos?
bool NombreCentroOcupado(Conexion& conexion, const QString& nombre, qint64 salvo = 0);

enum class DesenlaceCentro {
    Hecho,
    Duplicado,         // otro centro tiene ese nombre
    SinCambios,        // el centro ya tenía esos datos
    NoExiste,          // no hay centro con esa clave
    TieneBoletos,      // el centro o uno de sus usuarios tiene boletos de la fecha de negocio
    UsuarioSuperior,   // el centro tiene usuarios de un nivel por encima del editor
};

struct ResolucionCentro {
    DesenlaceCentro desenlace = DesenlaceCentro::Hecho;
    qint64 clave = 0;
};

// Nuevo centro con las 31 columnas de la ficha (ticket_cobro 1). Niega un nombre que ya
// existe en la misma sentencia.
ResolucionCentro CrearCentro(Conexion& conexion, const FichaCentro& ficha);

// Escribe las 29 columnas de la ficha, todas menos el nombre y ticket_cobro.
ResolucionCentro ModificarCentro(Conexion& conexion, qint64 idCentro, const FichaCentro& ficha);

// Cambia el nombre del centro; la fila de cupos del centro (venta_cupo_ganadores, que se
// busca por nombre) pasa al nombre nuevo en la misma transacción.
ResolucionCentro RenombrarCentro(Conexion& conexion, qint64 idCentro, const QString& nuevo);

// Borra el centro, sus usuarios y su fila de cupos en una transacción, salvo que tenga
// boletos de la fecha de negocio (suyos o de sus usuarios) o usuarios de un nivel que el
// editor no puede manejar.
ResolucionCentro EliminarCentro(Conexion& conexion, qint64 idCentro, QStringView nivelEditor);
