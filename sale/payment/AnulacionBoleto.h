#pragma once

#include "core/AnchosColumnas.h"

#include <QString>
#include <QStringView>

#include <optional>

class Conexion;

// La anulación de un boleto del día, una para la taquilla y para la administración: la
// búsqueda por el código, la revisión del boleto y su carrera, y la anulación. Lo que cambia
// entre las dos (de quién puede ser el boleto, lo que debe cumplir su carrera y la clave de
// anulación) es su criterio (CriterioAnulacion); el mensaje de la regla de la carrera sale de
// ella ("LA CARRERA YA FUE CERRADA" en la taquilla, "LA CARRERA YA FUE PROCESADA" en la
// administración).

// Un boleto del día que se puede anular, tal como se buscó.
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
    CodigoInvalido,    // vacío o con caracteres que no son cifras
    NoEncontrado,      // no es un boleto del día de quien se pidió, o ya no está
    CarreraCerrada,
    CarreraProcesada,  // la carrera ya tiene llegada
    TienePremio,       // estatus 1 o 4
    YaPagado,          // estatus 2 o 3
};

struct ConsultaAnulacion {
    RechazoAnulacion rechazo = RechazoAnulacion::NoEncontrado;
    std::optional<BoletoAnulable> boleto;
};

// El largo de `motivo` en bitacora y en bitacora_exoticas: el campo del motivo no toma más.
inline constexpr int kLargoMotivoAnulacion = AnchoDeColumna("bitacora", "motivo");
static_assert(AnchoDeColumna("bitacora_exoticas", "motivo") == kLargoMotivoAnulacion);

// Lo que la carrera del boleto debe cumplir para que se anule.
enum class ReglaCarreraAnulacion {
    VentaAbierta,  // alguna de sus filas con venta 1 (la taquilla)
    SinLlegada,    // ninguna fila con llegada1a distinta de 0 (el administrador)
};

// Lo que cambia entre quien anula desde la taquilla y desde la administración.
struct CriterioAnulacion {
    std::optional<qint64> vendedor;   // sólo un boleto vendido por este usuario...
    std::optional<qint64> centro;     // ...de este centro; sin ellos, de cualquiera
    ReglaCarreraAnulacion regla = ReglaCarreraAnulacion::VentaAbierta;
    bool conClave = false;            // la clave de anulación: la regla de la carrera no cuenta
};

// La taquilla: un boleto propio del usuario en su centro, de una carrera abierta.
CriterioAnulacion CriterioTaquilla(qint64 idUsuario, qint64 idCentro);

// Lo que la anulación mira de la carrera del boleto: abierta cuando alguna de sus filas
// tiene venta 1, con llegada cuando alguna tiene llegada1a distinta de 0 (vacía no cuenta).
struct CarreraAnulacion {
    bool abierta = false;
    bool conLlegada = false;
};

// Por qué no se anula un boleto en ese estatus y de esa carrera (Ninguno si se anula): sólo
// en estatus 0, y de una carrera según la regla, salvo con la clave. La taquilla dice primero
// el estatus y luego la carrera cerrada; la administración, primero la carrera procesada.
RechazoAnulacion RevisarAnulacion(int estatus, const CarreraAnulacion& carrera, const CriterioAnulacion& criterio);

// Busca el boleto del día por el código tecleado ("1..." ganador/place/show, otra cifra
// exótico o pick; NumeroBoletoTecleado) entre los que el criterio deja anular, y lo revisa
// (RevisarAnulacion). Con varios boletos de ese código, el de clave menor.
ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, const CriterioAnulacion& criterio);

// La búsqueda de la taquilla: entre los boletos del usuario en su centro.
ConsultaAnulacion BuscarBoletoAnulable(Conexion& conexion, QStringView codigo, qint64 idUsuario, qint64 idCentro);

// Una anulación: el boleto que se buscó, el criterio con que se buscó y quién anula.
struct SolicitudAnulacion : CriterioAnulacion {
    bool exotico = false;
    qint64 clave = 0;                 // numero o id_exotica del boleto buscado
    QString nuBoleto;                 // el código del boleto; va al registro
    QString motivo;                   // el de bitacora; el registro exótico dice "ANULADO"
    qint64 idOperador = 0;            // quien anula (id_usuariointo)
};

// La anulación de un boleto del día, la misma para la taquilla y el administrador, en una
// transacción repetida ante un bloqueo mutuo: bloquea (compartidas) las filas de la carrera
// del boleto y luego el boleto, y vuelve a ver que siga ahí, de quien se pidió, y que se
// pueda anular (RevisarAnulacion); copia la fila a bitacora o bitacora_exoticas con estatus
// 5 y la hora de negocio, la borra por su clave con estatus 0 (exactamente un boleto) y
// borra sus combinaciones, las de un exótico como las de un pick. Si algo no se cumple no
// escribe nada y dice por qué.
//
// Si la conexión se pierde antes del COMMIT, nada se confirmó: termina la sesión perdida y
// lanza la pérdida. Si se pierde en el COMMIT, reabre, termina la sesión perdida y mira el
// registro y la tabla: con el registro de esta anulación y sin el boleto, quedó anulado; si
// no, lanza la pérdida. BoletoEnDuda (sale/VentaEnDuda.h) si no se pudo saber.
RechazoAnulacion AnularBoleto(Conexion& conexion, const SolicitudAnulacion& solicitud);

// Anula el boleto que se buscó con `criterio`, con `idOperador` como quien anula.
RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo,
                              const CriterioAnulacion& criterio, qint64 idOperador);

// La anulación de la taquilla: un boleto propio del usuario en su centro, de una carrera
// abierta, con el usuario como quien anula.
RechazoAnulacion AnularBoleto(Conexion& conexion, const BoletoAnulable& boleto, const QString& motivo, qint64 idUsuario,
                              qint64 idCentro);

// Mensaje de un rechazo (título "Administración del Sistema"); vacío para Ninguno.
QString MensajeRechazoAnulacion(RechazoAnulacion rechazo);

// El mensaje de una anulación de la que no se pudo saber si quedó hecha.
QString MensajeAnulacionEnDuda(const QString& nuBoleto);

// El texto de la pregunta "¿Los datos están Correctos?".
QString TextoConfirmacionAnulacion(const BoletoAnulable& boleto);
