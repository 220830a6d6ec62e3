#pragma once

// Datos de las pruebas del monitor de boletos: centros, usuarios y boletos del día escritos
// directamente en las tablas, como los dejan la venta, los resultados y el cobro.

#include "core/db/Conexion.h"
#include "support/BaseDePrueba.h"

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
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?"), {kHoy});
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch) VALUES (?, 'CENTRO ALFA'), (?, 'CENTRO BETA')"),
               {kCentroA, kCentroB});
    c.ejecutar(QStringLiteral("INSERT INTO usuarios (usuario, id_ch, nivel, id_usuario) VALUES "
                              "('taqa1', ?, 'Taquilla', ?), ('taqa2', ?, 'Taquilla', ?), "
                              "('taqb1', ?, 'Taquilla', ?), ('oculto', ?, 'Administrador Oculto', ?)"),
               {kCentroA, kTaqA1, kCentroA, kTaqA2, kCentroB, kTaqB1, kCentroA, kOculto});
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

// Devuelve numero; nu_boleto es "1", mes y día, y numero.
inline qint64 venderDirecto(const Directo& b, Conexion& c = kt::central())
{
    const qint64 numero =
        c.consultar(QStringLiteral("INSERT INTO ma_principal (carrera, caballo, win, place, showj, id_usuario, id_ch, "
                                   "hora, fecha, estatus, cobrado, id_hipodromo) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, '10:00:00', ?, ?, ?, 1) RETURNING numero"),
                    {b.carrera, b.caballo, b.win, b.place, b.show, b.taquilla, b.centro, b.fecha, b.estatus, b.cobrado})
            .valor(0, 0)
            .toLongLong();
    c.ejecutar(QStringLiteral("UPDATE ma_principal SET nu_boleto = CONCAT('1', DATE_FORMAT(fecha, '%m%d'), numero) "
                              "WHERE numero = ?"),
               {numero});
    return numero;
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

inline qint64 venderExotico(const Exotico& b, Conexion& c = kt::central())
{
    const qint64 id =
        c.consultar(QStringLiteral("INSERT INTO ma_exoticas (id_ch, fecha, jugada, monto, estatus, cobrado, "
                                   "id_hipodromo, carrera, hora, cantidad, id_usuario, factor, id_juego) "
                                   "VALUES (?, ?, '1-2', ?, ?, ?, 1, ?, '10:00:00', 1, ?, 1, ?) RETURNING id_exotica"),
                    {b.centro, b.fecha, b.monto, b.estatus, b.cobrado, b.carrera, b.taquilla, b.juego})
            .valor(0, 0)
            .toLongLong();
    c.ejecutar(QStringLiteral("UPDATE ma_exoticas SET nu_boleto = CONCAT('2', DATE_FORMAT(fecha, '%m%d'), id_exotica) "
                              "WHERE id_exotica = ?"),
               {id});
    return id;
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
    kt::central().ejecutar(QStringLiteral("INSERT INTO %1 (fecha, nu_boleto, ver, id_ch) VALUES (?, ?, ?, 1)").arg(tabla),
                           {kHoy, nuBoleto, ver});
}

// `cuantos` boletos de ganador/place/show de una vez (caballo 1, 1 a win, estatus 0).
inline void muchosDirectos(int cuantos, qint64 centro = kCentroA, qint64 taquilla = kTaqA1)
{
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO ma_principal (carrera, caballo, win, id_usuario, id_ch, hora, fecha, nu_boleto) "
                       "SELECT 1, 1, 1, ?, ?, '10:00:00', ?, CONCAT('X', seq) FROM seq_1_to_%1")
            .arg(cuantos),
        {taquilla, centro, kHoy});
}

}  // namespace monitor_prueba
