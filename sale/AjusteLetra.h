#pragma once

class QFont;
class QLineEdit;
class QWidget;

// Pone a un control (un botón o una etiqueta que ya tiene su texto) la letra `base`, y la
// achica de medio en medio punto, sin bajar de `minimo` puntos, hasta que su texto cabe en el
// ancho del control. Así el nombre largo de un hipódromo o de un caballo se lee entero en su
// botón o su fila en vez de salir cortado.
void AjustarLetraAlAncho(QWidget& control, const QFont& base, double minimo = 6);

// Lo mismo para una casilla de texto: achica la letra hasta que el texto más ancho que la
// casilla admite (tantas cifras como su largo máximo) se vea entero en su ancho.
void AjustarLetraAlLargo(QLineEdit& casilla, const QFont& base, double minimo = 6);

// El ancho que ocupa en la casilla su texto más ancho, con los márgenes de la casilla.
int AnchoDelLargoMaximo(const QLineEdit& casilla);
