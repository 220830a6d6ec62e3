/*
 * Searches the application's top-level windows for a visible progress dialog with the agreed
 * object name, and runs a test callback from a 5 ms timer, which can tick only while an event loop
 * is spinning.
 */
#include "support/OperacionesLargas.h"

#include "core/OperacionLarga.h"

#include <QApplication>
#include <QProgressDialog>

namespace kt {

QProgressDialog* dialogoDeProgreso()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w);
            d && d->isVisible() && d->objectName() == QLatin1String(kNombreDialogoProgreso))
            return d;
    return nullptr;
}

Vigia::Vigia(std::function<void()> enCadaVuelta) : enCadaVuelta_(std::move(enCadaVuelta))
{
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
        ++vueltas_;
        enCadaVuelta_();
    });
    reloj_.start();
}

Vigia::~Vigia() { reloj_.stop(); }

}  // namespace kt
