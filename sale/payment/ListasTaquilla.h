#pragma once

#include "core/db/Resultado.h"
#include "sale/payment/ResumenTaquilla.h"

#include <QDate>
#include <QList>
#include <QString>

class Conexion;

// Las listas de la taquilla: sus boletos del día (todos o los pagados) y los caballos
// retirados del día de un hipódromo.

enum class ClaseBoletos {
    Directas,  // ma_principal
    Exoticas,  // ma_exoticas
};

// Los boletos del usuario en la fecha, el más nuevo primero. Directas: carrera, caballo,
// win, place, showj, hora, estatus, cobrado. Exóticas: carrera, jugada, monto, hora,
// estatus, cobrado. Con soloPagados, sólo los de estatus 2 y 3.
Resultado ListaBoletosTaquilla(Conexion& conexion, QDate fecha, qint64 idUsuario, ClaseBoletos clase,
                               bool soloPagados);

// Una línea por carrera con algún caballo retirado, por orden de carrera y de caballo.
QList<RetiradosCarrera> RetiradosDelDia(Conexion& conexion, QDate fecha, qint64 idHipodromo);

// El id_hipodromo del primer hipódromo de la foto de hipódromos cuyo nombre es el texto
// (mayúsculas y blancos cuentan); 0 si ninguno.
qint64 IdHipodromoPorNombre(const Resultado& hipodromos, const QString& nombre);
