#pragma once

// Datos de prueba de la ventana de carreras: una base nueva con la fecha de trabajo
// 2026-12-21, tres hipódromos (uno inactivo) y un catálogo pequeño de nombres.

#include "core/Reloj.h"
#include "core/Sesion.h"
#include "masterdata/carreras/CarrerasDatos.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QTime>

namespace kc {

inline const QDate kHoy(2026, 12, 21);
inline constexpr qint64 kGulfstream = 1;
inline constexpr qint64 kAqueduct = 2;

using esc::contar;

inline void preparar()
{
    kt::recrearBase();
    Conexion& c = kt::central();
    esc::fijarDia({kHoy});
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1},
                          {2, QStringLiteral("AQUEDUCT"), 1, 2},
                          {3, QStringLiteral("EL VIEJO"), 0, 3}});
    c.ejecutar(QStringLiteral("INSERT INTO caballos (nombre, fecha) VALUES ('BRISA DE ORO', '2026-12-01'), "
                              "('BRISA DEL NORTE', '2026-12-01'), ('BRISA DEL SUR', '2026-12-01'), "
                              "('VIENTO DEL MAR', '2026-12-01'), ('CAPITAN 100%', '2026-12-01')"));
    FijarRelojPC([] { return QDateTime(kHoy, QTime(10, 0)); });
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

// Marca o desmarca el retiro del caballo sin devoluciones (sólo los datos de la prueba).
inline bool retirar(const carreras::IdCarrera& c, qint64 numero, bool retirado)
{
    return esc::fijarRetirado(c.fecha, c.idHipodromo, c.carrera, numero, retirado);
}

// Boletos del día.
inline void boletoWps(const carreras::IdCarrera& c, qint64 caballo, QDate fecha = kHoy)
{
    esc::vender(esc::Directa{.carrera = c.carrera,
                             .caballo = caballo,
                             .win = 10,
                             .fecha = fecha,
                             .numero = QStringLiteral("11221999"),
                             .hipodromo = c.idHipodromo});
}

inline void boletoExotico(const carreras::IdCarrera& c, qint64 idJuego, const QString& numero)
{
    esc::vender(esc::Exotica{.centro = 1,
                             .fecha = c.fecha,
                             .monto = 2,
                             .hipodromo = c.idHipodromo,
                             .carrera = c.carrera,
                             .numero = numero,
                             .juego = idJuego});
}

inline void combinacionExacta(const carreras::IdCarrera& c, qint64 primero, qint64 segundo, const QString& numero)
{
    esc::crearCombinaciones({.juego = 2,
                             .hipodromo = c.idHipodromo,
                             .carrera = c.carrera,
                             .fecha = c.fecha,
                             .boleto = numero,
                             .filas = {{primero, segundo}},
                             .otras = {{QStringLiteral("monto"), 2}}});
}

// Pick 3 que empieza en la carrera dada, con un caballo por tramo.
inline void combinacionPick3(const carreras::IdCarrera& inicio, qint64 c1, qint64 c2, qint64 c3, const QString& numero)
{
    esc::insertar(QStringLiteral("ma_pks3"), {{QStringLiteral("id_hipodromo"), inicio.idHipodromo},
                                              {QStringLiteral("carrera_inicio"), inicio.carrera},
                                              {QStringLiteral("carrera_final"), inicio.carrera + 2},
                                              {QStringLiteral("monto"), 2},
                                              {QStringLiteral("c1"), c1},
                                              {QStringLiteral("c2"), c2},
                                              {QStringLiteral("c3"), c3},
                                              {QStringLiteral("fecha"), inicio.fecha},
                                              {QStringLiteral("nu_boleto"), numero},
                                              {QStringLiteral("aptas"), 1}});
}

}  // namespace kc
