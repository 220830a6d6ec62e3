/*
 * Drives the main menu window against a demo central database and a local report database that is
 * rebuilt before each test. Work windows are replaced by plain widgets registered under the same
 * names, so opening an option leaves its name in a shared list, while program exit and link
 * opening go to hooks that only count or record. A test signs in through abrirComo, which fills
 * the global session and runs the window's load step, then calls handlers or triggers actions.
 * Results are read from the recorded names, the scripted dialogs, the global settings and the
 * database.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include "app/Form_MenuPrincipal.h"
#include "app/Login.h"
#include "app/frmAbout.h"
#include "core/AjustesImpresion.h"
#include "core/AbrirEnlace.h"
#include "core/Plataforma.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "reports/CrearBDLocal.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// These texts are compared character by character, so the leading and trailing spaces count as
// part of the expected message.
const QString kSinAcceso = QStringLiteral(" Usted no posee acceso a esta parte del sistema");
const QString kFaltanComponentes = QStringLiteral("NO TIENE INSTALADO TODOS LOS COMPONENTES PARA LOS REPORTES");
const QString kOferta = QStringLiteral("Ya existe una nueva versión del sistema, ¿desea descargarla ahora?");
// Closing the window and leaving through the menu ask different questions, and the exit tests use
// this to tell which of the two paths ran.
const QString kPreguntaCerrar = QStringLiteral("Esta seguro de salir del sistema");
const QString kPreguntaMenu = QStringLiteral(" SALIR DEL SISTEMA, ¿DESEA CONTINUAR? ");
const QString kWeb = QStringLiteral("https://www.kestolane.example/descargas");

// Registry keys that the menu handlers ask for. A window named in opciones() must also be listed
// here, because only the names in this array get a substitute that records the opening.
const char* const kVentanas[] = {
    "Form_Venta",       "Form_SubastaINT_2T",    "Form_Admin_Win",        "Form_ConfiguracionGeneral",
    "Form_CerradorExpres", "Form_Hipicos",       "Form_Usuarios",         "Form_Hipodromos",
    "Form_Carreras",    "Form_Rpt_Dividendos",   "Form_RPT_CuadreTaqWIn", "Form_BoletosEliminados",
    "Form_RVC_WIN",     "Form_ConfImpresion",    "frmAbout",
};

// Sustitutos de las ventanas de trabajo: cada apertura queda anotada.
struct VentanasDePrueba {
    QStringList abiertas;
    // Owns the substitute widgets. Callers receive only raw pointers, so the widgets stay here
    // until the suite ends, even when a test clears the list of names.
    std::vector<std::unique_ptr<QWidget>> ventanas;
};

// The function-local static is built on first use and lives for the whole run, which lets the
// registered factories reach it without capturing anything.
VentanasDePrueba& ventanas()
{
    static VentanasDePrueba v;
    return v;
}

using Manejador = std::function<void(Form_MenuPrincipal&)>;

// One menu option: the key used to look it up, the call that runs it, and the window name expected
// in the record when it is allowed.
struct Opcion {
    const char* nombre;
    Manejador manejar;
    const char* ventana;
};

// Links each option to its handler and expected window. Member function pointers fit Manejador
// because std::function passes the window as the object; the toolbar entries need lambdas because
// their handler also takes a button number. Two options may lead to the same window, as vg_menu
// and Toolbar1(1) both do with Form_Venta.
const std::vector<Opcion>& opciones()
{
    static const std::vector<Opcion> o = {
        {"dd_admin_menu", &Form_MenuPrincipal::dd_admin_menu_Click, "Form_Rpt_Dividendos"},
        {"vg_menu", &Form_MenuPrincipal::vg_menu_Click, "Form_Venta"},
        {"configuracion_menu", &Form_MenuPrincipal::configuracion_menu_Click, "Form_ConfiguracionGeneral"},
        {"cg_menu", &Form_MenuPrincipal::cg_menu_Click, "Form_Admin_Win"},
        {"grupos_menu", &Form_MenuPrincipal::grupos_menu_Click, "Form_Hipicos"},
        {"hipodromos_menu", &Form_MenuPrincipal::hipodromos_menu_Click, "Form_Hipodromos"},
        {"carreras_menu", &Form_MenuPrincipal::carreras_menu_Click, "Form_Carreras"},
        {"cu_menu", &Form_MenuPrincipal::cu_menu_Click, "Form_Usuarios"},
        {"mcc", &Form_MenuPrincipal::mcc_Click, "Form_CerradorExpres"},
        {"gd_menu", &Form_MenuPrincipal::gd_menu_Click, "Form_RVC_WIN"},
        {"CT_ADMIN_MENU", &Form_MenuPrincipal::CT_ADMIN_MENU_Click, "Form_RPT_CuadreTaqWIn"},
        {"bt_menu", &Form_MenuPrincipal::bt_menu_Click, "Form_BoletosEliminados"},
        {"pimp_menu", &Form_MenuPrincipal::pimp_menu_Click, "Form_ConfImpresion"},
        {"acerca_menu", &Form_MenuPrincipal::acerca_menu_Click, "frmAbout"},
        {"Toolbar1(1)", [](Form_MenuPrincipal& v) { v.Toolbar1_ButtonClick(1); }, "Form_Venta"},
        {"Toolbar1(2)", [](Form_MenuPrincipal& v) { v.Toolbar1_ButtonClick(2); }, "Form_SubastaINT_2T"},
    };
    return o;
}

const Opcion& opcion(const char* nombre)
{
    for (const Opcion& o : opciones()) {
        // The comparison is by content; comparing the two char pointers directly would compare
        // addresses.
        if (QLatin1StringView(o.nombre) == QLatin1StringView(nombre))
            return o;
    }
    // An unknown key throws, so a misspelt name in a test table fails the test at once instead of
    // being skipped.
    throw std::invalid_argument(nombre);
}

// Gives each test the same starting state: known configuration row, fresh local database, known
// print settings file and empty records. The temporary folder and the window registry are set up
// once for the suite.
class MenuPrincipalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        carpeta_ = std::make_unique<QTemporaryDir>();
        // Set before the demo data and any settings are touched, so configuration paths taken from
        // this variable fall in the temporary folder and not in the user's own.
        qputenv("XDG_CONFIG_HOME", carpeta_->path().toLocal8Bit());
        kt::cargarDemo();
        for (const char* nombre : kVentanas) {
            const QString n = QString::fromLatin1(nombre);
            // The name is captured by value because the factory runs later, when the loop variable
            // no longer exists.
            RegistrarVentana(n, [n] {
                auto w = std::make_unique<QWidget>();
                w->setObjectName(n);
                ventanas().abiertas << n;
                ventanas().ventanas.push_back(std::move(w));
                // Ownership stays with the list; the caller gets a borrowed pointer that is valid
                // until the suite is torn down.
                return ventanas().ventanas.back().get();
            });
        }
    }
    static void TearDownTestSuite()
    {
        // Widgets have to be destroyed while the QApplication still exists, so they are released
        // here and not left to the destruction of the static.
        ventanas().ventanas.clear();
        carpeta_.reset();
    }

    void SetUp() override
    {
        // Version 10154 is the value that raises no update offer, and the other columns keep the
        // administrator notice off and the mnuAcerca entry visible. A window opened on this state
        // by any of the demo levels shows no dialog, so tests can count messages from zero.
        kt::central().ejecutar(QStringLiteral(
            "UPDATE configuracion SET version = 10154, web = ?, mora = 0, mensaje = '', ver_derechosa = 1"),
            {kWeb});
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET mac = 'AA:BB:CC:DD:EE:FF'"));
        // Reads the row just written into the shared configuration snapshot. SQL sent straight to
        // the table does not reach that snapshot by itself, which is why tests that change the row
        // call this again.
        AbrirConfiguracion();
        // The shared local connection is closed before its database is dropped and created again,
        // so no test goes on with a connection opened against the previous one.
        ConexionLocal().cerrar();
        borrarLocal();
        CrearBDLocal();
        // Memory is emptied while the file receives known values. If AjustesImpresora() later
        // holds WINDOWS2: and letter size 10, they can only have come from loading the file.
        AjustesImpresora() = AjustesImpresion();
        EscribirAjustesImpresion(ArchivoAjustesImpresion(), {QStringLiteral("WINDOWS2:"), 1, 1, 10, QString()});
        ParametrosActuales() = ParametrosCentro();
        ventanas().abiertas.clear();
        terminado = 0;
        abiertas.clear();
        // Both hooks capture this fixture object, which googletest creates anew for each test, so
        // TearDown has to remove them before the object goes away.
        FijarTerminarPrograma([this] { ++terminado; });
        FijarAbridorDirecciones([this](const QUrl& u) {
            abiertas << u;
            return true;
        });
    }
    void TearDown() override
    {
        FijarTerminarPrograma({});
        FijarAbridorDirecciones({});
        ConexionLocal().cerrar();
        borrarLocal();
    }

    // Uses a connection of its own, so it works whether or not the shared local one is open. IF
    // EXISTS lets it run again after a test has already dropped the database, and the name goes
    // through IdentificadorSql because an identifier cannot be sent as a bound parameter.
    static void borrarLocal()
    {
        Conexion s;
        s.abrir(ConstruirCadenaLocal(InstalacionActual(), false));
        s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + IdentificadorSql(InstalacionActual().BaseLocal));
    }

    // La sesión que el ingreso deja para la cuenta, y la ventana principal que abre.
    static std::unique_ptr<Form_MenuPrincipal> abrirComo(const QString& login)
    {
        const std::optional<CuentaIngreso> cuenta = BuscarCuenta(kt::central(), login);
        if (!cuenta)
            throw std::invalid_argument(login.toStdString());
        // The session has to be in place before the window loads, since the menus and toolbar are
        // set from the level it holds.
        SesionActual() = SesionDeCuenta(*cuenta);
        auto v = std::make_unique<Form_MenuPrincipal>();
        // Loading is called explicitly, so its dialogs appear before this function returns. A test
        // that expects messages or must answer a question needs its dialog script ready before
        // calling abrirComo.
        v->MDIForm_Load();
        return v;
    }

    // Finds an action by object name and throws when there is none, so a renamed action is
    // reported by name and not met as a null pointer.
    static QAction* accion(Form_MenuPrincipal& v, const char* nombre)
    {
        QAction* a = v.findChild<QAction*>(QString::fromLatin1(nombre));
        if (!a)
            throw std::invalid_argument(nombre);
        return a;
    }

    // Reads one status bar panel by its number. The panel must exist; the tests use 1 to 7.
    static QString panel(Form_MenuPrincipal& v, int n)
    {
        return v.findChild<QLabel*>(QStringLiteral("StatusBar1(%1)").arg(n))->text();
    }

    // Reads the machine address straight from the central table, so the exit tests check what was
    // really stored and not what the window remembers.
    static QString mac(const char* usuario)
    {
        return kt::central()
            .consultar(QStringLiteral("SELECT mac FROM usuarios WHERE usuario = ?"), {QString::fromLatin1(usuario)})
            .valor(0, 0)
            .toString();
    }

    // Counts calls and is not a flag, so a program end requested twice would show up as 2.
    int terminado = 0;
    QList<QUrl> abiertas;
    static std::unique_ptr<QTemporaryDir> carpeta_;
};

std::unique_ptr<QTemporaryDir> MenuPrincipalTest::carpeta_;

// Opens the window once per login and compares the visible menus and enabled buttons with a table.
// For example, supervisor sees the reports but neither the administration menu nor an enabled sale
// or auction button, while subasta gets only the auction button.
TEST_F(MenuPrincipalTest, MenusYBarraPorNivel)
{
    const struct {
        const char* login;
        bool acciones, aplicaciones, administracion, reportes, configuracion;
        bool venta, subasta;
    } casos[] = {
        {"oculto", true, true, true, true, true, true, true},
        {"admin", true, true, true, true, true, true, true},
        {"gerente", true, true, false, true, true, true, true},
        {"supervisor", true, false, false, true, true, false, false},
        {"subasta", true, false, false, false, true, false, true},
        {"taquilla", true, true, false, false, true, true, false},
        {"socio", true, true, false, false, true, true, false},
    };
    for (const auto& c : casos) {
        GuionDeDialogos guion;
        auto v = abrirComo(QString::fromLatin1(c.login));
        EXPECT_TRUE(guion->mostrados.isEmpty()) << c.login << ": " << guion->ultimo().toStdString();
        EXPECT_EQ(accion(*v, "mnuAcciones")->isVisible(), c.acciones) << c.login;
        EXPECT_EQ(accion(*v, "mnuAplicaciones")->isVisible(), c.aplicaciones) << c.login;
        EXPECT_EQ(accion(*v, "mnuAdministracion")->isVisible(), c.administracion) << c.login;
        EXPECT_EQ(accion(*v, "mnuReportes")->isVisible(), c.reportes) << c.login;
        EXPECT_EQ(accion(*v, "mnuConfiguracion")->isVisible(), c.configuracion) << c.login;
        EXPECT_TRUE(accion(*v, "mnuAcerca")->isVisible()) << c.login;
        EXPECT_EQ(accion(*v, "Toolbar1(1)")->isEnabled(), c.venta) << c.login;
        EXPECT_EQ(accion(*v, "Toolbar1(2)")->isEnabled(), c.subasta) << c.login;
        EXPECT_TRUE(accion(*v, "Toolbar1(3)")->isEnabled()) << c.login;
        EXPECT_EQ(accion(*v, "Toolbar1(3)")->text(), QStringLiteral("Salir del Sistema"));

        // The same expectations are checked on MenusDeNivel itself, so the function and the window
        // that applies it cannot drift apart on these fields.
        const MenusNivel m = MenusDeNivel(SesionActual().NivelActual);
        EXPECT_EQ(m.administracion, c.administracion) << c.login;
        EXPECT_EQ(m.botonSubasta, c.subasta) << c.login;
    }
    // Los niveles se comparan exactos; cualquier otro recibe los menús de la taquilla.
    for (const char* nivel : {"administrador", "Administrador ", "", "Cajero"}) {
        const MenusNivel m = MenusDeNivel(QString::fromLatin1(nivel));
        EXPECT_TRUE(m.aplicaciones && m.botonVenta && !m.administracion && !m.reportes && !m.botonSubasta) << nivel;
    }
}

// Calls the handlers directly, going around the menus that a level would find hidden, so the
// refusal has to come from the handler. Seven logins by sixteen options give 112 combinations.
TEST_F(MenuPrincipalTest, CadaManejadorExigeElNivel)
{
    // Los logins que pueden abrir cada opción; los demás se rechazan en el manejador mismo.
    const QStringList todos{QStringLiteral("oculto"),  QStringLiteral("admin"),    QStringLiteral("gerente"),
                            QStringLiteral("supervisor"), QStringLiteral("subasta"), QStringLiteral("taquilla"),
                            QStringLiteral("socio")};
    const QStringList admins{QStringLiteral("oculto"), QStringLiteral("admin")};
    // The supervisor belongs to this group but not to the sale or auction groups below, so that
    // login may open bt_menu and is refused at vg_menu.
    const QStringList gerencia{QStringLiteral("oculto"), QStringLiteral("admin"), QStringLiteral("gerente"),
                               QStringLiteral("supervisor")};
    const QStringList venta{QStringLiteral("oculto"), QStringLiteral("admin"), QStringLiteral("gerente"),
                            QStringLiteral("taquilla"), QStringLiteral("socio")};
    const QStringList subasta{QStringLiteral("oculto"), QStringLiteral("admin"), QStringLiteral("gerente"),
                              QStringLiteral("subasta")};
    const struct {
        const char* opcion;
        QStringList permitidos;
    } casos[] = {
        {"dd_admin_menu", todos},   {"vg_menu", venta},          {"configuracion_menu", admins},
        {"cg_menu", admins},        {"grupos_menu", admins},     {"hipodromos_menu", admins},
        {"carreras_menu", admins},  {"cu_menu", admins},         {"mcc", admins},
        {"gd_menu", gerencia},      {"CT_ADMIN_MENU", gerencia}, {"bt_menu", gerencia},
        {"pimp_menu", todos},       {"acerca_menu", todos},      {"Toolbar1(1)", venta},
        {"Toolbar1(2)", subasta},
    };
    for (const QString& login : todos) {
        auto v = abrirComo(login);
        for (const auto& c : casos) {
            // Each option gets its own dialog script, and the bar and timer are switched on again,
            // because an option allowed earlier in the loop may have turned them off.
            GuionDeDialogos guion;
            ventanas().abiertas.clear();
            v->MostrarBarra(true);
            v->ActivarTimer(true);
            const Opcion& o = opcion(c.opcion);
            o.manejar(*v);
            const bool permitido = c.permitidos.contains(login);
            const std::string caso = login.toStdString() + " " + c.opcion;
            if (permitido) {
                EXPECT_EQ(ventanas().abiertas, QStringList{QString::fromLatin1(o.ventana)}) << caso;
                EXPECT_TRUE(guion->mostrados.isEmpty()) << caso;
            } else {
                EXPECT_TRUE(ventanas().abiertas.isEmpty()) << caso;
                // This has to stop the test on failure, since the lines below index the first
                // dialog.
                ASSERT_EQ(guion->mostrados.size(), 1) << caso;
                EXPECT_EQ(guion->ultimo(), kSinAcceso) << caso;
                EXPECT_EQ(guion->mostrados[0].icono, Icono::Critico) << caso;
                EXPECT_EQ(guion->mostrados[0].titulo, TituloPrograma()) << caso;
                EXPECT_TRUE(v->BarraVisible() && v->TimerActivo()) << caso << ": a refusal changes nothing";
            }
        }
    }
}

// Records the side effects of each option as admin: whether the toolbar stays visible, whether the
// timer keeps running, and whether the centre's parameters get loaded. The route matters as well
// as the window: vg_menu and Toolbar1(1) both open Form_Venta, but the first stops the timer and
// the second leaves it running.
TEST_F(MenuPrincipalTest, LoQueCadaOpcionHaceAntesDeAbrir)
{
    const struct {
        const char* opcion;
        bool barra;
        bool timer;
        bool parametros;
    } casos[] = {
        {"dd_admin_menu", true, true, false},   {"vg_menu", false, false, true},
        {"configuracion_menu", false, true, false}, {"cg_menu", false, false, false},
        {"grupos_menu", false, false, false},   {"hipodromos_menu", true, true, false},
        {"carreras_menu", false, false, false}, {"cu_menu", false, true, false},
        {"mcc", false, false, false},           {"gd_menu", true, true, false},
        {"CT_ADMIN_MENU", true, true, false},   {"bt_menu", true, true, false},
        {"pimp_menu", true, true, false},       {"Toolbar1(1)", false, true, true},
        {"Toolbar1(2)", true, false, true},
    };
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("admin"));
    for (const auto& c : casos) {
        // Bar, timer and parameters return to a known state on each round; otherwise an option
        // that changes nothing would inherit the effects of the one before it.
        v->MostrarBarra(true);
        v->ActivarTimer(true);
        ParametrosActuales() = ParametrosCentro();
        ventanas().abiertas.clear();
        const Opcion& o = opcion(c.opcion);
        o.manejar(*v);
        EXPECT_EQ(ventanas().abiertas, QStringList{QString::fromLatin1(o.ventana)}) << c.opcion;
        EXPECT_TRUE(ventanas().ventanas.back()->isVisible()) << c.opcion;
        EXPECT_EQ(v->BarraVisible(), c.barra) << c.opcion;
        EXPECT_EQ(v->TimerActivo(), c.timer) << c.opcion;
        EXPECT_EQ(ParametrosActuales().NombreEmpresa,
                  c.parametros ? QStringLiteral("KESTO LANE PRINCIPAL C.A.") : QString())
            << c.opcion;
    }
    EXPECT_TRUE(guion->mostrados.isEmpty());
    // The last row, Toolbar1(2), loads the parameters, so after the loop they still hold the
    // centre's values. Changing the order of the table could leave them blank here.
    EXPECT_DOUBLE_EQ(ParametrosActuales().PorcentajeRemate, 10);
    EXPECT_DOUBLE_EQ(ParametrosActuales().ApuestaMaxWin, 500);
}

// Covers the three options that need the centre's parameters. When these cannot be loaded, the
// user sees one message, no window opens, and the bar and timer are left on.
TEST_F(MenuPrincipalTest, SinParametrosDelCentroNoAbreNiCambiaNada)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("admin"));
    // The centre is changed after the window has loaded, so only the handler's own loading of
    // parameters meets the unknown id.
    SesionActual().IdCentro = 999;
    for (const char* nombre : {"vg_menu", "Toolbar1(1)", "Toolbar1(2)"}) {
        guion->limpiar();
        ventanas().abiertas.clear();
        opcion(nombre).manejar(*v);
        EXPECT_TRUE(ventanas().abiertas.isEmpty()) << nombre;
        EXPECT_TRUE(v->BarraVisible()) << nombre;
        EXPECT_TRUE(v->TimerActivo()) << nombre;
        ASSERT_EQ(guion->mostrados.size(), 1) << nombre;
        EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("No se pudieron cargar los parámetros"))) << nombre;
    }
}

// Checks what other windows rely on when they reach the main one through VentanaPrincipal():
// showing the bar, starting the timer and setting the title.
TEST_F(MenuPrincipalTest, ContratoConLasVentanas)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("admin"));
    EXPECT_EQ(VentanaPrincipal(), v.get());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("MENU PRINCIPAL -  LAS MERCEDES  "));
    const QTimer* timer = v->findChild<QTimer*>(QStringLiteral("Timer_Activo"));
    ASSERT_NE(timer, nullptr);
    // The interval is in milliseconds, so the timer fires once a minute.
    EXPECT_EQ(timer->interval(), 60000);
    EXPECT_TRUE(timer->isActive());

    VentanaPrincipal()->MostrarBarra(false);
    VentanaPrincipal()->ActivarTimer(false);
    // A different title is set first so that the later RestaurarTitulo call has something visible
    // to undo.
    v->setWindowTitle(QStringLiteral("otro"));
    EXPECT_FALSE(v->BarraVisible());
    EXPECT_FALSE(timer->isActive());
    VentanaPrincipal()->MostrarBarra(true);
    VentanaPrincipal()->ActivarTimer(true);
    VentanaPrincipal()->RestaurarTitulo();
    EXPECT_TRUE(v->BarraVisible());
    EXPECT_TRUE(timer->isActive());
    // The restored title lacks the two trailing spaces that loading leaves. Both forms are
    // expected exactly as written.
    EXPECT_EQ(v->windowTitle(), QStringLiteral("MENU PRINCIPAL -  LAS MERCEDES"));
    // La ventana de venta pone en el título la etiqueta de la ventana principal, sin el centro.
    VentanaPrincipal()->TituloEtiqueta();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("MENU PRINCIPAL"));
    EXPECT_EQ(v->property("Tag").toString(), QStringLiteral("MENU PRINCIPAL"));

    // Cerrar "Control de Carreras", que no restaura nada, deja apagados la barra de herramientas
    // y el reloj.
    v->mcc_Click();
    EXPECT_FALSE(v->BarraVisible());
    EXPECT_FALSE(v->TimerActivo());

    // Destroying the window must also clear the global pointer, or windows asking for the main one
    // would get a dangling address.
    v.reset();
    EXPECT_EQ(VentanaPrincipal(), nullptr);
}

TEST_F(MenuPrincipalTest, BarraDeEstadoYTimer)
{
    GuionDeDialogos guion;
    // La hora del PC en el formato de hora del idioma, no "01:21 AM".
    FijarRelojPC([] { return QDateTime(QDate(2026, 12, 27), QTime(1, 21, 40)); });
    auto v = abrirComo(QStringLiteral("taquillabs"));
    FijarRelojPC({});
    // The expected text has no leading zero in the hour and a non-breaking space (U+00A0) between
    // the two letters, so an ordinary space would not match.
    EXPECT_EQ(panel(*v, 1), QString::fromUtf8("1:21 A.\u00a0M."));
    EXPECT_EQ(panel(*v, 2), QStringLiteral("27/12/2026"));
    EXPECT_EQ(panel(*v, 3), QStringLiteral("KESTO LANE INT"));
    EXPECT_EQ(panel(*v, 4), QStringLiteral("taquillabs"));
    EXPECT_EQ(panel(*v, 5), QStringLiteral("ROSA VARGAS"));
    EXPECT_EQ(panel(*v, 6), QStringLiteral("Taquilla"));
    EXPECT_EQ(panel(*v, 7), QStringLiteral("BOLIVAR"));
    // El nombre del centro se lee entero: su panel es por lo menos tan ancho como pide su texto.
    const auto* centro = v->findChild<QLabel*>(QStringLiteral("StatusBar1(7)"));
    ASSERT_NE(centro, nullptr);
    EXPECT_GE(centro->minimumWidth(), centro->sizeHint().width());

    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET mensaje = 'NUEVO'"));
    // The table has changed but the snapshot has not: readers keep the old message until the timer
    // handler reloads it. The handler is called directly to avoid waiting a minute.
    EXPECT_EQ(RsConfiguracion().valor(0, u"mensaje").toString(), QString());
    v->Timer_Activo_Timer();
    EXPECT_EQ(RsConfiguracion().valor(0, u"mensaje").toString(), QStringLiteral("NUEVO"));
}

// Una actualización que falla (aquí la tabla queda fuera de alcance un momento) conserva la
// última foto para las ventanas que la leen.
TEST_F(MenuPrincipalTest, UnaRecargaFallidaConservaLaConfiguracion)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("taquillabs"));
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET mensaje = 'ANTES'"));
    v->Timer_Activo_Timer();
    // Renaming the table makes the reload query fail while keeping its data, so it can be put back
    // unchanged.
    kt::central().ejecutar(QStringLiteral("RENAME TABLE configuracion TO configuracion_fuera"));
    v->Timer_Activo_Timer();
    // The name is restored before any assertion. A failed ASSERT leaves the test at once, and a
    // table left renamed would break the tests that follow.
    kt::central().ejecutar(QStringLiteral("RENAME TABLE configuracion_fuera TO configuracion"));
    ASSERT_FALSE(RsConfiguracion().vacio());
    EXPECT_EQ(RsConfiguracion().valor(0, u"mensaje").toString(), QStringLiteral("ANTES"));
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// With ver_derechosa at 0 the mnuAcerca entry is hidden even for oculto, which sees every menu in
// the level table.
TEST_F(MenuPrincipalTest, AcercaSigueAVerDerechos)
{
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET ver_derechosa = 0"));
    AbrirConfiguracion();
    for (const char* login : {"oculto", "taquilla"}) {
        GuionDeDialogos guion;
        auto v = abrirComo(QString::fromLatin1(login));
        EXPECT_FALSE(accion(*v, "mnuAcerca")->isVisible()) << login;
    }
    // This is the real window, built directly; the registry would hand back the plain substitute,
    // which has no labels to read.
    frmAbout acerca;
    EXPECT_EQ(acerca.windowTitle(), QStringLiteral("ACERCA "));
    QStringList textos;
    for (const QLabel* l : acerca.findChildren<QLabel*>())
        textos << l->text();
    // The digits of 1.01.54 are those of 10154, the version for which SetUp gets no update offer.
    EXPECT_TRUE(textos.contains(QStringLiteral("....:::: KL INT 1.01.54::::....")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Este Producto fue elaborado ")));
}

// The notice goes to gerente, admin and supervisor. The oculto login, which has the same menus and
// options as admin in the tables above, does not receive it.
TEST_F(MenuPrincipalTest, AvisoDelAdministradorSoloAGerencia)
{
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET mora = 1, mensaje = 'CANCELE SU MENSUALIDAD'"));
    AbrirConfiguracion();
    const struct {
        const char* login;
        bool aviso;
    } casos[] = {
        {"gerente", true},  {"admin", true},     {"supervisor", true}, {"oculto", false},
        {"taquilla", false}, {"subasta", false}, {"socio", false},
    };
    for (const auto& c : casos) {
        GuionDeDialogos guion;
        auto v = abrirComo(QString::fromLatin1(c.login));
        if (c.aviso) {
            ASSERT_EQ(guion->mostrados.size(), 1) << c.login;
            EXPECT_EQ(guion->ultimo(), QStringLiteral("CANCELE SU MENSUALIDAD"));
            EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("ATENCION MENSAJE DEL ADMINISTRADOR"));
            EXPECT_EQ(guion->mostrados[0].icono, Icono::Critico);
        } else {
            EXPECT_TRUE(guion->mostrados.isEmpty()) << c.login;
        }
    }
}

// Covers the update offer made while loading. Only a version above the program's own asks, so
// 10155 does and 10100 does not. Accepting ends the program only when the address is http or
// https; a file URL, a program path or a blank address gives an error message and the program goes
// on.
TEST_F(MenuPrincipalTest, OfertaDeActualizacion)
{
    const struct {
        const char* caso;
        int version;
        const char* web;
        bool responde;
        bool pregunta;
        bool abre;
        bool termina;
    } casos[] = {
        {"misma versión", 10154, "https://www.kestolane.example/descargas", true, false, false, false},
        {"versión anterior", 10100, "https://www.kestolane.example/descargas", true, false, false, false},
        {"nueva, No", 10155, "https://www.kestolane.example/descargas", false, true, false, false},
        {"nueva, Sí", 10155, "https://www.kestolane.example/descargas", true, true, true, true},
        {"nueva, Sí, http", 10200, "http://descargas.example/kl", true, true, true, true},
        {"nueva, Sí, archivo", 10155, "file:///etc/passwd", true, true, false, false},
        {"nueva, Sí, programa", 10155, "/usr/bin/xterm", true, true, false, false},
        {"nueva, Sí, vacía", 10155, "", true, true, false, false},
    };
    for (const auto& c : casos) {
        kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET version = ?, web = ?"),
                               {c.version, QString::fromLatin1(c.web)});
        AbrirConfiguracion();
        terminado = 0;
        abiertas.clear();
        GuionDeDialogos guion;
        // The answer is queued before the window opens because the question is asked during
        // loading.
        guion->responder(c.responde);
        auto v = abrirComo(QStringLiteral("taquilla"));
        // Searches all the messages and not only the last one, since an error about the address
        // may follow the question.
        const bool preguntado = guion->textos().contains(kOferta);
        EXPECT_EQ(preguntado, c.pregunta) << c.caso;
        if (preguntado) {
            const auto& p = guion->mostrados[guion->textos().indexOf(kOferta)];
            EXPECT_EQ(p.titulo, QStringLiteral("Actualización de Sistema"));
            EXPECT_EQ(p.tipo, DialogosGuion::Mostrado::Tipo::Pregunta);
        }
        // The hook records whatever address reaches it, so an empty list means the address was
        // turned away before the opener was called.
        EXPECT_EQ(abiertas.size(), c.abre ? 1 : 0) << c.caso;
        if (c.abre) {
            EXPECT_EQ(abiertas[0].toString(), QString::fromLatin1(c.web)) << c.caso;
        }
        EXPECT_EQ(terminado, c.termina ? 1 : 0) << c.caso;
        EXPECT_EQ(v->Terminando(), c.termina) << c.caso;
        // Rechazada, o una dirección que no se puede abrir: se ve la imagen de descarga y el programa sigue.
        const bool imagen = c.pregunta && !c.termina;
        // isHidden reports whether the label itself was hidden, whereas isVisible would also be
        // false when the window is not on screen. For "nueva, No" the question was asked and the
        // program did not end, so the image is expected; for "misma versión" it is not.
        EXPECT_EQ(!v->findChild<QLabel*>(QStringLiteral("Picture_Descarga"))->isHidden(), imagen) << c.caso;
        if (c.pregunta && c.responde && !c.abre) {
            EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("No se pudo abrir la dirección de descarga")))
                << c.caso;
        }
    }
}

// Removes the local database, the print settings file or both, then checks that loading still runs
// to the end. Version 10155 is set so that the update offer, shown as the last dialog, proves that
// the later steps ran.
TEST_F(MenuPrincipalTest, UnPasoQueFallaNoSaltaLosSiguientes)
{
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET version = 10155"));
    AbrirConfiguracion();
    const struct {
        const char* caso;
        const char* login;
        bool sinBaseLocal;
        bool sinAjustes;
    } casos[] = {
        {"sin base local", "supervisor", true, false},
        {"sin ajustes de impresión", "taquilla", false, true},
        {"sin ninguno de los dos", "gerente", true, true},
    };
    for (const auto& c : casos) {
        ConexionLocal().cerrar();
        borrarLocal();
        if (!c.sinBaseLocal)
            CrearBDLocal();
        QFile::remove(ArchivoAjustesImpresion());
        if (!c.sinAjustes)
            EscribirAjustesImpresion(ArchivoAjustesImpresion(), {QStringLiteral("WINDOWS2:"), 1, 1, 10, QString()});
        // Clears what the previous case may have loaded, so the values checked below come from
        // this round's file or from none.
        AjustesImpresora() = AjustesImpresion();

        GuionDeDialogos guion;
        auto v = abrirComo(QString::fromLatin1(c.login));
        ASSERT_GE(guion->mostrados.size(), 2) << c.caso;
        // One message is expected even when both the database and the settings file are missing.
        EXPECT_EQ(guion->textos().count(kFaltanComponentes), 1) << c.caso;
        const auto& m = guion->mostrados[0];
        EXPECT_EQ(m.texto, kFaltanComponentes) << c.caso;
        EXPECT_EQ(m.titulo, QStringLiteral("CONTACTE CON SOPORTE TECNICO"));
        EXPECT_EQ(m.icono, Icono::Critico);
        // Los pasos siguientes igual corrieron: la oferta de actualización, los ajustes de impresora,
        // los menús del nivel.
        EXPECT_EQ(guion->mostrados.back().texto, kOferta) << c.caso;
        if (c.sinAjustes) {
            // Without the file the settings keep their default values.
            EXPECT_EQ(AjustesImpresora(), AjustesImpresion()) << c.caso;
        } else {
            EXPECT_EQ(AjustesImpresora().DestinoImpresion, QStringLiteral("WINDOWS2:")) << c.caso;
            EXPECT_EQ(AjustesImpresora().ImprimirBoletos, 1);
            EXPECT_EQ(AjustesImpresora().TamanoLetra, 10);
        }
        const MenusNivel m2 = MenusDeNivel(SesionActual().NivelActual);
        EXPECT_EQ(accion(*v, "mnuReportes")->isVisible(), m2.reportes) << c.caso;
        EXPECT_EQ(accion(*v, "mnuAplicaciones")->isVisible(), m2.aplicaciones) << c.caso;
        EXPECT_EQ(accion(*v, "Toolbar1(1)")->isEnabled(), m2.botonVenta) << c.caso;
        EXPECT_EQ(v->windowTitle(), QStringLiteral("MENU PRINCIPAL -  LAS MERCEDES  ")) << c.caso;
        EXPECT_EQ(panel(*v, 4), QString::fromLatin1(c.login)) << c.caso;
    }
}

// Loading as gerente opens the shared local connection, so a query works straight away, while
// loading as taquilla leaves it closed and the same query throws ErrorBD.
TEST_F(MenuPrincipalTest, ConLaBaseLocalLaGerenciaAbreSuConexion)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("gerente"));
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_EQ(AbrirConsultaLocal(QStringLiteral("SELECT COUNT(*) FROM rpt_diario")).valor(0, 0).toLongLong(), 0);
    // Without this the connection opened for gerente would still be there and would answer the
    // query made under taquilla.
    ConexionLocal().cerrar();
    auto t = abrirComo(QStringLiteral("taquilla"));
    EXPECT_THROW(AbrirConsultaLocal(QStringLiteral("SELECT COUNT(*) FROM rpt_diario")), ErrorBD);
}

// Closing the window and pressing toolbar button 3 must behave alike: one question, and on yes the
// window closes, the program is asked to end once and the account's machine address is cleared. On
// no, nothing changes.
TEST_F(MenuPrincipalTest, SalirCerrandoLaVentana)
{
    const struct {
        const char* caso;
        bool responde;
        bool porBoton;
    } casos[] = {
        {"No", false, false},
        {"Sí", true, false},
        {"botón 3, No", false, true},
        {"botón 3, Sí", true, true},
    };
    for (const auto& c : casos) {
        // An earlier case answered yes and cleared the address, so it is written again for each
        // round.
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET mac = 'AA:BB:CC:DD:EE:FF'"));
        terminado = 0;
        GuionDeDialogos guion;
        auto v = abrirComo(QStringLiteral("taquilla"));
        v->show();
        guion->responder(c.responde);
        if (c.porBoton)
            v->Toolbar1_ButtonClick(3);
        else
            v->close();
        // Exactly one dialog also shows that the button path does not ask once in the handler and
        // again when the window closes.
        ASSERT_EQ(guion->mostrados.size(), 1) << c.caso;
        EXPECT_EQ(guion->ultimo(), kPreguntaCerrar) << c.caso;
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("SALIR DEL SISTEMA")) << c.caso;
        EXPECT_EQ(v->isVisible(), !c.responde) << c.caso;
        EXPECT_EQ(terminado, c.responde ? 1 : 0) << c.caso;
        EXPECT_EQ(mac("taquilla"), c.responde ? QString() : QStringLiteral("AA:BB:CC:DD:EE:FF")) << c.caso;
        // Another account's address must stay, which would catch an update that is not limited to
        // the user who leaves.
        EXPECT_EQ(mac("taquillabs"), QStringLiteral("AA:BB:CC:DD:EE:FF")) << c.caso;
        // After a yes the object still exists, since v owns it, yet the global pointer is already
        // null: it is dropped on closing and not only on destruction.
        EXPECT_EQ(VentanaPrincipal(), c.responde ? nullptr : v.get()) << c.caso;
    }
}

// Leaving through the menu ends the program but keeps the stored machine address, unlike closing
// the window, which clears it.
TEST_F(MenuPrincipalTest, SalirPorElMenuDejaLaMaquina)
{
    for (const bool responde : {false, true}) {
        terminado = 0;
        GuionDeDialogos guion;
        auto v = abrirComo(QStringLiteral("taquilla"));
        v->show();
        guion->responder(responde);
        // Triggers the action itself and not its handler, so the connection between the two is
        // tested too.
        accion(*v, "cerrar_menu")->trigger();
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(), kPreguntaMenu);
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("SALIR DEL SISTEMA"));
        EXPECT_EQ(terminado, responde ? 1 : 0);
        EXPECT_EQ(mac("taquilla"), QStringLiteral("AA:BB:CC:DD:EE:FF"));
        if (responde) {
            // Como el programa termina, la ventana al cerrarse no pregunta nada ni limpia nada.
            v->close();
            EXPECT_EQ(guion->mostrados.size(), 1);
            EXPECT_EQ(mac("taquilla"), QStringLiteral("AA:BB:CC:DD:EE:FF"));
        }
    }
}

// Covers creating the local report database from the menu, first with none present and then with
// one already there.
TEST_F(MenuPrincipalTest, CrearCredencialesDeImpresion)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("admin"));
    ConexionLocal().cerrar();
    borrarLocal();
    v->cc_menu_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty());
    // The query succeeds without any explicit opening, which shows that the creation leaves the
    // shared local connection ready on the new database.
    EXPECT_EQ(AbrirConsultaLocal(QStringLiteral("SELECT COUNT(*) FROM rpt_resultadostaqs")).valor(0, 0).toLongLong(), 0);
    // This row is the witness: if the second creation rebuilt the tables, it would be gone.
    EjecutarSQLLocal(QStringLiteral("INSERT INTO rpt_diario (ch) VALUES ('GUARDADO')"));

    // Una segunda creación encuentra la base ya hecha: lo dice y no cambia nada.
    v->cc_menu_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No se pudo crear la base de datos local de reportes: La base de datos de "
                                              "reportes \"%1\" ya existe en este equipo; no se cambió nada.")
                                   .arg(InstalacionActual().BaseLocal));
    EXPECT_EQ(AbrirConsultaLocal(QStringLiteral("SELECT ch FROM rpt_diario")).valor(0, 0).toString(),
              QStringLiteral("GUARDADO"));
}

// Goes through the three outcomes of deleting the local database: refused by the user, carried
// out, and not possible because there is no local connection.
TEST_F(MenuPrincipalTest, BorrarCredencialesDeImpresion)
{
    GuionDeDialogos guion;
    auto v = abrirComo(QStringLiteral("admin"));
    // With this row the count tells the outcomes apart: 1 means the data was kept, 0 means the
    // database was made again.
    EjecutarSQLLocal(QStringLiteral("INSERT INTO rpt_diario (ch) VALUES ('GUARDADO')"));

    v->bdlocalmenu_Click();  // pregunta sin respuesta: No
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral(" ¿Esta usted seguro de querer borrar la bd local?"));
    EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("confirmar"));
    EXPECT_EQ(AbrirConsultaLocal(QStringLiteral("SELECT COUNT(*) FROM rpt_diario")).valor(0, 0).toLongLong(), 1);

    guion->limpiar();
    guion->responder(true);
    v->bdlocalmenu_Click();
    // Two dialogs are expected, the question and then the result, so the result is the one at
    // index 1.
    ASSERT_EQ(guion->mostrados.size(), 2);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Se ha borrado con exito la bd local"));
    EXPECT_EQ(guion->mostrados[1].titulo, QStringLiteral("Administración del Sistema"));
    EXPECT_EQ(guion->mostrados[1].icono, Icono::Informacion);
    // Se vuelve a crear vacía, y la conexión local trabaja sobre ella.
    EXPECT_EQ(AbrirConsultaLocal(QStringLiteral("SELECT COUNT(*) FROM rpt_diario")).valor(0, 0).toLongLong(), 0);

    // Sin conexión local (un nivel de taquilla) no se borra nada, y se le avisa al usuario.
    ConexionLocal().cerrar();
    guion->limpiar();
    guion->responder(true);
    v->bdlocalmenu_Click();
    ASSERT_EQ(guion->mostrados.size(), 2);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("No se pudo borrar la base de datos local")));
    // The shared connection is closed at this point, so a separate one looks the name up in the
    // server's list of databases to confirm that it is still there.
    Conexion s;
    s.abrir(ConstruirCadenaLocal(InstalacionActual(), false));
    EXPECT_FALSE(s.consultar(QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"),
                             {InstalacionActual().BaseLocal})
                     .vacio());
}

}  // namespace
