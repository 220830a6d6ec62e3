#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Llama a las funciones dadas cuando el widget recibe o pierde el foco (con el motivo
// del cambio) y cuando se pulsa una tecla en él. La de teclas devuelve true si se queda
// con la tecla. Es hijo del widget.
class EventosCampo : public QObject {
    Q_OBJECT

public:
    struct Manejadores {
        std::function<void(Qt::FocusReason)> alEntrar;
        std::function<void(Qt::FocusReason)> alSalir;
        std::function<bool(const QKeyEvent&)> alTecla;
    };

    static EventosCampo& instalar(QWidget& widget, Manejadores manejadores);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EventosCampo(QWidget& widget, Manejadores manejadores);
    Manejadores manejadores_;
};
