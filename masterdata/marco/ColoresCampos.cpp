#include "masterdata/marco/ColoresCampos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace {
// La función, salvo cuando el foco va a la lista desplegable del propio control o vuelve de ella.
std::function<void(Qt::FocusReason)> sinListaDesplegable(std::function<void()> funcion)
{
    if (!funcion)
        return {};
    return [funcion = std::move(funcion)](Qt::FocusReason motivo) {
        if (motivo != Qt::PopupFocusReason)
            funcion();
    };
}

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

EventosCampo& AlEntrarYSalir(QWidget& widget, std::function<void()> alEntrar, std::function<void()> alSalir)
{
    return EventosCampo::instalar(widget,
                                  {sinListaDesplegable(std::move(alEntrar)), sinListaDesplegable(std::move(alSalir)), {}});
}

void ColorearAlFoco(QWidget& campo, const QColor& foco, std::optional<QColor> reposo)
{
    QWidget* w = &campo;
    std::function<void()> salir;
    if (reposo)
        salir = [w, color = *reposo] { FijarFondo(*w, color); };
    AlEntrarYSalir(campo, [w, foco] { FijarFondo(*w, foco); }, std::move(salir));
}
