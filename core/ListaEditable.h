#pragma once

class QComboBox;

// Una lista desplegable que también acepta texto tecleado. Lo tecleado queda tal cual: Qt no
// lo completa con la primera entrada que empieza igual (en una lista de carreras "2" no se
// vuelve "201") e Intro no lo agrega a la lista como entrada nueva. Elegir de la lista sigue
// poniendo el texto de la entrada elegida.
void PrepararListaEditable(QComboBox& lista);

// Una lista de nombres (centros, hipódromos) tan ancha como un nombre de `letras` mayúsculas y
// como la entrada más larga de su lista, aunque la ventana le dé menos: lo elegido se ve entero
// en la caja y en la lista abierta.
void AnchoParaNombres(QComboBox& lista, int letras = 25);
