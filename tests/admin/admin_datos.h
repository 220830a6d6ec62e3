/*
 * Puts the test database and the session in a known state, adds races and tickets, and reads back
 * the columns a test checks. Call preparar first, since it recreates the base; then corredores
 * creates the races, and wps and exotico the tickets on them. Tickets and the retired lookup are
 * tied to kHoy and kHipodromo, while corredores accepts another racecourse or date.
 */
#pragma once

// Datos de las pruebas de la administración de carreras: una base nueva con la fecha de
// negocio 2026-12-21, dos centros, un hipódromo y las carreras y boletos que cada prueba pide.

#include "admin/carrera/CarreraAdmin.h"
#include "core/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <initializer_list>
#include <string>

namespace adm {

// A fixed day, also set as the business date in preparar, so results do not depend on the clock.
inline const QDate kHoy(2026, 12, 21);
inline constexpr qint64 kHipodromo = 1;

using esc::contar;
using esc::u8;

// Only identifies a race; the rows must come from corredores.
inline CarreraAdmin carrera(qint64 numero) { return CarreraAdmin{kHoy, kHipodromo, numero}; }

inline void preparar()
{
    // Goes before the other steps because they write into the new base.
    kt::recrearBase();
    esc::fijarDia({kHoy, QTime(10, 15),
                   {{QStringLiteral("valor_ganador"), 2},
                    {QStringLiteral("exacta_cantcab"), 3},
                    {QStringLiteral("trifecta_cantcab"), 4},
                    {QStringLiteral("super_cantcab"), 5}}});
    // Id 1 has to match kHipodromo, which the ticket helpers use.
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1},
                          {2, QStringLiteral("AQUEDUCT"), 1, 2},
                          {3, QStringLiteral("CERRADO"), 0, 1}});
    // Centre 1 is the default for tickets. Centre 12 belongs to another group, so a ticket moved
    // there differs in both centre and group.
    esc::crearCentros({{1, QStringLiteral("CENTRO UNO"), {{QStringLiteral("grupo"), QStringLiteral("G1")}}},
                       {12, QStringLiteral("CENTRO DOCE"), {{QStringLiteral("grupo"), QStringLiteral("G2")}}}});
    // User 5 is the default seller in wps and the fixed one in exotico. Passing centro 12 to wps
    // does not change the seller; pass user 7 as well if they must agree.
    esc::crearUsuarios({{.id = 5, .usuario = QStringLiteral("ana"), .centro = 1},
                        {.id = 6, .usuario = QStringLiteral("beto"), .centro = 1},
                        {.id = 1, .usuario = QStringLiteral("oculto"), .centro = 1,
                         .nivel = QStringLiteral("Administrador Oculto")},
                        {.id = 7, .usuario = QStringLiteral("doce"), .centro = 12}});
    // This is a reference to the current session, so the values stay set after preparar returns.
    // User 2 is not among the users created above.
    Sesion& s = SesionActual();
    s.IdUsuario = 2;
    s.NivelActual = QStringLiteral("Administrador");
    s.NombreCentro = QStringLiteral("CENTRO UNO");
}

// Corredores con los números dados, abiertos para todos los juegos.
inline void corredores(qint64 numero, std::initializer_list<qint64> caballos, qint64 hipodromo = kHipodromo,
                       QDate fecha = kHoy)
{
    // Each race gets the same start, 12:20, later than the 10:15 set in preparar. Tests that
    // depend on different start times cannot get them from this helper.
    esc::crearCarrera({.fecha = fecha,
                       .hipodromo = hipodromo,
                       .numero = numero,
                       .hora = QTime(12, 20),
                       .corredores = esc::corredores(caballos),
                       .venta = 1,
                       .ventaRemate = 1,
                       .picks = esc::todosLosPicks(1),
                       .vv = 1});
}

// Un boleto de ganador/place/show; devuelve su numero.
inline qint64 wps(qint64 numeroCarrera, qint64 caballo, qint64 centro = 1, int estatus = 0, double win = 10,
                  double cobrado = 0, qint64 usuario = 5, const QString& boleto = QString())
{
    // Place and show are fixed, so the default ticket adds up to 10 + 1 + 0.5 = 11.5, and passing
    // win as 0 still leaves 1.5.
    const esc::Directa d{.carrera = numeroCarrera,
                         .caballo = caballo,
                         .win = win,
                         .place = 1,
                         .showj = 0.5,
                         .usuario = usuario,
                         .centro = centro,
                         .hora = QStringLiteral("10:00:00"),
                         .fecha = kHoy,
                         .estatus = estatus,
                         .numero = boleto,
                         .cobrado = cobrado,
                         .hipodromo = kHipodromo};
    // This key is what estatusWps expects, not the text passed as boleto.
    return esc::vender(d).clave;
}

// Un boleto exótico con sus combinaciones (una lista de caballos por combinación).
inline void exotico(qint64 numeroCarrera, int juego, const QString& boleto, const QList<QList<qint64>>& combinaciones,
                    qint64 centro = 1, int estatus = 0, double monto = 4)
{
    // The amount is not worked out from the combinations: it stays at 4 unless given, however many
    // lists are passed.
    const esc::Exotica x{.centro = centro,
                         .fecha = kHoy,
                         .jugada = QStringLiteral("J"),
                         .monto = monto,
                         .estatus = estatus,
                         .hipodromo = kHipodromo,
                         .carrera = numeroCarrera,
                         .numero = boleto,
                         .cantidad = 1,
                         .usuario = 5,
                         .factor = 1,
                         .juego = juego};
    esc::vender(x);
    const esc::Combinaciones filas{.juego = juego,
                                   .hipodromo = kHipodromo,
                                   .carrera = numeroCarrera,
                                   .fecha = kHoy,
                                   .boleto = boleto,
                                   .centro = centro,
                                   .filas = combinaciones};
    // The combinations repeat the ticket's number, centre, race, date and game, which is what ties
    // them to the row written above.
    esc::crearCombinaciones(filas);
}

inline int estatusWps(qint64 numero)
{
    return static_cast<int>(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {numero}));
}

inline int estatusExotico(const QString& boleto)
{
    // Searches by ticket number because exotico returns no key. Give each exotic ticket its own
    // number, or the query matches several rows.
    return static_cast<int>(contar(QStringLiteral("SELECT estatus FROM ma_exoticas WHERE nu_boleto = ?"), {boleto}));
}

inline qint64 retirado(qint64 numeroCarrera, qint64 caballo)
{
    // Runners created for another racecourse or date are outside this search, even with the same
    // race and horse numbers.
    return contar(QStringLiteral("SELECT retirado FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                                 "AND nu_caballo = ?"),
                  {kHoy, kHipodromo, numeroCarrera, caballo});
}

}  // namespace adm
