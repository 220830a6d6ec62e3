// Los botones de grupos de la ventana de centros hípicos: crear un grupo y cambiar el
// nombre del grupo elegido en "Buscar por Grupo".

#include "masterdata/centros/Form_Hipicos.h"

#include "core/Conexiones.h"
#include "masterdata/centros/DatosGrupos.h"
#include "masterdata/centros/MensajesCentros.h"
#include "masterdata/marco/MensajesMaestros.h"

#include <QComboBox>

// Permission, confirmation and name are settled in that order, and a refusal at any of them leaves
// before the database is touched. PedirNombre gives its own notices, so an empty result needs none
// here. Any outcome other than Hecho is reported as a name already in use.
void Form_Hipicos::Command1_Click()
{
    if (!puedeEscribir())
        return;
    if (!MensajesCentros::ConfirmarNuevoGrupo())
        return;
    const std::optional<QString> nombre = MensajesCentros::PedirNombre(QStringLiteral("ingrese el nuevo grupo"), MensajesCentros::NombrePedido::Grupo);
    if (!nombre)
        return;
    try {
        const ResolucionGrupo r = CrearGrupo(ConexionCentral(), *nombre);
        if (r.desenlace == DesenlaceGrupo::Hecho)
            MensajesCentros::GrupoCreado();
        else
            MensajesCentros::GrupoExiste();
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Hipicos::Command3_Click()
{
    if (!puedeEscribir())
        return;
    if (!MensajesCentros::ConfirmarCambioGrupo())
        return;
    // The old name is fixed before any prompt opens, without its outer blanks: " NORTE " is looked
    // up as "NORTE".
    const QString viejo = combo1_->currentText().trimmed();
    try {
        Conexion& con = ConexionCentral();
        // "TODOS", el vacío o un nombre que ningún grupo tiene no cambian nada.
        if (IdGrupoPorNombre(con, viejo) == 0) {
            MensajesCentros::GrupoInexistente(viejo);
            return;
        }
        // The new name is asked for only once the old one is known to exist, so nobody types a
        // name for nothing.
        const std::optional<QString> nuevo = MensajesCentros::PedirNombre(QStringLiteral("ingrese el nuevo nombre"),
                                                                          MensajesCentros::NombrePedido::Grupo);
        if (!nuevo)
            return;
        const ResolucionGrupo r = RenombrarGrupo(con, viejo, *nuevo);
        // NoExiste is still possible after the check above, because another session can rename the
        // group while the prompt is open. With no default, the compiler can warn if an outcome is
        // added.
        switch (r.desenlace) {
        case DesenlaceGrupo::Hecho:
            MensajesCentros::CambiosHechos();
            return;
        case DesenlaceGrupo::Duplicado:
            MensajesCentros::GrupoExiste();
            return;
        case DesenlaceGrupo::SinCambios:
            MensajesMaestros::SinCambios();
            return;
        case DesenlaceGrupo::NoExiste:
            MensajesCentros::GrupoInexistente(viejo);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}
