/*
 * Turns left-button presses into clic() and dobleClic() according to the mode, leaving other
 * buttons to QLabel. In Separado mode a press only starts the single-shot timer, whose timeout
 * emits clic() unless a double click stops it first.
 */
#include "core/widgets/EtiquetaClic.h"

#include <QApplication>
#include <QMouseEvent>

EtiquetaClic::EtiquetaClic(const QString& texto, QWidget* padre, DobleClic dobleClic)
    : QLabel(texto, padre), modo_(dobleClic)
{
    espera_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, &EtiquetaClic::clic);
}

void EtiquetaClic::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(evento);
    if (modo_ != DobleClic::Separado) {
        emit clic();
        return;
    }
    if (!espera_.isActive())
        espera_.start(QApplication::doubleClickInterval());
}

void EtiquetaClic::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return QLabel::mouseDoubleClickEvent(evento);
    // Qt delivers the second press of a double click here, not to mousePressEvent(), so OtroClic
    // must emit its second clic() itself.
    if (modo_ == DobleClic::OtroClic) {
        emit clic();
        return;
    }
    espera_.stop();
    emit dobleClic();
}
