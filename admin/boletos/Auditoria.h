#pragma once

#include <QDate>
#include <QString>

class Conexion;

// La auditoría de los boletos de ganador/place/show de una carrera del día: una foto en
// ventas_auditoria y, en una corrida posterior, la búsqueda de boletos que ya no coinciden
// con su foto. La foto guarda lo que el boleto tiene: el monto es win + place + showj, la
// taquilla es id_usuario y el grupo es id_ch; tablas, puesto, juego y moneda no los tiene un
// boleto de ganador/place/show y quedan en 0.
namespace admin {

struct ResultadoAuditoria {
    enum class Paso { Foto, Comparacion } paso = Paso::Comparacion;
    qint64 fotografiados = 0;  // filas añadidas a la foto
    qint64 alterados = 0;      // filas de la foto sin boleto igual
    qint64 reiniciados = 0;    // boletos vueltos a estatus 0 y cobrado 0 (sólo 0, 1 o 4)
};

// modificar de configuracion distinto de 0 hace de cada corrida una comparación.
ResultadoAuditoria AuditarCarrera(Conexion& conexion, qint64 carrera, const QDate& fecha);

}  // namespace admin
