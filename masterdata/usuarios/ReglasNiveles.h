#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Quién puede crear, cambiar o borrar usuarios de qué nivel. Sólo "Administrador" y
// "Administrador Oculto" administran usuarios; nadie crea, cambia ni concede un nivel
// por encima del suyo, y las cuentas "Administrador Oculto" sólo las maneja un
// "Administrador Oculto".

// Rango de un nivel: "Administrador Oculto" 5, "Administrador" 4, "Gerente" 3,
// "Supervisor" 2, "Taquilla", "Subasta" y "Socio" 1; 0 para un texto que no es un nivel.
int RangoNivel(QStringView nivel);

bool AdministraUsuarios(QStringView nivelEditor);

// Niveles que la lista de niveles ofrece al editor, en su orden; vacía si no administra.
QStringList NivelesOfrecidos(QStringView nivelEditor);

// Niveles por encima del editor: los usuarios que no puede tocar.
QStringList NivelesSuperiores(QStringView nivelEditor);

enum class FallaNivel {
    SinPermiso,      // el editor no administra usuarios
    NivelNoValido,   // el nivel escrito no es uno de la lista
    NivelSuperior,   // el usuario o el nivel pedido está por encima del editor
};

// Crear un usuario con nivelNuevo.
std::optional<FallaNivel> RevisarAlta(QStringView nivelEditor, QStringView nivelNuevo);
// Cambiar un usuario que tiene nivelActual para dejarlo con nivelNuevo. Conservar el
// nivel que ya tiene vale aunque la lista no lo ofrezca (un "Administrador Oculto" que
// cambia la clave de otro).
std::optional<FallaNivel> RevisarCambio(QStringView nivelEditor, QStringView nivelActual, QStringView nivelNuevo);
// Borrar, suspender o activar un usuario de nivelActual.
std::optional<FallaNivel> RevisarManejo(QStringView nivelEditor, QStringView nivelActual);

QString TextoFallaNivel(FallaNivel falla, QStringView nivel);
