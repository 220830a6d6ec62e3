#pragma once

// Datos de las pruebas del monitor de boletos: centros, usuarios y boletos del día escritos
// directamente en las tablas, como los dejan la venta, los resultados y el cobro.

#include "core/db/Conexion.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QString>

namespace monitor_prueba {

inline const QDate kHoy(2026, 12, 22);
inline const QDate kAyer(2026, 12, 21);

inline constexpr qint64 kCentroA = 1;
inline constexpr qint64 kCentroB = 2;
inline constexpr qint64 kTaqA1 = 11;  // del centro A
inline constexpr qint64 kTaqA2 = 12;
inline constexpr qint64 kTaqB1 = 21;  // del centro B
inline constexpr qint64 kOculto = 30;  // "Administrador Oculto" del centro A

// Base vacía con la fecha de negocio kHoy, dos centros y sus usuarios.
inline void prepararBase()
{
    kt::recrearBase();
    esc::fijarDia({kHoy, {}, {}});
    esc::crearCentros({{kCentroA, QStringLiteral("CENTRO ALFA"), {}}, {kCentroB, QStringLiteral("CENTRO BETA"), {}}});
    esc::crearUsuarios({{.id = kTaqA1, .usuario = QStringLiteral("taqa1"), .centro = kCentroA},
                        {.id = kTaqA2, .usuario = QStringLiteral("taqa2"), .centro = kCentroA},
                        {.id = kTaqB1, .usuario = QStringLiteral("taqb1"), .centro = kCentroB},
                        {.id = kOculto, .usuario = QStringLiteral("oculto"), .centro = kCentroA,
                         .nivel = QStringLiteral("Administrador Oculto")}});
}

struct Directo {
    qint64 centro = kCentroA;
    qint64 taquilla = kTaqA1;
    int carrera = 1;
    int caballo = 1;
    double win = 2, place = 0, show = 0;
    int estatus = 0;
    double cobrado = 0;
    QDate fecha = kHoy;
};

// Devuelve numero; nu_boleto es el que le da la venta ("1", mes y día, y numero).
inline qint64 venderDirecto(const Directo& b, Conexion& c = kt::central())
{
    const esc::Directa d{.carrera = b.carrera,
                         .caballo = b.caballo,
                         .win = b.win,
                         .place = b.place,
                         .showj = b.show,
                         .usuario = b.taquilla,
                         .centro = b.centro,
                         .hora = QStringLiteral("10:00:00"),
                         .fecha = b.fecha,
                         .estatus = b.estatus,
                         .cobrado = b.cobrado,
                         .hipodromo = 1,
                         .numerar = true};
    return esc::vender(d, c).clave;
}

struct Exotico {
    int juego = 2;
    qint64 centro = kCentroA;
    qint64 taquilla = kTaqA1;
    int carrera = 1;
    double monto = 5;
    int estatus = 0;
    double cobrado = 0;
    QDate fecha = kHoy;
};

// Devuelve id_exotica; nu_boleto es el que le da la venta ("2", mes y día, e id_exotica).
inline qint64 venderExotico(const Exotico& b, Conexion& c = kt::central())
{
    const esc::Exotica x{.centro = b.centro,
                         .fecha = b.fecha,
                         .jugada = QStringLiteral("1-2"),
                         .monto = b.monto,
                         .estatus = b.estatus,
                         .cobrado = b.cobrado,
                         .hipodromo = 1,
                         .carrera = b.carrera,
                         .hora = QStringLiteral("10:00:00"),
                         .cantidad = 1,
                         .usuario = b.taquilla,
                         .factor = 1,
                         .juego = b.juego,
                         .numerar = true};
    return esc::vender(x, c).clave;
}

inline QString numeroExotico(qint64 id)
{
    return kt::central()
        .consultar(QStringLiteral("SELECT nu_boleto FROM ma_exoticas WHERE id_exotica = ?"), {id})
        .valor(0, 0)
        .toString();
}

inline QString numeroDirecto(qint64 numero)
{
    return kt::central()
        .consultar(QStringLiteral("SELECT nu_boleto FROM ma_principal WHERE numero = ?"), {numero})
        .valor(0, 0)
        .toString();
}

// Una combinación del pick en su tabla (ma_pks2 ... ma_pks6), con su marca ver.
inline void combinacionPick(const QString& tabla, const QString& nuBoleto, int ver)
{
    esc::insertar(tabla, {{QStringLiteral("fecha"), kHoy},
                          {QStringLiteral("nu_boleto"), nuBoleto},
                          {QStringLiteral("ver"), ver},
                          {QStringLiteral("id_ch"), 1}});
}

// `cuantos` boletos de ganador/place/show de una vez (caballo 1, 1 a win, estatus 0).
inline void muchosDirectos(int cuantos, qint64 centro = kCentroA, qint64 taquilla = kTaqA1)
{
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, id_usuario, id_ch, hora, fecha, nu_boleto) "
                       "SELECT NEXT VALUE FOR seq_ma_principal, 1, 1, 1, ?, ?, '10:00:00', ?, CONCAT('X', seq) FROM seq_1_to_%1")
            .arg(cuantos),
        {taquilla, centro, kHoy});
}

}  // namespace monitor_prueba
