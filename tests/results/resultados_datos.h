#pragma once

// Datos de prueba de los resultados: una base con su configuración, centros con incentivos y
// devoluciones, hipódromos de varias clases con sus topes, carreras cerradas y boletos
// vendidos y sellados como los deja la venta (los de la taquilla, de support/cobro_datos.h).

#include "results/EntradaExotica.h"
#include "results/EntradaGanadorPlaceShow.h"
#include "results/CarreraProceso.h"
#include "support/cobro_datos.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "support/Escenarios.h"

#include <QList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace res {

using cobro::Vendido;
inline constexpr qint64 kPrincipal = 1;   // sin devoluciones, incentivo_ca 0.40
inline constexpr qint64 kBolivares = 2;   // devuelve el 10 %
inline constexpr qint64 kHipodromo = 1;   // clase 1
inline constexpr qint64 kHipodromoB = 2;  // clase 2
inline constexpr qint64 kSinReglas = 3;   // clase 9, sin fila en hipodromos_reglas
inline constexpr qint64 kCarrera = 3;
inline const QDate kHoy = cobro::kHoy;

inline void prepararBase()
{
    cobro::prepararBase();
    esc::vaciar({"hipodromos_reglas", "carreras_remate", "boletosdevueltos", "ma_trifecta_det", "ma_sf_det"});
    kt::central().ejecutar(QStringLiteral(
        "UPDATE centroshipicos SET incentivo_ca = 0.40, incentivo_cb = 0.20, activar_dev = 0 WHERE id_ch = 1"));
    kt::central().ejecutar(QStringLiteral(
        "UPDATE centroshipicos SET incentivo_ca = 0.40, incentivo_cb = 0.20, activar_dev = 1, por_dev = 10 "
        "WHERE id_ch = 2"));
    esc::crearHipodromos({{kSinReglas, QStringLiteral("SIN REGLAS"), 1, 9}});
    kt::central().ejecutar(QStringLiteral(
        "INSERT INTO hipodromos_reglas (id_clase, clase, win, place, showj, exacta, trifecta, superfecta) VALUES "
        "(1, 'A', 0, 0, 0, 0, 0, 0), (2, 'B', 0, 0, 0, 0, 0, 0)"));
    for (qint64 h : {kHipodromo, kHipodromoB, kSinReglas})
        cobro::crearCarrera(kHoy, kCarrera, 0, 8, h);
}

inline void fijarReglas(int clase, double win, double place, double showj, double exacta = 0, double trifecta = 0,
                        double superfecta = 0)
{
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos_reglas SET win = ?, place = ?, showj = ?, exacta = ?, "
                                          "trifecta = ?, superfecta = ? WHERE id_clase = ?"),
                           {win, place, showj, exacta, trifecta, superfecta, clase});
}

struct Directa {
    qint64 caballo = 5;
    double win = 0, place = 0, showj = 0;
    qint64 centro = kPrincipal;
    qint64 hipodromo = kHipodromo;
};

inline Vendido vender(const Directa& d)
{
    cobro::Directa x;
    x.carrera = kCarrera;
    x.caballo = d.caballo;
    x.win = d.win;
    x.place = d.place;
    x.showj = d.showj;
    x.centro = d.centro;
    x.hipodromo = d.hipodromo;
    x.usuario = d.centro == kPrincipal ? cobro::kUsuario : cobro::kOtroUsuario;
    return cobro::venderDirecta(x);
}

// Un boleto exótico con sus combinaciones (c1..c4 por fila), `cantidad` × `factor` cada una;
// las combinaciones que llevan un caballo retirado quedan con su bandera como las deja el retiro.
inline Vendido venderExotica(JuegoResultado juego, const std::vector<std::array<int, 4>>& combinaciones,
                             double porCombinacion = 2, qint64 centro = kPrincipal, const QList<int>& retirados = {})
{
    const int lugares = LugaresDelJuego(juego);
    const qint64 codigo = juego == JuegoResultado::Exacta ? 2 : juego == JuegoResultado::Trifecta ? 3 : 4;
    cobro::Exotica x;
    x.carrera = kCarrera;
    x.juego = codigo;
    x.cantidad = static_cast<qint64>(porCombinacion);
    x.factor = porCombinacion / static_cast<double>(x.cantidad);
    x.monto = porCombinacion * static_cast<double>(combinaciones.size());
    x.centro = centro;
    x.usuario = centro == kPrincipal ? cobro::kUsuario : cobro::kOtroUsuario;
    const Vendido v = cobro::venderExotica(x);
    esc::Combinaciones filas;
    filas.juego = codigo;
    filas.hipodromo = kHipodromo;
    filas.carrera = kCarrera;
    filas.fecha = kHoy;
    filas.boleto = v.numero;
    filas.centro = centro;
    for (const auto& c : combinaciones) {
        QList<qint64> caballos;
        for (int i = 0; i < lugares; ++i)
            caballos.append(c[static_cast<std::size_t>(i)]);
        filas.filas.append(caballos);
    }
    filas.conRetirados = true;
    for (const int r : retirados)
        filas.retirados.append(r);
    filas.otras = {{QStringLiteral("monto"), x.monto}, {QStringLiteral("ver"), 0}};
    esc::crearCombinaciones(filas);
    return v;
}

// Todas las ordenaciones de `caballos` tomadas de `lugares` en `lugares` (un "box").
inline std::vector<std::array<int, 4>> box(const QList<int>& caballos, int lugares)
{
    std::vector<std::array<int, 4>> r;
    std::array<int, 4> actual{};
    const auto llenar = [&](auto&& self, int k) -> void {
        if (k == lugares) {
            r.push_back(actual);
            return;
        }
        for (int c : caballos) {
            bool usado = false;
            for (int j = 0; j < k; ++j)
                usado = usado || actual[static_cast<std::size_t>(j)] == c;
            if (!usado) {
                actual[static_cast<std::size_t>(k)] = c;
                self(self, k + 1);
            }
        }
    };
    llenar(llenar, 0);
    return r;
}

struct Estado {
    int estatus = -1;
    double cobrado = 0;
    QString llave3, llave6;
};

inline Estado estadoDirecta(const Vendido& v)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT estatus, cobrado, llave3, llave6 FROM ma_principal WHERE numero = ?"), {v.clave});
    return {r.valor(0, 0).toInt(), r.valor(0, 1).toDouble(), r.valor(0, 2).toString(), r.valor(0, 3).toString()};
}

inline Estado estadoExotica(const Vendido& v)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT estatus, cobrado, llave3, llave6 FROM ma_exoticas WHERE id_exotica = ?"), {v.clave});
    return {r.valor(0, 0).toInt(), r.valor(0, 1).toDouble(), r.valor(0, 2).toString(), r.valor(0, 3).toString()};
}

// La taquilla que vendió el boleto lo busca y lo cobra, como en la ventana de venta.
inline ResultadoBusqueda buscar(const Vendido& v, qint64 centro = kPrincipal)
{
    const ContextoTaquilla t{centro == kPrincipal ? cobro::kUsuario : cobro::kOtroUsuario, centro, kt::claveCifrado()};
    return BuscarBoletoCobro(kt::central(), v.numero, t);
}

inline ResultadoPago cobrar(Conexion& conexion, const Vendido& v, qint64 centro = kPrincipal)
{
    return esc::pagar(v.numero, centro == kPrincipal ? cobro::kUsuario : cobro::kOtroUsuario, centro, conexion);
}

inline EstadoCarrera estadoCarrera(qint64 hipodromo = kHipodromo, const QString& centro = QStringLiteral("TODOS"),
                                   JuegoResultado juego = JuegoResultado::GanadorPlaceShow)
{
    return LeerEstadoCarrera(kt::central(), hipodromo, kCarrera, centro, juego);
}

// Los 22 campos del panel, vacíos salvo los dados (índice, texto).
inline std::array<QString, 22> campos(std::initializer_list<std::pair<int, const char*>> dados)
{
    std::array<QString, 22> c;
    for (const auto& [i, t] : dados)
        c[static_cast<std::size_t>(i)] = QString::fromUtf8(t);
    return c;
}

// La llegada de la carrera kCarrera con el ganador y el segundo dados (y el 4 tercero), con
// sus dividendos, leída del panel como la lee la ventana.
inline LlegadaGanadorPlaceShow llegadaCarrera(const char* ganador, const char* segundo)
{
    const LecturaGanadorPlaceShow l = LeerLlegadaGanadorPlaceShow(
        campos({{0, "3"}, {1, ganador}, {2, "5.60"}, {3, "3.20"}, {4, "2.40"}, {5, segundo}, {6, "4"}, {7, "3"},
                {8, "3"}}));
    EXPECT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    return l.llegada;
}

}  // namespace res
