#pragma once

class QComboBox;

// Una lista desplegable que también acepta texto tecleado. Lo tecleado queda tal cual: Qt no
// lo completa con la primera entrada que empieza igual (en una lista de carreras "2" no se
// vuelve "201") e Intro no lo agrega a la lista como entrada nueva. Elegir de la lista sigue
// poniendo el texto de la entrada elegida.
void PrepararListaEditable(QComboBox& lista);
