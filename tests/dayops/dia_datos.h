#pragma once

// Un día pequeño para las pruebas de las operaciones del día: la fila de ajustes, dos
// centros, dos hipódromos, carreras con hora de salida, y boletos de todos los tipos
// insertados como los deja la venta.

#include "core/Instalacion.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace dia {

inline const QDate kHoy{2026, 12, 21};
inline const QDate kAyer{2026, 12, 20};
inline const QString kClaveCrear = QStringLiteral("12345*");
inline const QString kClaveGuardar = QStringLiteral("Gu4rd4");
inline const QString kClaveBorrar = QStringLiteral("54321");

inline qint64 contar(const QString& sql, const QVariantList& p = {})
{
    return kt::central().consultar(sql, p).valor(0, 0).toLongLong();
}

inline qint64 filasDe(const char* tabla, QDate fecha = kHoy)
{
    return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fecha = ?").arg(QLatin1String(tabla)), {fecha});
}

inline void vaciarTablas()
{
    for (const char* tabla :
         {"configuracion", "centroshipicos", "hipodromos", "carreras", "carreras_remate", "ma_principal",
          "ma_exoticas", "ma_exactas_det", "ma_trifecta_det", "ma_sf_det", "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5",
          "ma_pks6", "map_ventaspasadas", "maex_ventaspasadas", "ma_exactas_det_old", "ma_trifecta_det_old",
          "ma_sf_det_old", "ma_pks2_old", "ma_pks3_old", "ma_pks4_old", "ma_pks5_old", "ma_pks6_old",
          "ventas_general"})
        kt::central().ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
}

inline void fijarHora(QTime hora)
{
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET hora = ?"), {hora});
}

// La fila de ajustes, los centros 1 (por_ch 5, por_casa 3, por_remate 10) y 2, los hipódromos
// 1 y 2, y las tres claves del día de la instalación.
inline void prepararDia(QDate fecha = kHoy, QTime hora = QTime(9, 0))
{
    vaciarTablas();
    kt::central().ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora, dias, valor_ganador, "
                                          "cab_max, topeboleto, factor, factor2, factorpk1, factorpk2, exacta_cantcab, "
                                          "trifecta_cantcab, super_cantcab, nu_administrador, nu_tecnico) VALUES "
                                          "(1, ?, ?, 30, 2, 16, 5000, 1, 0.5, 1, 0.5, 3, 4, 5, '0212-555-0100', "
                                          "'0212-555-0199')"),
                           {fecha, hora});
    kt::central().ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, por_ch, por_casa, por_remate) VALUES "
                                          "(1, 'CENTRO UNO', 5, 3, 10), (2, 'CENTRO DOS', 4, 2, 20)"));
    kt::central().ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                                          "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 2)"));
    InstalacionActual().ClaveCrearDia = kClaveCrear;
    InstalacionActual().ClaveGuardarVentas = kClaveGuardar;
    InstalacionActual().ClaveBorrarVentas = kClaveBorrar;
}

// Una carrera de cuatro caballos con la hora de salida dada, con todos los juegos abiertos
// salvo que se diga otra cosa.
inline void crearCarrera(qint64 hipodromo, qint64 carrera, QTime hora, QDate fecha = kHoy, int abierta = 1)
{
    for (int c = 1; c <= 4; ++c)
        kt::central().ejecutar(
            QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, id_hipodromo, venta, "
                           "venta_rm, ventap2, ventap3, ventap4, ventap5, ventap6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?)"),
            {fecha, hora, carrera, QStringLiteral("CABALLO %1").arg(c), c, hipodromo, abierta, abierta, abierta, abierta,
             abierta, abierta, abierta});
}

inline void cerrarTodo()
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, venta_rm = 0, ventap2 = 0, ventap3 = 0, "
                                          "ventap4 = 0, ventap5 = 0, ventap6 = 0"));
}

// Un boleto de ganador/place/show; devuelve su numero.
inline qint64 venderWps(qint64 centro, double win, int estatus = 0, double cobrado = 0, QDate fecha = kHoy,
                        const QString& sello = QStringLiteral("S\x01\x02llo'\\"))
{
    return kt::central()
        .consultar(QStringLiteral("INSERT INTO ma_principal (carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                                 "fecha, estatus, nu_boleto, cobrado, llave, llave2, id_hipodromo) VALUES (1, 2, ?, 0, 0, "
                                 "5, ?, '10:00:00', ?, ?, '', ?, ?, 'segundo', 1) RETURNING numero"),
                  {win, centro, fecha, estatus, cobrado, sello})
        .valor(0, 0)
        .toLongLong();
}

// Un boleto exótico con sus sellos; devuelve su id_exotica.
inline qint64 venderExotica(qint64 centro, double monto, int estatus = 0, double cobrado = 0, QDate fecha = kHoy)
{
    return kt::central()
        .consultar(QStringLiteral("INSERT INTO ma_exoticas (id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, "
                                 "carrera, llave1, llave2, llave3, llave4, llave5, llave6, nu_boleto, hora, cantidad, "
                                 "id_usuario, factor, id_juego) VALUES (?, ?, '1-2', ?, ?, ?, 1, 2, 'L1', 'L2', 'L3', "
                                 "'L4', 'L5', 'L6', '21221', '10:00:00', 1, 5, 1, 2) RETURNING id_exotica"),
                  {centro, fecha, monto, estatus, cobrado})
        .valor(0, 0)
        .toLongLong();
}

// Filas de combinación de cada tabla de detalle y de pick.
inline void combinaciones(int cada, QDate fecha = kHoy)
{
    for (int i = 0; i < cada; ++i) {
        kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (id_hipodromo, carrera, monto, c1, c2, fecha, "
                                              "id_ch) VALUES (1, 2, 1, 1, 2, ?, 1)"),
                               {fecha});
        kt::central().ejecutar(QStringLiteral("INSERT INTO ma_trifecta_det (id_hipodromo, carrera, monto, c1, c2, c3, "
                                              "fecha, id_ch) VALUES (1, 2, 1, 1, 2, 3, ?, 1)"),
                               {fecha});
        kt::central().ejecutar(QStringLiteral("INSERT INTO ma_sf_det (id_hipodromo, carrera, monto, c1, c2, c3, c4, "
                                              "fecha, id_ch) VALUES (1, 2, 1, 1, 2, 3, 4, ?, 1)"),
                               {fecha});
        for (int n = 2; n <= 6; ++n)
            kt::central().ejecutar(QStringLiteral("INSERT INTO ma_pks%1 (id_hipodromo, carrera_inicio, carrera_final, "
                                                  "monto, fecha, id_ch) VALUES (1, 1, %1, 1, ?, 1)")
                                       .arg(n),
                                   {fecha});
    }
}

}  // namespace dia
