/*
 * Forwards a widget's focus and key events to the callbacks it was given. The filter makes itself
 * a child of the widget, so both are destroyed together, and events go on to normal handling
 * unless the key callback keeps one.
 */
#include "core/EventosCampo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

EventosCampo::EventosCampo(QWidget& widget, Manejadores manejadores)
    : QObject(&widget), manejadores_(std::move(manejadores))
{
    widget.installEventFilter(this);
}

EventosCampo& EventosCampo::instalar(QWidget& widget, Manejadores manejadores)
{
    return *new EventosCampo(widget, std::move(manejadores));  // hijo del widget
}

bool EventosCampo::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Calling an empty std::function throws, so each callback is tested before use and may be
        // left unset.
        if (manejadores_.alEntrar)
            manejadores_.alEntrar(static_cast<QFocusEvent*>(evento)->reason());
        break;
    case QEvent::FocusOut:
        if (manejadores_.alSalir)
            manejadores_.alSalir(static_cast<QFocusEvent*>(evento)->reason());
        break;
    case QEvent::KeyPress:
        if (manejadores_.alTecla && manejadores_.alTecla(*static_cast<QKeyEvent*>(evento)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
