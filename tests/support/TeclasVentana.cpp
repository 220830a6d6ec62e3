/*
 * Sends key clicks through the top-level widget's QWindow, which is null until the window has been
 * shown or natively created.
 */
#include "support/TeclasVentana.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void PulsarEnVentana(QWidget& ventana, Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(ventana.window()->windowHandle(), tecla, modificadores);
}

void TeclearEnVentana(QWidget& ventana, const QString& texto)
{
    // toLatin1 turns a character outside Latin-1 into 0, losing which one it was.
    for (const QChar c : texto)
        QTest::keyClick(ventana.window()->windowHandle(), c.toLatin1());
}
