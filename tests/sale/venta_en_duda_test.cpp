// La venta que pierde la conexión en su escritura o en su COMMIT: reabre, se asegura de que
// la sesión perdida ya no confirma nada, busca su propio boleto y responde por lo guardado.
// El corte llega por el punto de falla de la capa de datos (antes de que la sentencia salga,
// o después de que el servidor la aplicó y antes de que la respuesta llegue), y por una
// sesión que el servidor todavía tiene viva cuando la taquilla ya la dio por perdida.

#include "core/Montos.h"
#include "sale/VentaEnDuda.h"

#include "sale/AvisosVenta.h"
#include "sale/exotic/BoletoExotico.h"
#include "sale/exotica_datos.h"
#include "sale/wps/SellosWps.h"
#include "support/pick_datos.h"
#include "sale/wps/VentaWps.h"
#include "support/BaseDePrueba.h"
#include "support/CortesConexion.h"
#include "support/DialogosGuion.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <memory>

namespace {

using demo_datos::contarFilas;

enum class Juego { Wps, Exacta, Pick3 };

// Lo que una venta dice que vendió: su clave y su número.
struct Vendido {
    qint64 clave = 0;
    QString nuBoleto;
};

SolicitudWps solicitudWps()
{
    SolicitudWps s;
    s.idUsuario = 5;
    s.idCentro = 1;
    s.moneda = ModoMoneda::Dolar;
    s.idHipodromo = 1;
    s.carrera = 1;
    s.caballo = 2;
    s.win = 2.0;
    s.place = 0.0;
    s.show = 0.0;
    return s;
}

Vendido vender(Conexion& con, Juego juego)
{
    switch (juego) {
    case Juego::Wps: {
        const BoletoVendido b = VenderWps(con, solicitudWps());
        return {b.numero, b.nuBoleto};
    }
    case Juego::Exacta: {
        const VentaExoticaHecha v =
            VenderExotica(con, exotica_datos::solicitud(CodigoJuego::Exacta, {{1, 2}, {1, 2}}));
        return {v.boleto.idExotica, v.boleto.nuBoleto};
    }
    case Juego::Pick3: {
        const VentaPickHecha v = VenderPick(con, pick_datos::solicitud(5, "1 2|3|4"));
        return {v.boleto.idExotica, v.boleto.nuBoleto};
    }
    }
    return {};
}

// Las filas de boletos de todas las tablas de venta.
qint64 filasDeVenta()
{
    return contarFilas(QStringLiteral("ma_principal")) + contarFilas(QStringLiteral("ma_exoticas"))
        + contarFilas(QStringLiteral("ma_exactas_det")) + contarFilas(QStringLiteral("ma_pks3"));
}

// Las filas que deja un boleto vendido de cada juego: la suya y sus combinaciones.
qint64 filasDeUnBoleto(Juego juego) { return juego == Juego::Wps ? 1 : 3; }

class VentaEnDuda : public ::testing::Test {
protected:
    void SetUp() override
    {
        pick_datos::preparar();
        for (const char* tabla : {"ma_principal", "ma_exactas_det"})
            kt::central().ejecutar(QStringLiteral("TRUNCATE TABLE %1").arg(QLatin1String(tabla)));
    }
};

TEST_F(VentaEnDuda, LaVentaRespondePorLoQueQuedoGuardado)
{
    const struct {
        const char* caso;
        Juego juego;
        const char* sentencia;
        PasoSentencia paso;
        bool guardado;
    } casos[] = {
        {"ganador, insert que no salió", Juego::Wps, "INSERT INTO ma_principal", PasoSentencia::AntesDeEnviar, false},
        {"ganador, insert aplicado", Juego::Wps, "INSERT INTO ma_principal", PasoSentencia::TrasAplicar, true},
        {"exacta, fila del boleto aplicada", Juego::Exacta, "INSERT INTO ma_exoticas", PasoSentencia::TrasAplicar,
         false},
        {"exacta, combinaciones que no salieron", Juego::Exacta, "INSERT INTO ma_exactas_det",
         PasoSentencia::AntesDeEnviar, false},
        {"exacta, COMMIT que no salió", Juego::Exacta, "COMMIT", PasoSentencia::AntesDeEnviar, false},
        {"exacta, COMMIT aplicado", Juego::Exacta, "COMMIT", PasoSentencia::TrasAplicar, true},
        {"pick 3, fila del boleto que no salió", Juego::Pick3, "INSERT INTO ma_exoticas", PasoSentencia::AntesDeEnviar,
         false},
        {"pick 3, COMMIT aplicado", Juego::Pick3, "COMMIT", PasoSentencia::TrasAplicar, true},
    };
    for (const auto& c : casos) {
        SetUp();
        Conexion taquilla = kt::nuevaConexion();
        taquilla.ponerPuntoDeFalla(CortarUnaVez(QString::fromLatin1(c.sentencia), c.paso));
        try {
            const Vendido v = vender(taquilla, c.juego);
            EXPECT_TRUE(c.guardado) << c.caso << ": dice vendido sin boleto guardado";
            const QString tabla = c.juego == Juego::Wps ? QStringLiteral("ma_principal") : QStringLiteral("ma_exoticas");
            const QString clave = c.juego == Juego::Wps ? QStringLiteral("numero") : QStringLiteral("id_exotica");
            EXPECT_EQ(kt::central()
                          .consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND nu_boleto = ?")
                                         .arg(tabla, clave),
                                     {v.clave, v.nuBoleto})
                          .valor(0, 0)
                          .toLongLong(),
                      1)
                << c.caso;
            EXPECT_EQ(filasDeVenta(), filasDeUnBoleto(c.juego)) << c.caso;
        } catch (const BoletoEnDuda& e) {
            ADD_FAILURE() << c.caso << ": quedó en duda el boleto " << e.nuBoleto().toStdString();
        } catch (const ErrorBD& e) {
            EXPECT_FALSE(c.guardado) << c.caso << ": dice que falló con el boleto guardado";
            EXPECT_TRUE(e.conexionPerdida()) << c.caso << ": " << e.mensaje().toStdString();
            EXPECT_EQ(filasDeVenta(), 0) << c.caso;
        }
        // La taquilla sigue vendiendo en su conexión nueva.
        taquilla.ponerPuntoDeFalla({});
        vender(taquilla, c.juego);
        EXPECT_EQ(filasDeVenta(), filasDeUnBoleto(c.juego) * (c.guardado ? 2 : 1)) << c.caso;
    }
}

// Si tampoco se puede averiguar (la conexión se corta en cada búsqueda del boleto), la venta
// no dice ni vendido ni fallado: dice el número del boleto en duda.
TEST_F(VentaEnDuda, SinPoderSaberloElBoletoQuedaEnDuda)
{
    Conexion taquilla = kt::nuevaConexion();
    taquilla.ponerPuntoDeFalla([](const QString& sql, PasoSentencia paso) {
        return sql.startsWith(QLatin1String(paso == PasoSentencia::TrasAplicar ? "INSERT INTO ma_principal"
                                                                                : "SELECT COUNT(*) FROM ma_principal"));
    });
    try {
        VenderWps(taquilla, solicitudWps());
        ADD_FAILURE() << "la venta dijo vendido";
    } catch (const BoletoEnDuda& e) {
        EXPECT_TRUE(e.conexionPerdida());
        EXPECT_EQ(e.nuBoleto(), QStringLiteral("112211"));
        // La ventana dice cuál boleto quedó en duda y que lo averigua al volver la conexión.
        GuionDeDialogos guion;
        AvisarBoletoNoGuardado(e);
        EXPECT_EQ(guion->ultimo(),
                  QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto 112211 "
                                 "quedó guardado: al volver la conexión la taquilla lo averigua y se lo dice; también "
                                 "puede buscarlo en COBRAR."));
        // Vuelta la conexión, la taquilla lo averigua (el insert sí se aplicó) y lo dice una vez.
        AvisarDudasResueltas();
        EXPECT_EQ(guion->ultimo(), QStringLiteral("Volvió la conexión: el boleto 112211, que quedó en duda, sí quedó "
                                                  "guardado."));
        const qsizetype avisos = guion->textos().size();
        AvisarDudasResueltas();
        EXPECT_EQ(guion->textos().size(), avisos);
    }
    EXPECT_EQ(contarFilas(QStringLiteral("ma_principal")), 1);
}

// La fila que la venta encuentra bajo su clave y su número sólo es suya si es de su taquilla,
// con sus sellos y su jugada: otra venta que recibió el mismo número (un servidor que volvió
// a dar un número) no hace vendida la venta perdida. La otra fila aparece justo antes de la
// búsqueda, después de que la escritura de la venta se perdió sin llegar al servidor.
TEST_F(VentaEnDuda, LaFilaDeOtraVentaConElMismoNumeroNoEsLaPropia)
{
    const struct {
        const char* caso;
        Juego juego;
        const char* escritura;
        const char* busqueda;
    } casos[] = {
        {"ganador", Juego::Wps, "INSERT INTO ma_principal", "SELECT COUNT(*) FROM ma_principal"},
        {"exacta", Juego::Exacta, "COMMIT", "SELECT COUNT(*) FROM ma_exoticas"},
    };
    for (const auto& c : casos) {
        SetUp();
        const bool wps = c.juego == Juego::Wps;
        // La otra venta: otra taquilla, el mismo número (el último que dio la secuencia).
        const auto otraVenta = [wps] {
            const qint64 clave = kt::central()
                                     .consultar(wps ? QStringLiteral("SELECT next_not_cached_value - 1 FROM seq_ma_principal")
                                                    : QStringLiteral("SELECT next_not_cached_value - 1 FROM seq_ma_exoticas"))
                                     .valor(0, 0)
                                     .toLongLong();
            if (wps)
                kt::central().ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, id_usuario, "
                                                      "id_ch, fecha, nu_boleto, llave, llave2, id_hipodromo) "
                                                      "VALUES (?, 1, 3, 2, 77, 1, ?, ?, 'otro', 'otro', 1)"),
                                       {clave, demo_datos::kFecha, NumeroBoletoWps(demo_datos::kFecha, clave)});
            else
                kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, "
                                                      "id_hipodromo, carrera, llave1, llave2, nu_boleto, id_usuario, "
                                                      "id_juego) VALUES (?, 1, ?, '3-4', 2, 1, 1, 'otro', 'otro', ?, 77, 2)"),
                                       {clave, demo_datos::kFecha, NumeroBoletoExotico(demo_datos::kFecha, clave)});
        };
        Conexion taquilla = kt::nuevaConexion();
        auto cortada = std::make_shared<bool>(false);
        taquilla.ponerPuntoDeFalla([&, cortada](const QString& sql, PasoSentencia paso) {
            if (!*cortada && paso == PasoSentencia::AntesDeEnviar && sql.startsWith(QLatin1String(c.escritura))) {
                *cortada = true;
                return true;
            }
            if (*cortada && paso == PasoSentencia::AntesDeEnviar && sql.startsWith(QLatin1String(c.busqueda))) {
                *cortada = false;
                otraVenta();
            }
            return false;
        });
        try {
            vender(taquilla, c.juego);
            ADD_FAILURE() << c.caso << ": dice vendido con la fila de otra venta";
        } catch (const BoletoEnDuda& e) {
            ADD_FAILURE() << c.caso << ": quedó en duda el boleto " << e.nuBoleto().toStdString();
        } catch (const ErrorBD& e) {
            EXPECT_TRUE(e.conexionPerdida()) << c.caso << ": " << e.mensaje().toStdString();
        }
        EXPECT_EQ(contarFilas(wps ? QStringLiteral("ma_principal") : QStringLiteral("ma_exoticas")), 1) << c.caso;
    }
}

// Una venta en duda que nunca se guardó: al volver la conexión la taquilla dice que no quedó.
TEST_F(VentaEnDuda, LaDudaDeUnBoletoQueNoSeGuardoSeResuelveAlVolverLaConexion)
{
    GuionDeDialogos guion;
    AvisarBoletoNoGuardado(BoletoEnDuda(ErrorBD(QStringLiteral("perdida")),
                                        {TablaBoleto::Principal, 999, QStringLiteral("1122999"), 5,
                                         QStringLiteral("sello"), QStringLiteral("monto"), QString()}));
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("el boleto 1122999 quedó guardado: al volver la conexión")));
    AvisarDudasResueltas();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Volvió la conexión: el boleto 1122999, que quedó en duda, no quedó "
                                              "guardado; no es válido."));
}

// Una sesión que el servidor todavía tiene viva cuando la taquilla la dio por perdida (el
// controlador se cansó de esperar la respuesta del insert, que espera un bloqueo): la venta
// la termina antes de buscar su boleto, así que lo que responde sigue siendo verdad cuando
// el bloqueo se suelta.
TEST_F(VentaEnDuda, LaSesionPerdidaNoGuardaDespuesDeLaBusqueda)
{
    Conexion taquilla;
    taquilla.abrir(kt::cadenaPrueba() + QStringLiteral("READ_TIMEOUT=1;"));
    const qint64 vieja =
        taquilla.consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong();
    Conexion otra = kt::nuevaConexion();
    {
        Transaccion bloqueo(otra);
        otra.consultar(QStringLiteral("SELECT * FROM carreras WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 "
                                      "FOR UPDATE"),
                       {demo_datos::kFecha});
        try {
            VenderWps(taquilla, solicitudWps());
            ADD_FAILURE() << "la venta dijo vendido con la carrera bloqueada";
        } catch (const BoletoEnDuda& e) {
            ADD_FAILURE() << "quedó en duda el boleto " << e.nuBoleto().toStdString();
        } catch (const ErrorBD& e) {
            EXPECT_TRUE(e.conexionPerdida()) << e.mensaje().toStdString();
        }
        bloqueo.confirmar();
    }
    // Con el bloqueo suelto, la sesión vieja (si siguiera viva) haría su insert y se iría.
    for (int i = 0; i < 3000; ++i) {
        if (otra.consultar(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"), {vieja})
                .valor(0, 0)
                .toLongLong() == 0)
            break;
        QThread::msleep(10);
    }
    EXPECT_EQ(contarFilas(QStringLiteral("ma_principal")), 0);
}

}  // namespace
