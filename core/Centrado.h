#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Colocación de ventanas y marcos en el centro de la pantalla o de otro marco. Un objeto
// centrado queda un tercio de su media altura por encima del centro exacto. Las
// divisiones son enteras y truncan hacia el cero; el resultado puede ser negativo si el
// objeto es más grande que su espacio.

// Posición del objeto dentro del espacio: (espacio.ancho \ 2 − objeto.ancho \ 2,
// espacio.alto \ 2 − objeto.alto \ 2 − (objeto.alto \ 2) \ 3), en la unidad que se dé.
QPoint posicionCentrada(QSize espacio, QSize objeto);

// Sólo la coordenada horizontal: espacio \ 2 − objeto \ 2.
int izquierdaCentrada(int anchoEspacio, int anchoObjeto);

// Centra la ventana (con su marco) en el área disponible de su pantalla, sin que su borde de
// arriba ni el de la izquierda salgan de esa área.
void CentrarFormulario(QWidget& ventana);

// Pone el marco, dentro de su contenedor, a la izquierda que lo centraría en el ancho
// disponible de la pantalla; su altura no cambia.
void CentrarFrameHorizontal(QWidget& frame);

// Centra el marco dentro del contenedor (en coordenadas del contenedor).
void CentrarFrameEnFrame(QWidget& frame, const QWidget& contenedor);
