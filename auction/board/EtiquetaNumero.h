#pragma once

#include <QLabel>

// Etiqueta que avisa sus clics y dobles clics (el número de renglón del tablero y la
// etiqueta "Pote").
class EtiquetaNumero : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clic();
    void dobleClic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};
