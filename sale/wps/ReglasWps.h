#pragma once

#include "core/Montos.h"

#include <QString>

#include <optional>
#include <variant>

// Revisiones de una venta de ganador/place/show, en su orden. Lógica pura: recibe lo que
// la venta leyó de la base y lo que el taquillero escribió, y dice si se vende o con qué
// mensaje se rechaza.

// Campo de entrada que queda seleccionado tras un rechazo.
enum class CampoVenta { Ninguno, Win, Place, Show };

struct RechazoVenta {
    QString mensaje;
    QString titulo;
    CampoVenta campo = CampoVenta::Ninguno;

    bool operator==(const RechazoVenta&) const = default;
};

// La fila del corredor en `carreras`, y cuántos caballos de su carrera no están retirados.
struct CorredorVenta {
    QString caballo;
    int retirado = 0;
    int estado = 0;
    int venta = 0;
    qint64 corriendo = 0;
};

// Límites que se aplican a la jugada: los de configuracion y los máximos por jugada del
// centro (0: sin límite).
struct LimitesVenta {
    qint64 cabMax = 0;
    double topeBoleto = 0;
    double maxWin = 0;
    double maxPlace = 0;
    double maxShow = 0;
};

// Un monto tecleado: nullopt si el texto no es un número.
using MontoTecleado = std::optional<double>;

struct MontosWps {
    double win = 0;
    double place = 0;
    double show = 0;
    // win + show + place, sumados en ese orden (así entra en el sello del monto).
    double total() const { return win + show + place; }
};

struct RevisionWps {
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;
    std::optional<CorredorVenta> corredor;  // nullopt: no hay fila para esa carrera y caballo
    qint64 caballo = 0;
    MontoTecleado win;
    MontoTecleado place;
    MontoTecleado show;
    LimitesVenta limites;
};

// Mínimo de caballos que corren para que una carrera se venda.
inline constexpr qint64 kMinimoCorriendo = 5;

// Los montos en dólares: en moneda nacional, divididos por el valor del dólar (que debe ser
// distinto de cero); un monto que no es un número queda en 0.
MontosWps MontosEnDolares(const RevisionWps& revision);

// Los tres montos tal como se teclearon (o se pegaron) en las cajas WIN, PLACE y SHOW: cada
// uno con la lectura de las cajas de montos (core/NumerosTecleados.h), el vacío como 0.
struct MontosTecleadosWps {
    MontoTecleado win;
    MontoTecleado place;
    MontoTecleado show;
};

// Los montos leídos, o el rechazo de la primera caja que no es un monto (letras, "-", dos
// puntos, más de dos decimales, un número que no se guardaría como es), con el mensaje que
// la nombra y la caja que queda seleccionada. Antes de cualquier otra revisión: no se vende
// nada.
std::variant<MontosTecleadosWps, RechazoVenta> LeerMontosWps(QStringView win, QStringView place, QStringView show);

// La primera revisión que falla, en el orden de la venta; nullopt si la jugada se vende.
std::optional<RechazoVenta> RevisarVentaWps(const RevisionWps& revision);

// Los mensajes que la venta da fuera de las revisiones de arriba.
QString MensajeCarreraCerrada();     // "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"
QString TituloValidacion();          // "Validación del Sistema"
