#pragma once

#include <QDate>
#include <QString>

class Conexion;

struct ResultadoBorrado {
    bool borrado = false;
    QString motivo;  // por qué se rechazó
    qint64 filas = 0;
};

// Borra las filas de la fecha de la tabla de historia de una fila del panel (0 a 9), o los
// totales del día de la fecha (fila 10). Una tabla de historia se rechaza salvo que su tabla
// de trabajo todavía tenga al menos tantas filas de la fecha (para que el archivo pueda
// escribirlas de nuevo); los totales del día se rechazan salvo que todavía existan los
// boletos de trabajo de la fecha. Una transacción, después de bloquear la fila de configuración.
ResultadoBorrado BorrarArchivo(Conexion& conexion, int fila, QDate fecha);

// Los dos archivos de boletos juntos (primero los boletos exóticos y de picks, luego
// ganador/place/show), con la misma condición para cada uno, en una transacción.
ResultadoBorrado BorrarVentasGuardadas(Conexion& conexion, QDate fecha);
