#pragma once

#include <QString>

class Conexion;

struct ResultadoCrearDia {
    bool creado = false;
    QString motivo;  // por qué se rechazó (vacío cuando se creó)
};

// Empieza un nuevo día de apuestas: vacía las diez tablas de boletos de trabajo y deja
// activos todos los hipódromos, en una transacción, y luego vuelve a empezar en 1 la
// numeración de ganador/place/show. Se rechaza, sin cambiar nada, mientras alguna fila de
// trabajo (de cualquier fecha) falte en su historia o difiera de ella en estatus o premio,
// falten los totales del día de un centro de una fecha con boletos de trabajo, una carrera
// de esa fecha siga abierta para algún juego, o la fecha de negocio ya tenga boletos de
// ganador/place/show archivados (los números de boleto del nuevo día los repetirían).
ResultadoCrearDia CrearDia(Conexion& conexion);

