#pragma once

// Datos de las pruebas del resultado de los picks: la demostración (fecha de negocio
// 2026-12-21, GULFSTREAM PARK carreras 1 a 8, clase A con tope de Pick 3 de 20.000), boletos
// vendidos por la venta de picks y pagados por el cobro de la taquilla.

#include "core/Cifrado.h"
#include "results/picks/ProcesoPick.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "support/pick_datos.h"
#include "support/Escenarios.h"

#include <QStringList>

namespace pick_resultados {

using pick_datos::kFecha;

inline constexpr qint64 kHipodromo = 1;
inline constexpr qint64 kAdministrador = 2;
inline const QString kPrincipal = QStringLiteral("LAS MERCEDES");   // id_ch 1
inline const QString kBolivares = QStringLiteral("BOLIVAR");   // id_ch 2

inline void preparar()
{
    pick_datos::preparar();
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("TRUNCATE TABLE confirmaciones_piks"));
    c.ejecutar(QStringLiteral("UPDATE carreras SET div_pick2 = 0, div_pick3 = 0, div_pick4 = 0, div_pick5 = 0, div_pick6 = 0"));
    c.ejecutar(QStringLiteral("UPDATE hipodromos SET id_clase = 1 WHERE id_hipodromo IN (1, 4)"));
    c.ejecutar(QStringLiteral("DELETE FROM hipodromos_reglas WHERE id_clase > 3"));
    c.ejecutar(QStringLiteral("UPDATE hipodromos_reglas SET pick2 = 10000, pick3 = 20000, pick4 = 30000, pick5 = 40000, "
                              "pick6 = 50000 WHERE id_clase = 1"));
    c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS falla_premio_pick"));
}

inline JuegoPick juego(int patas) { return *JuegoPickDeModo(patas + 2); }

struct Boleto {
    qint64 id = 0;
    QString numero;
};

// Un boleto vendido por la venta de picks en GULFSTREAM PARK; centro 1 (taquilla 5) o 2
// (taquilla 6).
inline Boleto vender(int patas, const char* caballos, qint64 primera = 1, const char* cantidad = "1", qint64 centro = 1)
{
    SolicitudPick s = pick_datos::solicitud(patas + 2, caballos, primera, cantidad);
    s.idCentro = centro;
    s.idUsuario = centro == 1 ? 5 : 6;
    const VentaPickHecha v = VenderPick(kt::central(), s);
    return {v.boleto.idExotica, v.boleto.nuBoleto};
}

// Cierra la venta del pick en su primera carrera (el procesamiento la exige cerrada).
inline void cerrar(int patas, qint64 carrera)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET %1 = 0 WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?")
                               .arg(juego(patas).columnaVenta),
                           {kFecha, kHipodromo, carrera});
}

inline QList<GanadoresPata> patas(const char* texto)
{
    QList<GanadoresPata> resultado;
    for (const QString& pata : QString::fromLatin1(texto).split(u'|')) {
        GanadoresPata g{};
        int j = 0;
        for (const QString& c : pata.split(u' ', Qt::SkipEmptyParts))
            g[j++] = c.toInt();
        resultado.append(g);
    }
    return resultado;
}

// "1 2|3|" : los ganadores de cada pata (una pata vacía no tiene ganador).
inline SolicitudProcesoPick proceso(int n, const char* ganadores, double dividendo, qint64 primera = 1,
                                    const QString& centro = QStringLiteral("TODOS"))
{
    SolicitudProcesoPick s;
    s.tramo = TramoPick{juego(n), kHipodromo, primera, primera + n - 1};
    s.patas = patas(ganadores);
    s.dividendo = dividendo;
    s.centro = centro;
    s.idUsuario = kAdministrador;
    s.claveSello = kt::claveCifrado();
    return s;
}

struct Estado {
    int estatus = -1;
    double cobrado = -1;
    QString llave3;
    QString llave6;
};

inline Estado estado(const Boleto& b)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT estatus, cobrado, llave3, llave6 FROM ma_exoticas WHERE id_exotica = ?"), {b.id});
    return {r.valor(0, 0).toInt(), r.valor(0, 1).toDouble(), r.valor(0, 2).toString(), r.valor(0, 3).toString()};
}

// Las combinaciones marcadas (ver 1) de la tabla del pick, como "1-3-4,5-3-4".
inline QString marcadas(int n)
{
    QStringList columnas;
    for (int k = 1; k <= n; ++k)
        columnas.append(QStringLiteral("c%1").arg(k));
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT CONCAT_WS('-', %1) FROM %2 WHERE ver = 1 ORDER BY id_sf").arg(columnas.join(u','), juego(n).tabla()));
    QStringList filas;
    for (qsizetype i = 0; i < r.filas(); ++i)
        filas.append(r.valor(i, 0).toString());
    return filas.join(u',');
}

using esc::contar;

// La taquilla del centro busca y paga el boleto como en la ventana de venta.
inline ResultadoPago pagar(const Boleto& b, qint64 centro = 1)
{
    return esc::pagar(b.numero, centro == 1 ? 5 : 6, centro);
}

inline RespuestaCobro respuestaCobro(const Boleto& b, qint64 centro = 1)
{
    const qint64 usuario = centro == 1 ? 5 : 6;
    return BuscarBoletoCobro(kt::central(), b.numero, ContextoTaquilla{usuario, centro, kt::claveCifrado()}).respuesta;
}

}  // namespace pick_resultados
