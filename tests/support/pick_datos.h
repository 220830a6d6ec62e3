#pragma once

// Datos de las pruebas de los picks: los de demostración (fecha de negocio 2026-12-21,
// GULFSTREAM PARK carreras 1 a 8 con 10, 8, 12, 9, 11, 10, 12 y 8 caballos; AQUEDUCT 1 a 4),
// cargados una vez por programa. Antes de cada prueba se vacían los boletos y se devuelven
// las carreras y la configuración a como las deja la demostración.

#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "core/Montos.h"
#include "sale/pick/VentaPick.h"
#include "support/Escenarios.h"
#include "support/demo_datos.h"
#include "support/textos_jugada.h"

#include <QTime>

#include <QStringList>

namespace pick_datos {

using demo_datos::contarFilas;
using demo_datos::kFecha;

// Hipódromo al que una prueba pasa las filas de una carrera para que falte; preparar() las
// devuelve a GULFSTREAM PARK.
inline constexpr int kApartadas = 99;

inline const char* const kTablas[] = {"ma_exoticas", "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5", "ma_pks6"};

inline void preparar()
{
    demo_datos::cargarYVaciar(kTablas);
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("DELETE FROM carreras WHERE fecha = ? AND id_hipodromo = 1 AND carrera > 8"), {kFecha});
    // Las carreras que una prueba "quitó" pasándolas al hipódromo kApartadas vuelven.
    c.ejecutar(QStringLiteral("UPDATE carreras SET id_hipodromo = 1 WHERE id_hipodromo = ?"), {kApartadas});
    c.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0, estado = 0, venta = 1, ventap2 = 1, ventap3 = 1, "
                              "ventap4 = 1, ventap5 = 1, ventap6 = 1 WHERE fecha = ?"),
               {kFecha});
    esc::fijarDia({kFecha, QTime(9, 0),
                   {{QStringLiteral("dias"), 30},
                    {QStringLiteral("factor"), 1},
                    {QStringLiteral("factor2"), 0.5},
                    {QStringLiteral("factorpk1"), 1},
                    {QStringLiteral("factorpk2"), 0.5},
                    {QStringLiteral("impresion_datos"), 1},
                    {QStringLiteral("empresa"), QStringLiteral("KESTO LANE INT")},
                    {QStringLiteral("rif"), QStringLiteral("J-40123456-7")}}});
    InstalacionActual().MaximoCombinaciones = 50000;
}

using demo_datos::sesion;

using textos_jugada::patas;

// Una venta de la taquilla en dólares en GULFSTREAM PARK (1). modo 4 es el Pick 2.
inline SolicitudPick solicitud(int modo, const char* caballos, qint64 primera = 1, const char* cantidad = "1",
                               double factor = 1)
{
    SolicitudPick s;
    s.modo = modo;
    s.idUsuario = 5;
    s.idCentro = 1;
    s.moneda = ModoMoneda::Dolar;
    s.idHipodromo = 1;
    s.primeraCarrera = primera;
    s.patas = patas(caballos);
    s.cantidad = QString::fromLatin1(cantidad);
    s.factor = factor;
    return s;
}

// Filas guardadas en las tablas de boletos de pick, todas juntas.
inline qint64 filasGuardadas()
{
    qint64 total = 0;
    for (const char* tabla : kTablas)
        total += contarFilas(QLatin1String(tabla));
    return total;
}

// Los caballos de las filas de combinación de la tabla, en el orden de sus claves, como
// "1-4,1-5,...".
inline QString combinacionesGuardadas(const QString& tabla, int patasEnJuego)
{
    QStringList columnas;
    for (int k = 1; k <= patasEnJuego; ++k)
        columnas.append(QStringLiteral("c%1").arg(k));
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT CONCAT_WS('-', %1) AS fila FROM %2 ORDER BY id_sf").arg(columnas.join(u','), tabla));
    QStringList filas;
    for (qsizetype i = 0; i < r.filas(); ++i)
        filas.append(r.valor(i, 0).toString());
    return filas.join(u',');
}

}  // namespace pick_datos
