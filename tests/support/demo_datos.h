#pragma once

// Lo que comparten los datos de las pruebas de exóticos y picks: los de demostración (fecha
// de negocio 2026-12-21, GULFSTREAM PARK y AQUEDUCT), cargados una vez por programa, las
// dos taquillas de la demostración.

#include "core/Sesion.h"
#include "sale/NumeracionBoletos.h"
#include "support/taquilleros.h"
#include "support/BaseDePrueba.h"
#include "support/Escenarios.h"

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

// Entra como el usuario de la demostración, como lo deja el login: su id, nombre, centro y
// moneda, el nivel dado y el ticket de cobro de su centro; false si la demostración no tiene
// ese usuario.
inline bool entrar(const QString& usuario, const QString& nivel = QStringLiteral("Taquilla"))
{
    const Resultado u = kt::central().consultar(
        QStringLiteral("SELECT u.id_usuario, u.nombre, u.id_ch, u.mascara, c.ch, c.ticket_cobro FROM usuarios u "
                       "JOIN centroshipicos c ON c.id_ch = u.id_ch WHERE u.usuario = ?"),
        {usuario});
    if (u.filas() != 1)
        return false;
    Sesion& s = SesionActual();
    s.IdUsuario = u.valor(0, u"id_usuario").toLongLong();
    s.NombreUsuario = u.valor(0, u"nombre").toString();
    s.IdCentro = u.valor(0, u"id_ch").toLongLong();
    s.NombreCentro = u.valor(0, u"ch").toString();
    s.MascaraUsuario = u.valor(0, u"mascara").toInt();
    s.NivelActual = nivel;
    ParametrosActuales().TicketCobro = u.valor(0, u"ticket_cobro").toString();
    return true;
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

using esc::contarFilas;

}  // namespace demo_datos
