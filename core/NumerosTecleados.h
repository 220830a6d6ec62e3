#pragma once

#include "core/Montos.h"

#include <QString>
#include <QStringView>

#include <optional>

// Lo que se teclea (o se pega, o llega del lector) en una caja de montos o de cantidades, y
// el mensaje que nombra la caja cuando no es un número que se pueda usar tal cual. Todas las
// cajas donde un taquillero o un administrador escribe dinero o una cantidad leen así: el
// filtro de teclas deja pasar las cifras, "." y "," (los dos son el punto decimal), y lo que
// llega a la caja por otro camino se revisa aquí antes de vender o guardar.

// Qué número admite la caja.
enum class CajaNumero {
    Monto,          // a lo sumo dos decimales, sin signo
    MontoConSigno,  // igual, con un "-" inicial opcional (el pote del tablero)
    Entero,         // cantidades y pujas enteras: sin punto decimal
};

struct NumeroTecleado {
    std::optional<double> valor;  // el número leído; nullopt si se rechaza o si está vacío
    QString rechazo;              // el mensaje que nombra la caja; vacío si se lee o está vacío
    bool vacio = false;           // sólo blancos: cada caja dice qué vale

    bool leido() const { return valor.has_value(); }
};

// Lee la caja `campo` (su rótulo, para el mensaje): blancos al principio y al final, cifras
// 0-9 con a lo sumo un punto decimal ("." o ","), y al menos una cifra. Se rechazan, con el
// mensaje que nombra la caja y dice que no se vendió ni guardó nada: cualquier otro
// carácter (letras, "-", "+", blancos en medio, exponentes), más de dos decimales en un
// monto, un punto decimal en una caja de enteros y un número cuya forma mostrada (a lo sumo
// 15 cifras significativas, sin exponente) no lo guarda tal cual, como
// 99999999999999999999. El vacío da `vacio` y, con MontoVacio::Cero, el valor 0.
NumeroTecleado LeerNumeroTecleado(QStringView campo, QStringView texto, CajaNumero caja,
                                  MontoVacio vacio = MontoVacio::Cero);

// Texto de un número en una caja o un total: el de TextoNumeroSello mientras no lleve
// exponente; los números desde 1e15 van con todas sus cifras enteras y a lo sumo dos
// decimales ("100000000000000000000"), los menores que 1e-15 como "0". Nunca "9E+19".
QString TextoNumeroCaja(double valor);
