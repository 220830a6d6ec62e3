#pragma once

#include "core/db/Conexion.h"

#include <QString>

#include <memory>

// Los cortes de conexión de las pruebas, por el punto de falla de la capa de datos.

// Corta la conexión una vez, en el paso dado de la primera sentencia que empiece así.
inline PuntoDeFalla CortarUnaVez(const QString& inicio, PasoSentencia paso)
{
    auto pendiente = std::make_shared<bool>(true);
    return [=](const QString& sql, PasoSentencia ahora) {
        if (!*pendiente || ahora != paso || !sql.startsWith(inicio))
            return false;
        *pendiente = false;
        return true;
    };
}

// Corta la conexión en el paso dado de la primera sentencia que empiece por `inicio` y
// después, mientras dure, en cada sentencia que empiece por `averiguacion`, antes de que
// salga: quien perdió la conexión no puede saber qué quedó guardado.
inline PuntoDeFalla CortarSinDejarAveriguar(const QString& inicio, PasoSentencia paso, const QString& averiguacion)
{
    const PuntoDeFalla primero = CortarUnaVez(inicio, paso);
    auto cortada = std::make_shared<bool>(false);
    return [=](const QString& sql, PasoSentencia ahora) {
        if (primero(sql, ahora)) {
            *cortada = true;
            return true;
        }
        return *cortada && ahora == PasoSentencia::AntesDeEnviar && sql.startsWith(averiguacion);
    };
}
