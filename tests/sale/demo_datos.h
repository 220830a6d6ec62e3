#pragma once

// Lo que comparten los datos de las pruebas de exóticos y picks: los de demostración (fecha
// de negocio 2026-12-21, GULFSTREAM PARK y AQUEDUCT), cargados una vez por programa, las
// dos taquillas de la demostración y el conteo de filas de una tabla.

#include "core/Sesion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/taquilleros.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QString>

#include <span>

namespace demo_datos {

inline const QDate kFecha = kt::kDiaDemo;

// Carga la demostración la primera vez que se llama en el programa y vacía las tablas dadas.
inline void cargarYVaciar(std::span<const char* const> tablas)
{
    static bool cargada = false;
    Conexion& c = kt::central();
    if (!cargada) {
        kt::cargarDemo();
        cargada = true;
    }
    for (const char* tabla : tablas)
        c.ejecutar(QStringLiteral("TRUNCATE TABLE %1").arg(QLatin1String(tabla)));
    // Las claves vuelven a empezar en 1 (TRUNCATE no reinicia una secuencia); la de los
    // exóticos sólo se reinicia en las pruebas: en el sistema sigue de un día a otro.
    ReiniciarNumeracionPrincipal(c);
    c.ejecutar(QStringLiteral("ALTER SEQUENCE seq_ma_exoticas RESTART"));
}

// La taquilla en dólares (taquilla, centro 1) o en moneda nacional (taquillabs, centro 2, a 45.50).
inline void sesion(bool dolar = true)
{
    Sesion& s = SesionActual();
    taquilleros::poner(s, dolar);
    s.IdGrupo = 1;
    s.NombreCentro = dolar ? QStringLiteral("LAS MERCEDES") : QStringLiteral("BOLIVAR");
    ParametrosCentro& p = ParametrosActuales();
    p.NombreEmpresa = dolar ? QStringLiteral("KESTO LANE PRINCIPAL C.A.") : QStringLiteral("KESTO LANE OCCIDENTE C.A.");
    p.RifEmpresa = dolar ? QStringLiteral("J-40123456-7") : QStringLiteral("J-40123457-5");
    p.DireccionEmpresa = dolar ? QStringLiteral("AV. PRINCIPAL, LOCAL 1") : QStringLiteral("CALLE 72, LOCAL 3");
    p.TelefonoEmpresa = dolar ? QStringLiteral("0212-555-0110") : QStringLiteral("0261-555-0120");
}

inline qint64 contar(const QString& tabla)
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).valor(0, 0).toLongLong();
}

}  // namespace demo_datos
