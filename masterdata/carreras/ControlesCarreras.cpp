/*
 * Gives the race window a button that reports double clicks and helpers that colour its fields
 * through their palettes.
 */
#include "masterdata/carreras/ControlesCarreras.h"

#include <QMouseEvent>
#include <QPalette>

namespace carreras {

BotonImagen::BotonImagen(QWidget* padre) : QToolButton(padre) {}

void BotonImagen::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // The base handler is skipped because it would treat this as a second press, whose release
    // would emit clicked again.
    if (evento->button() == Qt::LeftButton) {
        evento->accept();
        emit dobleClic();
        return;
    }
    QToolButton::mouseDoubleClickEvent(evento);
}

void FijarColores(QWidget& campo, const QColor& fondo, const QColor& letra)
{
    QPalette paleta = campo.palette();
    paleta.setColor(QPalette::Base, fondo);
    paleta.setColor(QPalette::Text, letra);
    campo.setPalette(paleta);
}

void ColorearAlFoco(QWidget& campo)
{
    // The palette is read afresh each time, so a text colour set by FijarColores survives focus
    // changes.
    QWidget* const destino = &campo;
    const auto fondo = [destino](const QColor& color) {
        QPalette paleta = destino->palette();
        paleta.setColor(QPalette::Base, color);
        destino->setPalette(paleta);
    };
    EventosCampo::instalar(campo, {[fondo](Qt::FocusReason) { fondo(kColorFoco); }, [fondo](Qt::FocusReason) { fondo(kBlanco); }, {}});
}

}  // namespace carreras
