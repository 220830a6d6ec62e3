#pragma once

#include <QColor>
#include <QObject>
#include <QToolButton>

#include <functional>

class QKeyEvent;
class QWidget;

// Piezas de los controles de la ventana de carreras.
namespace carreras {

inline const QColor kColorFoco(255, 255, 128);
inline const QColor kBlanco(255, 255, 255);
inline const QColor kNegro(0, 0, 0);
inline const QColor kRojo(255, 0, 0);

// Botón de imagen que distingue el doble clic: un doble clic da primero su clic y luego
// dobleClic, nunca un segundo clic.
class BotonImagen : public QToolButton {
    Q_OBJECT

public:
    explicit BotonImagen(QWidget* padre = nullptr);

signals:
    void dobleClic();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};

// Llama a las funciones dadas cuando el widget recibe o pierde el foco y cuando se pulsa
// una tecla en él. La de teclas devuelve true si se queda con la tecla. Es hijo del widget.
class EventosCampo : public QObject {
    Q_OBJECT

public:
    struct Manejadores {
        std::function<void(Qt::FocusReason)> alEntrar;
        std::function<void()> alSalir;
        std::function<bool(const QKeyEvent&)> alTecla;
    };

    static EventosCampo& instalar(QWidget& widget, Manejadores manejadores);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EventosCampo(QWidget& widget, Manejadores manejadores);
    Manejadores manejadores_;
};

// El campo toma el color de foco al entrar y blanco al salir.
void ColorearAlFoco(QWidget& campo);

// Fondo y color de letra de un campo.
void FijarColores(QWidget& campo, const QColor& fondo, const QColor& letra);

// Da el foco al campo con todo su texto seleccionado.
void EnfocarYSeleccionar(QWidget& campo);

bool EsEnter(const QKeyEvent& tecla);

}  // namespace carreras
