#pragma once

#include "core/db/Resultado.h"
#include "masterdata/usuarios/ReglasNiveles.h"

#include <QDate>
#include <QString>
#include <optional>

class Conexion;

// Operaciones de la base de la ventana de usuarios. Ninguna lee controles; todas reciben
// la conexión. Las claves llegan ya cifradas: aquí nunca pasa una clave en claro.

// Lo que se guarda de un usuario (sin su clave).
struct FichaUsuario {
    QString usuario;
    QString estatus;
    qint64 idCentro = 0;
    QString nombre;
    QString nivel;
    QDate fechaIngreso;
    int mascara = 0;
    // En una modificación, fecha_ingreso como se leyó al mostrar el usuario: si la fecha no
    // cambió no se escribe, y si cambió sólo se escribe mientras la fila conserve la leída (un
    // ingreso registrado entretanto no se deshace). Inválida: se escribe sin condición.
    QDate fechaLeida;
};

// El mensaje si un texto de la ficha no se guardaría tal cual (fuera del juego de caracteres
// de la base o más largo que su columna), nombrando su campo; vacío si todos se guardan. El
// login sólo se revisa en un alta (`conLogin`): después no cambia.
QString RechazoFichaUsuario(const FichaUsuario& ficha, bool conLogin);

// Usuarios que recorre la navegación de un "Administrador": todos menos los
// "Administrador Oculto", sin la columna clave.
Resultado UsuariosNavegables(Conexion& conexion);
// El usuario de esa clave (id_usuario), sin la columna clave.
Resultado UsuarioPorClave(Conexion& conexion, qint64 idUsuario);
// Los usuarios del centro de ese nombre con las columnas de su centro, sin la clave.
Resultado UsuariosDelCentro(Conexion& conexion, const QString& nombreCentro);

// Nombres `ch` de todos los centros, en el orden de la base.
QStringList NombresCentros(Conexion& conexion);
std::optional<qint64> IdCentroPorNombre(Conexion& conexion, const QString& nombreCentro);
std::optional<QString> NombreCentroPorId(Conexion& conexion, qint64 idCentro);

// ¿Hay un usuario con ese login, sin distinguir mayúsculas?
bool LoginOcupado(Conexion& conexion, const QString& login);

enum class Desenlace {
    Hecho,
    Duplicado,       // otro usuario tiene ya ese login
    SinCambios,      // el usuario existe y ya tenía esos datos
    NoExiste,        // no hay usuario con esa clave
    Nivel,           // lo niegan las reglas de niveles (falla)
    TieneBoletos,    // vendió boletos en la fecha de negocio
};

struct Resolucion {
    Desenlace desenlace = Desenlace::Hecho;
    std::optional<FallaNivel> falla;  // con Desenlace::Nivel
    qint64 clave = 0;                 // id_usuario del usuario creado
};

// Crea el usuario con la fila posicional de 13 columnas (id_usuario 0 en la posición 7).
// Niega un login que ya existe con cualquier combinación de mayúsculas.
Resolucion CrearUsuario(Conexion& conexion, const FichaUsuario& ficha, const QString& claveCifrada,
                        QStringView nivelEditor);

// Cambia el usuario de esa clave. Sin claveCifrada la clave guardada se conserva. El login
// no cambia.
Resolucion ModificarUsuario(Conexion& conexion, qint64 idUsuario, const FichaUsuario& ficha,
                            const std::optional<QString>& claveCifrada, QStringView nivelEditor);

// Borra el usuario de esa clave, salvo que haya vendido boletos en la fecha de negocio.
Resolucion EliminarUsuario(Conexion& conexion, qint64 idUsuario, QStringView nivelEditor);

// Acciones sobre todos los usuarios de un centro que el editor puede manejar (nunca los
// de un nivel por encima del suyo). Devuelven las filas cambiadas.
enum class AccionCentro { Suspender, Activar, Liberar };
qint64 AplicarAccionCentro(Conexion& conexion, const QString& nombreCentro, AccionCentro accion,
                           QStringView nivelEditor);
