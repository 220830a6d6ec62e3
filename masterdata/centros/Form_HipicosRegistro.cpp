// Las operaciones del registro de la ventana de centros hípicos: nuevo, guardar,
// mostrar, modificar, eliminar, cancelar y el cambio de nombre.

#include "masterdata/centros/Form_Hipicos.h"

#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "masterdata/centros/DatosCentros.h"
#include "masterdata/centros/DatosGrupos.h"
#include "masterdata/centros/MensajesCentros.h"
#include "masterdata/marco/ListasMaestras.h"
#include "masterdata/marco/MensajesMaestros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <algorithm>

// Shows the refusal itself, so callers just return when it gives false.
bool Form_Hipicos::puedeEscribir() const
{
    if (AdministraCentros(SesionActual().NivelActual))
        return true;
    MensajesCentros::SinPermiso();
    return false;
}

// Fills ficha only when every box was accepted; on a refusal the caller's record is untouched and
// the focus goes to the offending box. The group is not read here: Guardar and Modificar set
// idGrupo themselves. An empty name is not refused here either, and Guardar checks it later.
bool Form_Hipicos::leerFicha(FichaCentro& ficha)
{
    std::array<QString, kNumeroCajas> textos;
    for (std::size_t i = 0; i < kNumeroCajas; ++i)
        textos[i] = textDatos_[i]->text();
    const LecturaCajas lectura = LeerCajasCentro(textos);
    // invalida holds the index of the refused box. A text in rechazo explains why the value cannot
    // be stored; without one, the problem is an amount that could not be read.
    if (lectura.invalida) {
        const std::size_t i = *lectura.invalida;
        if (!lectura.rechazo.isEmpty())
            MensajesMaestros::NoGuardable(lectura.rechazo);
        else
            MensajesMaestros::MontoInvalido(QStringLiteral("\"%1\"").arg(QString::fromUtf8(kCajas[i].rotulo)),
                                            textos[i]);
        textDatos_[i]->setFocus();
        textDatos_[i]->selectAll();
        return false;
    }
    ficha.cajas = lectura.valores;
    ficha.fechaIngreso = dtPicker1_->date();
    ficha.automatica = check1_->isChecked() ? 1 : 0;
    ficha.activarDevolucion = check2_->isChecked() ? 1 : 0;
    ficha.bloqueo = check3_->isChecked() ? 1 : 0;
    return true;
}

// LIMPIAR sets idCentro_ back to 0, so the new record is not tied to the centre shown before, and
// makes the name box writable again after Mostrar had locked it. The focus goes there last, once
// it can be edited.
void Form_Hipicos::Nuevo()
{
    fijarBotones({{2, true}, {3, false}, {4, false}, {5, false}, {6, true}});
    Desbloqueo();
    LIMPIAR();
    textDatos_[0]->setFocus();
}

void Form_Hipicos::Guardar()
{
    if (!puedeEscribir())
        return;
    FichaCentro ficha;
    if (!leerFicha(ficha))
        return;
    try {
        Conexion& con = ConexionCentral();
        if (NombreCentroOcupado(con, ficha.nombre())) {
            MensajesCentros::CentroExiste();
            return;
        }
        // The group travels as text and is turned into its key here; a blank or unknown name gives
        // 0.
        ficha.idGrupo = IdGrupoPorNombre(con, comboGrupo_->currentText());
        if (ficha.nombre().isEmpty()) {
            // Un nombre de sólo blancos no lleva la marca: la caja no está vacía.
            QList<QWidget*> vacios;
            if (textDatos_[0]->text().isEmpty())
                vacios << textDatos_[0];
            MensajesMaestros::Requeridos(vacios);
            return;
        }
        const ResolucionCentro r = CrearCentro(con, ficha);
        // The outcome is checked again although the name was free a moment ago, since another
        // session may have taken it in between.
        if (r.desenlace != DesenlaceCentro::Hecho) {
            MensajesCentros::CentroExiste();
            return;
        }
        // El centro nuevo queda al final del conjunto de navegación.
        const Resultado nuevo = CentroPorClave(con, r.clave);
        if (navegacion().filas().abierto() && !nuevo.vacio())
            navegacion().anexar(nuevo.fila(0));
        else
            navegacion().fijar(nuevo);
        MensajesMaestros::Almacenado();
        Llenar_datagrip();
        LIMPIAR();
        Bloquear_Text();
        fijarBotones({{2, false}, {3, true}, {5, false}, {6, false}});
    } catch (const ErrorBD& e) {
        // Only a lost connection is shown as a database error; other failures are presented as an
        // invalid or repeated code.
        if (e.conexionPerdida())
            MensajesMaestros::ErrorBase(e);
        else
            MensajesCentros::FallaAlta();
    }
}

void Form_Hipicos::Botones_Libres() { fijarBotones({{2, false}, {3, true}, {4, true}, {5, true}}); }

// Works in two halves: first it reads everything from the current navigation row and looks up the
// group name, then it fills the controls. Only the first half queries the database.
bool Form_Hipicos::Mostrar()
{
    try {
        // Todo se lee antes de tocar los controles: si algo falla, la pantalla queda como estaba.
        const NavegacionRegistros& n = navegacion();
        const qint64 clave = n.campo(u"id_ch").toLongLong();
        std::array<QString, kNumeroCajas> textos;
        for (std::size_t i = 0; i < kNumeroCajas; ++i)
            textos[i] = TextoDeCaja(i, n.campo(QString::fromLatin1(kCajas[i].columna)));
        const qint64 idGrupo = n.campo(u"id_grupo").toLongLong();
        const QDate fecha = n.campo(u"fecha_ingreso").toDate();
        const bool automatica = n.campo(u"no_aut_3t").toLongLong() != 0;
        const bool devolucion = n.campo(u"activar_dev").toLongLong() != 0;
        const bool bloqueo = n.campo(u"bloqueo").toLongLong() != 0;
        const QString grupo = NombreGrupoPorId(ConexionCentral(), idGrupo);

        // This must come before the filling, because it resets the limits, the read-only state and
        // the key that the lines below set.
        LIMPIAR();
        Botones_Libres();
        for (std::size_t i = 0; i < kNumeroCajas; ++i) {
            // Un valor guardado más largo que el límite de tecleo se muestra entero.
            QLineEdit& caja = *textDatos_[i];
            // setText cuts at the limit, so it is raised first: with a limit of 10 and a stored
            // text of 14 characters it becomes 14, while a text of 6 leaves it at 10.
            caja.setMaxLength(std::max(caja.maxLength(), static_cast<int>(textos[i].size())));
            caja.setText(textos[i]);
            // Shows the beginning of a long value; after setText the cursor would be at its end.
            caja.setCursorPosition(0);
        }
        // El nombre se cambia sólo con "Cambiar Nombre".
        textDatos_[0]->setReadOnly(true);
        dtPicker1_->setDate(fecha);
        FijarTextoLista(*comboGrupo_, grupo);
        check1_->setChecked(automatica);
        check2_->setChecked(devolucion);
        check3_->setChecked(bloqueo);
        idCentro_ = clave;
        return true;
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
        return false;
    }
}

void Form_Hipicos::Modificar()
{
    if (!puedeEscribir())
        return;
    if (idCentro_ == 0) {
        MensajesCentros::NingunoEnPantalla();
        return;
    }
    FichaCentro ficha;
    if (!leerFicha(ficha))
        return;
    try {
        Conexion& con = ConexionCentral();
        ficha.idGrupo = IdGrupoPorNombre(con, comboGrupo_->currentText());
        // The key is kept apart because LIMPIAR sets idCentro_ to 0 before abrirNavegacion needs
        // it.
        const qint64 clave = idCentro_;
        const ResolucionCentro r = ModificarCentro(con, clave, ficha);
        switch (r.desenlace) {
        case DesenlaceCentro::Hecho:
            MensajesMaestros::Modificado();
            LIMPIAR();
            Bloquear_Text();
            Llenar_datagrip();
            // Navigation returns to the centre just changed, but the form stays empty and locked
            // until a centre is shown again.
            abrirNavegacion(clave);
            fijarBotones({{3, false}, {5, false}});
            return;
        default:
            MensajesMaestros::NoCambiado(r.desenlace);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

// The session level goes along with the key, since the deletion can be refused over users of a
// higher level. The refusals leave the form as it was, with the centre still on screen.
void Form_Hipicos::Eliminar()
{
    if (!puedeEscribir())
        return;
    if (idCentro_ == 0) {
        MensajesCentros::NingunoEnPantalla();
        return;
    }
    if (!MensajesMaestros::ConfirmarBorrado())
        return;
    try {
        const ResolucionCentro r = EliminarCentro(ConexionCentral(), idCentro_, SesionActual().NivelActual);
        switch (r.desenlace) {
        case DesenlaceCentro::Hecho:
            MensajesMaestros::Eliminado();
            Bloquear_Text();
            LIMPIAR();
            Llenar_datagrip();
            // No key is passed, as the row has just been deleted; the set stays on its first row.
            abrirNavegacion();
            fijarBotones({{4, false}, {5, false}});
            return;
        case DesenlaceCentro::TieneBoletos:
            MensajesCentros::TieneBoletos();
            return;
        case DesenlaceCentro::UsuarioSuperior:
            MensajesCentros::UsuarioSuperior();
            return;
        default:
            MensajesMaestros::RegistroInexistente();
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

// Discards the edits without reading the centre again. As LIMPIAR also drops the key, the centre
// must be shown anew before it can be changed.
void Form_Hipicos::Cancelar()
{
    fijarBotones({{2, false}, {3, false}, {4, false}, {5, false}, {6, false}});
    LIMPIAR();
    Bloquear_Text();
}

void Form_Hipicos::Command2_Click()
{
    if (!puedeEscribir())
        return;
    if (idCentro_ == 0) {
        MensajesCentros::NingunoEnPantalla();
        return;
    }
    if (!MensajesCentros::ConfirmarCambioNombre())
        return;
    const std::optional<QString> nuevo = MensajesCentros::PedirNombre(QStringLiteral("ingrese el nuevo nombre"),
                                                                      MensajesCentros::NombrePedido::Centro);
    if (!nuevo)
        return;
    try {
        const qint64 clave = idCentro_;
        const ResolucionCentro r = RenombrarCentro(ConexionCentral(), clave, *nuevo);
        switch (r.desenlace) {
        case DesenlaceCentro::Hecho:
            MensajesCentros::CambiosHechos();
            // The box is read-only for the user, but setText still works from code. The centre
            // stays on screen with its key, and edits pending in the other boxes are not saved by
            // the renaming.
            textDatos_[0]->setText(*nuevo);
            Llenar_datagrip();
            // Reopens the set so that browsing shows the new name, and stays on the same centre.
            abrirNavegacion(clave);
            return;
        case DesenlaceCentro::Duplicado:
            MensajesCentros::CentroExiste();
            return;
        default:
            MensajesMaestros::NoCambiado(r.desenlace);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}
