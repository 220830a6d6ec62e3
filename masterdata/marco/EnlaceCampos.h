#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Lleva el foco al campo y selecciona todo su texto (línea, lista editable, fecha o número,
// texto de varias líneas).
void EnfocarYSeleccionar(QWidget& campo);

// La tecla es Enter (la del teclado principal o la del numérico).
bool EsEnter(const QKeyEvent& tecla);

// Movimiento del foco con el teclado por una cadena de campos: Enter en un campo lleva al
// siguiente de la cadena y Retroceso en un campo vacío al anterior; el campo al que se
// llega queda con todo su texto seleccionado (como Inicio y luego Mayús+Fin).
//
// Sólo los primeros `conTeclas` campos de la cadena atienden las teclas; los demás son
// sólo destinos (por ejemplo, la lista a la que lleva Enter desde la última caja).
// Enter en el último campo que atiende teclas no mueve nada si no le sigue otro.
class EnlaceCampos : public QObject {
    Q_OBJECT

public:
    struct Opciones {
        bool enter = true;
        bool retroceso = true;
        bool seleccionar = true;
    };

    // El enlace es hijo del primer campo de la cadena.
    static EnlaceCampos& instalar(QList<QWidget*> cadena, qsizetype conTeclas, Opciones opciones);
    static EnlaceCampos& instalar(QList<QWidget*> cadena) { return instalar(cadena, cadena.size(), Opciones{}); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EnlaceCampos(QList<QWidget*> cadena, qsizetype conTeclas, Opciones opciones);
    void mover(qsizetype destino);

    QList<QPointer<QWidget>> cadena_;
    qsizetype conTeclas_;
    Opciones opciones_;
};
