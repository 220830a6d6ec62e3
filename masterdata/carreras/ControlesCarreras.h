#pragma once

#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/marco/EnlaceCampos.h"
#include "core/EventosCampo.h"

#include <QColor>
#include <QToolButton>

class QKeyEvent;
class QWidget;

// Piezas de los controles de la ventana de carreras.
namespace carreras {

inline const QColor& kColorFoco = ColoresCampos::Foco;
inline const QColor& kBlanco = ColoresCampos::Reposo;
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

// El campo toma el color de foco al entrar y blanco al salir.
void ColorearAlFoco(QWidget& campo);

// Fondo y color de letra de un campo.
void FijarColores(QWidget& campo, const QColor& fondo, const QColor& letra);

}  // namespace carreras
