#pragma once

// Lo que cada boleto debe tener según el libro: su estatus y su premio o devolución, con
// las reglas puras de premios (results/ReglasPremios.h) y los resultados, retiros y topes
// del día. Un boleto pagado queda como se pagó. Y las sumas de dinero que de ahí salen, por
// taquilla, por centro y en total, separadas en ganador/place/show y exóticos con picks.

#include "dia/Libro.h"

#include <array>
#include <map>
#include <vector>

namespace dia {

struct Esperado {
    int estatus = 0;
    double cobrado = 0;
};

// El estado que el boleto debe tener ahora.
Esperado EsperadoDe(const Boleto& boleto, const Libro& libro, const Escenario& escenario);
// Lo que el boleto debe tener sin contar su pago: lo que debía pagarse.
Esperado PremioDe(const Boleto& boleto, const Libro& libro, const Escenario& escenario);

// Lo esperado de cada boleto del libro, en su orden (los anulados también, sin usarse).
std::vector<Esperado> Esperados(const Libro& libro, const Escenario& escenario);

// Vendido, pagado (2 y 3) y por pagar (1 y 4) de un grupo de boletos vivos, y los anulados.
struct CuentaDinero {
    double venta = 0;
    double pagado = 0;
    double porPagar = 0;
    qint64 boletos = 0;
    qint64 pagados = 0;
    qint64 cantPorPagar = 0;
    qint64 anulados = 0;
    double premios = 0;  // pagado + por pagar, de todo estatus de 1 a 4

    double saldo() const { return venta - pagado - porPagar; }
    double caja() const { return venta - pagado; }
    CuentaDinero& operator+=(const CuentaDinero& otra);
};

// [0] ganador/place/show, [1] exóticos y picks.
using CuentaPorTabla = std::array<CuentaDinero, 2>;
CuentaDinero Suma(const CuentaPorTabla& cuenta);

struct Cuentas {
    std::map<qint64, CuentaPorTabla> porUsuario;
    std::map<qint64, CuentaPorTabla> porCentro;
    CuentaPorTabla total;
};

Cuentas Contar(const Libro& libro, const std::vector<Esperado>& esperados);

// Cuántas combinaciones del boleto exótico ganan con la llegada (con sus empates), y cuántas
// llevan un caballo retirado de su carrera.
qint64 CombinacionesGanadoras(const Boleto& boleto, const LlegadaExotica& llegada);
qint64 CombinacionesConRetirado(const Boleto& boleto, const Libro& libro);

}  // namespace dia
