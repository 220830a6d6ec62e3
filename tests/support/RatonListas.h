#pragma once

#include <QPoint>
#include <QString>

class QComboBox;
class QWidget;

// Clics del ratón entregados como los entrega el sistema: a la ventana del control, en el punto
// dado del control (su centro si no se da). Si hay una lista desplegable abierta, el clic le
// llega a ella como en un escritorio: fuera de la lista, la cierra.
void ClicEnVentana(QWidget& control, QPoint punto = QPoint(-1, -1));

// Un clic en la flecha de la caja, que abre su lista. Devuelve si la lista quedó abierta.
bool AbrirListaConRaton(QComboBox& lista);

// Abre la lista con un clic en la flecha y elige con un clic la entrada de ese texto, como un
// usuario. false si la lista no se abrió o no tenía esa entrada (la lista queda cerrada).
bool ElegirConRaton(QComboBox& lista, const QString& texto);
