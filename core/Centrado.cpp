#include "core/Centrado.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QRect areaDisponible(const QWidget& widget)
{
    const QScreen* pantalla = widget.screen();
    if (pantalla == nullptr)
        pantalla = QGuiApplication::primaryScreen();
    return pantalla != nullptr ? pantalla->availableGeometry() : QRect();
}

// Mueve el widget a un punto dado en coordenadas globales.
void moverAGlobal(QWidget& widget, QPoint global)
{
    QWidget* padre = widget.isWindow() ? nullptr : widget.parentWidget();
    widget.move(padre != nullptr ? padre->mapFromGlobal(global) : global);
}

}  // namespace

QPoint posicionCentrada(QSize espacio, QSize objeto)
{
    const int mitadAlto = objeto.height() / 2;
    return {izquierdaCentrada(espacio.width(), objeto.width()),
            espacio.height() / 2 - mitadAlto - mitadAlto / 3};
}

int izquierdaCentrada(int anchoEspacio, int anchoObjeto)
{
    return anchoEspacio / 2 - anchoObjeto / 2;
}

void CentrarFormulario(QWidget& ventana)
{
    const QRect area = areaDisponible(ventana);
    const QSize tamano = ventana.isWindow() ? ventana.frameGeometry().size() : ventana.size();
    // Una ventana alta sube un sexto de su alto sobre el centro, pero nunca por encima del área
    // de la pantalla (ni a su izquierda): su barra de título queda siempre a la vista.
    const QPoint centrada = posicionCentrada(area.size(), tamano);
    moverAGlobal(ventana, area.topLeft() + QPoint(std::max(centrada.x(), 0), std::max(centrada.y(), 0)));
}

void CentrarFrameHorizontal(QWidget& frame)
{
    const QRect area = areaDisponible(frame);
    const int izquierda = izquierdaCentrada(area.width(), frame.width());
    if (frame.isWindow())
        frame.move(area.left() + izquierda, frame.y());
    else
        frame.move(izquierda, frame.y());
}

void CentrarFrameEnFrame(QWidget& frame, const QWidget& contenedor)
{
    const QPoint posicion = posicionCentrada(contenedor.size(), frame.size());
    if (frame.parentWidget() == &contenedor)
        frame.move(posicion);
    else
        moverAGlobal(frame, contenedor.mapToGlobal(posicion));
}
