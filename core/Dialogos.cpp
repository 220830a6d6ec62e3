#include "core/Dialogos.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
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

QString titulo(const QString& t) { return t.isEmpty() ? TituloPrograma() : t; }
}  // namespace

QString TituloPrograma() { return QStringLiteral("Kesto Lane Int"); }

Dialogos& dialogos() { return *actual(); }

std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevo)
{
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
    QMessageBox caja(iconoQt(icono), t, texto, QMessageBox::Ok, QApplication::activeWindow());
    caja.exec();
}

bool DialogosQt::pregunta(const QString& texto, const QString& t, Icono icono)
{
    QMessageBox caja(iconoQt(icono), t, texto, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* si = caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    caja.setDefaultButton(si);
    caja.exec();
    return caja.clickedButton() == si;
}

std::optional<QString> DialogosQt::entrada(const QString& texto, const QString& t, const QString& inicial,
                                           bool enmascarado, int largoMaximo)
{
    QInputDialog caja(QApplication::activeWindow());
    caja.setWindowTitle(t);
    caja.setLabelText(texto);
    caja.setTextEchoMode(enmascarado ? QLineEdit::Password : QLineEdit::Normal);
    caja.setTextValue(inicial);
    if (largoMaximo > 0) {
        if (QLineEdit* campo = caja.findChild<QLineEdit*>())
            campo->setMaxLength(largoMaximo);
    }
    if (caja.exec() != QDialog::Accepted)
        return std::nullopt;
    return caja.textValue();
}
