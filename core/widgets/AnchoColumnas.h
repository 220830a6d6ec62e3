#pragma once

class QAbstractItemView;

// Una lista o rejilla tan ancha, como mínimo, como todas sus columnas a la vista (con su
// encabezado de filas, su marco y su barra de desplazamiento vertical): ninguna columna queda
// a medias en su borde. Sólo una lista cuyas columnas no caben en la pantalla se queda con el
// ancho de la pantalla y se desplaza a lo ancho. Se llama después de dar sus anchos a las columnas.
void AnchoParaTodasLasColumnas(QAbstractItemView& vista);
