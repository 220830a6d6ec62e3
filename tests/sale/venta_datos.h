#pragma once

// Datos de prueba de la ventana de venta y de la venta de ganador/place/show: una fecha
// de negocio, dos centros (dólares y moneda nacional a 40), cuatro hipódromos y sus
// carreras. Se cargan sobre la base de pruebas vacía.

#include "sale/NumeracionBoletos.h"
#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "support/taquilleros.h"
#include "support/Escenarios.h"

#include <QDate>
#include <QStringList>
#include <QTime>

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
    esc::vaciar({"configuracion", "centroshipicos", "usuarios", "hipodromos", "carreras"}, c);
    c.ejecutar(QStringLiteral("TRUNCATE TABLE ma_principal"));
    ReiniciarNumeracionPrincipal(c);  // como al crear el día: el primer boleto es el 1
    esc::crearDia({kFecha, QTime(13, 47, 30),
                   {{QStringLiteral("dias"), 30},
                    {QStringLiteral("cab_max"), 14},
                    {QStringLiteral("topeboleto"), 1000},
                    {QStringLiteral("factor"), 1},
                    {QStringLiteral("factor2"), 0.5},
                    {QStringLiteral("factorpk1"), 2},
                    {QStringLiteral("factorpk2"), 1.5},
                    {QStringLiteral("exacta_cantcab"), 3},
                    {QStringLiteral("trifecta_cantcab"), 4},
                    {QStringLiteral("super_cantcab"), 5},
                    {QStringLiteral("nu_administrador"), QStringLiteral("0212-555-0100")},
                    {QStringLiteral("nu_tecnico"), QStringLiteral("0414-555-0199")},
                    {QStringLiteral("carrera"), 2},
                    {QStringLiteral("empresa"), QStringLiteral("KESTO LANE")},
                    {QStringLiteral("rif"), QStringLiteral("J-40123456-7")},
                    {QStringLiteral("impresion_datos"), 1}}},
                  c);
    const auto empresa = [](double dolar, const char* nombre, const char* rif, const char* direccion,
                            const char* telefono, double maxWin, double maxPlace, double maxShow) {
        return esc::Columnas{{QStringLiteral("valor_dolar"), dolar},
                             {QStringLiteral("name_empresa"), QString::fromLatin1(nombre)},
                             {QStringLiteral("rif_empresa"), QString::fromLatin1(rif)},
                             {QStringLiteral("direccion_empresa"), QString::fromLatin1(direccion)},
                             {QStringLiteral("tlf_empresa"), QString::fromLatin1(telefono)},
                             {QStringLiteral("apuesta_maxwin"), maxWin},
                             {QStringLiteral("apuesta_maxplace"), maxPlace},
                             {QStringLiteral("apuesta_maxshow"), maxShow}};
    };
    esc::crearCentros(
        {{1, QStringLiteral("CENTRO UNO"), empresa(0, "EMPRESA UNO C.A.", "J-1", "AV. UNO", "0212-1", 100, 80, 60)},
         {2, QStringLiteral("CENTRO DOS"), empresa(40, "EMPRESA DOS C.A.", "J-2", "AV. DOS", "0212-2", 0, 0, 0)}},
        c);
    esc::crearUsuarios({{.id = 5, .usuario = QStringLiteral("taquilla"), .centro = 1,
                         .nombre = QStringLiteral("PEDRO LUGO"), .estatus = QStringLiteral("Activo"), .mascara = 1},
                        {.id = 6, .usuario = QStringLiteral("taquillabs"), .centro = 2,
                         .nombre = QStringLiteral("ROSA VARGAS"), .estatus = QStringLiteral("Activo"), .mascara = 0}},
                       c);
    esc::crearHipodromos({{1, QStringLiteral("GULFSTREAM PARK"), 1, 1},
                          {2, QStringLiteral("AQUEDUCT"), 1, 2},
                          {3, QStringLiteral("HIPODROMO INACTIVO"), 0, 1},
                          {4, QStringLiteral("SANTA ANITA"), 1, 1}},
                         c);
    // Los corredores llevan el nombre dado ("" en el que no tiene) y su retiro y estado.
    const auto nombrados = [](const QString& prefijo, int cuantos) {
        QList<esc::Corredor> r = esc::corredores(1, cuantos);
        for (esc::Corredor& k : r)
            k.nombre = QStringLiteral("%1 %2").arg(prefijo).arg(k.numero);
        return r;
    };
    esc::crearCarrera({.fecha = kFecha, .hipodromo = 1, .numero = 1, .hora = QTime(13, 30),
                       .corredores = nombrados(QStringLiteral("PRIMERA"), 8), .venta = 0},
                      c);
    QList<esc::Corredor> segunda = nombrados(QStringLiteral("CABALLO"), 8);
    segunda[2].retirado = 1;            // el 3
    segunda[3].estado = 1;              // el 4, bloqueado
    segunda[4].estado = 2;              // el 5, con el cupo lleno
    segunda[5].nombre = QStringLiteral("");  // el 6, sin nombre
    esc::crearCarrera({.fecha = kFecha, .hipodromo = 1, .numero = 2, .hora = QTime(14, 5), .corredores = segunda,
                       .venta = 1, .picks = {0, 1, 0, 0, 0}},
                      c);
    QList<esc::Corredor> tercera = nombrados(QStringLiteral("TERCERA"), 5);
    tercera[4].retirado = 1;
    esc::crearCarrera({.fecha = kFecha, .hipodromo = 1, .numero = 3, .hora = QTime(14, 40), .corredores = tercera,
                       .venta = 1},
                      c);
    esc::crearCarrera({.fecha = kFecha, .hipodromo = 2, .numero = 1, .hora = QTime(13, 40),
                       .corredores = nombrados(QStringLiteral("AQUEDUCT"), 6), .venta = 1},
                      c);
    esc::crearCarrera({.fecha = kFecha, .hipodromo = 3, .numero = 1, .hora = QTime(13, 0),
                       .corredores = nombrados(QStringLiteral("INACTIVO"), 1), .venta = 1},
                      c);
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
