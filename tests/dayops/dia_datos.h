/*
 * Fills the shared test database with the rows that the tests of day operations start from. Call
 * prepararDia first, because it empties the tables before writing the settings, centres and
 * tracks; races, tickets and combinations are added on top of that. Tickets go in as rows without
 * passing through a sale window, so a test can add them to a closed race, on another date or
 * already paid. Dates default to kHoy, the business date that prepararDia also writes in the
 * settings row.
 */
#pragma once

// Un día pequeño para las pruebas de las operaciones del día: la fila de ajustes, dos
// centros, dos hipódromos, carreras con hora de salida, y boletos de todos los tipos
// insertados como los deja la venta.

#include "core/Instalacion.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace dia {

// A fixed business date, independent of the machine's clock. Some tests spell it out in expected
// messages, such as 21/12/2026, so changing it means changing those texts too.
inline const QDate kHoy{2026, 12, 21};
// The day before, for rows that an operation on kHoy must leave alone or must notice.
inline const QDate kAyer{2026, 12, 20};
// The three keys differ from one another, so a window that checked the wrong one would fail its
// test.
inline const QString kClaveCrear = QStringLiteral("12345*");
inline const QString kClaveGuardar = QStringLiteral("Gu4rd4");
inline const QString kClaveBorrar = QStringLiteral("54321");

using esc::contar;

// A table name cannot be a bound parameter, so it goes in with arg, while the date is bound. Works
// only for tables with a fecha column.
inline qint64 filasDe(const char* tabla, QDate fecha = kHoy)
{
    return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fecha = ?").arg(QLatin1String(tabla)), {fecha});
}

inline void vaciarTablas()
{
    // Holds the working tables, their archives and the daily totals. A table that a test fills but
    // that is not listed here would carry its rows into the next test.
    esc::vaciar({"configuracion", "centroshipicos", "hipodromos", "carreras", "carreras_remate", "ma_principal",
                 "ma_exoticas", "ma_exactas_det", "ma_trifecta_det", "ma_sf_det", "ma_pks2", "ma_pks3", "ma_pks4",
                 "ma_pks5", "ma_pks6", "map_ventaspasadas", "maex_ventaspasadas", "ma_exactas_det_old",
                 "ma_trifecta_det_old", "ma_sf_det_old", "ma_pks2_old", "ma_pks3_old", "ma_pks4_old", "ma_pks5_old",
                 "ma_pks6_old", "ventas_general"});
}

inline void fijarHora(QTime hora)
{
    // The program's clock for these operations is this column. The update only changes an existing
    // row, so prepararDia has to run before it.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET hora = ?"), {hora});
}

// La fila de ajustes, los centros 1 (por_ch 5, por_casa 3, por_remate 10) y 2, los hipódromos
// 1 y 2, y las tres claves del día de la instalación.
inline void prepararDia(QDate fecha = kHoy, QTime hora = QTime(9, 0))
{
    // Everything below inserts with fixed ids, so the old rows have to go first.
    vaciarTablas();
    esc::crearDia({fecha, hora,
                   {{QStringLiteral("dias"), 30},
                    {QStringLiteral("valor_ganador"), 2},
                    {QStringLiteral("cab_max"), 16},
                    {QStringLiteral("topeboleto"), 5000},
                    {QStringLiteral("factor"), 1},
                    {QStringLiteral("factor2"), 0.5},
                    {QStringLiteral("factorpk1"), 1},
                    {QStringLiteral("factorpk2"), 0.5},
                    {QStringLiteral("exacta_cantcab"), 3},
                    {QStringLiteral("trifecta_cantcab"), 4},
                    {QStringLiteral("super_cantcab"), 5},
                    {QStringLiteral("nu_administrador"), QStringLiteral("0212-555-0100")},
                    {QStringLiteral("nu_tecnico"), QStringLiteral("0212-555-0199")}}});
    // Each centre gets its own three percentages, 5, 3 and 10 against 4, 2 and 20, so that figures
    // computed with the other centre's values would come out different.
    const auto porcentajes = [](int centro, int casa, int remate) {
        return esc::Columnas{{QStringLiteral("por_ch"), centro},
                             {QStringLiteral("por_casa"), casa},
                             {QStringLiteral("por_remate"), remate}};
    };
    esc::crearCentros({{1, QStringLiteral("CENTRO UNO"), porcentajes(5, 3, 10)},
                       {2, QStringLiteral("CENTRO DOS"), porcentajes(4, 2, 20)}});
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1}, {2, QStringLiteral("AQUEDUCT"), 1, 2}});
    // Written again on every call because the installation object outlives a test, and some tests
    // clear or replace a key.
    InstalacionActual().ClaveCrearDia = kClaveCrear;
    InstalacionActual().ClaveGuardarVentas = kClaveGuardar;
    InstalacionActual().ClaveBorrarVentas = kClaveBorrar;
}

// Una carrera de cuatro caballos con la hora de salida dada, con todos los juegos abiertos
// salvo que se diga otra cosa.
inline void crearCarrera(qint64 hipodromo, qint64 carrera, QTime hora, QDate fecha = kHoy, int abierta = 1)
{
    // abierta feeds the ordinary sale, the auction and the picks alike, so 0 creates a race with
    // everything closed.
    esc::crearCarrera({.fecha = fecha,
                       .hipodromo = hipodromo,
                       .numero = carrera,
                       .hora = hora,
                       .corredores = esc::corredores(1, 4),
                       .venta = abierta,
                       .ventaRemate = abierta,
                       .picks = esc::todosLosPicks(abierta)});
}

inline void cerrarTodo()
{
    // Has no WHERE: it closes every race in the table, whatever its date or track. All seven flags
    // are cleared because one left at 1 still counts as an open race.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, venta_rm = 0, ventap2 = 0, ventap3 = 0, "
                                          "ventap4 = 0, ventap5 = 0, ventap6 = 0"));
}

// Un boleto de ganador/place/show; devuelve su numero.
inline qint64 venderWps(qint64 centro, double win, int estatus = 0, double cobrado = 0, QDate fecha = kHoy,
                        const QString& sello = QStringLiteral("S\x01\x02llo'\\"))
{
    // Sellos con bytes de control, una comilla y una barra: el archivo los copia tal cual.
    const esc::Directa d{.carrera = 1,
                         .caballo = 2,
                         .win = win,
                         .usuario = 5,
                         .centro = centro,
                         .hora = QStringLiteral("10:00:00"),
                         .fecha = fecha,
                         .estatus = estatus,
                         .cobrado = cobrado,
                         .hipodromo = 1,
                         .otras = {{QStringLiteral("llave"), sello}, {QStringLiteral("llave2"), QStringLiteral("segundo")}}};
    // Race, horse, user and track are fixed, so tickets differ only in centre, win amount, status,
    // paid amount, date and seal. The key returned here is the ticket's numero.
    return esc::vender(d).clave;
}

// Un boleto exótico con sus sellos; devuelve su id_exotica.
inline qint64 venderExotica(qint64 centro, double monto, int estatus = 0, double cobrado = 0, QDate fecha = kHoy)
{
    // Placed in race 2, while the win/place/show tickets are in race 1. Nothing here creates that
    // race; the row does not need it.
    esc::Exotica x{.centro = centro,
                   .fecha = fecha,
                   .jugada = QStringLiteral("1-2"),
                   .monto = monto,
                   .estatus = estatus,
                   .cobrado = cobrado,
                   .hipodromo = 1,
                   .carrera = 2,
                   .numero = QStringLiteral("21221"),
                   .hora = QStringLiteral("10:00:00"),
                   .cantidad = 1,
                   .usuario = 5,
                   .factor = 1,
                   .juego = 2};
    // Six different values, L1 to L6, so a seal copied to the wrong column can be told apart.
    for (int k = 1; k <= 6; ++k)
        x.otras.append({QStringLiteral("llave%1").arg(k), QStringLiteral("L%1").arg(k)});
    return esc::vender(x).clave;
}

// Filas de combinación de cada tabla de detalle y de pick.
inline void combinaciones(int cada, QDate fecha = kHoy)
{
    // Takes the columns by value, so adding the three common ones does not change the caller's
    // list.
    const auto fila = [&](const QString& tabla, esc::Columnas columnas) {
        columnas += esc::Columnas{
            {QStringLiteral("monto"), 1}, {QStringLiteral("fecha"), fecha}, {QStringLiteral("id_ch"), 1}};
        esc::insertar(tabla, columnas);
    };
    // Shared by the three detail tables. The picks have a first and a last race instead of a
    // single one.
    const esc::Columnas carrera{{QStringLiteral("id_hipodromo"), 1}, {QStringLiteral("carrera"), 2}};
    // Each turn adds one row to eight tables, three of detail and five of picks, so
    // combinaciones(1) leaves 8 rows.
    for (int i = 0; i < cada; ++i) {
        fila(QStringLiteral("ma_exactas_det"),
             carrera + esc::Columnas{{QStringLiteral("c1"), 1}, {QStringLiteral("c2"), 2}});
        fila(QStringLiteral("ma_trifecta_det"),
             carrera + esc::Columnas{{QStringLiteral("c1"), 1}, {QStringLiteral("c2"), 2}, {QStringLiteral("c3"), 3}});
        fila(QStringLiteral("ma_sf_det"), carrera + esc::Columnas{{QStringLiteral("c1"), 1},
                                                   {QStringLiteral("c2"), 2},
                                                   {QStringLiteral("c3"), 3},
                                                   {QStringLiteral("c4"), 4}});
        // n is both the table suffix and the last race: ma_pks4 gets a pick that runs from race 1
        // to race 4.
        for (int n = 2; n <= 6; ++n)
            fila(QStringLiteral("ma_pks%1").arg(n),
                 {{QStringLiteral("id_hipodromo"), 1},
                  {QStringLiteral("carrera_inicio"), 1},
                  {QStringLiteral("carrera_final"), n}});
    }
}

}  // namespace dia
