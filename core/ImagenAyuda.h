#pragma once

class QString;
class QToolButton;
class QWidget;

// Las imágenes de ayuda de las ventanas: un botón plano con el icono de pregunta y su texto
// de ayuda (tool tip). Su manejador de clic, en la ventana, muestra el mensaje con
// MostrarAyuda.
QToolButton* NuevaImagenAyuda(QWidget* padre, const QString& nombre, const QString& ayuda);

// El mensaje de una imagen de ayuda: título "Ayuda del Sistema", icono de información.
void MostrarAyuda(const QString& mensaje);
