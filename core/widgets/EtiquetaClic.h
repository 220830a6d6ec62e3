#pragma once

#include <QLabel>
#include <QTimer>

// Etiqueta o botón de imagen que distingue el clic del doble clic: con `separarDobleClic`,
// el clic espera el intervalo de doble clic del sistema y un doble clic lo cancela, de modo
// que ningún gesto hace las dos cosas.
class EtiquetaClic : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetaClic(const QString& texto, QWidget* padre = nullptr, bool separarDobleClic = false);

signals:
    void clic();
    void dobleClic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    bool separar_;
    QTimer espera_;
};
