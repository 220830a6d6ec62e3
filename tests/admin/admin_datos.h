#pragma once

// Datos de las pruebas de la administración de carreras: una base nueva con la fecha de
// negocio 2026-12-21, dos centros, un hipódromo y las carreras y boletos que cada prueba pide.

#include "admin/carrera/CarreraAdmin.h"
#include "core/Sesion.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QStringList>

#include <initializer_list>
#include <string>

namespace adm {

inline const QDate kHoy(2026, 12, 21);
inline constexpr qint64 kHipodromo = 1;

inline std::string u8(const QString& s) { return s.toStdString(); }

inline qint64 contar(const QString& sql, const QVariantList& parametros = {})
{
    return kt::central().consultar(sql, parametros).valor(0, 0).toLongLong();
}

inline CarreraAdmin carrera(qint64 numero) { return CarreraAdmin{kHoy, kHipodromo, numero}; }

inline void preparar()
{
    kt::recrearBase();
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?, hora = '10:15:00', valor_ganador = 2, "
                              "exacta_cantcab = 3, trifecta_cantcab = 4, super_cantcab = 5"),
               {kHoy});
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                              "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 2), (3, 'CERRADO', 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch, grupo) VALUES (1, 'CENTRO UNO', 'G1'), "
                              "(12, 'CENTRO DOCE', 'G2')"));
    c.ejecutar(QStringLiteral("INSERT INTO usuarios (usuario, id_ch, nivel, id_usuario) VALUES "
                              "('ana', 1, 'Taquilla', 5), ('beto', 1, 'Taquilla', 6), ('oculto', 1, "
                              "'Administrador Oculto', 1), ('doce', 12, 'Taquilla', 7)"));
    Sesion& s = SesionActual();
    s.IdUsuario = 2;
    s.NivelActual = QStringLiteral("Administrador");
    s.NombreCentro = QStringLiteral("CENTRO UNO");
}

// Corredores con los números dados, abiertos para todos los juegos.
inline void corredores(qint64 numero, std::initializer_list<qint64> caballos, qint64 hipodromo = kHipodromo,
                       QDate fecha = kHoy)
{
    for (const qint64 n : caballos)
        kt::central().ejecutar(
            QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, id_hipodromo, venta, "
                           "venta_rm, ventap2, ventap3, ventap4, ventap5, ventap6, vv) "
                           "VALUES (?, '12:20:00', ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, 1)"),
            {fecha, numero, QStringLiteral("CABALLO %1").arg(n), n, hipodromo});
}

// Un boleto de ganador/place/show; devuelve su numero.
inline qint64 wps(qint64 numeroCarrera, qint64 caballo, qint64 centro = 1, int estatus = 0, double win = 10,
                  double cobrado = 0, qint64 usuario = 5, const QString& boleto = QString())
{
    // La llave sale de la secuencia de la tabla; RETURNING la devuelve.
    return kt::central()
        .consultar(QStringLiteral("INSERT INTO ma_principal (carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                                  "fecha, estatus, nu_boleto, cobrado, id_hipodromo) VALUES (?, ?, ?, 1, 0.5, ?, ?, "
                                  "'10:00:00', ?, ?, ?, ?, ?) RETURNING numero"),
                   {numeroCarrera, caballo, win, usuario, centro, kHoy, estatus, boleto, cobrado, kHipodromo})
        .valor(0, 0)
        .toLongLong();
}

// Un boleto exótico con sus combinaciones (una lista de caballos por combinación).
inline void exotico(qint64 numeroCarrera, int juego, const QString& boleto, const QList<QList<qint64>>& combinaciones,
                    qint64 centro = 1, int estatus = 0, double monto = 4)
{
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_ch, fecha, monto, estatus, id_hipodromo, carrera, nu_boleto, "
                              "id_usuario, id_juego, jugada, cantidad, factor) VALUES (?, ?, ?, ?, ?, ?, ?, 5, ?, 'J', 1, 1)"),
               {centro, kHoy, monto, estatus, kHipodromo, numeroCarrera, boleto, juego});
    const QString tabla = juego == 2 ? QStringLiteral("ma_exactas_det")
                          : juego == 3 ? QStringLiteral("ma_trifecta_det")
                                       : QStringLiteral("ma_sf_det");
    for (const QList<qint64>& combinacion : combinaciones) {
        QStringList columnas;
        QStringList marcas;
        QVariantList valores{kHipodromo, numeroCarrera, kHoy, boleto, centro, combinaciones.size()};
        for (int k = 0; k < combinacion.size(); ++k) {
            columnas << QStringLiteral("c%1").arg(k + 1);
            marcas << QStringLiteral("?");
            valores << combinacion[k];
        }
        c.ejecutar(QStringLiteral("INSERT INTO %1 (id_hipodromo, carrera, fecha, nu_boleto, id_ch, aptas, %2) "
                                  "VALUES (?, ?, ?, ?, ?, ?, %3)")
                       .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                   valores);
    }
}

inline int estatusWps(qint64 numero)
{
    return static_cast<int>(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {numero}));
}

inline int estatusExotico(const QString& boleto)
{
    return static_cast<int>(contar(QStringLiteral("SELECT estatus FROM ma_exoticas WHERE nu_boleto = ?"), {boleto}));
}

inline qint64 retirado(qint64 numeroCarrera, qint64 caballo)
{
    return contar(QStringLiteral("SELECT retirado FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                                 "AND nu_caballo = ?"),
                  {kHoy, kHipodromo, numeroCarrera, caballo});
}

}  // namespace adm
