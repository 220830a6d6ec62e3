#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Teclas entregadas a una ventana como las entrega el sistema: al control que la ventana tiene
// por foco, esté o no activa (QTest sobre su QWindow). Sirven para probar lo que ocurre cuando
// una ventana recibe el teclado sin haber recuperado la activación.
void PulsarEnVentana(QWidget& ventana, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Cada carácter (ASCII) como su tecla.
void TeclearEnVentana(QWidget& ventana, const QString& texto);
