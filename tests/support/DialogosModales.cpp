/*
 * Shows messages as real modal boxes and closes them with a simulated Enter, while questions and
 * inputs are just recorded and refused. ConDialogosModales swaps the service in and out with its
 * own lifetime.
 */
#include "support/DialogosModales.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

void PulsarEnterEnLaProximaCaja()
{
    // The zero-delay timer fires once an event loop runs, by which time the box should be the
    // active modal widget; if there is none, no key is sent.
    QTimer::singleShot(0, [] {
        QWidget* caja = QApplication::activeModalWidget();
        if (!caja)
            return;
        QTest::keyClick(caja->focusWidget() ? caja->focusWidget() : caja, Qt::Key_Return);
    });
}

void DialogosModales::mensaje(const QString& texto, const QString& titulo, Icono icono)
{
    textos << texto;
    QMessageBox caja(icono == Icono::Critico ? QMessageBox::Critical : QMessageBox::Information, titulo, texto,
                     QMessageBox::Ok, QApplication::activeWindow());
    // Must precede exec, which blocks until the box closes.
    PulsarEnterEnLaProximaCaja();
    caja.exec();
}

bool DialogosModales::pregunta(const QString& texto, const QString&, Icono)
{
    textos << texto;
    return false;
}

std::optional<QString> DialogosModales::entrada(const QString& texto, const QString&, const QString&, bool, int)
{
    textos << texto;
    return std::nullopt;
}

ConDialogosModales::ConDialogosModales()
{
    auto nuevo = std::make_unique<DialogosModales>();
    modales_ = nuevo.get();
    anterior_ = instalarDialogos(std::move(nuevo));
}

ConDialogosModales::~ConDialogosModales() { instalarDialogos(std::move(anterior_)); }
