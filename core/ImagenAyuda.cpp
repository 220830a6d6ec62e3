/*
 * Builds the flat question-mark buttons of the help system and shows their messages. The window
 * has to connect the click itself; the button only carries the tool tip.
 */
#include "core/ImagenAyuda.h"

#include "core/Dialogos.h"

#include <QStyle>
#include <QToolButton>

QToolButton* NuevaImagenAyuda(QWidget* padre, const QString& nombre, const QString& ayuda)
{
    auto* imagen = new QToolButton(padre);  // la borra su padre
    imagen->setObjectName(nombre);
    imagen->setIcon(imagen->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    imagen->setToolTip(ayuda);
    imagen->setAutoRaise(true);
    return imagen;
}

void MostrarAyuda(const QString& mensaje) { MsgBox(mensaje, Icono::Informacion, QStringLiteral("Ayuda del Sistema")); }
