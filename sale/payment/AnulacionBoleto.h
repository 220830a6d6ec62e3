#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class Conexion;

// Un boleto del día de la propia taquilla que se puede anular.
struct BoletoAnulable {
    bool exotico = false;
    qint64 clave = 0;  // numero o id_exotica
    QString nuBoleto;
    QString centro;    // ch del centro del boleto
    double monto = 0;  // win + place + showj, o monto
    QString caballo;   // el número del caballo, o "EX"
    qint64 carrera = 0;
    qint64 idJuego = 0;
};

enum class RechazoAnulacion {
    Ninguno,
    CodigoInvalido,  // vacío o con caracteres que no son cifras
    NoEncontrado,    // no es un boleto del día de este usuario y centro
    CarreraCerrada,
    TienePremio,     // estatus 1 o 4
    YaPagado,        // estatus 2 o 3
};

struct ConsultaAnulacion {
    RechazoAnulacion rechazo = RechazoAnulacion::NoEncontrado;
    std::optional<BoletoAnulable> boleto;
};

// Busca el boleto entre los del día del usuario en su centro ("1..." ganador/place/show,
// otra cifra exótico o pick) y ve que esté sin premio (estatus 0) y su carrera abierta.
ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, qint64 idUsuario, qint64 idCentro);

// El largo de `motivo` en bitacora: el campo del motivo no toma más.
inline constexpr int kLargoMotivoAnulacion = 255;

// Anula el boleto en una transacción: vuelve a ver, con la fila bloqueada, que siga en
// estatus 0 y su carrera abierta; copia la fila a bitacora o bitacora_exoticas con estatus 5
// y la hora de negocio, y la borra con sus combinaciones. Si algo cambió no escribe nada y
// dice por qué.
RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo, qint64 idUsuario,
                              qint64 idCentro);

// Mensaje de un rechazo (título "Administración del Sistema"); vacío para Ninguno.
QString MensajeRechazoAnulacion(RechazoAnulacion rechazo);

// El texto de la pregunta "¿Los datos están Correctos?".
QString TextoConfirmacionAnulacion(const BoletoAnulable& boleto);
