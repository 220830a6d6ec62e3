#pragma once

#include "results/CaballosLlegada.h"
#include "results/ReglasPremios.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

class Conexion;

// La carrera que se procesa: (fecha de negocio, hipódromo, carrera).
struct CarreraProceso {
    QDate fecha;
    qint64 hipodromo = 0;
    int carrera = 0;
};

// Qué procesamiento mira si la carrera ya fue procesada: la columna de carreras que lo dice.
enum class JuegoResultado { GanadorPlaceShow, Exacta, Trifecta, Superfecta };

// Los topes por boleto de la clase del hipódromo.
struct ReglasClase {
    int clase = 0;
    LimitesClase limites;
    double exacta = 0;
    double trifecta = 0;
    double superfecta = 0;

    double topeDe(JuegoResultado juego) const;
};

// Lo que el procesamiento lee antes de escribir nada. Un rechazo trae su mensaje; sin él,
// las reglas y el centro (ninguno: todos los centros) quedan listos para el proceso.
struct EstadoCarrera {
    CarreraProceso carrera;
    ReglasClase reglas;
    std::optional<qint64> centro;
    bool procesada = false;
    QString rechazo;

    bool rechazada() const { return !rechazo.isEmpty(); }
};

// Lee la fecha de negocio, la clase del hipódromo y sus reglas, el centro elegido (por su
// nombre ch, salvo "TODOS"), si la carrera está abierta a la venta y si ya se procesó el
// juego. Rechaza una clase sin fila en hipodromos_reglas (o un hipódromo sin fila), un
// nombre que no es de ningún centro y una carrera abierta a la venta.
EstadoCarrera LeerEstadoCarrera(Conexion& conexion, qint64 hipodromo, int carrera, const QString& eleccionCentro,
                                JuegoResultado juego);

// Fecha de negocio de configuracion, leída de nuevo.
QDate FechaNegocio(Conexion& conexion);

// Dentro de la transacción del proceso: bloquea las filas de la carrera en carreras
// (FOR UPDATE), de modo que dos administradores sobre una carrera van uno tras otro, y
// dice si alguna quedó abierta a la venta directa.
bool BloquearCarrera(Conexion& conexion, const CarreraProceso& carrera);

// Condición "de la carrera" sobre un alias de tabla y sus tres parámetros.
QString CondicionCarrera(const QString& alias);
QVariantList ParametrosCarrera(const CarreraProceso& carrera);

inline const QString kIntenteNuevamente = QStringLiteral("INTENTE NUEVAMENTE ");
inline const QString kTituloAdministracion = QStringLiteral("ADMINISTRACION DEL SISTEMA");
inline const QString kTituloValidacion = QStringLiteral("VALIDACIÓN DE DATOS");
inline const QString kMensajeCarreraAbierta =
    QStringLiteral("LA CARRERA ESTA ABIERTA PARA LA VENTA, DEBE CERRARLA ANTES DE PROCESAR SUS RESULTADOS");

// El proceso se rechazó dentro de su transacción (la carrera se abrió mientras tanto);
// la transacción ya se deshizo.
class RechazoProceso : public std::runtime_error {
public:
    explicit RechazoProceso(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Dentro de la transacción del proceso, con la carrera bloqueada: cada caballo tecleado
// (los de 0 no cuentan) debe correr en la carrera sin estar retirado; si no, RechazoProceso
// con el mensaje que nombra su lugar y no se escribe nada.
void ExigirCorredores(Conexion& conexion, const CarreraProceso& carrera, const QList<CaballoTecleado>& caballos);
