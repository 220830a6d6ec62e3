// La anulación de un boleto desde la administración se lleva las combinaciones de su juego,
// sea una Exacta, una Trifecta o una Superfecta, y deja las de los demás boletos; su búsqueda
// es la de la taquilla con el criterio del administrador: un boleto de cualquier centro, de
// una carrera sin llegada, la carrera procesada dicha antes que el estatus, y con la clave de
// anulación la carrera no cuenta; el código se lee como en la taquilla.

#include "admin/boletos/AnulacionAdmin.h"
#include "admin_datos.h"

#include <gtest/gtest.h>

using namespace adm;

namespace {

struct CasoAnulacion {
    int juego;
    const char* tabla;
    QList<QList<qint64>> combinaciones;
};

TEST(AnulacionAdministrador, SeLlevaLasCombinacionesDeCadaJuegoExotico)
{
    const CasoAnulacion casos[] = {
        {2, "ma_exactas_det", {{1, 2}, {2, 1}}},
        {3, "ma_trifecta_det", {{1, 2, 3}, {1, 3, 2}}},
        {4, "ma_sf_det", {{1, 2, 3, 4}, {2, 1, 3, 4}}},
    };
    for (const CasoAnulacion& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        preparar();
        corredores(3, {1, 2, 3, 4, 5, 6});
        exotico(3, caso.juego, QStringLiteral("2122110"), caso.combinaciones);
        exotico(3, caso.juego, QStringLiteral("2122111"), caso.combinaciones);
        const CriterioAnulacion criterio = admin::CriterioAdministrador(false);
        const ConsultaAnulacion c = BuscarBoletoAnulable(kt::central(), QStringLiteral("2122110"), criterio);
        ASSERT_EQ(c.rechazo, RechazoAnulacion::Ninguno);
        ASSERT_EQ(AnularBoleto(kt::central(), *c.boleto, QStringLiteral("PEDIDO DEL CLIENTE"), criterio, 2),
                  RechazoAnulacion::Ninguno);
        const QString tabla = QLatin1String(caso.tabla);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = '2122110'").arg(tabla)), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = '2122111'").arg(tabla)), 2);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE nu_boleto = '2122110'")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora_exoticas WHERE nu_boleto = '2122110' AND "
                                        "estatus = 5")),
                  1);
    }
}

TEST(AnulacionAdministrador, LaBusquedaConElCriterioDelAdministrador)
{
    const struct {
        const char* caso;
        qint64 centro;
        int estatus;
        qint64 llegada;
        bool conClave;
        RechazoAnulacion rechazo;
    } casos[] = {
        {"de otro centro, carrera cerrada sin llegada", 12, 0, 0, false, RechazoAnulacion::Ninguno},
        {"carrera procesada", 1, 0, 4, false, RechazoAnulacion::CarreraProcesada},
        {"pagado en carrera procesada", 1, 2, 4, false, RechazoAnulacion::CarreraProcesada},
        {"carrera procesada, con la clave", 1, 0, 4, true, RechazoAnulacion::Ninguno},
        {"pagado, con la clave", 1, 2, 4, true, RechazoAnulacion::YaPagado},
        {"devolución por pagar sin llegada", 12, 4, 0, false, RechazoAnulacion::TienePremio},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        preparar();
        corredores(3, {1, 2, 3, 4, 5, 6});
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, llegada1a = ? WHERE carrera = 3"),
                               {c.llegada});
        wps(3, 4, c.centro, c.estatus, 10, c.estatus == 2 ? 30 : 0, 5, QStringLiteral("112215"));
        const ConsultaAnulacion consulta =
            BuscarBoletoAnulable(kt::central(), QStringLiteral("112215"), admin::CriterioAdministrador(c.conClave));
        EXPECT_EQ(consulta.rechazo, c.rechazo);
        ASSERT_TRUE(consulta.boleto.has_value());
        EXPECT_EQ(u8(consulta.boleto->nuBoleto), "112215");
        EXPECT_EQ(u8(consulta.boleto->centro), c.centro == 12 ? "CENTRO DOCE" : "CENTRO UNO");
        EXPECT_DOUBLE_EQ(consulta.boleto->monto, 11.5);
        // El código se lee como en la taquilla: con blancos alrededor y ceros a la izquierda.
        const ConsultaAnulacion tecleado =
            BuscarBoletoAnulable(kt::central(), QStringLiteral(" 0112215 "), admin::CriterioAdministrador(c.conClave));
        EXPECT_EQ(tecleado.rechazo, c.rechazo);
        ASSERT_TRUE(tecleado.boleto.has_value());
        EXPECT_EQ(u8(tecleado.boleto->nuBoleto), "112215");
    }
}

}  // namespace
