/*
 * Turns left presses and double clicks into signals; a double click emits clic() first, since Qt
 * delivers the press beforehand.
 */
#include "auction/board/EtiquetaNumero.h"

#include <QMouseEvent>

void EtiquetaNumero::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit clic();
    QLabel::mousePressEvent(evento);
}

void EtiquetaNumero::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit dobleClic();
    QLabel::mouseDoubleClickEvent(evento);
}
