/*
 * Runs the user administration window: the entry form, navigation through users, and a grid
 * listing one centre's users with bulk actions on them. A user reaches the form through the
 * navigation set, which Form_Load fills at opening and a grid click replaces with a single row;
 * Mostrar then copies it to the controls. It also remembers the id, level and entry date shown,
 * which Modificar and Eliminar depend on. Input is checked here to give prompt messages, and the
 * data functions check the levels again when writing. Database errors are caught in the handlers
 * and reported through MensajesMaestros.
 */
#include "masterdata/usuarios/Form_Usuarios.h"

#include "core/AnchosColumnas.h"
#include "core/Centrado.h"
#include "core/Cifrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Instalacion.h"
#include "core/NivelesUsuario.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/marco/EnlaceCampos.h"
#include "masterdata/marco/ListasMaestras.h"
#include "masterdata/marco/MensajesMaestros.h"
#include "masterdata/marco/VentanasMaestras.h"
#include "masterdata/usuarios/DatosUsuarios.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString kTituloSistema = MensajesMaestros::TituloSistema;

void avisarNivel(FallaNivel falla, const QString& nivel)
{
    MsgBox(TextoFallaNivel(falla, nivel), Icono::Critico, kTituloSistema);
}

void avisarCentroInvalido()
{
    MsgBox(QStringLiteral("DEBE SELECCIONAR UN CH VALIDO"), Icono::Critico, QStringLiteral("VALIDACIÓN DE DATOS"));
}

void avisarDuplicado()
{
    MsgBox(QStringLiteral("  Ya exíste en otro usuario con este grupo"), Icono::Critico, QStringLiteral("Información"));
}

// La clave tecleada, cifrada bajo la clave de la instalación; nullopt (con su aviso) si
// no se puede cifrar.
std::optional<QString> cifrarClave(const QString& clave)
{
    // The key is checked before anything is encrypted, so without one no password reaches the
    // database in any form.
    const QString& llave = InstalacionActual().ClaveCifrado;
    if (llave.isEmpty()) {
        MsgBox(QStringLiteral("La clave de cifrado de esta instalación no está configurada; no se puede guardar "
                              "la contraseña."),
               Icono::Critico, kTituloSistema);
        return std::nullopt;
    }
    // Turning the exception into nullopt leaves callers one outcome to test. The message has
    // already been shown by then, so they just return.
    try {
        return Encriptar(clave, llave);
    } catch (const ErrorCifrado&) {
        MsgBox(QStringLiteral("La contraseña tiene caracteres que no se pueden guardar. Use letras y números."),
               Icono::Critico, kTituloSistema);
        return std::nullopt;
    }
}

}  // namespace

// The controls must exist before Form_Load runs, because it refills the level list created by
// construir.
Form_Usuarios::Form_Usuarios(QWidget* padre) : MarcoMaestro(QStringLiteral("DataGrid_Usuarios"), padre)
{
    construir();
    Form_Load();
}

void Form_Usuarios::construir()
{
    setObjectName(QStringLiteral("Form_Usuarios"));
    setWindowTitle(QStringLiteral("CONTROL DE USUARIOS"));

    auto* forma = new QGridLayout(Frame_Principal());
    // Maximum lengths for login, password and name, in the same order as the labels. The loop
    // index is also the position in textDatos_, so 0, 1 and 2 keep these meanings throughout the
    // class.
    const int largos[] = {10, 8, 15};
    const char* rotulos[] = {"Usuario", "Contraseña", "Nombre"};
    for (int i = 0; i < 3; ++i) {
        auto* caja = new QLineEdit;
        caja->setObjectName(QStringLiteral("Text_Datos(%1)").arg(i));
        caja->setMaxLength(largos[i]);
        forma->addWidget(new QLabel(QString::fromUtf8(rotulos[i])), i, 0);
        forma->addWidget(caja, i, 1);
        ColorearAlFoco(*caja, ColoresCampos::FocoUsuarios, ColoresCampos::Reposo);
        textDatos_[static_cast<std::size_t>(i)] = caja;
    }
    textDatos_[1]->setEchoMode(QLineEdit::Password);
    textDatos_[1]->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*", no puntos

    comboEstatus_ = NuevaListaEditable(QStringLiteral("Combo_estatus"), {QStringLiteral("Activo"), QStringLiteral("Baja")});
    comboGrupo_ = NuevaListaEditable(QStringLiteral("Combo_grupo"), {});
    // These initial levels are provisional: Form_Load replaces them with the ones the session's
    // level may offer.
    comboNivel_ = NuevaListaEditable(QStringLiteral("Combo_nivel"), nivelesOfrecidosUsuario());
    comboMascara_ = NuevaListaEditable(QStringLiteral("Combo_Mascara"), {QStringLiteral("Si"), QStringLiteral("No")});
    // The lists accept typed text, so their editors are limited to the column widths, as
    // RechazoFichaUsuario later requires.
    comboEstatus_->lineEdit()->setMaxLength(AnchoDeColumna("usuarios", "estatus"));
    comboNivel_->lineEdit()->setMaxLength(AnchoDeColumna("usuarios", "nivel"));
    const std::pair<const char*, QComboBox*> listas[] = {
        {"Estatus", comboEstatus_}, {"Centro Hípico", comboGrupo_}, {"Nivel", comboNivel_}, {"Venta en $", comboMascara_}};
    // The text boxes occupy rows 0 to 2, so the four lists take rows 3 to 6 and the date is left
    // on row 7.
    int fila = 3;
    for (const auto& [rotulo, lista] : listas) {
        forma->addWidget(new QLabel(QString::fromUtf8(rotulo)), fila, 0);
        forma->addWidget(lista, fila++, 1);
    }
    label1_8_ = new QLabel(QStringLiteral("Ultimo Ingreso"));
    label1_8_->setObjectName(QStringLiteral("Label1(8)"));
    dtPicker1_ = new QDateEdit;
    dtPicker1_->setObjectName(QStringLiteral("DTPicker1"));
    dtPicker1_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtPicker1_->setCalendarPopup(true);
    forma->addWidget(label1_8_, fila, 0);
    forma->addWidget(dtPicker1_, fila, 1);
    // The date starts hidden; it appears when a grid row is chosen and is hidden again after a
    // successful change.
    mostrarUltimoIngreso(false);

    for (QLineEdit* caja : textDatos_)
        agregarControlEntrada(caja);
    // comboMascara_ is not registered here with the other entry controls, which is why this
    // class's LIMPIAR empties it separately.
    for (QComboBox* lista : {comboEstatus_, comboGrupo_, comboNivel_})
        agregarControlEntrada(lista);
    // Al abrir, las cajas de texto están deshabilitadas y las listas habilitadas.
    for (QComboBox* lista : {comboEstatus_, comboGrupo_, comboNivel_})
        lista->setEnabled(true);
    OrdenDeTabulacion({textDatos_[0], textDatos_[1], textDatos_[2], comboEstatus_, comboGrupo_, comboNivel_, comboMascara_});
    EnlaceCampos::instalar({textDatos_[0], textDatos_[1], textDatos_[2], comboEstatus_}, 3, EnlaceCampos::Opciones{});

    // The centre list starts empty and is loaded from the database when it receives the focus.
    AlEntrarYSalir(*comboGrupo_, [this] { Combo_grupo_GotFocus(); });

    comboCarreras2_ = NuevaListaEditable(QStringLiteral("Combo_Carreras2"), {});
    comboCarreras2_->setMinimumContentsLength(25);
    filaRejilla()->addWidget(new QLabel(QStringLiteral("Hípico")));
    filaRejilla()->addWidget(comboCarreras2_);
    AlEntrarYSalir(*comboCarreras2_, [this] { Combo_Carreras2_GotFocus(); });
    // Choosing an entry and pressing Enter on typed text both lead to the same handler, so a
    // centre can be picked or written. The activated signal comes from user action, so filling the
    // list from code does not reload the grid through it.
    connect(comboCarreras2_, &QComboBox::activated, this, &Form_Usuarios::Combo_Carreras2_Click);
    connect(comboCarreras2_->lineEdit(), &QLineEdit::returnPressed, this, &Form_Usuarios::Combo_Carreras2_Click);
    const std::pair<const char*, const char*> botones[] = {
        {"Command1", "&Suspender"}, {"Command2", "&Activar"}, {"Command3", "&Limpiar"}};
    // Holds the addresses of the member pointers, so that the loop can store each new button in
    // its own member. The order must match the botones table, or a click would run another
    // button's action.
    std::array<QPushButton**, 3> destinos = {&command1_, &command2_, &command3_};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* boton = new QPushButton(QString::fromUtf8(botones[i].second));
        boton->setObjectName(QString::fromLatin1(botones[i].first));
        // In a Qt dialog an auto-default button can be pressed by Enter; turning this off keeps
        // Enter in the centre list from starting a bulk action.
        boton->setAutoDefault(false);
        filaRejilla()->addWidget(boton);
        *destinos[i] = boton;
    }
    filaRejilla()->addStretch();
    connect(command1_, &QPushButton::clicked, this, &Form_Usuarios::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &Form_Usuarios::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &Form_Usuarios::Command3_Click);
    alElegirFila([this] { DataGrid_Usuarios_Click(); });
}

void Form_Usuarios::Form_Load()
{
    CentrarFormulario(*this);
    const QString& nivel = SesionActual().NivelActual;
    comboNivel_->clear();
    comboNivel_->addItems(NivelesOfrecidos(nivel));
    // Qt selects the first item when entries are added to an empty combo box. Resetting to -1
    // makes the user choose a level instead of accepting one unnoticed.
    comboNivel_->setCurrentIndex(-1);
    // The session's level decides the navigation set: an Administrador gets the users read from
    // the database, an AdministradorOculto the existing set. For other levels nothing is set here.
    if (nivel == NivelUsuario::Administrador) {
        try {
            navegacion().fijar(UsuariosNavegables(ConexionCentral()));
        } catch (const ErrorBD& e) {
            // A failure here does not stop the window from opening; it just leaves this step
            // without a navigation set.
            MensajesMaestros::FallaSilenciosa(e);
        }
    } else if (nivel == NivelUsuario::AdministradorOculto) {
        // El conjunto que dejó la entrada al sistema: la fila del propio usuario.
        navegacion().fijar(RsUsuarios());
    }
}

void Form_Usuarios::Form_Unload() { RestaurarVentanaPrincipal(); }

void Form_Usuarios::mostrarUltimoIngreso(bool visible)
{
    dtPicker1_->setVisible(visible);
    label1_8_->setVisible(visible);
}

void Form_Usuarios::Nuevo()
{
    fijarBotones({{2, true}, {3, false}, {4, false}, {5, false}, {6, true}});
    // Unlocking comes before LIMPIAR because LIMPIAR ends by focusing the login box, and Qt gives
    // no focus to a disabled control.
    Desbloqueo();
    LIMPIAR();
}

void Form_Usuarios::LIMPIAR()
{
    MarcoMaestro::LIMPIAR();
    comboMascara_->setCurrentIndex(-1);
    comboMascara_->setEditText(QString());
    // Zero means that no user is shown, and Modificar and Eliminar refuse to act on it. Any code
    // that clears the form therefore also withdraws the target of those two operations.
    idMostrado_ = 0;
    nivelMostrado_.clear();
    // Mostrar makes the login read-only for an existing user, so clearing must make it writable
    // again for a new one.
    textDatos_[0]->setReadOnly(false);
    textDatos_[0]->setFocus();
}

void Form_Usuarios::Botones_Libres() { fijarBotones({{2, false}, {3, true}, {5, true}}); }

bool Form_Usuarios::Mostrar()
{
    try {
        // Todo se lee antes de tocar los controles: si algo falla, la pantalla sigue
        // mostrando el usuario anterior con su clave.
        const NavegacionRegistros& n = navegacion();
        const QString usuario = n.texto(u"usuario");
        const QString estatus = n.texto(u"estatus");
        const qint64 idCentro = n.campo(u"id_ch").toLongLong();
        const QString nombre = n.texto(u"nombre");
        const QString nivel = n.texto(u"nivel");
        const QDate fecha = n.campo(u"fecha_ingreso").toDate();
        const qint64 mascara = n.campo(u"mascara").toLongLong();
        const qint64 clave = n.campo(u"id_usuario").toLongLong();
        // The centre's name is needed for the list, so a user whose centre is missing cannot be
        // shown. Returning here leaves the controls and the remembered user as they were.
        const std::optional<QString> centro = NombreCentroPorId(ConexionCentral(), idCentro);
        if (!centro)
            return false;

        // LIMPIAR resets idMostrado_ and nivelMostrado_, so it must run before the new values are
        // assigned below. It also empties the password box, which is not refilled: an empty box
        // later means that the password is kept.
        LIMPIAR();
        Botones_Libres();
        textDatos_[0]->setText(usuario);
        textDatos_[0]->setReadOnly(true);  // el login no se cambia
        textDatos_[2]->setText(nombre);
        FijarTextoLista(*comboEstatus_, estatus);
        FijarTextoLista(*comboGrupo_, *centro);
        FijarTextoLista(*comboNivel_, nivel);
        dtPicker1_->setDate(fecha);
        // Only zero shows as "No"; any other stored value shows as "Si" and would be saved back as
        // 1.
        FijarTextoLista(*comboMascara_, mascara == 0 ? QStringLiteral("No") : QStringLiteral("Si"));
        idMostrado_ = clave;
        nivelMostrado_ = nivel;
        // The date as read is kept apart from the picker, which the user may edit. Modificar sends
        // both so that ModificarUsuario can tell whether the date was changed.
        fechaMostrada_ = fecha;
        return true;
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
        return false;
    }
}

void Form_Usuarios::Buscar()
{
    buscarEnNavegacion(QStringLiteral("Ingrese el grupo del usuario a buscar "), QStringLiteral("usuario"),
                       QStringLiteral("El número del código no existe"));
}

bool Form_Usuarios::leerCentro(qint64& idCentro)
{
    // The list is editable, so its text may name no centre; the id is looked up again at each save
    // instead of being taken from the selected entry.
    const std::optional<qint64> id = IdCentroPorNombre(ConexionCentral(), comboGrupo_->currentText());
    if (!id) {
        avisarCentroInvalido();
        return false;
    }
    idCentro = *id;
    return true;
}

void Form_Usuarios::Guardar()
{
    // Saves a new user in stages: permission, storable texts, centre, free login, required fields,
    // level rules, encryption and finally the insert. The first stage that fails shows its message
    // and ends the save with the form still filled in, so the user can correct it and try again.
    const QString& editor = SesionActual().NivelActual;
    if (!AdministraUsuarios(editor)) {
        avisarNivel(FallaNivel::SinPermiso, {});
        return;
    }
    FichaUsuario ficha;
    // Trimming first means that the checks, the duplicate search and the insert all see the same
    // login, and one made only of blanks counts as empty.
    ficha.usuario = textDatos_[0]->text().trimmed();  // sin blancos en los extremos
    const QString clave = textDatos_[1]->text();
    ficha.nombre = textDatos_[2]->text();
    ficha.estatus = comboEstatus_->currentText();
    ficha.nivel = comboNivel_->currentText();
    // Anything other than exactly "Si", including an empty list, is stored as 0.
    ficha.mascara = comboMascara_->currentText() == QStringLiteral("Si") ? 1 : 0;
    ficha.fechaIngreso = AhoraPC().date();
    // Antes de toda consulta: la base ni compara un texto que no guarda.
    if (const QString rechazo = RechazoFichaUsuario(ficha, true); !rechazo.isEmpty()) {
        MensajesMaestros::NoGuardable(rechazo);
        return;
    }
    try {
        Conexion& con = ConexionCentral();
        // An unknown centre ends the save here, before the empty fields are gathered.
        if (!leerCentro(ficha.idCentro))
            return;
        // This gives an early warning only. Another station could take the login after it, so
        // CrearUsuario tests again within the insert and the Duplicado case below handles that.
        if (LoginOcupado(con, ficha.usuario)) {
            avisarDuplicado();
            return;
        }
        QList<QWidget*> vacios;
        const std::pair<bool, QWidget*> requeridos[] = {
            {ficha.usuario.isEmpty(), textDatos_[0]},
            {clave.isEmpty(), textDatos_[1]},
            {ficha.estatus.isEmpty(), comboEstatus_},
            {comboGrupo_->currentText().isEmpty(), comboGrupo_},
        };
        for (const auto& [vacio, campo] : requeridos) {
            if (vacio)
                vacios << campo;
        }
        // An empty level also blocks the save but is not added to vacios, so Requeridos may
        // receive an empty list when the level is the only thing missing.
        if (!vacios.isEmpty() || ficha.nivel.isEmpty()) {
            MensajesMaestros::Requeridos(vacios);
            return;
        }
        if (auto falla = RevisarAlta(editor, ficha.nivel)) {
            avisarNivel(*falla, ficha.nivel);
            return;
        }
        const std::optional<QString> cifrada = cifrarClave(clave);
        if (!cifrada)
            return;
        const Resolucion r = CrearUsuario(con, ficha, *cifrada, editor);
        switch (r.desenlace) {
        case Desenlace::Hecho:
            // Llenar_datagrip catches its own database errors, so a failed refresh cannot make a
            // user who was already created look like a failed save.
            Llenar_datagrip();
            MensajesMaestros::Almacenado();
            LIMPIAR();
            fijarBotones({{2, false}, {4, true}, {6, false}});
            return;
        case Desenlace::Duplicado:
            avisarDuplicado();
            return;
        case Desenlace::Nivel:
            avisarNivel(*r.falla, ficha.nivel);
            return;
        default:
            MensajesMaestros::RegistroInexistente();
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Usuarios::Modificar()
{
    const QString& editor = SesionActual().NivelActual;
    // The target is the user remembered by Mostrar, not the text in the login box, so nothing can
    // be changed until one has been shown.
    if (idMostrado_ == 0) {
        MsgBox(QStringLiteral("Muestre primero el usuario que desea modificar."), Icono::Exclamacion, kTituloSistema);
        return;
    }
    FichaUsuario ficha;
    ficha.estatus = comboEstatus_->currentText();
    ficha.nombre = textDatos_[2]->text();
    ficha.nivel = comboNivel_->currentText();
    ficha.mascara = comboMascara_->currentText() == QStringLiteral("Si") ? 1 : 0;
    ficha.fechaIngreso = dtPicker1_->date();
    ficha.fechaLeida = fechaMostrada_;
    const QString clave = textDatos_[1]->text();
    // Checked first against the level on screen to answer without a query; ModificarUsuario
    // repeats the check with the level stored at that moment. Both the current and the new level
    // matter.
    if (auto falla = RevisarCambio(editor, nivelMostrado_, ficha.nivel)) {
        avisarNivel(*falla, ficha.nivel);
        return;
    }
    // The login is left out of the check because a change never writes it, and ficha.usuario is in
    // fact empty here.
    if (const QString rechazo = RechazoFichaUsuario(ficha, false); !rechazo.isEmpty()) {
        MensajesMaestros::NoGuardable(rechazo);
        return;
    }
    try {
        if (!leerCentro(ficha.idCentro))
            return;
        // Without a value, ModificarUsuario leaves the clave column out of the UPDATE. Only a
        // password typed in the box is encrypted and sent.
        std::optional<QString> cifrada;
        if (!clave.isEmpty()) {
            cifrada = cifrarClave(clave);
            if (!cifrada)
                return;
        }
        const Resolucion r = ModificarUsuario(ConexionCentral(), idMostrado_, ficha, cifrada, editor);
        switch (r.desenlace) {
        case Desenlace::Hecho:
            MensajesMaestros::Modificado();
            Llenar_datagrip();
            // This resets idMostrado_, so a further change needs the user to be shown again.
            LIMPIAR();
            fijarBotones({{3, false}, {5, false}});
            mostrarUltimoIngreso(false);
            return;
        case Desenlace::Nivel:
            avisarNivel(*r.falla, ficha.nivel);
            return;
        default:
            MensajesMaestros::NoCambiado(r.desenlace);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Usuarios::Eliminar()
{
    const QString& editor = SesionActual().NivelActual;
    if (idMostrado_ == 0) {
        MsgBox(QStringLiteral("Muestre primero el usuario que desea eliminar."), Icono::Exclamacion, kTituloSistema);
        return;
    }
    // The level is checked before asking for confirmation, so nobody confirms a deletion that
    // would then be refused.
    if (auto falla = RevisarManejo(editor, nivelMostrado_)) {
        avisarNivel(*falla, nivelMostrado_);
        return;
    }
    if (!MensajesMaestros::ConfirmarBorrado())
        return;
    try {
        const Resolucion r = EliminarUsuario(ConexionCentral(), idMostrado_, editor);
        switch (r.desenlace) {
        case Desenlace::Hecho:
            Llenar_datagrip();
            MensajesMaestros::Eliminado();
            fijarBotones({{3, false}, {5, false}});
            LIMPIAR();
            return;
        // Tickets sold on the business date are looked up only during the deletion, so this
        // refusal comes after the confirmation.
        case Desenlace::TieneBoletos:
            MsgBox(QStringLiteral("No se puede eliminar este usuario: tiene boletos vendidos en la fecha de trabajo."),
                   Icono::Critico, kTituloSistema);
            return;
        case Desenlace::Nivel:
            avisarNivel(*r.falla, nivelMostrado_);
            return;
        default:
            MensajesMaestros::RegistroInexistente();
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Usuarios::Cancelar()
{
    fijarBotones({{2, false}, {4, true}, {6, false}});
    // LIMPIAR runs before the texts are locked because it hands the focus to the login box.
    LIMPIAR();
    Bloquear_Text();
}

void Form_Usuarios::Llenar_datagrip()
{
    // Errors stay inside this method because it also runs after successful writes, whose result
    // must not be hidden by a listing problem. The centre comes from the grid's own list, not from
    // the one in the form.
    try {
        mostrarEnRejilla(UsuariosDelCentro(ConexionCentral(), comboCarreras2_->currentText()));
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void Form_Usuarios::DataGrid_Usuarios_Click()
{
    try {
        // La fila elegida se reconoce por su clave, sea cual sea la celda del clic: dos
        // logins que sólo difieren en mayúsculas no se confunden.
        const std::optional<qint64> clave = claveFilaActual(u"id_usuario");
        if (!clave)
            return;
        // The user is read again, so the form gets current data rather than what the grid loaded
        // earlier. This also replaces the navigation set, which from now on holds just this user.
        navegacion().fijar(UsuarioPorClave(ConexionCentral(), *clave));
        // The user may have been deleted since the grid was filled; the form is then left
        // untouched.
        if (!navegacion().tieneFilas())
            return;
        Botones_Libres();
        // The controls are unlocked before Mostrar, which clears them and moves the focus to the
        // login box.
        Desbloqueo();
        mostrarUltimoIngreso(true);
        if (!Mostrar())
            MsgBox(QStringLiteral("No se puede mostrar este usuario: su centro hípico no existe."), Icono::Exclamacion,
                   kTituloSistema);
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Usuarios::Combo_Carreras2_Click() { Llenar_datagrip(); }

void Form_Usuarios::llenarCentros(QComboBox& lista)
{
    // The names are read from the database again each time either centre list asks for them, so
    // centres added while the window is open can appear.
    RellenarLista(lista, [] { return NombresCentros(ConexionCentral()); });
    FijarFondo(lista, ColoresCampos::Foco);
}

void Form_Usuarios::Combo_Carreras2_GotFocus() { llenarCentros(*comboCarreras2_); }

void Form_Usuarios::Combo_grupo_GotFocus() { llenarCentros(*comboGrupo_); }

void Form_Usuarios::accionCentro(int accion)
{
    const QString& editor = SesionActual().NivelActual;
    // AplicarAccionCentro would also refuse, but it would only return 0; checking here lets the
    // user see the reason.
    if (!AdministraUsuarios(editor)) {
        avisarNivel(FallaNivel::SinPermiso, {});
        return;
    }
    try {
        // The action covers the centre selected above the grid, without asking for confirmation.
        // The row count is not used; the reloaded grid shows the outcome.
        AplicarAccionCentro(ConexionCentral(), comboCarreras2_->currentText(), static_cast<AccionCentro>(accion),
                            editor);
        Llenar_datagrip();
    } catch (const ErrorBD& e) {
        // A failed Liberar takes the silent route, while a failed Suspender or Activar is reported
        // as a database error.
        if (static_cast<AccionCentro>(accion) == AccionCentro::Liberar)
            MensajesMaestros::FallaSilenciosa(e);
        else
            MensajesMaestros::ErrorBase(e);
    }
}

void Form_Usuarios::Command1_Click() { accionCentro(static_cast<int>(AccionCentro::Suspender)); }
void Form_Usuarios::Command2_Click() { accionCentro(static_cast<int>(AccionCentro::Activar)); }
void Form_Usuarios::Command3_Click() { accionCentro(static_cast<int>(AccionCentro::Liberar)); }

// Constructing this static object registers the window's name with its factory, so the window can
// be opened by name. The factory builds a fresh window each time, and no user remembered in an
// earlier one carries over.
static const RegistroVentana registro(QStringLiteral("Form_Usuarios"), NuevaVentanaDesechable<Form_Usuarios>);
