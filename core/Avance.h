#pragma once

#include <QString>

#include <functional>

// Lo que una operación larga cuenta de su avance mientras trabaja: el paso en que va (de 1 a
// total) y su nombre; total 0 cuando el paso no se cuenta entre otros. Se llama desde el hilo
// que hace la operación, nunca toca una ventana. Vacío: nadie lo escucha.
using Avance = std::function<void(int paso, int total, const QString& nombre)>;

// Cuenta el paso si alguien escucha.
inline void ContarPaso(const Avance& avance, int paso, int total, const QString& nombre)
{
    if (avance)
        avance(paso, total, nombre);
}
