#pragma once

// Datos de prueba del cobro, la anulación y el cuadre de la taquilla: una base con su
// configuración, dos centros, un hipódromo y boletos vendidos y sellados como los deja la
// venta (y premiados como los deja el procesamiento de resultados).

#include "core/Cifrado.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace cobro {

inline constexpr qint64 kCentro = 1;
inline constexpr qint64 kOtroCentro = 2;
inline constexpr qint64 kUsuario = 5;
inline constexpr qint64 kOtroUsuario = 9;
inline constexpr qint64 kHipodromo = 1;
inline const QDate kHoy{2026, 12, 21};

using esc::contar;
using esc::u8;
using esc::Vendido;

inline void vaciarTablas()
{
    esc::vaciar({"configuracion", "centroshipicos", "hipodromos", "carreras", "ma_principal", "ma_exoticas",
                 "map_ventaspasadas", "maex_ventaspasadas", "ventas_general", "bitacora", "bitacora_exoticas",
                 "ma_exactas_det", "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5", "ma_pks6"});
}

// Base vacía con la configuración dada.
inline void prepararBase(QDate fecha = kHoy, int dias = 3, int funtdolar = 1, QTime hora = QTime(9, 30, 15))
{
    vaciarTablas();
    esc::crearDia({fecha, hora, {{QStringLiteral("dias"), dias}, {QStringLiteral("funtdolar"), funtdolar}}});
    esc::crearCentros(
        {{1, QStringLiteral("LAS MERCEDES"), {}}, {2, QStringLiteral("BOLIVAR"), {}}});
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1}, {2, QStringLiteral("AQUEDUCT"), 1, 2}});
}

// Las filas de una carrera, abierta (venta 1) o con el valor de venta dado.
inline void crearCarrera(QDate fecha, qint64 carrera, int venta = 1, int caballos = 6, qint64 hipodromo = kHipodromo)
{
    esc::crearCarrera({.fecha = fecha,
                       .hipodromo = hipodromo,
                       .numero = carrera,
                       .corredores = esc::corredores(1, caballos),
                       .venta = venta});
}

// Un sello de venta armado a mano: el que un boleto alterado llevaría.
inline QString selloVenta(const QString& primera, qint64 centro, const QString& numero)
{
    return Encriptar(numero, primera + QString::number(centro) + numero);
}

struct Directa {
    qint64 carrera = 3;
    qint64 caballo = 5;
    double win = 10;
    double place = 0;
    double showj = 0;
    qint64 usuario = kUsuario;
    qint64 centro = kCentro;
    qint64 hipodromo = kHipodromo;
    QDate fecha = kHoy;
    QString hora = QStringLiteral("10:15:00");
};

struct Exotica {
    qint64 carrera = 4;
    qint64 juego = 2;
    double monto = 6;
    QString jugada = QStringLiteral("1-2/3");
    qint64 cantidad = 3;
    double factor = 1;
    qint64 usuario = kUsuario;
    qint64 centro = kCentro;
    qint64 hipodromo = kHipodromo;
    QDate fecha = kHoy;
    QString hora = QStringLiteral("11:20:00");
};

// La fila de la taquilla en el constructor de escenarios, en la tabla dada.
inline esc::Directa filaDirecta(const Directa& d, const QString& tabla = QStringLiteral("ma_principal"))
{
    const esc::Directa e{.tabla = tabla,
                         .carrera = d.carrera,
                         .caballo = d.caballo,
                         .win = d.win,
                         .place = d.place,
                         .showj = d.showj,
                         .usuario = d.usuario,
                         .centro = d.centro,
                         .hora = d.hora,
                         .fecha = d.fecha,
                         .hipodromo = d.hipodromo};
    return e;
}

inline esc::Exotica filaExotica(const Exotica& x, const QString& tabla = QStringLiteral("ma_exoticas"))
{
    const esc::Exotica e{.tabla = tabla,
                         .centro = x.centro,
                         .fecha = x.fecha,
                         .jugada = x.jugada,
                         .monto = x.monto,
                         .hipodromo = x.hipodromo,
                         .carrera = x.carrera,
                         .hora = x.hora,
                         .cantidad = x.cantidad,
                         .usuario = x.usuario,
                         .factor = x.factor,
                         .juego = x.juego};
    return e;
}

// Vende un boleto de ganador/place/show del día y lo sella como la venta.
inline Vendido venderDirecta(const Directa& d)
{
    esc::Directa e = filaDirecta(d);
    e.numero = QStringLiteral("0");
    e.otras = {{QStringLiteral("llave3"), QStringLiteral("0")},
               {QStringLiteral("llave4"), QStringLiteral("0")},
               {QStringLiteral("llave6"), QStringLiteral("0")}};
    e.sellar = true;
    return esc::vender(e);
}

// Vende un boleto exótico o pick del día y lo sella como la venta.
inline Vendido venderExotica(const Exotica& x)
{
    esc::Exotica e = filaExotica(x);
    e.sellar = true;
    return esc::vender(e);
}

// Premia un boleto del día como el procesamiento de resultados: estatus, premio y sello
// del premio (la carrera con la fecha o con el centro).
using esc::premiarDirecta;
using esc::premiarExotica;

// Un boleto ya archivado en un histórico, con el número dado (los números no llevan año).
// La llave de trabajo que guarda una fila histórica: cualquiera, con tal de que dos filas de
// una misma fecha no la compartan.
inline qint64 claveDeTrabajo()
{
    static qint64 siguiente = 0;
    return ++siguiente;
}

inline qint64 archivarDirecta(const QString& numero, const Directa& d, int estatus, double premio)
{
    esc::Directa e = filaDirecta(d, QStringLiteral("map_ventaspasadas"));
    e.clave = claveDeTrabajo();
    e.estatus = estatus;
    e.numero = numero;
    e.cobrado = premio;
    return esc::vender(e).clave;
}

inline qint64 archivarExotica(const QString& numero, const Exotica& x, int estatus, double premio)
{
    esc::Exotica e = filaExotica(x, QStringLiteral("maex_ventaspasadas"));
    e.clave = claveDeTrabajo();
    e.estatus = estatus;
    e.numero = numero;
    e.cobrado = premio;
    return esc::vender(e).clave;
}

}  // namespace cobro
