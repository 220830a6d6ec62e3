#pragma once

#include <QList>
#include <QString>

class ErrorBD;
class QWidget;

// Mensajes comunes de las ventanas de datos maestros.
namespace MensajesMaestros {

// Resultados de una acción que cambió la base (icono de información, "Información del Sistema").
void Almacenado();   // "Los datos fueron almacenados satisfactoriamente"
void Modificado();   // "Los datos fueron Modificados satisfactoriamente"
void Eliminado();    // "El Registro fue Eliminado Satisfactoriamente"

// La pregunta previa a todo borrado; true sólo para Sí.
bool ConfirmarBorrado();

// Campos obligatorios vacíos: el mensaje y la marca amarilla en cada campo dado.
void Requeridos(const QList<QWidget*>& vacios);

// La sentencia no cambió ninguna fila: nunca se informa éxito en ese caso.
void SinCambios();          // el registro existe pero ya tenía esos datos
void RegistroInexistente();  // el registro ya no está en la base
// El desenlace de una acción que no cambió nada y no tiene aviso propio: SinCambios si el
// registro ya tenía esos datos, RegistroInexistente en cualquier otro caso.
template <typename Desenlace>
void NoCambiado(Desenlace desenlace)
{
    if (desenlace == Desenlace::SinCambios)
        SinCambios();
    else
        RegistroInexistente();
}

// Una falla de la base, en palabras del sistema (nunca el texto crudo del servidor).
void ErrorBase(const ErrorBD& error);
// En los pasos que terminan sin mensaje: sólo se avisa si se perdió la conexión.
void FallaSilenciosa(const ErrorBD& error);

// Un monto o porcentaje que no es un número.
void MontoInvalido(const QString& campo, const QString& texto);

// Un valor que la base no guardaría tal cual: el mensaje de ValoresGuardables.h, que nombra
// el campo y su límite.
void NoGuardable(const QString& rechazo);

inline const QString TituloSistema = QStringLiteral("Información del Sistema");

}  // namespace MensajesMaestros
