/*
 * Checks sign-in from its small helpers up to the login window: address and adapter parsing, the
 * public address lookup, opening web links, and the account rules against the demo database.
 * ServicioHttp answers lookups on this PC, so they need no outside service. LoginTest loads the
 * demo data once and resets accounts, session, clock and exit hook before each test. A typical
 * test types into frmLogin, accepts, and then reads the outcome from the captured dialogs, the
 * usuarios row and the global session. GuionDeDialogos is created before the window, so messages
 * shown while it loads are captured too.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include "app/Form_MenuPrincipal.h"
#include "app/Login.h"
#include "app/frmLogin.h"
#include "core/Cifrado.h"
#include "core/Plataforma.h"
#include "core/Reloj.h"
#include "core/Sesion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QDate kFechaNegocio = kt::kDiaDemo;
// The PC clock is pinned to this moment, which is where the expected hora_ingreso of 14:05:09
// comes from.
const QDateTime kAhora(QDate(2026, 12, 21), QTime(14, 5, 9));

// These texts are compared character by character with what the window shows, so each must repeat
// the window's wording and spelling exactly.
const QString kMsgDesconocido = QStringLiteral("EL usuario ó la clave no es válida. Vuelva a intentarlo");
const QString kMsgClave = QStringLiteral("La clave no es válida. Vuelva a intentarlo");
const QString kMsgSuspendida = QStringLiteral("Su cuenta se encuetra suspendida,Comuniquese con el Administrador");
const QString kMsgOtraPc = QStringLiteral("Esta Sesión ya fue abierta en otra pc, Comuniquese con el Administrador");
const QString kMsgUps = QStringLiteral("Checkee su internet por favor, parece que esta fallando.");

// Un servicio HTTP de texto plano en esta PC: cada ruta contesta su cuerpo, o nunca contesta.
class ServicioHttp {
public:
    ServicioHttp()
    {
        // Port 0 lets the system choose a free port, so url() has to read the real one back from
        // the server. The server works in the test's own thread and can answer only while the code
        // under test lets events run.
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] { atender(); });
    }
    void responder(const QString& ruta, const QByteArray& cuerpo) { respuestas_.insert(ruta, cuerpo); }
    QString url(const QString& ruta) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(ruta);
    }
    // Paths in order of arrival, including those left unanswered, so a test can tell where a
    // search stopped.
    QStringList pedidos;

private:
    void atender()
    {
        // One signal can stand for several waiting connections, so the loop takes them until the
        // server returns null.
        while (QTcpSocket* s = servidor_.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { leer(s); });
        }
    }
    void leer(QTcpSocket* s)
    {
        QByteArray& pedido = entradas_[s];
        pedido += s->readAll();
        // A request can arrive in pieces. The text is kept per socket until the blank line that
        // ends the headers, and nothing is recorded or answered before that.
        if (!pedido.contains("\r\n\r\n"))
            return;
        // The second word of a request line such as "GET /ip HTTP/1.1" is the path, here "/ip".
        // value() gives an empty path if that word is missing.
        const QString ruta = QString::fromLatin1(pedido.split(' ').value(1));
        pedidos << ruta;
        // The path is already recorded and the socket stays open, so the client sees silence and
        // not an error, and has to rely on its own time limit.
        if (!respuestas_.contains(ruta))
            return;  // nunca contesta
        const QByteArray cuerpo = respuestas_.value(ruta);
        // The length is taken from the byte array itself, so a body with a zero byte in the middle
        // is sent whole.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
        // Closing this way still sends what is waiting to be written, so the client receives the
        // full body.
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    QHash<QString, QByteArray> respuestas_;
    QHash<QTcpSocket*, QByteArray> entradas_;
};

// ---------------------------------------------------------------------------------------
// Funciones auxiliares puras.

TEST(ValidarIPTest, SoloDireccionesIPv4)
{
    // Four groups from 0 to 255 in plain ASCII digits; a leading zero as in "010" is accepted.
    // Spaces and a final line break are refused, so a service's answer has to be trimmed before it
    // is checked here.
    const struct {
        const char* texto;
        bool valida;
    } casos[] = {
        {"190.202.1.7", true},   {"0.0.0.0", true},       {"255.255.255.255", true}, {"8.8.8.8", true},
        {"010.1.1.1", true},     {"256.1.1.1", false},    {"1.2.3", false},          {"1.2.3.4.5", false},
        {"1.2.x.4", false},      {"1..3.4", false},       {"", false},               {"-1.2.3.4", false},
        {"+1.2.3.4", false},     {" 1.2.3.4", false},     {"1.2.3.4 ", false},       {"1.2.3.4\n", false},
        {"1000.1.1.1", false},   {"1.2.3.0x1", false},    {"<html>1.2.3.4", false},  {"1,2,3,4", false},
        {"١.٢.٣.٤", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarIP(QString::fromUtf8(c.texto)), c.valida) << c.texto;
}

TEST(MacTest, NormalizarMac)
{
    // Hyphens become colons and letters become upper case. Anything else gives an empty text: five
    // or seven groups, a "G", no separators, or the all-zero address.
    const struct {
        const char* entrada;
        const char* salida;
    } casos[] = {
        {"00:1a:2b:3c:4d:5e", "00:1A:2B:3C:4D:5E"}, {"00-1A-2B-3C-4D-5E", "00:1A:2B:3C:4D:5E"},
        {"00:00:00:00:00:00", ""},                  {"00:1A:2B:3C:4D", ""},
        {"00:1A:2B:3C:4D:5G", ""},                  {"001A2B3C4D5E", ""},
        {"", ""},                                   {"00:1A:2B:3C:4D:5E:6F", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NormalizarMac(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.salida)) << c.entrada;
}

TEST(MacTest, ElegirMacTomaElUltimoAdaptadorUtilEnOrdenFijo)
{
    // The adapters differ in one respect at a time, named by the variable. The three flags are, in
    // order, switched on, loopback and has an IP, so each rejected adapter fails on a single
    // count.
    const AdaptadorRed bucle{1, QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00"), true, true, true};
    const AdaptadorRed eth0{2, QStringLiteral("eth0"), QStringLiteral("52:54:00:aa:bb:01"), true, false, true};
    const AdaptadorRed wlan0{3, QStringLiteral("wlan0"), QStringLiteral("52:54:00:AA:BB:02"), true, false, true};
    AdaptadorRed apagado{4, QStringLiteral("eth1"), QStringLiteral("52:54:00:AA:BB:03"), false, false, true};
    AdaptadorRed sinIp{5, QStringLiteral("eth2"), QStringLiteral("52:54:00:AA:BB:04"), true, false, false};
    AdaptadorRed sinDireccion{6, QStringLiteral("tun0"), QString(), true, false, true};
    AdaptadorRed bucleConMac{7, QStringLiteral("lo2"), QStringLiteral("52:54:00:AA:BB:05"), true, true, true};

    // eth0 and wlan0 are the only usable adapters, and wlan0 wins because its index 3 is above 2.
    // Those with indexes 4 to 7 are higher still, but each is ruled out by a flag or a missing
    // address.
    EXPECT_EQ(ElegirMac({bucle, eth0, wlan0, apagado, sinIp, sinDireccion, bucleConMac}),
              QStringLiteral("52:54:00:AA:BB:02"));
    // No importa el orden en que el sistema las liste.
    EXPECT_EQ(ElegirMac({wlan0, sinIp, eth0, bucle}), QStringLiteral("52:54:00:AA:BB:02"));
    // The address went in with lower-case "aa:bb" and comes out in upper case, so the choice also
    // normalises it.
    EXPECT_EQ(ElegirMac({eth0, bucle}), QStringLiteral("52:54:00:AA:BB:01"));
    EXPECT_EQ(ElegirMac({bucle, apagado, sinIp, sinDireccion, bucleConMac}), QString());
    EXPECT_EQ(ElegirMac({}), QString());
}

TEST(MacTest, ObtenerMacDaSeisGruposEnMayusculasSiempreIguales)
{
    const QString mac = ObtenerMac();
    // A PC without a usable adapter gives an empty text, which is a valid result, so the pattern
    // is checked only when there is something to match.
    if (!mac.isEmpty()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(mac).hasMatch())
            << mac.toStdString();
    }
    EXPECT_NE(mac, QStringLiteral("00:00:00:00:00:00"));
    // The one-PC rule compares this value with the one stored at an earlier sign-in, so two calls
    // have to agree.
    EXPECT_EQ(ObtenerMac(), mac);
}

TEST(DireccionPublicaTest, SinServiciosContestaVacioEnSeguida)
{
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(ObtenerIPPublica(QStringList{}), QString());
    // The tight limit shows that an empty list returns at once, without waiting on the network.
    EXPECT_LT(reloj.elapsed(), 100);
}

TEST(DireccionPublicaTest, PruebaLosServiciosEnOrdenHastaUnaDireccionValida)
{
    ServicioHttp http;
    http.responder(QStringLiteral("/tres"), "1.2.3");
    http.responder(QStringLiteral("/letra"), "1.2.x.4");
    // The literal is split because "\0" followed by "113" would be read as the octal escape \011
    // and a "3". The length is given because the text would otherwise end at the zero byte: 6 + 1
    // + 5 + 1 = 13 bytes.
    http.responder(QStringLiteral("/nul"), QByteArray("203.0.\0" "113.7\n", 13));
    http.responder(QStringLiteral("/otra"), "198.51.100.1");
    const QStringList servicios{http.url(QStringLiteral("/tres")), http.url(QStringLiteral("/letra")),
                                http.url(QStringLiteral("/nul")), http.url(QStringLiteral("/otra"))};
    // The first two answers aren't addresses and are skipped. The third becomes valid once its
    // zero byte and line break are dropped.
    EXPECT_EQ(ObtenerIPPublica(servicios, 2000ms), QStringLiteral("203.0.113.7"));
    // "/otra" must be absent: the search stops at the first valid address and asks no further
    // service.
    EXPECT_EQ(http.pedidos, (QStringList{QStringLiteral("/tres"), QStringLiteral("/letra"), QStringLiteral("/nul")}));
}

TEST(DireccionPublicaTest, RespuestasQueNoSonDireccionesDanVacio)
{
    ServicioHttp http;
    http.responder(QStringLiteral("/a"), "<html>error</html>");
    http.responder(QStringLiteral("/b"), "-1.2.3.4");
    EXPECT_EQ(ObtenerIPPublica({http.url(QStringLiteral("/a")), http.url(QStringLiteral("/b"))}, 2000ms), QString());
}

TEST(DireccionPublicaTest, UnServicioQueNoContestaNoDetieneLaBusqueda)
{
    ServicioHttp http;
    http.responder(QStringLiteral("/bien"), "192.0.2.44");
    QElapsedTimer reloj;
    reloj.start();
    // "/mudo" has no registered answer, so the server stays silent on it. The 300 ms limit has to
    // end that wait and still leave the next service its turn.
    EXPECT_EQ(ObtenerIPPublica({http.url(QStringLiteral("/mudo")), http.url(QStringLiteral("/bien"))}, 300ms),
              QStringLiteral("192.0.2.44"));
    EXPECT_LT(reloj.elapsed(), 2000);
    // Asked directly, a silent service also ends in an empty text when the time runs out.
    EXPECT_EQ(Gurl(http.url(QStringLiteral("/mudo")), 200ms), QString());
}

TEST(DireccionPublicaTest, GurlSoloPideDireccionesWeb)
{
    ServicioHttp http;
    http.responder(QStringLiteral("/x"), "192.0.2.1");
    EXPECT_EQ(Gurl(http.url(QStringLiteral("/x")), 2000ms), QStringLiteral("192.0.2.1"));
    // Other schemes, bare paths and an address without a host all give an empty text, even where
    // the path could name a local file.
    for (const char* d : {"file:///etc/hostname", "ftp://127.0.0.1/x", "/etc/hostname", "", "http://"})
        EXPECT_EQ(Gurl(QString::fromLatin1(d), 200ms), QString()) << d;
    // Aquí no escucha nadie.
    EXPECT_EQ(Gurl(QStringLiteral("http://127.0.0.1:1/"), 1000ms), QString());
}

TEST(AbrirDireccionTest, SoloHttpYHttps)
{
    QList<QUrl> abiertas;
    // Replaces the real opener, so no browser starts, and records what would have been opened.
    FijarAbridorDirecciones([&abiertas](const QUrl& u) {
        abiertas << u;
        return true;
    });
    const struct {
        const char* direccion;
        bool abre;
    } casos[] = {
        {"https://www.kestolane.example/descargas", true},
        {"http://descargas.example/kl.zip", true},
        {"HTTPS://DESCARGAS.EXAMPLE/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://descargas.example/kl.zip", false},
        {"smb://servidor/kl.exe", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\System32\\cmd.exe", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& c : casos) {
        abiertas.clear();
        EXPECT_EQ(AbrirDireccion(QString::fromLatin1(c.direccion)), c.abre) << c.direccion;
        // A false result isn't enough; a refused address must not reach the opener at all.
        EXPECT_EQ(abiertas.size(), c.abre ? 1 : 0) << c.direccion;
    }
    // The installed function refers to the local list abiertas, so it has to be removed before the
    // test returns.
    FijarAbridorDirecciones({});
}

// ---------------------------------------------------------------------------------------
// Las revisiones de las cuentas y la ventana de ingreso, sobre las cuentas de demostración
// (clave 1234).

class LoginTest : public ::testing::Test {
protected:
    // Runs once for all the tests. The settings folder is pointed at a temporary one before the
    // demo data is loaded, so the PC's own settings aren't used. Database changes last from test
    // to test, so SetUp has to undo what sign-ins write.
    static void SetUpTestSuite()
    {
        carpeta_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", carpeta_->path().toLocal8Bit());
        kt::cargarDemo();
    }
    static void TearDownTestSuite() { carpeta_.reset(); }

    void SetUp() override
    {
        // With no WHERE, each account is made active and its sign-in data blanked. The last
        // sign-in is set to 2026-12-20, the day before the pinned clock, so the one-PC rule stays
        // quiet unless a test arranges it.
        kt::central().ejecutar(QStringLiteral(
            "UPDATE usuarios SET estatus = 'Activo', mac = '', fecha_ingreso = '2026-12-20', hora_ingreso = '', "
            "ip_pc = '', version = ''"));
        kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET bloqueo = 0"));
        // With no services listed, a sign-in makes no address lookup unless the test adds one
        // afterwards.
        InstalacionActual().ServiciosDireccionPublica.clear();
        SesionActual() = Sesion();
        terminado = 0;
        FijarRelojPC([] { return kAhora; });
        // Counts requests to end the program instead of ending the test run. The function holds
        // this fixture's pointer, so TearDown must remove it.
        FijarTerminarPrograma([this] { ++terminado; });
        mac = ObtenerMac();
        // Picks an address that can't equal this PC's own, even if that happens to be the first
        // candidate; otherwise the "other PC" rows would test the same PC.
        otraMac = mac == QStringLiteral("02:00:00:00:00:01") ? QStringLiteral("02:00:00:00:00:02")
                                                             : QStringLiteral("02:00:00:00:00:01");
    }
    void TearDown() override
    {
        FijarRelojPC({});
        FijarTerminarPrograma({});
        InstalacionActual().ServiciosDireccionPublica.clear();
        // A successful sign-in registers its main window globally, so it is cleared to keep the
        // next test from finding it.
        FijarVentanaPrincipal(nullptr);
    }

    // Teclea el nombre y la clave en la ventana y pulsa Aceptar.
    static void ingresar(frmLogin& login, const QString& usuario, const QString& clave)
    {
        login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(usuario);
        login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(clave);
        // Calls the accept handler directly, so the result doesn't depend on focus or on the
        // button.
        login.cmdOK_Click();
    }

    static QString columna(const QString& usuario, const QString& col)
    {
        // A column name can't be a bound parameter, so it is put into the text, while the user
        // name is bound. The cast to CHAR lets dates and times be compared as plain text.
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT CAST(%1 AS CHAR) AS v FROM usuarios WHERE usuario = ?").arg(col), {usuario});
        return r.valor(0, u"v").toString();
    }

    // Takes a snapshot of the accounts, one line per row. The fixed order by id_usuario makes two
    // snapshots comparable, so a test can show that nothing was written.
    static QStringList estatusDeTodos()
    {
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT usuario, estatus, mac, ip_pc, version FROM usuarios ORDER BY id_usuario"));
        QStringList filas;
        for (qsizetype i = 0; i < r.filas(); ++i) {
            QStringList f;
            for (int c = 0; c < r.columnas(); ++c)
                f << r.valor(i, c).toString();
            filas << f.join(QLatin1Char('|'));
        }
        return filas;
    }

    int terminado = 0;
    QString mac;
    QString otraMac;
    static std::unique_ptr<QTemporaryDir> carpeta_;
};

// The fixture object is rebuilt for each test, so the folder that must outlive them is static and
// needs this definition outside the class.
std::unique_ptr<QTemporaryDir> LoginTest::carpeta_;

TEST_F(LoginTest, LaVentanaEnmascaraLaClaveYMuestraLaVersion)
{
    GuionDeDialogos guion;
    frmLogin login;
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Acceso"));
    auto* clave = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->echoMode(), QLineEdit::Normal);
    // A la vista y con el foco, la caja muestra un "*" por carácter.
    login.show();
    clave->setFocus();
    clave->setText(QStringLiteral("1234"));
    // displayText() is what the box paints; text() would return the password itself.
    EXPECT_EQ(clave->displayText(), QStringLiteral("****"));
    EXPECT_EQ(login.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("....:::: KL INT 1.01.54::::...."));
    EXPECT_EQ(login.height(), 268);
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(LoginTest, UsuarioDesconocidoNoCuentaNiEscribeNada)
{
    // Un nombre con caracteres que la base no guarda (ni compara) tampoco es de nadie.
    for (const QString& usuario : {QStringLiteral("nadie"), QStringLiteral("admin😀"), QStringLiteral("Ωadmin")}) {
        SCOPED_TRACE(usuario.toStdString());
        GuionDeDialogos guion;
        frmLogin login;
        const QStringList antes = estatusDeTodos();
        ingresar(login, usuario, QStringLiteral("1234"));
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(), kMsgDesconocido);
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("Inicio de sesión"));
        EXPECT_EQ(guion->mostrados[0].icono, Icono::Critico);
        // The snapshot covers the whole table, so an unknown name must leave no trace on any
        // account.
        EXPECT_EQ(estatusDeTodos(), antes);
        EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr);
        EXPECT_EQ(terminado, 0);
    }
}

TEST_F(LoginTest, CuentaDeBajaTerminaAntesDeMirarLaClave)
{
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET estatus = 'Baja' WHERE usuario = 'admin'"));
    // The right and the wrong password must give the same answer, which shows that the suspension
    // is checked first.
    for (const QString& clave : {QStringLiteral("1234"), QStringLiteral("mala")}) {
        GuionDeDialogos guion;
        frmLogin login;
        terminado = 0;
        ingresar(login, QStringLiteral("admin"), clave);
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(), kMsgSuspendida);
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("DEPARTAMENTO DE COBRANZA"));
        EXPECT_EQ(terminado, 1);
        // Account 2 is admin. Its wrong password isn't counted, because the check ends before the
        // password is looked at.
        EXPECT_EQ(login.Intentos().cuenta(2), 0);
        EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr);
        EXPECT_EQ(columna(QStringLiteral("admin"), QStringLiteral("version")), QString());
    }
}

TEST_F(LoginTest, LaClaveYElNombreSeComparanExactamente)
{
    // The last three rows carry the right password but differ from "admin" in case or outer
    // spaces. The account is still found, and the exact comparison then refuses it with the
    // password message, not the unknown-user one.
    const struct {
        const char* usuario;
        const char* clave;
    } casos[] = {
        {"admin", "12345"}, {"admin", "123"}, {"admin", ""}, {"ADMIN", "1234"}, {" admin", "1234"}, {"admin ", "1234"},
    };
    for (const auto& c : casos) {
        GuionDeDialogos guion;
        frmLogin login;
        ingresar(login, QString::fromLatin1(c.usuario), QString::fromLatin1(c.clave));
        ASSERT_EQ(guion->mostrados.size(), 1) << c.usuario << "/" << c.clave;
        EXPECT_EQ(guion->ultimo(), kMsgClave) << c.usuario << "/" << c.clave;
        EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("Inicio de sesión"));
        EXPECT_EQ(login.Intentos().cuenta(2), 1) << "the wrong password counts for the account found";
        EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr);
    }
    // Six failures fell on this account, yet it stays active: the count belongs to each login
    // window, and each row opened a new one.
    EXPECT_EQ(columna(QStringLiteral("admin"), QStringLiteral("estatus")), QStringLiteral("Activo"));
}

TEST_F(LoginTest, BloqueoCuentaLasClavesMalasDeCadaCuenta)
{
    GuionDeDialogos guion;
    // One window serves the whole test, because the failure count lives in it.
    frmLogin login;
    // Tres claves erradas para cada una de dos cuentas: ninguna queda suspendida.
    for (int i = 0; i < 3; ++i) {
        ingresar(login, QStringLiteral("admin"), QStringLiteral("mala"));
        ingresar(login, QStringLiteral("gerente"), QStringLiteral("mala"));
    }
    // There have been six failures in all but only three per account, so a count shared between
    // accounts would already have suspended one.
    EXPECT_EQ(columna(QStringLiteral("admin"), QStringLiteral("estatus")), QStringLiteral("Activo"));
    EXPECT_EQ(columna(QStringLiteral("gerente"), QStringLiteral("estatus")), QStringLiteral("Activo"));
    // Un fallo de una tercera cuenta, tecleada con otras mayúsculas, cuenta sólo para esa cuenta.
    ingresar(login, QStringLiteral("SUPERVISOR"), QStringLiteral("1234"));
    EXPECT_EQ(columna(QStringLiteral("supervisor"), QStringLiteral("estatus")), QStringLiteral("Activo"));

    // El cuarto fallo de una cuenta suspende esa cuenta y ninguna otra.
    ingresar(login, QStringLiteral("gerente"), QStringLiteral("mala"));
    EXPECT_EQ(columna(QStringLiteral("gerente"), QStringLiteral("estatus")), QStringLiteral("Baja"));
    EXPECT_EQ(columna(QStringLiteral("admin"), QStringLiteral("estatus")), QStringLiteral("Activo"));
    EXPECT_EQ(columna(QStringLiteral("supervisor"), QStringLiteral("estatus")), QStringLiteral("Activo"));
    // The fourth failure suspends the account but still shows the wrong-password message; the
    // suspension message comes with the next attempt.
    EXPECT_EQ(guion->ultimo(), kMsgClave);

    // La cuenta suspendida se rechaza aun con su clave correcta.
    ingresar(login, QStringLiteral("gerente"), QStringLiteral("1234"));
    EXPECT_EQ(guion->ultimo(), kMsgSuspendida);
    EXPECT_EQ(terminado, 1);
    // Los nombres desconocidos nunca cuentan.
    for (int i = 0; i < 5; ++i)
        ingresar(login, QStringLiteral("nadie"), QStringLiteral("x"));
    // An unknown name has no account id, and its failures must not pile up under 0 either.
    EXPECT_EQ(login.Intentos().cuenta(0), 0);
}

TEST_F(LoginTest, BloqueoSuspendeConElNombreEnOtroCaso)
{
    GuionDeDialogos guion;
    frmLogin login;
    // The password is right; only the capital "T" makes these attempts fail. The suspension must
    // reach the account that was found, and "taquillabs", which begins with the same letters, must
    // stay active.
    for (int i = 0; i < 4; ++i)
        ingresar(login, QStringLiteral("Taquilla"), QStringLiteral("1234"));
    EXPECT_EQ(columna(QStringLiteral("taquilla"), QStringLiteral("estatus")), QStringLiteral("Baja"));
    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("estatus")), QStringLiteral("Activo"));
}

TEST_F(LoginTest, UnaPcPorUsuarioYDia)
{
    // A refusal needs all of these at once: the centre has the lock on, the stored MAC is another
    // PC's and not empty, the last sign-in is from the same day, and the user isn't the hidden
    // administrator. Each accepted row breaks one of them.
    const struct {
        const char* caso;
        const char* usuario;
        int bloqueo;
        bool otraPc;
        bool vacia;
        const char* fecha;
        bool rechaza;
    } casos[] = {
        {"otra pc, mismo día", "taquilla", 1, true, false, "2026-12-21", true},
        {"misma pc", "taquilla", 1, false, false, "2026-12-21", false},
        {"otro día", "taquilla", 1, true, false, "2026-12-20", false},
        {"salió por la ventana principal", "taquilla", 1, true, true, "2026-12-21", false},
        {"centro sin bloqueo", "taquilla", 0, true, false, "2026-12-21", false},
        {"administrador oculto", "oculto", 1, true, false, "2026-12-21", false},
        {"administrador", "admin", 1, true, false, "2026-12-21", true},
    };
    for (const auto& c : casos) {
        // Called by hand because an accepted row writes the account's MAC and date, which would
        // change the result of the next row.
        SetUp();
        kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET bloqueo = ?"), {c.bloqueo});
        // An empty MAC takes precedence over otraPc, so the row that left through the main window
        // has nothing to compare with.
        const QString guardada = c.vacia ? QString() : (c.otraPc ? otraMac : mac);
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET mac = ?, fecha_ingreso = ? WHERE usuario = ?"),
                               {guardada, QDate::fromString(QString::fromLatin1(c.fecha), Qt::ISODate),
                                QString::fromLatin1(c.usuario)});
        GuionDeDialogos guion;
        frmLogin login;
        ingresar(login, QString::fromLatin1(c.usuario), QStringLiteral("1234"));
        if (c.rechaza) {
            ASSERT_FALSE(guion->mostrados.isEmpty()) << c.caso;
            EXPECT_EQ(guion->ultimo(), kMsgOtraPc) << c.caso;
            EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Control Manager")) << c.caso;
            EXPECT_EQ(terminado, 1) << c.caso;
            EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr) << c.caso;
            // A refusal must not overwrite the stored MAC, or a second attempt from this PC would
            // be let in.
            EXPECT_EQ(columna(QString::fromLatin1(c.usuario), QStringLiteral("mac")), guardada) << c.caso;
        } else {
            EXPECT_FALSE(guion->textos().contains(kMsgOtraPc)) << c.caso;
            EXPECT_EQ(terminado, 0) << c.caso;
            EXPECT_NE(login.VentanaMenuPrincipal(), nullptr) << c.caso;
            // An accepted sign-in makes this PC the stored one, even when it replaces another PC's
            // address.
            EXPECT_EQ(columna(QString::fromLatin1(c.usuario), QStringLiteral("mac")), mac) << c.caso;
        }
    }
}

TEST_F(LoginTest, IngresoEscribeElRegistroYLaSesion)
{
    GuionDeDialogos guion;
    frmLogin login;
    login.show();
    ingresar(login, QStringLiteral("taquillabs"), QStringLiteral("1234"));

    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("fecha_ingreso")), QStringLiteral("2026-12-21"));
    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("hora_ingreso")), QStringLiteral("14:05:09"));
    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("mac")), mac);
    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("ip_pc")), QString());
    // The version is stored without dots: 1.01.54 in the window becomes "10154" here.
    EXPECT_EQ(columna(QStringLiteral("taquillabs"), QStringLiteral("version")), QStringLiteral("10154"));
    // No cambia la fila de nadie más.
    EXPECT_EQ(columna(QStringLiteral("taquilla"), QStringLiteral("version")), QString());

    // The session brings together the account (user 6 and its level) and its centre (2, BOLIVAR),
    // so reading the wrong centre row would show here.
    const Sesion& s = SesionActual();
    EXPECT_EQ(s.IdUsuario, 6);
    EXPECT_EQ(s.LoginUsuario, QStringLiteral("taquillabs"));
    EXPECT_EQ(s.NombreUsuario, QStringLiteral("ROSA VARGAS"));
    EXPECT_EQ(s.NivelActual, QStringLiteral("Taquilla"));
    EXPECT_EQ(s.IdCentro, 2);
    EXPECT_EQ(s.IdGrupo, 1);
    EXPECT_EQ(s.NombreCentro, QStringLiteral("BOLIVAR"));
    EXPECT_EQ(s.MascaraUsuario, 0);

    // No hay servicio de dirección configurado: no se pregunta nada y no sale el mensaje "Ups!".
    EXPECT_FALSE(guion->textos().contains(kMsgUps));
    ASSERT_NE(login.VentanaMenuPrincipal(), nullptr);
    EXPECT_TRUE(login.VentanaMenuPrincipal()->isVisible());
    EXPECT_FALSE(login.isVisible());
    // The window the login created must also be the one registered globally, since other code
    // looks it up there.
    EXPECT_EQ(VentanaPrincipal(), login.VentanaMenuPrincipal());
}

// El ingreso deja la fila propia de la cuenta en el conjunto de usuarios, con el ingreso
// recién anotado.
TEST_F(LoginTest, IngresoDejaLaFilaDelUsuarioEnRsUsuarios)
{
    // The set is global and may hold the rows of an earlier sign-in, so it is emptied first.
    RsUsuarios() = Resultado();
    GuionDeDialogos guion;
    frmLogin login;
    ingresar(login, QStringLiteral("taquillabs"), QStringLiteral("1234"));
    ASSERT_NE(login.VentanaMenuPrincipal(), nullptr);
    const Resultado& r = RsUsuarios();
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), 6);
    EXPECT_EQ(r.valor(0, u"usuario").toString(), QStringLiteral("taquillabs"));
    EXPECT_EQ(r.valor(0, u"nivel").toString(), QStringLiteral("Taquilla"));
    // SetUp left 2026-12-20 in this column. Finding the 21st proves the row was read after the
    // sign-in was written, not before.
    EXPECT_EQ(r.valor(0, u"fecha_ingreso").toDate(), QDate(2026, 12, 21));
    EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), 2);
    EXPECT_FALSE(r.columnas() > 0 && r.indiceColumna(u"clave") >= 0) << "the password stays out of the set";
}

TEST_F(LoginTest, IpPcGuardaSoloUnaDireccionValida)
{
    ServicioHttp http;
    // The answer ends in a line break, and the stored value must not.
    http.responder(QStringLiteral("/ip"), "198.51.100.23\n");
    http.responder(QStringLiteral("/basura"), "<html>portal cautivo</html>");
    const struct {
        QString servicio;
        const char* guardada;
    } casos[] = {
        {http.url(QStringLiteral("/ip")), "198.51.100.23"},
        {http.url(QStringLiteral("/basura")), ""},
        {http.url(QStringLiteral("/no-existe")), ""},
    };
    for (const auto& c : casos) {
        SetUp();
        // Has to come after SetUp(), which clears the list.
        InstalacionActual().ServiciosDireccionPublica = {c.servicio};
        GuionDeDialogos guion;
        frmLogin login;
        ingresar(login, QStringLiteral("socio"), QStringLiteral("1234"));
        // A lookup that fails must not keep the user out; it only leaves ip_pc empty.
        ASSERT_NE(login.VentanaMenuPrincipal(), nullptr);
        EXPECT_EQ(columna(QStringLiteral("socio"), QStringLiteral("ip_pc")), QString::fromLatin1(c.guardada));
        // The connection warning must appear exactly when no address was stored, and stay away
        // when one was.
        EXPECT_EQ(guion->textos().contains(kMsgUps), QString::fromLatin1(c.guardada).isEmpty());
    }
}

TEST_F(LoginTest, RegistrarIngresoNoGuardaUnaIpInvalida)
{
    const qint64 id = 5;
    for (const char* ip : {"1.2.3.4.5", "-1.2.3.4", "x", "999.1.1.1"}) {
        // An invalid address doesn't stop the record from being written; the column is simply left
        // empty.
        RegistrarIngreso(kt::central(), id, {kFechaNegocio, QTime(9, 0), mac, QString::fromLatin1(ip)});
        EXPECT_EQ(columna(QStringLiteral("taquilla"), QStringLiteral("ip_pc")), QString()) << ip;
    }
    // Shows that id 5 is the row being read and that a valid address does get through, so the
    // empty results above mean something.
    RegistrarIngreso(kt::central(), id, {kFechaNegocio, QTime(9, 0), mac, QStringLiteral("10.0.0.1")});
    EXPECT_EQ(columna(QStringLiteral("taquilla"), QStringLiteral("ip_pc")), QStringLiteral("10.0.0.1"));
}

TEST_F(LoginTest, EnterEnLaClaveAceptaYEnElUsuarioNo)
{
    GuionDeDialogos guion;
    frmLogin login;
    auto* usuario = login.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    auto* clave = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    usuario->setText(QStringLiteral("admin"));
    // The password is wrong on purpose: if Enter accepts, exactly one message appears, and the
    // account isn't signed in.
    clave->setText(QStringLiteral("mala"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(usuario, &enter);
    EXPECT_TRUE(guion->mostrados.isEmpty());
    // A second event is built because the first has already been delivered and may carry its
    // handled state.
    QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(clave, &enter2);
    EXPECT_EQ(guion->textos(), QStringList{kMsgClave});
}

// Sin conexión cada Aceptar vuelve a intentar y nombra la causa: la cuenta rechazada, el
// servidor inalcanzable en su dirección, la base de datos que falta.
TEST_F(LoginTest, SinConexionCadaAceptarDiceElMotivo)
{
    // The installation data is global, so a copy is kept to start each row from good values and to
    // restore them at the end.
    const Instalacion buena = InstalacionActual();
    const QString direccion = QStringLiteral("%1:%2").arg(buena.ServidorCentral).arg(buena.PuertoCentral);
    const struct {
        const char* caso;
        std::function<void(Instalacion&)> cambio;
        QString mensaje;
    } casos[] = {
        {"cuenta rechazada", [](Instalacion& d) { d.ClaveCentral = QStringLiteral("clave-equivocada"); },
         QStringLiteral("El servidor de datos %1 rechazó la cuenta \"%2\". Revise la cuenta y la clave del archivo "
                        "de instalación.")
             .arg(direccion, buena.CuentaCentral)},
        {"servidor inalcanzable", [](Instalacion& d) { d.PuertoCentral = 1; },
         QStringLiteral("No se pudo conectar con el servidor de datos %1:1. Verifique la red y que el servidor esté "
                        "encendido.")
             .arg(buena.ServidorCentral)},
        {"base inexistente", [](Instalacion& d) { d.BaseCentral = QStringLiteral("kt_no_existe"); },
         QStringLiteral("La base de datos \"kt_no_existe\" no existe en el servidor %1 o la cuenta \"%2\" no tiene "
                        "acceso a ella.")
             .arg(direccion, buena.CuentaCentral)},
    };
    for (const auto& c : casos) {
        // Restoring first keeps the rows independent; otherwise the wrong password of the first
        // row would still be there when the port changes.
        InstalacionActual() = buena;
        c.cambio(InstalacionActual());
        {
            GuionDeDialogos guion;
            frmLogin login;
            EXPECT_TRUE(guion->mostrados.isEmpty()) << "the load fails silently";
            // Two attempts in the same window must give two messages, which shows that each accept
            // tries to connect again.
            for (int i = 0; i < 2; ++i) {
                ingresar(login, QStringLiteral("admin"), QStringLiteral("1234"));
                ASSERT_EQ(guion->mostrados.size(), i + 1) << c.caso;
                EXPECT_EQ(guion->ultimo(), c.mensaje) << c.caso;
                EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Problemas en su Conexión")) << c.caso;
            }
            EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr) << c.caso;
        }
    }
    InstalacionActual() = buena;
    // The failed attempts leave the central connection unusable for later tests, so it is opened
    // again. The query that follows goes through it and finds no version, so nobody got in.
    ConectarCentral(kt::cadenaPrueba());
    EXPECT_EQ(columna(QStringLiteral("admin"), QStringLiteral("version")), QString());
}

// Cuando el servidor vuelve a contestar, el Aceptar siguiente conecta e ingresa.
TEST_F(LoginTest, TrasUnaFallaDeConexionElSiguienteAceptarEntra)
{
    const Instalacion buena = InstalacionActual();
    InstalacionActual().PuertoCentral = 1;
    GuionDeDialogos guion;
    frmLogin login;
    ingresar(login, QStringLiteral("taquillabs"), QStringLiteral("1234"));
    // The same window is used for both attempts, so a failed connection must not leave it in a
    // state that blocks the next one.
    EXPECT_EQ(login.VentanaMenuPrincipal(), nullptr);
    InstalacionActual() = buena;
    ingresar(login, QStringLiteral("taquillabs"), QStringLiteral("1234"));
    EXPECT_NE(login.VentanaMenuPrincipal(), nullptr);
}

TEST_F(LoginTest, CancelarCierraLaVentana)
{
    GuionDeDialogos guion;
    frmLogin login;
    login.show();
    ASSERT_TRUE(login.isVisible());
    login.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// Las revisiones como operaciones de datos, sin la ventana.
TEST_F(LoginTest, VerificarIngresoEnOrden)
{
    // The caller owns the counter, so failures add up across the calls below and their order
    // matters.
    IntentosFallidos intentos;
    const QString clave = kt::claveCifrado();
    const auto verificar = [&](const char* usuario, const char* tecleada) {
        return VerificarIngreso(kt::central(),
                                {QString::fromLatin1(usuario), QString::fromLatin1(tecleada), mac, kFechaNegocio, clave},
                                intentos);
    };
    EXPECT_EQ(verificar("nadie", "1234").resultado, ResultadoIngreso::UsuarioDesconocido);
    // Written out in full because the lambda reads Latin-1, which can't carry this character.
    EXPECT_EQ(VerificarIngreso(kt::central(), {QStringLiteral("admin😀"), QStringLiteral("1234"), mac, kFechaNegocio, clave},
                               intentos)
                  .resultado,
              ResultadoIngreso::UsuarioDesconocido);
    // Counts as admin's first failure. The accepted sign-in that follows doesn't clear it, so the
    // two wrong passwords in the loop further down are the second and third, and the next is the
    // fourth.
    EXPECT_EQ(verificar("  admin", "1234").resultado, ResultadoIngreso::ClaveInvalida);
    const Verificacion bien = verificar("admin", "1234");
    EXPECT_EQ(bien.resultado, ResultadoIngreso::Aceptado);
    ASSERT_TRUE(bien.cuenta);
    EXPECT_EQ(bien.cuenta->IdUsuario, 2);
    EXPECT_EQ(bien.cuenta->nombreCentro, QStringLiteral("LAS MERCEDES"));

    // Un usuario cuyo centro no existe no se encuentra.
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET id_ch = 99 WHERE usuario = 'socio'"));
    EXPECT_EQ(verificar("socio", "1234").resultado, ResultadoIngreso::UsuarioDesconocido);
    // SetUp doesn't reset id_ch, so the change is undone here for the tests that follow.
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET id_ch = 1 WHERE usuario = 'socio'"));

    // Una clave guardada con otra clave de cifrado no coincide, y no rompe la revisión.
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET clave = ? WHERE usuario = 'subasta'"),
                           {Encriptar(QStringLiteral("1234"), QStringLiteral("OtraClave9"))});
    EXPECT_EQ(verificar("subasta", "1234").resultado, ResultadoIngreso::ClaveInvalida);
    // The password column isn't reset by SetUp either. Storing it again with the right key also
    // shows that the key alone caused the mismatch.
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET clave = ? WHERE usuario = 'subasta'"),
                           {Encriptar(QStringLiteral("1234"), clave)});
    EXPECT_EQ(verificar("subasta", "1234").resultado, ResultadoIngreso::Aceptado);

    // El cuarto fallo de una cuenta lo dice.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(verificar("admin", "x").suspendidaAhora);
    const Verificacion cuarta = verificar("admin", "x");
    EXPECT_EQ(cuarta.resultado, ResultadoIngreso::ClaveInvalida);
    EXPECT_TRUE(cuarta.suspendidaAhora);
    // Even the right password is refused now, because the fourth failure changed the account's
    // status in the database.
    EXPECT_EQ(verificar("admin", "1234").resultado, ResultadoIngreso::CuentaSuspendida);
}

TEST_F(LoginTest, ParametrosDelCentro)
{
    const ParametrosCentro p = LeerParametrosCentro(kt::central(), 2);
    EXPECT_EQ(p.NombreEmpresa, QStringLiteral("KESTO LANE OCCIDENTE C.A."));
    EXPECT_EQ(p.RifEmpresa, QStringLiteral("J-40123457-5"));
    EXPECT_EQ(p.DireccionEmpresa, QStringLiteral("CALLE 72, LOCAL 3"));
    EXPECT_EQ(p.TelefonoEmpresa, QStringLiteral("0261-555-0120"));
    EXPECT_DOUBLE_EQ(p.PorcentajeRemate, 10);
    EXPECT_EQ(p.TicketCobro, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.ApuestaMaxWin, 300);
    EXPECT_DOUBLE_EQ(p.ApuestaMaxPlace, 300);
    EXPECT_DOUBLE_EQ(p.ApuestaMaxShow, 300);
    // A centre that doesn't exist raises an error; it doesn't come back as a set of empty
    // parameters.
    EXPECT_THROW(LeerParametrosCentro(kt::central(), 999), ErrorBD);
}

}  // namespace
