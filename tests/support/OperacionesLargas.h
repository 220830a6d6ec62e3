#pragma once

#include <QTimer>

#include <functional>

class QProgressDialog;

// Para las pruebas de las operaciones largas: lo que se ve y lo que anda mientras trabajan.
namespace kt {

// El diálogo de progreso de una operación larga, si está a la vista.
QProgressDialog* dialogoDeProgreso();

// Un reloj de la prueba que anda cada pocos milisegundos mientras el bucle de eventos gira
// (durante una operación larga, dentro de su manejador): cuenta sus vueltas y en cada una
// hace lo que se le pide.
class Vigia {
public:
    explicit Vigia(std::function<void()> enCadaVuelta);
    ~Vigia();
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    int vueltas() const { return vueltas_; }

private:
    std::function<void()> enCadaVuelta_;
    QTimer reloj_;
    int vueltas_ = 0;
};

}  // namespace kt
