#pragma once

#include <QString>

class ErrorBD;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Piezas comunes de los marcos de las ventanas (los de cobro, anulación y cuadre de la venta,
// el monitor de boletos, los picks de resultados, los reportes): disposición en twips,
// rótulos, botones, el aspecto del marco y el mensaje de una falla de la base.
namespace marcos {

// La disposición va en twips, como la ventana de venta: 15 twips por punto.
int px(int twips);
void colocar(QWidget& control, int x, int y, int ancho, int alto);
void dimensionar(QWidget& control, int ancho, int alto);

// "Nombre(3)", el objectName de un elemento de un arreglo de controles.
QString nombreIndice(const char* nombre, int indice);

QLabel& rotulo(QWidget& padre, const QString& texto, int x, int y, int ancho, int alto);
QPushButton& boton(QWidget& padre, const char* nombre, const QString& texto, const QString& ayuda, int x, int y,
                   int ancho, int alto);

// El aspecto común de los marcos: borde, fondo claro y el tamaño dado en twips.
void prepararMarco(QFrame& marco, int ancho, int alto);

// Lo mete entero en el marco que lo contiene (lo sube y, si no cabe, lo acorta).
void ajustarAlContenedor(QFrame& marco);

// El marco, visible, centrado en el marco que lo contiene.
void mostrarCentrado(QFrame& marco);

// El mensaje de una falla de la base: la conexión perdida, o lo que no se hizo y por qué.
void MostrarFallaBD(const ErrorBD& error, const QString& queNoSeHizo);

}  // namespace marcos
