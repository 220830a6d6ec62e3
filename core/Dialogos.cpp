/*
 * Shows messages, questions and input boxes through one replaceable Dialogos object. The free
 * functions fill in the default title and call the installed implementation, which is DialogosQt
 * until instalarDialogos changes it. The Qt versions run modally and return only once the box is
 * closed, restoring the previously active window.
 */
#include "core/Dialogos.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
std::unique_ptr<Dialogos>& actual()
{
    static std::unique_ptr<Dialogos> d = std::make_unique<DialogosQt>();
    return d;
}

QMessageBox::Icon iconoQt(Icono i)
{
    switch (i) {
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Pregunta:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// Applied only by the free functions; a direct call to a Dialogos method uses its title as given.
QString titulo(const QString& t) { return t.isEmpty() ? TituloPrograma() : t; }

// Al cerrarse una caja modal, la ventana que estaba activa vuelve a serlo. Sin esto, en un
// escritorio sin gestor de ventanas la de atrás se queda sin activar hasta el próximo clic:
// el teclado le sigue llegando, pero sus controles ya no reciben los avisos de foco con que
// guardan lo tecleado. Se declara antes que la caja, para actuar cuando la caja ya se cerró.
class DevolverActivacion {
public:
    DevolverActivacion() : ventana_(QApplication::activeWindow()) {}
    ~DevolverActivacion()
    {
        // The QPointer becomes null if the window is destroyed while the box is open, and a window
        // hidden meanwhile isn't activated.
        if (ventana_ && ventana_->isVisible() && QApplication::activeWindow() != ventana_)
            ventana_->activateWindow();
    }
    DevolverActivacion(const DevolverActivacion&) = delete;
    DevolverActivacion& operator=(const DevolverActivacion&) = delete;
    QWidget* ventana() const { return ventana_; }

private:
    QPointer<QWidget> ventana_;
};
}  // namespace

QString TituloPrograma() { return QStringLiteral("Kesto Lane Int"); }

Dialogos& dialogos() { return *actual(); }

std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevo)
{
    // The old implementation goes to the caller, who can install it again later; discarding it
    // destroys it and invalidates references obtained from dialogos(). The new one must not be
    // null, as dialogos() dereferences it.
    std::unique_ptr<Dialogos> viejo = std::move(actual());
    actual() = std::move(nuevo);
    return viejo;
}

void MsgBox(const QString& texto, Icono icono, const QString& t) { dialogos().mensaje(texto, titulo(t), icono); }

bool Preguntar(const QString& texto, const QString& t, Icono icono)
{
    return dialogos().pregunta(texto, titulo(t), icono);
}

std::optional<QString> InputBox(const QString& texto, const QString& t, const QString& inicial, int largoMaximo)
{
    return dialogos().entrada(texto, titulo(t), inicial, false, largoMaximo);
}

std::optional<QString> InputBoxClave(const QString& texto, const QString& t, int largoMaximo)
{
    return dialogos().entrada(texto, titulo(t), QString(), true, largoMaximo);
}

void DialogosQt::mensaje(const QString& texto, const QString& t, Icono icono)
{
    const DevolverActivacion activa;
    QMessageBox caja(iconoQt(icono), t, texto, QMessageBox::Ok, activa.ventana());
    caja.exec();
}

bool DialogosQt::pregunta(const QString& texto, const QString& t, Icono icono)
{
    const DevolverActivacion activa;
    QMessageBox caja(iconoQt(icono), t, texto, QMessageBox::NoButton, activa.ventana());
    QPushButton* si = caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    caja.setDefaultButton(si);
    caja.exec();
    // Closing the box or pressing Escape counts as No: Qt takes the only button with the No role
    // as the escape button.
    return caja.clickedButton() == si;
}

std::optional<QString> DialogosQt::entrada(const QString& texto, const QString& t, const QString& inicial,
                                           bool enmascarado, int largoMaximo)
{
    const DevolverActivacion activa;
    QInputDialog caja(activa.ventana());
    caja.setWindowTitle(t);
    caja.setLabelText(texto);
    caja.setTextEchoMode(enmascarado ? QLineEdit::Password : QLineEdit::Normal);
    caja.setTextValue(inicial);
    // Zero or less sets no limit. The limit comes after the initial text, which is cut if it is
    // longer.
    if (largoMaximo > 0) {
        if (QLineEdit* campo = caja.findChild<QLineEdit*>())
            campo->setMaxLength(largoMaximo);
    }
    // Cancelling gives nullopt, while accepting an empty field gives an empty string, so callers
    // can tell them apart.
    if (caja.exec() != QDialog::Accepted)
        return std::nullopt;
    return caja.textValue();
}
