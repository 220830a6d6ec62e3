#include "masterdata/marco/ColoresCampos.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace {
// En una lista editable el texto se escribe en su línea interna, que pinta su fondo.
QWidget& superficie(QWidget& campo)
{
    if (auto* lista = qobject_cast<QComboBox*>(&campo); lista && lista->lineEdit())
        return *lista->lineEdit();
    return campo;
}
}  // namespace

void FijarFondo(QWidget& campo, const QColor& color)
{
    for (QWidget* w : {&campo, &superficie(campo)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, color);
        w->setPalette(p);
    }
}

QColor Fondo(const QWidget& campo) { return campo.palette().color(QPalette::Base); }

EventosFoco::EventosFoco(QWidget& widget, std::function<void()> alEntrar, std::function<void()> alSalir)
    : QObject(&widget), alEntrar_(std::move(alEntrar)), alSalir_(std::move(alSalir))
{
}

EventosFoco& EventosFoco::instalar(QWidget& widget, std::function<void()> alEntrar, std::function<void()> alSalir)
{
    auto* filtro = new EventosFoco(widget, std::move(alEntrar), std::move(alSalir));  // hijo del widget
    widget.installEventFilter(filtro);
    return *filtro;
}

bool EventosFoco::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool foco = evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
    // Abrir o cerrar la lista desplegable del propio control no es entrar ni salir.
    if (!foco || static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason)
        return QObject::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn && alEntrar_)
        alEntrar_();
    else if (evento->type() == QEvent::FocusOut && alSalir_)
        alSalir_();
    return QObject::eventFilter(objeto, evento);
}

void ColorearAlFoco(QWidget& campo, const QColor& foco, std::optional<QColor> reposo)
{
    QWidget* w = &campo;
    std::function<void()> salir;
    if (reposo)
        salir = [w, color = *reposo] { FijarFondo(*w, color); };
    EventosFoco::instalar(campo, [w, foco] { FijarFondo(*w, foco); }, std::move(salir));
}
