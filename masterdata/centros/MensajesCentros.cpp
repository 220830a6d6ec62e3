/*
 * Holds the texts, icons and titles of the notices and questions about centres and groups, so the
 * window's methods only choose which one to show. Most error notices go through critico, which
 * supplies the icon and a default title. PedirNombre does more than ask: it normalises the answer
 * and checks it against its column, showing any refusal itself.
 */
#include "masterdata/centros/MensajesCentros.h"

#include "core/AnchosColumnas.h"
#include "core/Dialogos.h"
#include "core/ValoresGuardables.h"
#include "masterdata/centros/CamposCentro.h"
#include "masterdata/marco/MensajesMaestros.h"

namespace MensajesCentros {

namespace {
const QString kInformacion = QStringLiteral("Información");

void critico(const QString& texto, const QString& titulo = MensajesMaestros::TituloSistema)
{
    MsgBox(texto, Icono::Critico, titulo);
}
}  // namespace

void CentroExiste() { critico(QStringLiteral(" El Centro Hípico ya exíste"), kInformacion); }

void FallaAlta() { critico(QStringLiteral("El número del código no es valido o ya existe "), kInformacion); }

void CambiosHechos()
{
    MsgBox(QStringLiteral("Los cambios han sido hechos con éxito"), Icono::Informacion, TituloActualizacion);
}

void GrupoCreado() { MsgBox(QStringLiteral("se ha creado con éxito"), Icono::Informacion, TituloActualizacion); }

void SinPermiso()
{
    critico(QStringLiteral("Su nivel de usuario no le permite modificar los centros hípicos ni sus grupos."),
            QStringLiteral("Seguridad del Sistema"));
}

void NingunoEnPantalla()
{
    MsgBox(QStringLiteral("Muestre primero el centro hípico (con los botones de navegación o la lista)."),
           Icono::Exclamacion, MensajesMaestros::TituloSistema);
}

void TieneBoletos()
{
    critico(QStringLiteral("No se puede eliminar este centro hípico: tiene boletos vendidos en la fecha de trabajo."));
}

void UsuarioSuperior()
{
    critico(QStringLiteral("No se puede eliminar este centro hípico: tiene usuarios de un nivel superior al suyo."));
}

void NombreVacio() { critico(QStringLiteral("Debe escribir el nuevo nombre; no se hizo ningún cambio.")); }

void GrupoExiste() { critico(QStringLiteral("Ya existe un grupo con ese nombre; no se hizo ningún cambio."), kInformacion); }

// The notice sends the user to the list above the grid, because Command3_Click takes the group to
// rename from there.
void GrupoInexistente(const QString& nombre)
{
    critico(QStringLiteral("El grupo \"%1\" no existe. Elija en \"Buscar por Grupo\" el grupo que desea cambiar.")
                .arg(nombre));
}

bool ConfirmarCambioNombre()
{
    return Preguntar(QStringLiteral("¿Desea cambiar el nombre de este negocio?"), TituloVerifique, Icono::Pregunta);
}

bool ConfirmarNuevoGrupo()
{
    return Preguntar(QStringLiteral("¿Desea crear un nuevo grupo?"), TituloVerifique, Icono::Pregunta);
}

bool ConfirmarCambioGrupo()
{
    return Preguntar(QStringLiteral("¿Desea cambiar el nombre de este grupo?"), TituloVerifique, Icono::Pregunta);
}

// Every way out without a name gives nullopt, and the notice, if one is due, has already been
// shown; cancelling shows none. The caller only has to stop.
std::optional<QString> PedirNombre(const QString& pregunta, NombrePedido pedido)
{
    const bool centro = pedido == NombrePedido::Centro;
    // The column width serves twice: it limits what can be typed, and it is checked again once the
    // name is normalised.
    const int ancho = centro ? AnchoDeColumna("centroshipicos", "ch") : AnchoDeColumna("grupos", "nombre");
    const std::optional<QString> respuesta = InputBox(pregunta, {}, {}, ancho);
    if (!respuesta)
        return std::nullopt;
    // Normalising comes before the empty check, so the test applies to the name that would be
    // stored and not to the raw answer.
    const QString nombre = NombreNormalizado(*respuesta);
    if (nombre.isEmpty()) {
        NombreVacio();
        return std::nullopt;
    }
    // Se revisa lo que se guardaría: la mayúscula de una letra puede quedar fuera del juego
    // de la base ("µ") o ser más larga ("ß" da "SS").
    const QString rechazo = RechazoTexto(centro ? u"Centro Hípico" : u"Grupo", nombre, ancho);
    // The limit on typing is not enough: in a column of 10, ten letters with one "ß" among them
    // become 11 in capitals and are refused here.
    if (!rechazo.isEmpty()) {
        MensajesMaestros::NoGuardable(rechazo);
        return std::nullopt;
    }
    return nombre;
}

}  // namespace MensajesCentros
