/*
 * Starts the program: prepares Qt, loads the installation settings, then hands control to the
 * login window and the event loop.
 */
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Instalacion.h"
#include "app/frmLogin.h"
#include "core/LetrasPantalla.h"
#include "core/TraduccionQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto Lane Int"));
    PonerIdiomaEspanol(app);
    PonerLetraPantalla();
    try {
        // Must precede frmLogin, whose constructor already builds the connection string from these
        // settings.
        InstalacionActual() = LeerInstalacion();
    } catch (const ErrorInstalacion& e) {
        MsgBox(e.mensaje(), Icono::Critico, QStringLiteral("Seguridad del Sistema"));
        return 1;
    }
    frmLogin login;
    login.show();
    return QApplication::exec();
}
