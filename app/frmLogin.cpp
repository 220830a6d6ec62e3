#include "app/frmLogin.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "app/Form_MenuPrincipal.h"
#include "core/Instalacion.h"
#include "core/Plataforma.h"
#include "core/Reloj.h"
#include "core/Sesion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString kMensajeConexion =
    QStringLiteral("Su conexión de internet es inestable ó no tiene, verifique e intente nuevamente");


// 4020 twips a 15 twips por píxel.
constexpr int kAltoVentana = 268;
constexpr int kAnchoVentana = 400;

const QString kTituloInicio = QStringLiteral("Inicio de sesión");

}  // namespace

frmLogin::frmLogin(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("frmLogin"));
    construir();
    Form_Load();
}

frmLogin::~frmLogin() = default;

void frmLogin::construir()
{
    setWindowTitle(QStringLiteral("Acceso"));
    // El "*" de la caja de clave va en la hoja de estilo de la ventana: una hoja propia de la caja
    // debajo de la de la ventana no se lee para el carácter de clave, y la caja mostraría puntos.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; } "
                                 "QLineEdit:focus { background-color: rgb(255, 255, 128); }"));

    logo_ = new QLabel(QStringLiteral("KESTO LANE INT"), this);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: rgb(0, 64, 128);"));

    auto* etiquetaUsuario = new QLabel(QStringLiteral("&Usuario:"), this);
    etiquetaUsuario->setObjectName(QStringLiteral("lblLabels(0)"));
    txtUserName_ = new QLineEdit(this);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    etiquetaUsuario->setBuddy(txtUserName_);

    auto* etiquetaClave = new QLabel(QStringLiteral("C&lave:"), this);
    etiquetaClave->setObjectName(QStringLiteral("lblLabels(1)"));
    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    etiquetaClave->setBuddy(txtPassword_);

    cmdOK_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setAutoDefault(false);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);

    Label3_ = new QLabel(this);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setAlignment(Qt::AlignCenter);

    auto* campos = new QGridLayout;
    campos->addWidget(etiquetaUsuario, 0, 0);
    campos->addWidget(txtUserName_, 0, 1);
    campos->addWidget(etiquetaClave, 1, 0);
    campos->addWidget(txtPassword_, 1, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdOK_);
    botones->addWidget(cmdCancel_);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(logo_);
    todo->addLayout(campos);
    todo->addLayout(botones);
    todo->addWidget(Label3_);

    setTabOrder(txtUserName_, txtPassword_);
    setTabOrder(txtPassword_, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);
    txtUserName_->setFocus();

    connect(cmdOK_, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    connect(txtPassword_, &QLineEdit::returnPressed, this, [this] { txtPassword_KeyPress(13); });
}

void frmLogin::Form_Load()
{
    resize(kAnchoVentana, kAltoVentana);
    Label3_->setText(kEtiquetaVersion);
    // Una falla aquí no dice nada: la ventana se abre igual y cada Aceptar responde luego con el
    // mensaje de conexión.
    RsConfiguracion() = Resultado();
    try {
        CadenaConexion() = ConstruirCadenaCentral(InstalacionActual());
        ConectarCentral(CadenaConexion());
        AbrirConfiguracion();
    } catch (const std::exception&) {
    }
}

void frmLogin::txtPassword_KeyPress(int codigo)
{
    if (codigo == 13)
        cmdOK_Click();
}

void frmLogin::cmdCancel_Click() { close(); }

void frmLogin::cmdOK_Click()
{
    if (principal_)
        return;
    if (!ConexionCentral().abierta() || RsConfiguracion().vacio()) {
        // La carga no pudo conectar (o leer la configuración): se intenta de nuevo, y se dice
        // por qué falla.
        try {
            CadenaConexion() = ConstruirCadenaCentral(InstalacionActual());
            ConectarCentral(CadenaConexion());
            AbrirConfiguracion();
        } catch (const ErrorBD& e) {
            MsgBox(MensajeConexionFallida(e, InstalacionActual(), kMensajeConexion), Icono::Critico,
                   QStringLiteral("Problemas en su Conexión"));
            return;
        }
    }
    try {
        const QDate fecha = FechaNegocio(RsConfiguracion());
        const QString mac = ObtenerMac();
        const DatosIngreso datos{txtUserName_->text(), txtPassword_->text(), mac, fecha,
                                 InstalacionActual().ClaveCifrado};
        const Verificacion v = VerificarIngreso(ConexionCentral(), datos, intentos_);
        switch (v.resultado) {
        case ResultadoIngreso::UsuarioDesconocido:
            MsgBox(QStringLiteral("EL usuario ó la clave no es válida. Vuelva a intentarlo"), Icono::Critico,
                   kTituloInicio);
            txtPassword_->setFocus();
            txtPassword_->selectAll();
            return;
        case ResultadoIngreso::CuentaSuspendida:
            MsgBox(QStringLiteral("Su cuenta se encuetra suspendida,Comuniquese con el Administrador"), Icono::Critico,
                   QStringLiteral("DEPARTAMENTO DE COBRANZA"));
            TerminarPrograma();
            return;
        case ResultadoIngreso::ClaveInvalida:
            MsgBox(QStringLiteral("La clave no es válida. Vuelva a intentarlo"), Icono::Critico, kTituloInicio);
            txtPassword_->setFocus();
            txtPassword_->selectAll();
            return;
        case ResultadoIngreso::SesionEnOtraPc:
            MsgBox(QStringLiteral("Esta Sesión ya fue abierta en otra pc, Comuniquese con el Administrador"),
                   Icono::Critico, QStringLiteral("Control Manager"));
            TerminarPrograma();
            return;
        case ResultadoIngreso::Aceptado:
            break;
        }

        // Sin servicio de dirección configurado no hay nada que preguntar, y nada falló: nada de
        // "Checkee su internet" en cada entrada.
        const bool hayServicios = !InstalacionActual().ServiciosDireccionPublica.isEmpty();
        const QString ip = hayServicios ? ObtenerIPPublica() : QString();
        if (hayServicios && ip.isEmpty())
            MsgBox(QStringLiteral("Checkee su internet por favor, parece que esta fallando."), Icono::Critico,
                   QStringLiteral("Ups!"));
        const CuentaIngreso& cuenta = *v.cuenta;
        RegistrarIngreso(ConexionCentral(), cuenta.IdUsuario, {fecha, AhoraPC().time(), mac, ip, kVersionPrograma});
        // El conjunto de usuarios empieza como la fila propia de la cuenta ("Administrador
        // Oculto" lo recorre en la ventana de usuarios).
        RsUsuarios() = LeerFilaDeCuenta(ConexionCentral(), cuenta.IdUsuario);
        SesionActual() = SesionDeCuenta(cuenta);
    } catch (const ErrorBD& e) {
        MsgBox(MensajeConexionFallida(e, InstalacionActual(), kMensajeConexion), Icono::Critico,
               QStringLiteral("Problemas en su Conexión"));
        return;
    } catch (const std::exception&) {
        MsgBox(kMensajeConexion, Icono::Critico, QStringLiteral("Problemas en su Conexión"));
        return;
    }
    mostrarMenuPrincipal();
}

void frmLogin::mostrarMenuPrincipal()
{
    // La ventana principal se muestra antes de que esta se cierre, así que el programa nunca se
    // queda sin ventana entre una y otra.
    principal_ = std::make_unique<Form_MenuPrincipal>();
    principal_->MDIForm_Load();
    if (!principal_->Terminando())
        principal_->show();
    close();
}
