/*
 * Builds the main window and governs what the signed-in user can do from it: menus, toolbar,
 * status panels, periodic configuration refresh and program exit. The constructor creates the
 * widgets and both timers; MDIForm_Load then needs a filled session, because the menus, panels and
 * permissions depend on its level. Slots that open a work window go through abrir, which checks
 * permission, prepares the main window and undoes that preparation if no window results. Exit has
 * two kinds of path sharing terminando_: the menu exit and the update offer end the program
 * directly, while closing the window asks first and releases the machine binding.
 */
#include "app/Form_MenuPrincipal.h"

#include "app/Login.h"
#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/ImpresoraPredeterminada.h"
#include "core/AbrirEnlace.h"
#include "core/NivelesUsuario.h"
#include "core/Plataforma.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "core/TraduccionQt.h"
#include "reports/CrearBDLocal.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

// In milliseconds, as QTimer expects: 60000 / 1000 = 60 seconds between configuration reads.
constexpr int kIntervaloTimerActivo = 60000;
const QString kTituloVentana = QStringLiteral("MENU PRINCIPAL -  ");
const QString kTituloSalir = QStringLiteral("SALIR DEL SISTEMA");
const QString kTituloAdministracion = QStringLiteral("Administración del Sistema");

// The cast is made on a pointer, so an exception of another type gives null and falls through to
// what(), read as UTF-8, instead of throwing again.
QString textoError(const std::exception& e)
{
    if (const auto* bd = dynamic_cast<const ErrorBD*>(&e))
        return bd->mensajeUsuario();
    return QString::fromUtf8(e.what());
}

// Lo que la carga lee de la copia de configuración que dejó la entrada.
struct DatosConfiguracion {
    qint64 mora = 0;
    QString mensaje;
    QString web;
    qint64 version = 0;
    QString empresa;
    qint64 verDerechos = 0;
};

// Copies row 0 into plain values, so a failure while reading leaves the caller with no
// configuration rather than half of one. toLongLong yields 0 for a value it cannot convert, so
// mora and verDerechos, which are compared with 1, then count as switched off.
DatosConfiguracion leerConfiguracion(const Resultado& rs)
{
    DatosConfiguracion d;
    d.mora = rs.valor(0, u"mora").toLongLong();
    d.mensaje = rs.valor(0, u"mensaje").toString();
    d.web = rs.valor(0, u"web").toString();
    d.version = rs.valor(0, u"version").toLongLong();
    d.empresa = rs.valor(0, u"empresa").toString();
    d.verDerechos = rs.valor(0, u"ver_derechosa").toLongLong();
    return d;
}

// Crea la base local de reportes y se conecta a ella; una falla se dice, no se lanza.
void crearYConectarBDLocal()
{
    try {
        // The order matters: the connection is made to the base just created, and if creation
        // throws, the connection is not attempted.
        CrearBDLocal();
        ConectarLocal();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo crear la base de datos local de reportes: ") + textoError(e),
               Icono::Critico, kTituloAdministracion);
    }
}

}  // namespace

// Lo que una acción le hace a la ventana principal antes de mostrar su ventana.
struct Form_MenuPrincipal::Apertura {
    // Callers fill this struct by position, so reordering its fields would silently change what
    // each option does. For example, {"Form_Venta", true, false, true} hides the bar, leaves the
    // timer running and loads the parameters; flags left out stay false.
    QString ventana;
    bool ocultarBarra = false;
    // Suspends the configuration refresh; the work window can resume it through ActivarTimer.
    bool detenerTimer = false;
    // Rereads the centre's parameters before the window exists; if that fails, the opening is
    // cancelled.
    bool cargarParametros = false;
};

// Needs no session: everything that depends on the user waits for MDIForm_Load. The widgets and
// timers have Qt parents, which delete them, so the raw pointers kept as members own nothing.
Form_MenuPrincipal::Form_MenuPrincipal(QWidget* padre) : QMainWindow(padre)
{
    setObjectName(QStringLiteral("Form_MenuPrincipal"));
    // TituloEtiqueta reads this property back as the window title.
    setProperty("Tag", QStringLiteral("MENU PRINCIPAL"));
    setWindowTitle(QStringLiteral("MENU PRINCIPAL "));
    resize(1024, 700);

    auto* fondo = new QWidget(this);
    fondo->setObjectName(QStringLiteral("Fondo"));
    fondo->setAutoFillBackground(true);
    // The #Fondo selector keeps the grey on this widget alone; a bare background rule would also
    // reach its children.
    fondo->setStyleSheet(QStringLiteral("#Fondo { background-color: rgb(128, 128, 128); }"));
    auto* capa = new QVBoxLayout(fondo);
    capa->addStretch();
    Picture_Descarga_ = new QLabel(fondo);
    Picture_Descarga_->setObjectName(QStringLiteral("Picture_Descarga"));
    Picture_Descarga_->setPixmap(style()->standardIcon(QStyle::SP_ArrowDown).pixmap(64, 64));
    Picture_Descarga_->setToolTip(QStringLiteral("Nueva versión disponible"));
    // Stays hidden until ofrecerActualizacion finds a newer version that was not downloaded.
    Picture_Descarga_->hide();
    capa->addWidget(Picture_Descarga_, 0, Qt::AlignRight | Qt::AlignBottom);
    setCentralWidget(fondo);

    construirMenus();
    construirBarras();

    Timer_Activo_ = new QTimer(this);
    Timer_Activo_->setObjectName(QStringLiteral("Timer_Activo"));
    Timer_Activo_->setInterval(kIntervaloTimerActivo);
    connect(Timer_Activo_, &QTimer::timeout, this, &Form_MenuPrincipal::Timer_Activo_Timer);
    Timer_Activo_->start();

    relojBarra_ = new QTimer(this);
    relojBarra_->setInterval(1000);
    connect(relojBarra_, &QTimer::timeout, this, &Form_MenuPrincipal::actualizarReloj);
    relojBarra_->start();
    // Fills the time and date at once instead of leaving them blank for the first second. It must
    // follow construirBarras, which creates the panels it writes to.
    actualizarReloj();

    // Registered last, so whoever asks for the main window gets one that is completely built.
    FijarVentanaPrincipal(this);
}

Form_MenuPrincipal::~Form_MenuPrincipal()
{
    // The check protects a registration that belongs to another window; closeEvent may also have
    // cleared this one already.
    if (VentanaPrincipal() == this)
        FijarVentanaPrincipal(nullptr);
}

// The action belongs to the menu. It is returned so that the caller can go on configuring it, as
// the Venta option does to add its F2 shortcut.
QAction* Form_MenuPrincipal::agregarOpcion(QMenu& menu, const char* nombre, const QString& texto,
                                           void (Form_MenuPrincipal::*slot)())
{
    QAction* a = menu.addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    connect(a, &QAction::triggered, this, slot);
    return a;
}

// Creates the full set of menus whatever the level; MDIForm_Load later hides those that do not
// apply.
void Form_MenuPrincipal::construirMenus()
{
    QMenuBar* barra = menuBar();
    const auto nuevoMenu = [barra](const QString& texto, const QString& nombre) {
        QMenu* m = barra->addMenu(texto);
        m->setObjectName(nombre);
        // The entry seen in the menu bar is the menu's action, not the QMenu itself, so both carry
        // the name. For the same reason aplicarNivel changes visibility through menuAction().
        m->menuAction()->setObjectName(nombre);
        return m;
    };

    mnuAcciones_ = nuevoMenu(QStringLiteral("Accio&nes"), QStringLiteral("mnuAcciones"));
    agregarOpcion(*mnuAcciones_, "dd_admin_menu", QStringLiteral("Dividendos del Dia"),
                  &Form_MenuPrincipal::dd_admin_menu_Click);
    mnuAcciones_->addSeparator();
    agregarOpcion(*mnuAcciones_, "cerrar_menu", QStringLiteral("Salir del Sistema"),
                  &Form_MenuPrincipal::cerrar_menu_Click);

    mnuAplicaciones_ = nuevoMenu(QStringLiteral("A&plicaciones"), QStringLiteral("mnuAplicaciones"));
    agregarOpcion(*mnuAplicaciones_, "vg_menu", QStringLiteral("Venta"), &Form_MenuPrincipal::vg_menu_Click)
        ->setShortcut(QKeySequence(Qt::Key_F2));

    mnuAdministracion_ = nuevoMenu(QStringLiteral("&Administración"), QStringLiteral("mnuAdministracion"));
    agregarOpcion(*mnuAdministracion_, "configuracion_menu", QStringLiteral("Configuración"),
                  &Form_MenuPrincipal::configuracion_menu_Click);
    mnuAdministracion_->addSeparator();
    agregarOpcion(*mnuAdministracion_, "cg_menu", QStringLiteral("Admin Premiación"),
                  &Form_MenuPrincipal::cg_menu_Click);
    mnuAdministracion_->addSeparator();
    agregarOpcion(*mnuAdministracion_, "grupos_menu", QStringLiteral("Centros Hípicos"),
                  &Form_MenuPrincipal::grupos_menu_Click);
    agregarOpcion(*mnuAdministracion_, "hipodromos_menu", QStringLiteral("Hipodromos"),
                  &Form_MenuPrincipal::hipodromos_menu_Click);
    agregarOpcion(*mnuAdministracion_, "carreras_menu", QStringLiteral("Carreras"),
                  &Form_MenuPrincipal::carreras_menu_Click);
    agregarOpcion(*mnuAdministracion_, "cu_menu", QStringLiteral("Usuarios"), &Form_MenuPrincipal::cu_menu_Click);
    agregarOpcion(*mnuAdministracion_, "mcc", QStringLiteral("Control de Carreras"), &Form_MenuPrincipal::mcc_Click);

    mnuReportes_ = nuevoMenu(QStringLiteral("&Reportes"), QStringLiteral("mnuReportes"));
    agregarOpcion(*mnuReportes_, "gd_menu", QStringLiteral("Cuadre del día"), &Form_MenuPrincipal::gd_menu_Click);
    agregarOpcion(*mnuReportes_, "CT_ADMIN_MENU", QStringLiteral("Cuadre por Taquilla"),
                  &Form_MenuPrincipal::CT_ADMIN_MENU_Click);
    agregarOpcion(*mnuReportes_, "bt_menu", QStringLiteral("Boletos Eliminados"), &Form_MenuPrincipal::bt_menu_Click);
    mnuReportes_->addSeparator();

    mnuConfiguracion_ = nuevoMenu(QStringLiteral("Con&figuración"), QStringLiteral("mnuConfiguracion"));
    agregarOpcion(*mnuConfiguracion_, "pimp_menu", QStringLiteral("Puerto de Impresión"),
                  &Form_MenuPrincipal::pimp_menu_Click);
    agregarOpcion(*mnuConfiguracion_, "cc_menu", QStringLiteral("Crear Credenciales de Impresión"),
                  &Form_MenuPrincipal::cc_menu_Click);
    agregarOpcion(*mnuConfiguracion_, "bdlocalmenu", QStringLiteral("Borrar Credenciales de Impresión"),
                  &Form_MenuPrincipal::bdlocalmenu_Click);

    mnuAcerca_ = nuevoMenu(QStringLiteral("Acerca"), QStringLiteral("mnuAcerca"));
    agregarOpcion(*mnuAcerca_, "acerca_menu", QStringLiteral("Acerca"), &Form_MenuPrincipal::acerca_menu_Click);
}

void Form_MenuPrincipal::construirBarras()
{
    Toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The position in this table is the button's identity: aplicarNivel enables botones_[0] to [2]
    // in this order, and Toolbar1_ButtonClick expects the same order counted from 1.
    const struct {
        QString texto;
        QStyle::StandardPixmap icono;
    } botones[] = {
        {QStringLiteral("Venta"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("Subasta"), QStyle::SP_FileDialogListView},
        {QStringLiteral("Salir del Sistema"), QStyle::SP_DialogCloseButton},
    };
    for (int i = 0; i < 3; ++i) {
        QAction* a = Toolbar1_->addAction(style()->standardIcon(botones[i].icono), botones[i].texto);
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(i + 1));
        // The index is captured by value, so each button keeps its own number after the loop ends.
        // The first one has i = 0, is named Toolbar1(1) and calls Toolbar1_ButtonClick(1).
        connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i + 1); });
        botones_[static_cast<size_t>(i)] = a;
    }

    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    // Panels 0 and 1 hold the time and date, narrow and without stretch; the other five share the
    // remaining width. Object names count from 1, so paneles_[0] is StatusBar1(1).
    for (size_t i = 0; i < paneles_.size(); ++i) {
        auto* panel = new QLabel(barra);
        panel->setObjectName(QStringLiteral("StatusBar1(%1)").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(i < 2 ? 70 : 110);
        barra->addWidget(panel, i < 2 ? 0 : 1);
        paneles_[i] = panel;
    }
}

void Form_MenuPrincipal::actualizarReloj()
{
    // The clock is read once so that both panels describe the same instant; two reads around
    // midnight could pair the old time with the new date.
    const QDateTime ahora = AhoraPC();
    paneles_[0]->setText(TextoHoraReloj(ahora.time()));
    paneles_[1]->setText(ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
}

// Menus that do not apply disappear, while buttons stay in view but disabled. mnuAcerca_ is
// missing here because it depends on the configuration, not on the level. This only shapes what is
// seen: permitir checks the level again on each click.
void Form_MenuPrincipal::aplicarNivel(const MenusNivel& m)
{
    mnuAcciones_->menuAction()->setVisible(m.acciones);
    mnuAplicaciones_->menuAction()->setVisible(m.aplicaciones);
    mnuAdministracion_->menuAction()->setVisible(m.administracion);
    mnuReportes_->menuAction()->setVisible(m.reportes);
    mnuConfiguracion_->menuAction()->setVisible(m.configuracion);
    botones_[0]->setEnabled(m.botonVenta);
    botones_[1]->setEnabled(m.botonSubasta);
    botones_[2]->setEnabled(m.botonSalir);
}

// Fills the window from the current session, so the session must be set before this call. A failed
// step does not stop the load: the ones after it work with whatever was obtained.
void Form_MenuPrincipal::MDIForm_Load()
{
    const Sesion& sesion = SesionActual();
    // Primero los menús y la barra de herramientas del nivel: nada de lo que sigue puede dejar
    // la ventana con los menús de otro nivel.
    aplicarNivel(MenusDeNivel(sesion.NivelActual));
    setWindowTitle(kTituloVentana + sesion.NombreCentro + QStringLiteral("  "));

    // Cada paso que falla muestra el mensaje una vez, y los pasos siguientes corren igual.
    bool avisado = false;
    // avisado is captured by reference, so the three steps that may call this share it: if the
    // local connection, the configuration and the printer all fail, one message appears, not
    // three.
    const auto fallo = [&avisado] {
        if (avisado)
            return;
        avisado = true;
        MsgBox(QStringLiteral("NO TIENE INSTALADO TODOS LOS COMPONENTES PARA LOS REPORTES"), Icono::Critico,
               QStringLiteral("CONTACTE CON SOPORTE TECNICO"));
    };

    // Other levels do not attempt the local connection here, so its absence raises no message for
    // them.
    if (esNivelGerencia(sesion.NivelActual)) {
        try {
            ConectarLocal();
        } catch (const std::exception&) {
            fallo();
        }
    }

    // Remains empty if the read throws, and each later use checks it first. A missing
    // configuration therefore means no arrears message, no update offer and an empty company
    // panel.
    std::optional<DatosConfiguracion> configuracion;
    try {
        configuracion = leerConfiguracion(RsConfiguracion());
    } catch (const std::exception&) {
        fallo();
    }
    if (configuracion)
        direccionDescarga_ = configuracion->web;
    // Requires exactly 1: a value of 0 or 2, or a configuration that could not be read, hides the
    // menu.
    mnuAcerca_->menuAction()->setVisible(configuracion && configuracion->verDerechos == 1);

    paneles_[2]->setText(configuracion ? configuracion->empresa : QString());
    paneles_[3]->setText(sesion.LoginUsuario);
    paneles_[4]->setText(sesion.NombreUsuario);
    paneles_[5]->setText(sesion.NivelActual);
    paneles_[6]->setText(sesion.NombreCentro);
    // Los textos de la sesión se leen enteros: cada panel pide el ancho de su texto.
    for (size_t i = 2; i < paneles_.size(); ++i)
        paneles_[i]->setMinimumWidth(std::max(110, paneles_[i]->sizeHint().width()));

    if (configuracion && configuracion->mora == 1 && VeMensajeMora(sesion.NivelActual))
        MsgBox(configuracion->mensaje, Icono::Critico, QStringLiteral("ATENCION MENSAJE DEL ADMINISTRADOR"));

    try {
        // The settings must be loaded before the name is consulted. An empty name means no printer
        // was chosen, and the current one is left as it is.
        LeerAjustesImpresion();
        if (!AjustesImpresora().NombreImpresora.isEmpty())
            EstablecerImpresora(AjustesImpresora().NombreImpresora);
    } catch (const std::exception&) {
        fallo();
    }

    // Goes last because accepting the offer ends the program; direccionDescarga_ was already set
    // above.
    if (configuracion)
        ofrecerActualizacion(configuracion->version);
}

// Offers the download only when the stored version is strictly greater than kVersionPrograma, so
// an equal one returns without asking.
void Form_MenuPrincipal::ofrecerActualizacion(qint64 versionDisponible)
{
    if (versionDisponible <= kVersionPrograma)
        return;
    if (Preguntar(QStringLiteral("Ya existe una nueva versión del sistema, ¿desea descargarla ahora?"),
                  QStringLiteral("Actualización de Sistema"))) {
        if (AbrirDireccion(direccionDescarga_)) {
            // Set before ending so that closeEvent, if it arrives, accepts without asking. This
            // path does not call LiberarMaquina, so the machine binding stays stored.
            terminando_ = true;
            TerminarPrograma();
            return;
        }
        MsgBox(QStringLiteral("No se pudo abrir la dirección de descarga de la nueva versión. "
                              "Comuníquese con el administrador."),
               Icono::Exclamacion, QStringLiteral("Actualización de Sistema"));
    }
    // Reached both when the user declines and when the address could not be opened, so the arrow
    // remains as a reminder.
    Picture_Descarga_->show();
}

void Form_MenuPrincipal::MostrarBarra(bool visible) { Toolbar1_->setVisible(visible); }

void Form_MenuPrincipal::ActivarTimer(bool activo)
{
    if (!activo)
        Timer_Activo_->stop();
    else if (!Timer_Activo_->isActive())
        Timer_Activo_->start();
}

void Form_MenuPrincipal::RestaurarTitulo() { setWindowTitle(kTituloVentana + SesionActual().NombreCentro); }

void Form_MenuPrincipal::TituloEtiqueta() { setWindowTitle(property("Tag").toString()); }

// isHidden() reports the bar's own state. isVisible() would also be false while the main window is
// not shown, and abrir would then restore the wrong value.
bool Form_MenuPrincipal::BarraVisible() const { return !Toolbar1_->isHidden(); }

bool Form_MenuPrincipal::TimerActivo() const { return Timer_Activo_->isActive(); }

void Form_MenuPrincipal::Actualizar_Parametros()
{
    // If the read throws, the assignment does not happen and the previous parameters stay in
    // force; the exception reaches the caller, which abrir handles.
    ParametrosActuales() = LeerParametrosCentro(ConexionCentral(), SesionActual().IdCentro);
}

void Form_MenuPrincipal::Timer_Activo_Timer()
{
    try {
        // Only the shared configuration copy is refreshed. The menus, panels and download address
        // taken from it in MDIForm_Load do not change here.
        AbrirConfiguracion();
    } catch (const std::exception&) {
        // El próximo ciclo lo intenta de nuevo; las ventanas se quedan con la última copia leída.
    }
}

// Decides from the session's level at the time of the click, not from what is visible. It shows
// the refusal itself, so callers simply return on false.
bool Form_MenuPrincipal::permitir(OpcionPrincipal opcion)
{
    if (OpcionPermitida(opcion, SesionActual().NivelActual))
        return true;
    MsgBox(QStringLiteral(" Usted no posee acceso a esta parte del sistema"), Icono::Critico);
    return false;
}

// The order keeps every early exit harmless: permission, registration and parameters are settled
// before the bar or the timer is touched, so leaving at any of those points needs no undoing.
void Form_MenuPrincipal::abrir(OpcionPrincipal opcion, const Apertura& a)
{
    if (!permitir(opcion))
        return;
    // Una ventana que nadie registró no abre nada ni cambia nada aquí.
    if (!VentanaDisponible(a.ventana))
        return;
    if (a.cargarParametros) {
        try {
            Actualizar_Parametros();
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("No se pudieron cargar los parámetros del centro hípico: ") + textoError(e),
                   Icono::Critico);
            return;
        }
    }
    // The previous state is saved instead of assuming the bar was visible and the timer active. If
    // another work window had already hidden the bar, a failed opening leaves it hidden.
    const bool barraAntes = BarraVisible();
    const bool timerAntes = TimerActivo();
    if (a.ocultarBarra)
        MostrarBarra(false);
    if (a.detenerTimer)
        ActivarTimer(false);
    QWidget* ventana = nullptr;
    try {
        ventana = ObtenerVentana(a.ventana);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo abrir la ventana: ") + textoError(e), Icono::Critico);
    }
    // Covers both an exception, already reported above, and a null result, which is undone without
    // a message.
    if (!ventana) {
        MostrarBarra(barraAntes);
        ActivarTimer(timerAntes);
        return;
    }
    ventana->show();
    // show() does nothing to a window that is already visible, so raise() and activateWindow() are
    // what bring it to the front.
    ventana->raise();
    ventana->activateWindow();
}

void Form_MenuPrincipal::Toolbar1_ButtonClick(int indice)
{
    switch (indice) {
    case 1:
        // Unlike the Venta menu option, the button leaves the configuration timer running.
        abrir(OpcionPrincipal::BotonVenta, {QStringLiteral("Form_Venta"), true, false, true});
        break;
    case 2:
        abrir(OpcionPrincipal::BotonSubasta, {QStringLiteral("Form_SubastaINT_2T"), false, true, true});
        break;
    case 3:
        if (permitir(OpcionPrincipal::BotonSalir))
            close();
        break;
    default:
        break;
    }
}

void Form_MenuPrincipal::dd_admin_menu_Click()
{
    // With only the name given, the bar, the timer and the centre's parameters are left untouched.
    abrir(OpcionPrincipal::DividendosDia, {QStringLiteral("Form_Rpt_Dividendos")});
}

void Form_MenuPrincipal::vg_menu_Click()
{
    abrir(OpcionPrincipal::Venta, {QStringLiteral("Form_Venta"), true, true, true});
}

void Form_MenuPrincipal::configuracion_menu_Click()
{
    abrir(OpcionPrincipal::Configuracion, {QStringLiteral("Form_ConfiguracionGeneral"), true});
}

void Form_MenuPrincipal::cg_menu_Click()
{
    abrir(OpcionPrincipal::AdminPremiacion, {QStringLiteral("Form_Admin_Win"), true, true});
}

void Form_MenuPrincipal::grupos_menu_Click()
{
    abrir(OpcionPrincipal::CentrosHipicos, {QStringLiteral("Form_Hipicos"), true, true});
}

void Form_MenuPrincipal::hipodromos_menu_Click()
{
    abrir(OpcionPrincipal::Hipodromos, {QStringLiteral("Form_Hipodromos")});
}

void Form_MenuPrincipal::carreras_menu_Click()
{
    abrir(OpcionPrincipal::Carreras, {QStringLiteral("Form_Carreras"), true, true});
}

void Form_MenuPrincipal::cu_menu_Click() { abrir(OpcionPrincipal::Usuarios, {QStringLiteral("Form_Usuarios"), true}); }

void Form_MenuPrincipal::mcc_Click()
{
    abrir(OpcionPrincipal::ControlCarreras, {QStringLiteral("Form_CerradorExpres"), true, true});
}

void Form_MenuPrincipal::gd_menu_Click() { abrir(OpcionPrincipal::CuadreDia, {QStringLiteral("Form_RVC_WIN")}); }

void Form_MenuPrincipal::CT_ADMIN_MENU_Click()
{
    abrir(OpcionPrincipal::CuadrePorTaquilla, {QStringLiteral("Form_RPT_CuadreTaqWIn")});
}

void Form_MenuPrincipal::bt_menu_Click()
{
    abrir(OpcionPrincipal::BoletosEliminados, {QStringLiteral("Form_BoletosEliminados")});
}

void Form_MenuPrincipal::pimp_menu_Click()
{
    abrir(OpcionPrincipal::PuertoImpresion, {QStringLiteral("Form_ConfImpresion")});
}

void Form_MenuPrincipal::acerca_menu_Click() { abrir(OpcionPrincipal::Acerca, {QStringLiteral("frmAbout")}); }

void Form_MenuPrincipal::cc_menu_Click()
{
    // No work window is involved here, so abrir does not run and the permission has to be checked
    // directly.
    if (!permitir(OpcionPrincipal::CrearCredenciales))
        return;
    crearYConectarBDLocal();
}

// Deletes the local base and immediately builds it again, so a successful run ends with a new
// base, not without one.
void Form_MenuPrincipal::bdlocalmenu_Click()
{
    if (!permitir(OpcionPrincipal::BorrarCredenciales))
        return;
    if (!Preguntar(QStringLiteral(" ¿Esta usted seguro de querer borrar la bd local?"), QStringLiteral("confirmar")))
        return;
    try {
        BorrarBDLocal(ConexionLocal(), InstalacionActual().BaseLocal);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo borrar la base de datos local de reportes: ") + textoError(e),
               Icono::Critico, kTituloAdministracion);
        // After a failed deletion, nothing is recreated on top of the base that is still there.
        return;
    }
    MsgBox(QStringLiteral("Se ha borrado con exito la bd local"), Icono::Informacion, kTituloAdministracion);
    // Reports its own failures, so the success message about the deletion may be followed by an
    // error about the creation.
    crearYConectarBDLocal();
}

void Form_MenuPrincipal::cerrar_menu_Click()
{
    if (!permitir(OpcionPrincipal::SalirMenu))
        return;
    if (!Preguntar(QStringLiteral(" SALIR DEL SISTEMA, ¿DESEA CONTINUAR? "), kTituloSalir))
        return;
    // Sale enseguida: la atadura a la máquina se queda, así que la regla de una PC sigue
    // reteniendo al usuario en esta fecha de negocio.
    terminando_ = true;
    TerminarPrograma();
}

// Handles closing by the window frame or by the toolbar button. A close that arrives once
// terminando_ is set passes without a question, since the decision to leave was already made.
void Form_MenuPrincipal::closeEvent(QCloseEvent* evento)
{
    if (terminando_) {
        evento->accept();
        return;
    }
    if (!Preguntar(QStringLiteral("Esta seguro de salir del sistema"), kTituloSalir)) {
        // Ignoring the event is what keeps the window open.
        evento->ignore();
        return;
    }
    try {
        // Empties the stored mac so the user can enter from another PC on the same business date.
        // If this fails, the binding remains and the one-PC rule may still refuse that entry.
        LiberarMaquina(ConexionCentral(), SesionActual().IdUsuario);
    } catch (const std::exception&) {
        // El programa termina de todos modos.
    }
    terminando_ = true;
    // Unregisters before the program ends, so nobody obtains a window that is closing; the
    // destructor then finds nothing of its own to clear.
    FijarVentanaPrincipal(nullptr);
    evento->accept();
    TerminarPrograma();
}
