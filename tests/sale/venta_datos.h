#pragma once

// Datos de prueba de la ventana de venta y de la venta de ganador/place/show: una fecha
// de negocio, dos centros (dólares y moneda nacional a 40), cuatro hipódromos y sus
// carreras. Se cargan sobre la base de pruebas vacía.

#include "sale/NumeracionBoletos.h"
#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "sale/taquilleros.h"

#include <QDate>
#include <QStringList>

namespace venta_datos {

inline const QDate kFecha(2026, 12, 20);

// Hipódromos: 1 GULFSTREAM PARK y 2 AQUEDUCT corren; 3 HIPODROMO INACTIVO (estatus 0)
// tiene carreras; 4 SANTA ANITA no corre ese día.
//
// GULFSTREAM PARK, carrera 1 cerrada (venta 0), 8 caballos. Carrera 2 abierta, salida
// 14:05, caballos 1 a 8: el 3 retirado, el 4 bloqueado (estado 1), el 5 con el cupo lleno
// (estado 2), el 6 sin nombre; pick 3 abierto. Carrera 3 abierta con 5 corredores, uno
// retirado (corren 4). AQUEDUCT carrera 1 abierta con 6 caballos, salida 13:40.
inline void cargar(Conexion& c = ConexionCentral())
{
    for (const char* tabla : {"configuracion", "centroshipicos", "usuarios", "hipodromos", "carreras"})
        c.ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    c.ejecutar(QStringLiteral("TRUNCATE TABLE ma_principal"));
    ReiniciarNumeracionPrincipal(c);  // como al crear el día: el primer boleto es el 1
    c.ejecutar(QStringLiteral(
        "INSERT INTO configuracion (id_configuracion, fecha, hora, dias, cab_max, topeboleto, factor, factor2, "
        "factorpk1, factorpk2, exacta_cantcab, trifecta_cantcab, super_cantcab, nu_administrador, nu_tecnico, "
        "carrera, empresa, rif, impresion_datos) VALUES (1, '2026-12-20', '13:47:30', 30, 14, 1000, 1, 0.5, 2, "
        "1.5, 3, 4, 5, '0212-555-0100', '0414-555-0199', 2, 'KESTO LANE', 'J-40123456-7', 1)"));
    c.ejecutar(QStringLiteral(
        "INSERT INTO centroshipicos (id_ch, ch, valor_dolar, name_empresa, rif_empresa, direccion_empresa, "
        "tlf_empresa, apuesta_maxwin, apuesta_maxplace, apuesta_maxshow) VALUES "
        "(1, 'CENTRO UNO', 0, 'EMPRESA UNO C.A.', 'J-1', 'AV. UNO', '0212-1', 100, 80, 60), "
        "(2, 'CENTRO DOS', 40, 'EMPRESA DOS C.A.', 'J-2', 'AV. DOS', '0212-2', 0, 0, 0)"));
    c.ejecutar(QStringLiteral(
        "INSERT INTO usuarios (usuario, estatus, id_ch, nombre, nivel, id_usuario, mascara) VALUES "
        "('taquilla', 'Activo', 1, 'PEDRO LUGO', 'Taquilla', 5, 1), "
        "('taquillabs', 'Activo', 2, 'ROSA VARGAS', 'Taquilla', 6, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                              "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 2), "
                              "(3, 'HIPODROMO INACTIVO', 0, 1), (4, 'SANTA ANITA', 1, 1)"));
    const QString sql = QStringLiteral(
        "INSERT INTO carreras (fecha, hora, carrera, caballo, retirado, estado, nu_caballo, id_hipodromo, venta, "
        "ventap3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const auto corredor = [&](const char* hora, int carrera, const QString& nombre, int retirado, int estado,
                              int numero, int hipodromo, int venta, int pick3 = 0) {
        c.ejecutar(sql, {kFecha, QString::fromLatin1(hora), carrera, nombre, retirado, estado, numero, hipodromo,
                         venta, pick3});
    };
    for (int n = 1; n <= 8; ++n)
        corredor("13:30:00", 1, QStringLiteral("PRIMERA %1").arg(n), 0, 0, n, 1, 0);
    for (int n = 1; n <= 8; ++n)
        corredor("14:05:00", 2, n == 6 ? QString() : QStringLiteral("CABALLO %1").arg(n), n == 3 ? 1 : 0,
                 n == 4 ? 1 : (n == 5 ? 2 : 0), n, 1, 1, 1);
    for (int n = 1; n <= 5; ++n)
        corredor("14:40:00", 3, QStringLiteral("TERCERA %1").arg(n), n == 5 ? 1 : 0, 0, n, 1, 1);
    for (int n = 1; n <= 6; ++n)
        corredor("13:40:00", 1, QStringLiteral("AQUEDUCT %1").arg(n), 0, 0, n, 2, 1);
    corredor("13:00:00", 1, QStringLiteral("INACTIVO 1"), 0, 0, 1, 3, 1);
}

// La sesión de la taquilla en dólares (centro 1) o en moneda nacional (centro 2).
inline void sesion(bool dolar = true)
{
    Sesion& s = SesionActual();
    taquilleros::poner(s, dolar);
    s.NombreCentro = dolar ? QStringLiteral("CENTRO UNO") : QStringLiteral("CENTRO DOS");
    ParametrosCentro& p = ParametrosActuales();
    p.NombreEmpresa = dolar ? QStringLiteral("EMPRESA UNO C.A.") : QStringLiteral("EMPRESA DOS C.A.");
    p.RifEmpresa = dolar ? QStringLiteral("J-1") : QStringLiteral("J-2");
    p.DireccionEmpresa = dolar ? QStringLiteral("AV. UNO") : QStringLiteral("AV. DOS");
    p.TelefonoEmpresa = dolar ? QStringLiteral("0212-1") : QStringLiteral("0212-2");
    p.ApuestaMaxWin = dolar ? 100 : 0;
    p.ApuestaMaxPlace = dolar ? 80 : 0;
    p.ApuestaMaxShow = dolar ? 60 : 0;
}

}  // namespace venta_datos
