#pragma once

#include <functional>

class QComboBox;

// Una lista desplegable que se vacía y se vuelve a llenar cada vez que el usuario entra en
// ella, y que conserva lo que el usuario elige después, con el ratón o con el teclado.
//
// Entrar es tomar el foco desde otro control (Tab, un clic, el programa) o al abrirse la
// ventana, y también el clic en la caja de una ventana que no es la activa (la lista se abre ya
// rellenada y la activación que llega después no la vuelve a llenar). No es entrar que se cierre la propia lista desplegable (el foco vuelve a la caja
// con la elección ya hecha) ni que la ventana recupere la activación tras un mensaje o tras
// otra ventana mientras la caja tenía el foco: rellenar ahí borraría la elección. Del mismo
// modo, abrir la lista o mostrar un mensaje no es salir de la caja.

// Qué texto deja la caja al entrar en ella.
enum class TextoAlEntrar {
    Conservar,  // el que tenía (lo elegido o tecleado antes), sin avisos de cambio
    Vaciar,     // ninguno: la caja queda vacía y sin entrada elegida
};

struct RellenoLista {
    // Vacía la lista y la vuelve a llenar (y la colorea, si toca): el manejador de la ventana.
    std::function<void()> alEntrar;
    // Al salir de la caja (opcional): su color de reposo, por ejemplo.
    std::function<void()> alSalir;
    TextoAlEntrar texto = TextoAlEntrar::Conservar;
};

// Instala el relleno en la caja: un objeto hijo de la caja que vigila su foco.
void RellenarAlEntrar(QComboBox& lista, RellenoLista relleno);
