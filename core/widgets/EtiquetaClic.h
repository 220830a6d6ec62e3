#pragma once

#include <QLabel>
#include <QTimer>

// Etiqueta que responde al clic y al doble clic con el botón izquierdo (números de carrera y
// de renglón, factores, los "botones" de bloqueo de la administración, el pote del tablero).
// Cada uso elige qué hace su doble clic:
//  - OtroClic: el doble clic es un clic más (la venta: elegir dos veces es elegir);
//  - Aparte: el clic avisa al pulsar y el doble clic avisa sólo el suyo, así el gesto de
//    doble clic da un clic y luego su doble clic;
//  - Separado: el clic espera el intervalo de doble clic del sistema y un doble clic lo
//    cancela, de modo que ningún gesto hace las dos cosas.
class EtiquetaClic : public QLabel {
    Q_OBJECT

public:
    enum class DobleClic { OtroClic, Aparte, Separado };

    explicit EtiquetaClic(const QString& texto = QString(), QWidget* padre = nullptr,
                          DobleClic dobleClic = DobleClic::Aparte);

signals:
    void clic();
    void dobleClic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    DobleClic modo_;
    QTimer espera_;
};
