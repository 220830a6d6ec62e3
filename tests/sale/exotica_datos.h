#pragma once

// Datos de las pruebas de Exacta, Trifecta y Superfecta: los de demostración (fecha de
// negocio 2026-12-21, GULFSTREAM PARK carreras 1 a 8, la 1 con los caballos 1 a 10, y
// AQUEDUCT), cargados una vez por programa; antes de cada prueba se vacían los boletos y se
// devuelven las carreras y la configuración a como las deja la demostración.

#include "core/Conexiones.h"
#include "core/Montos.h"
#include "sale/exotic/VentaExotica.h"
#include "support/Escenarios.h"
#include "support/demo_datos.h"

#include <QTime>

namespace exotica_datos {

using demo_datos::contarFilas;
using demo_datos::kFecha;

inline const char* const kTablas[] = {"ma_exoticas", "ma_exactas_det", "ma_trifecta_det", "ma_sf_det", "ma_pks3"};

inline void preparar()
{
    demo_datos::cargarYVaciar(kTablas);
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0, estado = 0, venta = 1 WHERE fecha = ?"), {kFecha});
    esc::fijarDia({kFecha, QTime(9, 0),
                   {{QStringLiteral("dias"), 30},
                    {QStringLiteral("factor"), 1},
                    {QStringLiteral("factor2"), 0.5},
                    {QStringLiteral("exacta_cantcab"), 3},
                    {QStringLiteral("trifecta_cantcab"), 4},
                    {QStringLiteral("super_cantcab"), 5},
                    {QStringLiteral("impresion_datos"), 1},
                    {QStringLiteral("empresa"), QStringLiteral("KESTO LANE INT")},
                    {QStringLiteral("rif"), QStringLiteral("J-40123456-7")}}});
}

using demo_datos::sesion;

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

// Nada de ningún boleto exótico en la base.
inline qint64 filasDeBoletos()
{
    return contarFilas("ma_exoticas") + contarFilas("ma_exactas_det") + contarFilas("ma_trifecta_det") + contarFilas("ma_sf_det");
}

}  // namespace exotica_datos
