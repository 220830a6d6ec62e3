#pragma once

#include "sale/payment/BoletoCobro.h"

#include <QString>
#include <QStringView>

#include <optional>

class Conexion;

// La respuesta de la búsqueda de un boleto para cobrarlo.
enum class RespuestaCobro {
    NoEncontrado,  // "VERIFIQUE EL NUMERO DEL BOLETO"
    Alterado,      // un sello no coincide: mensaje de seguridad
    NoPertenece,   // lo vendió otro usuario
    NoGanador,     // estatus 0
    Ganador,       // estatus 1, pagable
    Retirado,      // estatus 4, pagable
    Caducado,      // 1 o 4 con más de `dias` días
    YaPagado,      // 2 o 3
    OtroEstatus,   // cualquier otro estatus: no se dice nada
};

// La taquilla que busca.
struct ContextoTaquilla {
    qint64 idUsuario = 0;
    qint64 idCentro = 0;
    QString claveCifrado;  // la clave de los sellos del premio
};

struct ResultadoBusqueda {
    RespuestaCobro respuesta = RespuestaCobro::NoEncontrado;
    std::optional<BoletoCobro> boleto;    // el boleto, cuando alguna tabla lo tiene
    FallaSello falla = FallaSello::Ninguna;
    std::optional<ClavesSello> claves;    // las claves rehechas de un boleto del día

    bool pagable() const
    {
        return respuesta == RespuestaCobro::Ganador || respuesta == RespuestaCobro::Retirado;
    }
};

// Busca el boleto en la tabla del día y luego en el histórico de su tipo (un número que
// empieza por "1" es de ganador/place/show; por otra cifra, exótico o pick); en el
// histórico, la fila más reciente con ese número hasta la fecha de negocio. Verifica los
// sellos de un boleto del día, el dueño, el estatus y la edad. Lee la configuración en la
// misma consulta.
ResultadoBusqueda BuscarBoletoCobro(Conexion& conexion, QStringView numeroTecleado, const ContextoTaquilla& taquilla);

// Texto de `Label_MCB` para cada respuesta (vacío para Alterado y OtroEstatus).
QString TextoRespuestaCobro(RespuestaCobro respuesta);

// La respuesta que corresponde al estatus de un boleto de la taquilla.
RespuestaCobro RespuestaPorEstatus(int estatus, bool caducado);
