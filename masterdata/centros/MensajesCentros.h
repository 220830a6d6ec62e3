#pragma once

#include <QString>

#include <optional>

// Mensajes propios de la ventana de centros hípicos y de sus grupos.
namespace MensajesCentros {

inline const QString TituloActualizacion = QStringLiteral("Actualización de Datos");
inline const QString TituloVerifique = QStringLiteral("VERIFIQUE EL PROCESO");

void CentroExiste();         // " El Centro Hípico ya exíste"
void FallaAlta();            // "El número del código no es valido o ya existe "
void CambiosHechos();        // "Los cambios han sido hechos con éxito"
void GrupoCreado();          // "se ha creado con éxito"
void SinPermiso();           // el nivel de la sesión no mantiene centros
void NingunoEnPantalla();    // no hay centro mostrado al que aplicar la acción
void TieneBoletos();         // borrado negado por boletos de la fecha de negocio
void UsuarioSuperior();      // borrado negado por usuarios de un nivel superior
void NombreVacio();          // el nombre nuevo quedó vacío
void GrupoExiste();          // otro grupo ya tiene ese nombre
void GrupoInexistente(const QString& nombre);

// Las preguntas previas; true sólo para Sí.
bool ConfirmarCambioNombre();
bool ConfirmarNuevoGrupo();
bool ConfirmarCambioGrupo();

// Pide un nombre nuevo de centro o de grupo y lo da normalizado (NombreNormalizado);
// nullopt si se canceló o quedó vacío (esto último, con el aviso NombreVacio).
std::optional<QString> PedirNombre(const QString& pregunta);

}  // namespace MensajesCentros
