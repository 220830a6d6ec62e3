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

// Qué nombre se pide: el de un centro (columna ch) o el de un grupo (grupos.nombre).
enum class NombrePedido { Centro, Grupo };

// Pide un nombre nuevo de centro o de grupo, en una caja del ancho de su columna, y lo da
// normalizado (NombreNormalizado); nullopt si se canceló, quedó vacío (con el aviso
// NombreVacio) o la base no lo guardaría tal cual (con el aviso que nombra el límite).
std::optional<QString> PedirNombre(const QString& pregunta, NombrePedido pedido);

}  // namespace MensajesCentros
