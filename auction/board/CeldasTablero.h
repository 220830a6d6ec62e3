#pragma once

#include "auction/board/NavegacionTablero.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <cstddef>
#include <iterator>
#include <optional>

// Las cuatro casillas de un renglón del tablero (Text_Tabla1, Text_Mesa1, Text_Tabla2,
// Text_Mesa2) y la del pote: qué casilla es un control y qué control es una casilla. Sirve
// a toda hoja cuyos renglones tienen esas cuatro casillas.

// Los códigos de tecla con que los manejadores de las casillas leen el teclado.
inline constexpr int kTeclaEnter = 13;
inline constexpr int kTeclaRetroceso = 8;

// Una tecla pulsada en una casilla, como la leen sus manejadores: Enter y Retroceso en una
// casilla vacía van a su KeyPress (13, 8); las flechas a su KeyDown (37 a 40, izquierda,
// arriba, derecha, abajo). Cualquier otra tecla (y Retroceso en una casilla con texto, que
// borra como siempre) sigue a la casilla.
struct TeclaCasilla {
    enum class Manejador { Ninguno, Pulsada, Abajo };
    Manejador manejador = Manejador::Ninguno;
    int codigo = 0;
};

inline TeclaCasilla LeerTeclaCasilla(const QKeyEvent& tecla, const QLineEdit& casilla)
{
    using M = TeclaCasilla::Manejador;
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {M::Pulsada, kTeclaEnter};
    case Qt::Key_Backspace:
        return casilla.text().isEmpty() ? TeclaCasilla{M::Pulsada, kTeclaRetroceso} : TeclaCasilla{};
    case Qt::Key_Left:
        return {M::Abajo, 37};
    case Qt::Key_Up:
        return {M::Abajo, 38};
    case Qt::Key_Right:
        return {M::Abajo, 39};
    case Qt::Key_Down:
        return {M::Abajo, 40};
    default:
        return {};
    }
}

template <class Renglones>
QLineEdit* CampoDeCelda(const Renglones& renglones, QLineEdit* pote, CeldaTablero c)
{
    if (c.columna == ColumnaTablero::Pote)
        return pote;
    if (c.fila < 0 || c.fila >= static_cast<int>(std::size(renglones)))
        return nullptr;
    const auto& r = renglones[static_cast<std::size_t>(c.fila)];
    switch (c.columna) {
    case ColumnaTablero::Tabla1:
        return r.Text_Tabla1;
    case ColumnaTablero::Mesa1:
        return r.Text_Mesa1;
    case ColumnaTablero::Tabla2:
        return r.Text_Tabla2;
    case ColumnaTablero::Mesa2:
        return r.Text_Mesa2;
    case ColumnaTablero::Pote:
        break;
    }
    return pote;
}

template <class Renglones>
std::optional<CeldaTablero> CeldaDeCampo(const Renglones& renglones, const QLineEdit* pote, const QObject* objeto)
{
    if (objeto == pote)
        return CeldaTablero{ColumnaTablero::Pote, 0};
    for (std::size_t i = 0; i < std::size(renglones); ++i) {
        const auto& r = renglones[i];
        const int fila = static_cast<int>(i);
        if (objeto == r.Text_Tabla1)
            return CeldaTablero{ColumnaTablero::Tabla1, fila};
        if (objeto == r.Text_Mesa1)
            return CeldaTablero{ColumnaTablero::Mesa1, fila};
        if (objeto == r.Text_Tabla2)
            return CeldaTablero{ColumnaTablero::Tabla2, fila};
        if (objeto == r.Text_Mesa2)
            return CeldaTablero{ColumnaTablero::Mesa2, fila};
    }
    return std::nullopt;
}

// Lleva el foco por teclado de la casilla `origen` a `destino` y selecciona su texto. La
// casilla que se deja se guarda con su aviso de pérdida de foco; una ventana que no tiene la
// activación (así queda en algunos escritorios al cerrarse un mensaje, hasta el próximo clic)
// mueve el foco sin ese aviso, y entonces `guardarOrigen` la guarda aquí: lo que la hoja
// muestra siempre se guarda o se rechaza con su mensaje.
template <class Guardar>
void PasarFoco(const QLineEdit* origen, QLineEdit& destino, Guardar guardarOrigen)
{
    const bool avisara = origen != nullptr && QApplication::focusWidget() == origen;
    destino.setFocus(Qt::OtherFocusReason);
    if (!avisara)
        guardarOrigen();
    destino.selectAll();
}
