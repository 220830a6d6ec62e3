#pragma once

// Datos de prueba de los reportes: fecha de negocio 2026-12-21, tres centros (dos del grupo
// 1, uno del grupo 2), taquilleros en dólares y en moneda nacional, boletos del día y de
// días pasados, totales archivados y anulaciones.

#include "core/Sesion.h"
#include "support/BaseDePrueba.h"

#include <QDate>

namespace reportes {

inline const QDate kNegocio{2026, 12, 21};
inline const QDate kAyer{2026, 12, 20};
inline const QDate kAnteayer{2026, 12, 19};

// Llaves de filas históricas, únicas dentro de un programa de prueba.
inline qint64 claveHistorica()
{
    static qint64 siguiente = 1000;
    return ++siguiente;
}

inline void vaciar()
{
    for (const char* tabla : {"configuracion", "centroshipicos", "usuarios", "hipodromos", "carreras", "ma_principal",
                              "ma_exoticas", "map_ventaspasadas", "maex_ventaspasadas", "ventas_general", "bitacora",
                              "bitacora_exoticas"})
        kt::central().ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
}

inline void cargar()
{
    vaciar();
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora) VALUES (1, ?, '10:00:00')"),
               {kNegocio});
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, id_grupo, por_ch, por_casa, valor_dolar) VALUES "
                              "(1, 'CENTRO UNO', 1, 40, 60, 0), (2, 'CENTRO DOS', 1, 50, 50, 8.5), "
                              "(3, 'CENTRO TRES', 2, 30, 70, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO usuarios (id_usuario, usuario, estatus, id_ch, nombre, nivel, mascara) VALUES "
                              "(5, 'taquilla', 'Activo', 1, 'PEDRO LUGO', 'Taquilla', 1), "
                              "(6, 'taqbs', 'Activo', 2, 'ROSA VARGAS', 'Taquilla', 0), "
                              "(7, 'taqdos', 'Activo', 2, 'TAQUILLA DOS', 'Taquilla', 1), "
                              "(8, 'sinventa', 'Activo', 2, 'SIN VENTA', 'Taquilla', 1), "
                              "(9, 'taqtres', 'Activo', 3, 'TAQUILLA 3', 'Taquilla', 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                              "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 2), (3, 'VIEJO', 0, 1)"));
}

// Un boleto de ganador/place/show en la tabla del día o en su gemela histórica.
inline void directa(const char* tabla, QDate fecha, qint64 centro, qint64 usuario, double monto, int estatus,
                    double cobrado)
{
    const QString columnas = QStringLiteral("carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, estatus, "
                                            "nu_boleto, cobrado, id_hipodromo");
    const bool historico = QLatin1String(tabla) == QLatin1String("map_ventaspasadas");
    kt::central().ejecutar(QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4?, 1, ?, 0, 0, ?, ?, '10:00:00', ?, ?, '1', ?, 1)")
                               .arg(QLatin1String(tabla), historico ? QStringLiteral("numero, ") : QString(), columnas,
                                    historico ? QStringLiteral("%1, ").arg(claveHistorica()) : QString()),
                           {3, monto, usuario, centro, fecha, estatus, cobrado});
}

// Un boleto exótico o de pick en la tabla del día o en su gemela histórica.
inline void exotica(const char* tabla, QDate fecha, qint64 centro, qint64 usuario, double monto, int estatus,
                    double cobrado)
{
    const bool historico = QLatin1String(tabla) == QLatin1String("maex_ventaspasadas");
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO %1 (%2id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, carrera, nu_boleto, "
                       "hora, cantidad, id_usuario, factor, id_juego) VALUES (%3?, ?, '1-2', ?, ?, ?, 1, 4, '2', "
                       "'11:00:00', 1, ?, 1, 2)")
            .arg(QLatin1String(tabla), historico ? QStringLiteral("id_exotica, ") : QString(),
                 historico ? QStringLiteral("%1, ").arg(claveHistorica()) : QString()),
        {centro, fecha, monto, estatus, cobrado, usuario});
}

inline void archivado(qint64 centro, QDate fecha, double venta, double cobrado, double porPagar)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO ventas_general (id_ch, fecha, venta, cobrado, saldo, monto_porpagar) "
                                          "VALUES (?, ?, ?, ?, 999, ?)"),
                           {centro, fecha, venta, cobrado, porPagar});
}

// Un taquillero más de un centro (mascara 1 en dólares, 0 en moneda nacional).
inline void taquillero(qint64 id, const QString& usuario, qint64 centro, int mascara)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO usuarios (id_usuario, usuario, estatus, id_ch, nombre, nivel, mascara) "
                                          "VALUES (?, ?, 'Activo', ?, ?, 'Taquilla', ?)"),
                           {id, usuario, centro, usuario.toUpper(), mascara});
}

inline void sesion(const char* nivel, qint64 centro = 1, qint64 grupo = 1)
{
    Sesion& s = SesionActual();
    s = Sesion{};
    s.IdUsuario = 1;
    s.LoginUsuario = QStringLiteral("jefe");
    s.NivelActual = QLatin1String(nivel);
    s.IdCentro = centro;
    s.IdGrupo = grupo;
    s.NombreCentro = QStringLiteral("CENTRO UNO");
}

}  // namespace reportes
