#include "masterdata/carreras/ControlesCarreras.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace carreras {

BotonImagen::BotonImagen(QWidget* padre) : QToolButton(padre) {}

void BotonImagen::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        evento->accept();
        emit dobleClic();
        return;
    }
    QToolButton::mouseDoubleClickEvent(evento);
}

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
        if (manejadores_.alEntrar)
            manejadores_.alEntrar(static_cast<QFocusEvent*>(evento)->reason());
        break;
    case QEvent::FocusOut:
        if (manejadores_.alSalir)
            manejadores_.alSalir();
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

void FijarColores(QWidget& campo, const QColor& fondo, const QColor& letra)
{
    QPalette paleta = campo.palette();
    paleta.setColor(QPalette::Base, fondo);
    paleta.setColor(QPalette::Text, letra);
    campo.setPalette(paleta);
}

void ColorearAlFoco(QWidget& campo)
{
    QWidget* const destino = &campo;
    const auto fondo = [destino](const QColor& color) {
        QPalette paleta = destino->palette();
        paleta.setColor(QPalette::Base, color);
        destino->setPalette(paleta);
    };
    EventosCampo::instalar(campo, {[fondo](Qt::FocusReason) { fondo(kColorFoco); }, [fondo] { fondo(kBlanco); }, {}});
}

void EnfocarYSeleccionar(QWidget& campo)
{
    campo.setFocus(Qt::OtherFocusReason);
    if (auto* linea = qobject_cast<QLineEdit*>(&campo))
        linea->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(&campo); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
    else if (auto* giro = qobject_cast<QAbstractSpinBox*>(&campo))
        giro->selectAll();
}

bool EsEnter(const QKeyEvent& tecla) { return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter; }

}  // namespace carreras
