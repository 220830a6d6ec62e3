#include "admin/ventana/EtiquetaClic.h"

#include <QApplication>
#include <QMouseEvent>

EtiquetaClic::EtiquetaClic(const QString& texto, QWidget* padre, bool separarDobleClic)
    : QLabel(texto, padre), separar_(separarDobleClic)
{
    espera_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, &EtiquetaClic::clic);
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaClic::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(evento);
    if (!separar_) {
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
    espera_.stop();
    emit dobleClic();
}
