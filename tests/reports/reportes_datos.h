/*
 * Builds the common starting point of the report tests and lets each one add only the rows it
 * needs. cargar() empties the tables and inserts the fixed centres, users and tracks; then
 * directa() and exotica() add tickets, archivado() adds daily totals and taquillero() adds users.
 * Those calls must come after cargar(), which would otherwise erase their rows. sesion() is
 * independent of the tables: it replaces the global session that decides which centres a report
 * can see.
 */
#pragma once

// Datos de prueba de los reportes: fecha de negocio 2026-12-21, tres centros (dos del grupo
// 1, uno del grupo 2), taquilleros en dólares y en moneda nacional, boletos del día y de
// días pasados, totales archivados y anulaciones.

#include "core/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QTime>

namespace reportes {

// The three dates are separate literals and have to move together. The tests also carry them as
// written text, such as "20-12-2026" or "Desde 06/12/2026", so a change here must reach those
// strings.
inline const QDate kNegocio{2026, 12, 21};
inline const QDate kAyer{2026, 12, 20};
inline const QDate kAnteayer{2026, 12, 19};

// Llaves de filas históricas, únicas dentro de un programa de prueba.
inline qint64 claveHistorica()
{
    // The first key is 1001. Being static in an inline function, the counter is shared by all the
    // source files of the program, and vaciar() does not restart it.
    static qint64 siguiente = 1000;
    return ++siguiente;
}

inline void vaciar()
{
    // A central table that a test fills has to be in this list, or its rows would remain for the
    // next test.
    esc::vaciar({"configuracion", "centroshipicos", "usuarios", "hipodromos", "carreras", "ma_principal", "ma_exoticas",
                 "map_ventaspasadas", "maex_ventaspasadas", "ventas_general", "bitacora", "bitacora_exoticas"});
}

inline void cargar()
{
    vaciar();
    esc::crearDia({kNegocio, QTime(10, 0), {}});
    // The two percentages of each centre add up to 100, so the shares of centre and house together
    // give the whole saldo.
    const auto centro = [](int grupo, double porCentro, double porCasa, double dolar) {
        return esc::Columnas{{QStringLiteral("id_grupo"), grupo},
                             {QStringLiteral("por_ch"), porCentro},
                             {QStringLiteral("por_casa"), porCasa},
                             {QStringLiteral("valor_dolar"), dolar}};
    };
    // Only CENTRO DOS has a dollar rate, which is why the currency checks use it: 60 dollars
    // become 510 at 8.5.
    esc::crearCentros({{1, QStringLiteral("CENTRO UNO"), centro(1, 40, 60, 0)},
                       {2, QStringLiteral("CENTRO DOS"), centro(1, 50, 50, 8.5)},
                       {3, QStringLiteral("CENTRO TRES"), centro(2, 30, 70, 0)}});
    // User 6 is the only one with mascara 0. Users 6, 7 and 8 share centre 2, which gives one
    // centre both currencies and a user that the tests leave without sales.
    esc::crearUsuarios({{.id = 5, .usuario = QStringLiteral("taquilla"), .centro = 1,
                         .nombre = QStringLiteral("PEDRO LUGO"), .estatus = QStringLiteral("Activo"), .mascara = 1},
                        {.id = 6, .usuario = QStringLiteral("taqbs"), .centro = 2,
                         .nombre = QStringLiteral("ROSA VARGAS"), .estatus = QStringLiteral("Activo"), .mascara = 0},
                        {.id = 7, .usuario = QStringLiteral("taqdos"), .centro = 2,
                         .nombre = QStringLiteral("TAQUILLA DOS"), .estatus = QStringLiteral("Activo"), .mascara = 1},
                        {.id = 8, .usuario = QStringLiteral("sinventa"), .centro = 2,
                         .nombre = QStringLiteral("SIN VENTA"), .estatus = QStringLiteral("Activo"), .mascara = 1},
                        {.id = 9, .usuario = QStringLiteral("taqtres"), .centro = 3,
                         .nombre = QStringLiteral("TAQUILLA 3"), .estatus = QStringLiteral("Activo"), .mascara = 1}});
    // VIEJO carries a 0 where the others carry a 1, and the dividends window is expected to leave
    // it out of its list.
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1},
                          {2, QStringLiteral("AQUEDUCT"), 1, 2},
                          {3, QStringLiteral("VIEJO"), 0, 1}});
}

// Un boleto de ganador/place/show en la tabla del día o en su gemela histórica.
inline void directa(const char* tabla, QDate fecha, qint64 centro, qint64 usuario, double monto, int estatus,
                    double cobrado)
{
    // Only rows for the historical table get a key from claveHistorica(); those of the day go with
    // 0.
    const bool historico = QLatin1String(tabla) == QLatin1String("map_ventaspasadas");
    const esc::Directa d{.tabla = QLatin1String(tabla),
                         .clave = historico ? claveHistorica() : 0,
                         .carrera = 3,
                         .caballo = 1,
                         .win = monto,
                         .usuario = usuario,
                         .centro = centro,
                         .hora = QStringLiteral("10:00:00"),
                         .fecha = fecha,
                         .estatus = estatus,
                         .numero = QStringLiteral("1"),
                         .cobrado = cobrado,
                         .hipodromo = 1};
    // The whole amount goes to win. cobrado is stored whatever the estatus: the balances read it
    // as paid with 2 or 3 and as pending with 1 or 4.
    esc::vender(d);
}

// Un boleto exótico o de pick en la tabla del día o en su gemela histórica.
inline void exotica(const char* tabla, QDate fecha, qint64 centro, qint64 usuario, double monto, int estatus,
                    double cobrado)
{
    // The historical twin here is maex_ventaspasadas, not the map_ventaspasadas that directa()
    // compares with.
    const bool historico = QLatin1String(tabla) == QLatin1String("maex_ventaspasadas");
    const esc::Exotica x{.tabla = QLatin1String(tabla),
                         .clave = historico ? claveHistorica() : 0,
                         .centro = centro,
                         .fecha = fecha,
                         .jugada = QStringLiteral("1-2"),
                         .monto = monto,
                         .estatus = estatus,
                         .cobrado = cobrado,
                         .hipodromo = 1,
                         .carrera = 4,
                         .numero = QStringLiteral("2"),
                         .hora = QStringLiteral("11:00:00"),
                         .cantidad = 1,
                         .usuario = usuario,
                         .factor = 1,
                         .juego = 2};
    esc::vender(x);
}

inline void archivado(qint64 centro, QDate fecha, double venta, double cobrado, double porPagar)
{
    // The stored saldo is a deliberate mismatch: with 100, 30 and 10 the right result is 60, so a
    // 999 in a report would show that this column had been read.
    esc::insertar(QStringLiteral("ventas_general"), {{QStringLiteral("id_ch"), centro},
                                                     {QStringLiteral("fecha"), fecha},
                                                     {QStringLiteral("venta"), venta},
                                                     {QStringLiteral("cobrado"), cobrado},
                                                     {QStringLiteral("saldo"), 999},
                                                     {QStringLiteral("monto_porpagar"), porPagar}});
}

// Un taquillero más de un centro (mascara 1 en dólares, 0 en moneda nacional).
inline void taquillero(qint64 id, const QString& usuario, qint64 centro, int mascara)
{
    // cargar() already uses ids 5 to 9, so new users need others, such as the 101 to 136 of the
    // template test.
    esc::crearUsuarios({{.id = id,
                         .usuario = usuario,
                         .centro = centro,
                         .nombre = usuario.toUpper(),
                         .estatus = QStringLiteral("Activo"),
                         .mascara = mascara}});
}

inline void sesion(const char* nivel, qint64 centro = 1, qint64 grupo = 1)
{
    Sesion& s = SesionActual();
    // Starting from an empty Sesion keeps fields set by an earlier test from leaking into this
    // one.
    s = Sesion{};
    s.IdUsuario = 1;
    s.LoginUsuario = QStringLiteral("jefe");
    s.NivelActual = QLatin1String(nivel);
    s.IdCentro = centro;
    s.IdGrupo = grupo;
    // The name stays fixed even when centro is another, so a test must not expect it to match
    // IdCentro.
    s.NombreCentro = QStringLiteral("CENTRO UNO");
}

}  // namespace reportes
