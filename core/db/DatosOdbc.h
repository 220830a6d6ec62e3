#pragma once

#include "core/db/ManejadorOdbc.h"
#include "core/db/Resultado.h"

#include <QByteArray>
#include <QVariantList>

#include <vector>

// Los valores que van a una sentencia y las filas que vuelven de ella.

// El espacio de un parámetro enlazado: debe vivir hasta que la sentencia se ejecuta.
struct Parametro {
    QByteArray datos;
    qint64 entero = 0;
    double real = 0;
    SQLLEN indicador = 0;
};

// Enlaza cada valor como parámetro de entrada (nulo, entero, real, binario, fecha, hora,
// fecha y hora o texto UTF-8 con su largo). ErrorBD si el controlador rechaza uno.
void EnlazarParametros(const ManejadorOdbc& stmt, const QVariantList& valores, std::vector<Parametro>& buffers);

// El resultado entero de la sentencia ejecutada, leído a memoria.
Resultado LeerResultado(const ManejadorOdbc& stmt);
