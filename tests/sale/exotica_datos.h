#pragma once

// Datos de las pruebas de Exacta, Trifecta y Superfecta: los de demostración (fecha de
// negocio 2026-12-21, GULFSTREAM PARK carreras 1 a 8, la 1 con los caballos 1 a 10, y
// AQUEDUCT), cargados una vez por programa; antes de cada prueba se vacían los boletos y se
// devuelven las carreras y la configuración a como las deja la demostración.

#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "sale/exotic/VentaExotica.h"
#include "support/BaseDePrueba.h"

#include <QDate>

namespace exotica_datos {

inline const QDate kFecha(2026, 12, 21);

inline void preparar()
{
    static bool cargada = false;
    Conexion& c = kt::central();
    if (!cargada) {
        kt::cargarDemo();
        cargada = true;
    }
    for (const char* tabla : {"ma_exoticas", "ma_exactas_det", "ma_trifecta_det", "ma_sf_det", "ma_pks3"})
        c.ejecutar(QStringLiteral("TRUNCATE TABLE %1").arg(QLatin1String(tabla)));
    c.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0, estado = 0, venta = 1 WHERE fecha = ?"), {kFecha});
    c.ejecutar(QStringLiteral(
        "UPDATE configuracion SET fecha = '2026-12-21', hora = '09:00:00', dias = 30, factor = 1, factor2 = 0.5, "
        "exacta_cantcab = 3, trifecta_cantcab = 4, super_cantcab = 5, impresion_datos = 1, "
        "empresa = 'KESTO LANE INT', rif = 'J-40123456-7'"));
}

// La taquilla en dólares (taquilla, centro 1) o en moneda nacional (taquillabs, centro 2, a 45.50).
inline void sesion(bool dolar = true)
{
    Sesion& s = SesionActual();
    s.IdUsuario = dolar ? 5 : 6;
    s.LoginUsuario = dolar ? QStringLiteral("taquilla") : QStringLiteral("taquillabs");
    s.NombreUsuario = dolar ? QStringLiteral("TAQUILLA 1") : QStringLiteral("TAQUILLA BS");
    s.NivelActual = QStringLiteral("Taquilla");
    s.IdCentro = dolar ? 1 : 2;
    s.IdGrupo = 1;
    s.NombreCentro = dolar ? QStringLiteral("CENTRO HIPICO PRINCIPAL") : QStringLiteral("CENTRO HIPICO BOLIVARES");
    s.MascaraUsuario = dolar ? 1 : 0;
    ParametrosCentro& p = ParametrosActuales();
    p.NombreEmpresa = dolar ? QStringLiteral("KESTO LANE PRINCIPAL C.A.") : QStringLiteral("KESTO LANE OCCIDENTE C.A.");
    p.RifEmpresa = dolar ? QStringLiteral("J-40123456-7") : QStringLiteral("J-40123457-5");
    p.DireccionEmpresa = dolar ? QStringLiteral("AV. PRINCIPAL, LOCAL 1") : QStringLiteral("CALLE 72, LOCAL 3");
    p.TelefonoEmpresa = dolar ? QStringLiteral("0212-555-0110") : QStringLiteral("0261-555-0120");
}

// Una venta de la taquilla en dólares en GULFSTREAM PARK (1), con lo que la ventana sabría
// tras cargar la carrera.
inline SolicitudExotica solicitud(CodigoJuego juego, SeleccionExotica seleccion, const char* cantidad = "1",
                                  double factor = 1, qint64 carrera = 1)
{
    SolicitudExotica s;
    s.juego = juego;
    s.idUsuario = 5;
    s.idCentro = 1;
    s.moneda = ModoMoneda::Dolar;
    s.idHipodromo = 1;
    s.carrera = carrera;
    s.seleccion = std::move(seleccion);
    s.cantidad = QString::fromLatin1(cantidad);
    s.factor = factor;
    s.cantidadCaballos = 10;
    s.minimoCaballos = 3;
    return s;
}

inline qint64 contar(const char* tabla)
{
    return kt::central()
        .consultar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla)))
        .valor(0, 0)
        .toLongLong();
}

// Nada de ningún boleto exótico en la base.
inline qint64 filasDeBoletos()
{
    return contar("ma_exoticas") + contar("ma_exactas_det") + contar("ma_trifecta_det") + contar("ma_sf_det");
}

}  // namespace exotica_datos
