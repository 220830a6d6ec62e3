/*
 * Seeds a fresh test database and gives tests short helpers that write entries and tickets into it
 * and count what is left. preparar() has to run first, because it recreates the base and inserts
 * the tracks that the other helpers refer to. After that, carrera() builds the date, track and
 * number key that inscribir(), filasDe() and the ticket helpers take, so a test writes and counts
 * against the same race. The SQL goes through the connection returned by kt::central().
 */
#pragma once

// Datos de prueba de la ventana de carreras: una base nueva con la fecha de trabajo
// 2026-12-21, tres hipódromos (uno inactivo) y un catálogo pequeño de nombres.

#include "core/Reloj.h"
#include "core/Sesion.h"
#include "masterdata/carreras/CarrerasDatos.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QTime>

namespace kc {

inline const QDate kHoy(2026, 12, 21);
inline constexpr qint64 kGulfstream = 1;
inline constexpr qint64 kAqueduct = 2;

// Reads just the first cell of the result, so the SQL has to yield a single number: a COUNT, a SUM
// or one column of one row.
inline qint64 contar(const QString& sql, const QVariantList& parametros = {})
{
    return kt::central().consultar(sql, parametros).valor(0, 0).toLongLong();
}

inline void preparar()
{
    kt::recrearBase();
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?"), {kHoy});
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES "
                              "(1, 'GULFSTREAM PARK', 1, 1), (2, 'AQUEDUCT', 1, 2), (3, 'EL VIEJO', 0, 3)"));
    // Row counts in the tests depend on these five names: one new name makes 6 rows in the grid,
    // one deletion leaves 4.
    c.ejecutar(QStringLiteral("INSERT INTO caballos (nombre, fecha) VALUES ('BRISA DE ORO', '2026-12-01'), "
                              "('BRISA DEL NORTE', '2026-12-01'), ('BRISA DEL SUR', '2026-12-01'), "
                              "('VIENTO DEL MAR', '2026-12-01'), ('CAPITAN 100%', '2026-12-01')"));
    // The PC clock is frozen on the same day that was written to configuracion, so results do not
    // depend on when the tests run.
    FijarRelojPC([] { return QDateTime(kHoy, QTime(10, 0)); });
    // Without this level the window refuses to write. Tests that lower it rely on the next
    // preparar() to restore it.
    SesionActual().NivelActual = QStringLiteral("Administrador");
}

inline carreras::IdCarrera carrera(qint64 numero, qint64 hipodromo = kGulfstream, QDate fecha = kHoy)
{
    return carreras::IdCarrera{fecha, hipodromo, numero};
}

// Inscribe los caballos con los números dados (nombre "CABALLO n").
inline void inscribir(const carreras::IdCarrera& c, std::initializer_list<qint64> numeros,
                      QTime hora = QTime(12, 20))
{
    for (const qint64 n : numeros)
        carreras::GuardarCorredor(kt::central(), {c, hora, QStringLiteral("CABALLO %1").arg(n), n});
}

inline qint64 filasDe(const carreras::IdCarrera& c)
{
    return contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"),
                  {c.fecha, c.idHipodromo, c.carrera});
}

// Boletos del día.
inline void boletoWps(const carreras::IdCarrera& c, qint64 caballo, QDate fecha = kHoy)
{
    // The ticket date comes from the fecha argument, not from c.fecha, so a race on another day
    // needs both.
    kt::central().ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, fecha, id_hipodromo, "
                                          "nu_boleto) VALUES (NEXT VALUE FOR seq_ma_principal, ?, ?, 10, ?, ?, '11221999')"),
                           {c.carrera, caballo, fecha, c.idHipodromo});
}

inline void boletoExotico(const carreras::IdCarrera& c, qint64 idJuego, const QString& numero)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, id_hipodromo, carrera, nu_boleto, "
                                          "monto, id_juego) VALUES (NEXT VALUE FOR seq_ma_exoticas, 1, ?, ?, ?, ?, 2, ?)"),
                           {c.fecha, c.idHipodromo, c.carrera, numero, idJuego});
}

inline void combinacionExacta(const carreras::IdCarrera& c, qint64 primero, qint64 segundo, const QString& numero)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (id_hipodromo, carrera, monto, c1, c2, fecha, "
                                          "nu_boleto, aptas) VALUES (?, ?, 2, ?, ?, ?, ?, 1)"),
                           {c.idHipodromo, c.carrera, primero, segundo, c.fecha, numero});
}

// Pick 3 que empieza en la carrera dada, con un caballo por tramo.
inline void combinacionPick3(const carreras::IdCarrera& inicio, qint64 c1, qint64 c2, qint64 c3, const QString& numero)
{
    // The final race is the start plus 2: a Pick 3 starting in race 3 covers 3, 4 and 5.
    kt::central().ejecutar(QStringLiteral("INSERT INTO ma_pks3 (id_hipodromo, carrera_inicio, carrera_final, monto, "
                                          "c1, c2, c3, fecha, nu_boleto, aptas) VALUES (?, ?, ?, 2, ?, ?, ?, ?, ?, 1)"),
                           {inicio.idHipodromo, inicio.carrera, inicio.carrera + 2, c1, c2, c3, inicio.fecha, numero});
}

}  // namespace kc
