#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

// Los controles de una ventana por su objectName, como los nombran las pruebas: "Nombre" o,
// en un arreglo de controles, "Nombre(i)". Lanzan (la prueba falla) si no hay ninguno de ese
// tipo con ese nombre o si hay más de uno.

template <typename T>
T* ControlPorNombre(const QObject& ventana, const QString& nombre)
{
    const QList<T*> hallados = ventana.findChildren<T*>(nombre);
    if (hallados.size() != 1)
        throw std::runtime_error("La ventana tiene " + std::to_string(hallados.size()) + " controles " +
                                 nombre.toStdString());
    return hallados.front();
}

template <typename T>
T* ControlPorNombre(const QObject& ventana, const char* nombre, int i)
{
    return ControlPorNombre<T>(ventana, QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
}

template <typename T>
T* ControlPorNombre(const QObject& ventana, const char* nombre)
{
    return ControlPorNombre<T>(ventana, QLatin1String(nombre));
}

// Los controles "Nombre(0)" a "Nombre(cantidad - 1)".
template <typename T>
std::vector<T*> ControlesPorNombre(const QObject& ventana, const char* nombre, int cantidad)
{
    std::vector<T*> controles;
    for (int i = 0; i < cantidad; ++i)
        controles.push_back(ControlPorNombre<T>(ventana, nombre, i));
    return controles;
}
